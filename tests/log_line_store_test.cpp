#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "output/errors.h"
#include "output/log_line_store.h"

namespace ham {
namespace {

// Checks every line of store against lines: one at a time from the end back,
// in a scattered order, and joined whole.
void expectLines(const LogLineStore& store, const std::vector<std::string>& lines) {
  ASSERT_EQ(store.size(), lines.size());
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  for (std::size_t i = lines.size(); i-- > 0;) EXPECT_EQ(store.line(i), lines[i]) << "line " << i;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::size_t i = k * 7919 % lines.size();
    EXPECT_EQ(store.line(i), lines[i]) << "line " << i;
  }
  EXPECT_EQ(store.joined(), all);
}

// Lines of every length around the block size: empty ones, ones that end a
// block exactly and ones too long for any block.
std::vector<std::string> mixedLines() {
  std::vector<std::string> lines;
  for (int length : {0, 3, 5, 8, 0, 0, 7, 1, 9, 20, 0, 8, 4, 4, 0, 12, 11, 300, 0, 2, 16, 15, 64, 1, 0}) {
    std::string text;
    for (int k = 0; k < length; ++k) text.push_back(static_cast<char>('a' + (lines.size() + k) % 26));
    lines.push_back(text);
  }
  return lines;
}

// Block and window sizes from everything written out and read back one block
// at a time, to a window that holds every block.
TEST(LogLineStore, ReadsBackEveryLineWrittenOut) {
  struct Geometry {
    std::size_t blockBytes;
    std::size_t windowBytes;
  };
  for (const Geometry geometry : {Geometry{8, 0}, Geometry{16, 40}, Geometry{32, 100}, Geometry{64, 1 << 20}}) {
    SCOPED_TRACE(testing::Message() << "block " << geometry.blockBytes << ", window " << geometry.windowBytes);
    LogLineStore store(geometry.blockBytes, geometry.windowBytes);
    const std::vector<std::string> lines = mixedLines();
    for (const std::string& line : lines) store.appendLine(line);
    expectLines(store, lines);
    for (std::size_t first = 0; first <= lines.size(); ++first) {
      std::string expected;
      for (std::size_t last = first; last <= lines.size(); ++last) {
        EXPECT_EQ(store.joined(first, last), expected) << "lines " << first << ".." << last;
        if (last < lines.size()) expected += lines[last] + "\n";
      }
    }
  }
}

// Lines handed over in pieces of several lines land as one at a time would
// put them, across block ends and blocks of a line of their own, whether the
// store finds their ends or is given them; text after the last line end is
// not taken.
TEST(LogLineStore, LinesInOnePieceAreStoredAsOneByOne) {
  const std::vector<std::string> lines = mixedLines();
  for (const bool endsGiven : {false, true}) {
    for (const std::size_t blockBytes : {std::size_t{8}, std::size_t{32}, std::size_t{1 << 16}}) {
      for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, lines.size()}) {
        SCOPED_TRACE(testing::Message() << "block " << blockBytes << ", " << piece << " lines a piece"
                                        << (endsGiven ? ", ends given" : ""));
        LogLineStore store(blockBytes, 64);
        for (std::size_t first = 0; first < lines.size(); first += piece) {
          std::string text;
          std::vector<std::uint32_t> ends;
          for (std::size_t i = first; i < std::min(lines.size(), first + piece); ++i) {
            text += lines[i] + "\n";
            ends.push_back(static_cast<std::uint32_t>(text.size()));
          }
          store.appendLines(text + "not a line", endsGiven ? KnownLines{.ends = ends} : KnownLines{});
        }
        store.appendLines("");
        expectLines(store, lines);
        EXPECT_EQ(store.longestLine(), 300u);
      }
    }
  }
}

// Numbered pieces of lines, each made from the one before by changing a few
// lines, as a training step's matrix rows are, read back as given: the lines
// the writer says are unchanged kept as repeats within a block, pieces across
// a block's end, pieces of another length, single lines and pieces without a
// number between them, and a claim to be made from a piece other than the
// last one taken (trusted, it would bring back the wrong lines). A repeated
// line costs the file its slot alone.
TEST(LogLineStore, LinesAPieceKeepsFromTheLastReadBackAsGiven) {
  std::vector<std::vector<std::string>> pieces;
  std::vector<std::string> rows = {"   10    -20", "", "    5      0", " ", "  -35     15", " "};
  std::uint32_t random = 7;
  for (int step = 0; step < 600; ++step) {
    random = random * 1103515245u + 12345u;
    std::string& row = rows[(random >> 16) % rows.size()];
    if ((random >> 8) % 3 == 0) row = row.empty() ? "x" : std::string(row.size(), static_cast<char>('a' + step % 26));
    if ((random >> 12) % 5 == 0) row += "0";  // another length
    pieces.push_back(rows);
    if (step % 37 == 0) pieces.back().push_back("a piece of another length");
  }
  // Per line of piece, whether it differs from the line in its place in
  // earlier (of as many lines).
  auto changedSince = [](const std::vector<std::string>& earlier, const std::vector<std::string>& piece) {
    std::vector<std::uint8_t> changed;
    for (std::size_t j = 0; j < piece.size(); ++j) changed.push_back(piece[j] != earlier[j] ? 1 : 0);
    return changed;
  };
  for (const std::size_t blockBytes : {std::size_t{16}, std::size_t{256}, std::size_t{1 << 16}}) {
    SCOPED_TRACE(testing::Message() << "block " << blockBytes);
    LogLineStore store(blockBytes, 2 * blockBytes);
    std::vector<std::string> expected;
    std::vector<std::uint64_t> numbers;
    for (std::size_t step = 0; step < pieces.size(); ++step) {
      if (step % 5 == 0) {
        expected.push_back("Result " + std::to_string(step));
        store.appendLine(expected.back());
      }
      std::string text;
      std::vector<std::uint32_t> ends;
      for (const std::string& line : pieces[step]) {
        text += line + "\n";
        ends.push_back(static_cast<std::uint32_t>(text.size()));
        expected.push_back(line);
      }
      KnownLines known{.ends = ends, .piece = newPieceNumber()};
      numbers.push_back(known.piece);
      // Made from the piece before, or (a claim to ignore) from the one before that.
      const std::size_t from = step % 11 == 5 ? step - 2 : step - 1;
      std::vector<std::uint8_t> changed;
      if (step >= 2 && pieces[from].size() == pieces[step].size()) {
        changed = changedSince(pieces[from], pieces[step]);
        known.madeFrom = numbers[from];
        known.changed = changed;
      }
      store.appendLines(text, step % 4 == 3 ? KnownLines{} : known);
    }
    expectLines(store, expected);
  }

  LogLineStore store(4096, 4096);
  const std::string piece = std::string(40, 'r') + "\n" + std::string(40, 's') + "\n";
  const std::vector<std::uint32_t> ends = {41, 82};
  const std::vector<std::uint8_t> unchanged = {0, 0};
  std::uint64_t last = 0;
  for (int step = 0; step < 2000; ++step) {
    const std::uint64_t number = newPieceNumber();
    store.appendLines(piece, KnownLines{ends, number, last, unchanged});
    last = number;
  }
  EXPECT_LT(store.fileBytes(), 2000 * piece.size() / 4);
  EXPECT_EQ(store.line(2 * 1999 + 1), std::string(40, 's'));
}

// Beyond the window, the block being filled and one spare block, a store
// holds 24 bytes per block (twice that while its index grows).
TEST(LogLineStore, MemoryStaysBoundedWhateverTheLength) {
  constexpr std::size_t kBlock = 4096;
  constexpr std::size_t kWindow = 4 * kBlock;
  constexpr std::size_t kLines = 200000;
  LogLineStore store(kBlock, kWindow);
  std::string line(64, 'x');
  for (std::size_t i = 0; i < kLines; ++i) {
    line.replace(0, 8, std::to_string(10000000 + i));
    store.appendLine(line);
  }
  const std::size_t blocks = kLines * (64 + 1 + 4) / (kBlock - 64) + 1;
  const std::size_t bound = kWindow + 2 * kBlock + 2 * 24 * blocks + 1024;
  EXPECT_LE(store.memoryBytes(), bound);
  for (std::size_t i : {std::size_t{0}, kLines / 3, kLines / 2, kLines - 1}) {
    EXPECT_EQ(store.line(i), std::to_string(10000000 + i) + std::string(56, 'x'));
  }
  EXPECT_LE(store.memoryBytes(), bound);
}

// Appends numbered lines until an append fails, then checks that nothing was
// lost and returns the lines stored.
std::vector<std::string> appendUntilFailure(LogLineStore& store) {
  std::vector<std::string> lines;
  for (int i = 0; i < 100; ++i) {
    std::string line = "line " + std::to_string(i);
    try {
      store.appendLine(line);
    } catch (const CommandError&) {
      expectLines(store, lines);
      return lines;
    }
    lines.push_back(line);
  }
  ADD_FAILURE() << "no append failed";
  return lines;
}

// The variable that names the temporary folder, set to value or, for null,
// removed.
#ifdef _WIN32
constexpr const char* kTemporaryFolderVariable = "TMP";
void setVariable(const char* name, const char* value) { _putenv_s(name, value == nullptr ? "" : value); }
#else
constexpr const char* kTemporaryFolderVariable = "TMPDIR";
void setVariable(const char* name, const char* value) {
  if (value == nullptr) {
    unsetenv(name);
  } else {
    setenv(name, value, 1);
  }
}
#endif

TEST(LogLineStore, NoTemporaryFolderFailsTheAppendAndLosesNothing) {
  const char* folder = std::getenv(kTemporaryFolderVariable);
  const std::string saved = folder == nullptr ? "" : folder;
  setVariable(kTemporaryFolderVariable, "/nonexistent/ham-log");
  LogLineStore store(32, 0);
  std::vector<std::string> lines = appendUntilFailure(store);
  EXPECT_EQ(lines.size(), 2u);  // the first block's worth
  setVariable(kTemporaryFolderVariable, folder == nullptr ? nullptr : saved.c_str());
  for (const char* line : {"after", "", "the folder came back"}) {
    store.appendLine(line);
    lines.emplace_back(line);
  }
  expectLines(store, lines);
}

#ifndef _WIN32
// A write cut short by the file size limit is written again in full by the
// next append.
TEST(LogLineStore, FailedWriteFailsTheAppendAndLosesNothing) {
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  limited.rlim_cur = 100;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  LogLineStore store(64, 0);
  std::vector<std::string> lines = appendUntilFailure(store);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(lines.size(), 10u);  // the second block's text crosses the limit
  for (int i = 0; i < 20; ++i) {
    lines.push_back("after " + std::to_string(i));
    store.appendLine(lines.back());
  }
  expectLines(store, lines);
}
#endif  // _WIN32

// With a bound, the file stays within it (and one block), the first lines
// and the latest ones stay readable, and one line stands for those left out
// in between. Lines of mixed lengths, some longer than a block, appended one
// at a time and in pieces.
TEST(LogLineStore, BoundedFileKeepsTheStartAndTheLatestLines) {
  constexpr std::size_t kBlock = 64;
  constexpr std::uint64_t kBound = 2048;
  LogLineStore store(kBlock, 256);
  store.setSpillBound(kBound);
  std::vector<std::string> appended;
  std::uint64_t maxFile = 0;
  for (int i = 0; i < 30000; ++i) {
    std::string text = "line " + std::to_string(i);
    if (i % 97 == 0) text.append(150, 'x');  // longer than a block
    appended.push_back(text);
    if (i % 3 == 0) {
      store.appendLine(text);
    } else {
      store.appendLines(text + "\n");
    }
    maxFile = std::max(maxFile, store.fileBytes());
  }
  EXPECT_LE(maxFile, kBound + 2 * kBlock + 160);  // two blocks more, or a long line
  ASSERT_GT(store.omittedLines(), 0u);
  EXPECT_EQ(store.linesAppended(), appended.size());

  // The start: the lines of the first blocks, a quarter of the bound.
  std::size_t headLines = 0;
  while (headLines < store.size() && store.line(headLines) == appended[headLines]) ++headLines;
  ASSERT_GT(headLines, 0u);
  std::vector<std::string> expected(appended.begin(), appended.begin() + static_cast<std::ptrdiff_t>(headLines));
  expected.push_back("----- " + std::to_string(store.omittedLines()) +
                     " lines left out here: the log pane keeps 2048 bytes of text at most; the results file holds "
                     "every step -----");
  expected.insert(expected.end(),
                  appended.begin() + static_cast<std::ptrdiff_t>(headLines + store.omittedLines()), appended.end());
  expectLines(store, expected);
}

}  // namespace
}  // namespace ham
