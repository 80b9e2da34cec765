/*
 * Drives the log, the text files, the program stop and the matrix cell index, and checks what has
 * reached the disk while a file is still open as well as after it is closed. Most tests run on the
 * EngineTest fixture and share the global resultsFile, which openResults starts afresh. Text
 * passes from writeText into a buffer and from there to the file, so the tests compare the file's
 * content before and after a flush, a close or the end of the process. Failures arrive as IoError
 * exceptions, or as a pending code when bytes are being read, and two helpers turn these into
 * values that can be compared.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>

#include "engine/state/engine_record.h"
#include "output/errors.h"
#include "output/log_channel.h"
#include "output/stop.h"
#include "output/text_file.h"
#include "test_support.h"

namespace ham {
namespace {

using test::EngineTest;
using test::crlf;
using test::readFile;

// Gives 0 when the operation throws nothing, so an expected code also fails the test if the call
// wrongly succeeds. Exceptions other than IoError pass through to the test framework.
int codeOf(const std::function<void()>& operation) {
  try {
    operation();
  } catch (const IoError& e) {
    return e.code();
  }
  return 0;
}

using LogChannel = EngineTest;

// memoLine adds its own text to the pending text before ending the line: "PS #", "  1 " and " "
// become "PS #  1  ". With nothing pending, an empty memoLine still logs an empty line.
TEST_F(LogChannel, AppendsJoinIntoOneLine) {
  memoAppend("PS #");
  memoAppend("  1 ");
  memoLine(" ");
  memoLine("");
  memoAppend("Count = ");
  memoLine();
  EXPECT_EQ(logText(), "PS #  1  \n\nCount = \n");
  EXPECT_EQ(pendingLine(), "");
}

TEST_F(LogChannel, PendingTextSurvivesAnAbandonedCommand) {
  memoAppend("A= ");
  try {
    // This file was neither assigned nor opened, so the write fails, standing in for a command
    // that breaks off between memoAppend and memoLine.
    TextFile closed;
    closed.writeText("x");
  } catch (const IoError&) {
  }
  EXPECT_EQ(logText(), "");
  memoLine("later");
  EXPECT_EQ(logText(), "A= later\n");
}

using TextChannel = EngineTest;

// The stop writes its reason to one channel, hands the whole results file and
// every other file open for writing to the disk, and only then shows the
// reason and ends the process.
TEST_F(TextChannel, StopWritesItsReasonShowsItAndEnds) {
  // The expected results are raw file bytes with CR LF, the log lines end in LF. PROGRAM DONE is
  // expected in both places, whichever channel gets the reason.
  struct Case {
    Channels to;
    std::string results;
    std::string log;
  };
  const Case cases[] = {
      {Channels::Results, "first\r\nwhy\r\nTerminating program\r\nPROGRAM DONE\r\n", "PROGRAM DONE\n"},
      {Channels::Log, "first\r\nPROGRAM DONE\r\n", "why\nTerminating program\nPROGRAM DONE\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.to));
    // The log carries over from one case to the next, while openResults empties the results file,
    // so the log is compared as the earlier text plus this case's lines.
    const std::string logBefore = logText();
    openResults();
    resultsFile.writeText("first");
    resultsFile.writeLine();
    TextFile other;
    other.assign("other.txt");
    other.rewrite();
    other.writeText("partial");
    std::string shown;
    std::string resultsWhenShown;
    std::string otherWhenShown;
    // The hook reads both files at the moment the reason is shown. Reading them only after the
    // stop could not tell whether they were written before the notice or after it.
    setStopNoticeHook([&](const std::string& reason) {
      shown = reason;
      resultsWhenShown = resultsText();
      otherWhenShown = readFile("other.txt");
    });
    try {
      stopProgram(c.to, {"why", "Terminating program"});
      FAIL() << "stopProgram returned";
    } catch (const ProcessEnded& end) {
      EXPECT_EQ(end.exitCode, 0);
    }
    // The hook refers to locals of this pass, so it must be removed before they go out of scope.
    setStopNoticeHook({});
    EXPECT_EQ(shown, "why\nTerminating program");
    EXPECT_EQ(resultsWhenShown, c.results);
    EXPECT_EQ(otherWhenShown, "partial");
    EXPECT_EQ(resultsText(), c.results);
    EXPECT_EQ(logText(), logBefore + c.log);
  }
}

// Neither file gets a line end, a flush or a close here, so the text can only reach the disk
// through endProcess. The pending log text must be gone too; what the log then holds is not
// checked.
TEST_F(TextChannel, EndOfProcessFlushesEveryWritingChannel) {
  TextFile other;
  other.assign("other.txt");
  other.rewrite();
  openResults();
  resultsFile.writeText("no line end yet");
  other.writeText("partial");
  memoAppend("pending");
  EXPECT_THROW(endProcess(0), ProcessEnded);
  EXPECT_EQ(resultsText(), "no line end yet");
  EXPECT_EQ(readFile("other.txt"), "partial");
  EXPECT_EQ(pendingLine(), "");
}

// One TextFile passes through its states in order, and the codes depend on that order: the failed
// reset leaves it unopened, which is why the write, the peek and the close that follow all give
// 103.
TEST_F(TextChannel, ErrorCodes) {
  TextFile file;
  file.assign("missing.txt");
  EXPECT_EQ(codeOf([&] { file.reset(); }), 2);
  EXPECT_EQ(codeOf([&] { file.writeText("x"); }), 103);
  EXPECT_EQ(codeOf([&] { file.peekByte(); }), 103);
  EXPECT_EQ(codeOf([&] { file.close(); }), 103);

  // A missing folder gives 3 for writing and for reading, unlike the 2 of a missing file in a
  // folder that exists.
  file.assign("missing-folder/x.txt");
  EXPECT_EQ(codeOf([&] { file.rewrite(); }), 3);
  EXPECT_EQ(codeOf([&] { file.reset(); }), 3);

  test::writeFile("present.txt", "abc");
  file.assign("present.txt");
  file.reset();
  EXPECT_EQ(codeOf([&] { file.writeText("x"); }), 105);
  EXPECT_EQ(codeOf([&] { file.writeLine(); }), 105);

  // The file is still open for reading here; assign closes it first, and rewrite then opens the
  // new name for writing, so a read gives 104.
  file.assign("out.txt");
  file.rewrite();
  EXPECT_EQ(codeOf([&] { file.peekByte(); }), 104);

  std::filesystem::create_directory("folder");
  file.assign("folder");
  EXPECT_EQ(codeOf([&] { file.rewrite(); }), 5);
  EXPECT_EQ(codeOf([&] { file.reset(); }), 5);
  EXPECT_FALSE(fileExists("folder"));
  EXPECT_TRUE(fileExists("present.txt"));
  EXPECT_FALSE(fileExists("missing.txt"));
}

#ifndef _WIN32
TEST_F(TextChannel, AccessDeniedWhenNotRoot) {
  // Permission bits do not stop root, so the reset below would succeed and the expected 5 would
  // not come.
  if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  test::writeFile("locked.txt", "x");
  chmod("locked.txt", 0);
  TextFile file;
  file.assign("locked.txt");
  EXPECT_EQ(codeOf([&] { file.reset(); }), 5);
}
#endif

TEST_F(TextChannel, ReadingRewindsAndTreatsCtrlZAsTheEnd) {
  // The literal is split because "\x1acd" would be read as one long hex escape. The explicit
  // length 5 counts a, b, Ctrl-Z, c and d.
  test::writeFile("in.txt", std::string("ab\x1a" "cd", 5));
  TextFile file;
  file.assign("in.txt");
  file.reset();
  EXPECT_EQ(file.peekByte(), 'a');
  file.takeByte();
  EXPECT_EQ(file.peekByte(), 'b');
  file.takeByte();
  // peekByte does not move on, takeByte does. At the Ctrl-Z the peek gives -1 although c and d
  // still follow, and a reset of the open file goes back to its first byte.
  EXPECT_EQ(file.peekByte(), -1);
  file.reset();
  EXPECT_EQ(file.peekByte(), 'a');
  file.close();
}

// Every byte up to the end of the file (or a Ctrl-Z) and the pending code
// left at the end, as the number readers see them.
std::string readToTheEnd(TextFile& file) {
  std::string bytes;
  for (int byte = file.peekByte(); byte >= 0; byte = file.peekByte()) {
    bytes += static_cast<char>(byte);
    file.takeByte();
  }
  // One more take at the end must not raise a code by itself: a readable file still gives 0 after
  // it, as in "ab|0", while a failed read gives 5.
  file.takeByte();
  return bytes + "|" + std::to_string(file.pendingCode());
}

// A file read in memory gives the bytes, the end and the failures of the same
// file read from the file system, pass after pass, without opening it again.
TEST_F(TextChannel, ReadingInMemoryMatchesReadingTheFile) {
  // The text spans several buffers and has a line feed just past the first. Its Ctrl-Z is the last
  // byte but one, so the final b is cut off and size - 2 bytes are expected.
  std::string big(3 * kWriteBufferSize + 5, 'b');
  big[kWriteBufferSize] = '\n';
  big[big.size() - 2] = '\x1a';
  const struct {
    const char* what;
    std::string content;
    std::string bytes;
  } cases[] = {
      {"empty", "", "|0"},
      {"Ctrl-Z ends it", std::string("ab\x1a" "cd", 5), "ab|0"},
      {"past the read buffer", big, big.substr(0, big.size() - 2) + "|0"},
  };
  for (const auto& c : cases) {
    test::writeFile("in.txt", c.content);
    TextFile fromDisk;
    fromDisk.assign("in.txt");
    fromDisk.reset();
    EXPECT_EQ(readToTheEnd(fromDisk), c.bytes) << c.what;
    fromDisk.close();
    TextFile inMemory;
    inMemory.assign("in.txt");
    inMemory.resetInMemory();
    // With the file gone, both passes below can only succeed from the bytes held in memory.
    std::filesystem::remove("in.txt");
    for (int pass = 0; pass < 2; ++pass) {
      EXPECT_EQ(readToTheEnd(inMemory), c.bytes) << c.what;
      inMemory.rewind();
    }
    inMemory.close();
  }
#ifdef __linux__
  // Reading this process's memory from its first byte fails (I/O error 5).
  std::filesystem::create_symlink("/proc/self/mem", "unreadable");
  TextFile fromDisk;
  fromDisk.assign("unreadable");
  fromDisk.reset();
  EXPECT_EQ(readToTheEnd(fromDisk), "|5");
  TextFile unreadable;
  unreadable.assign("unreadable");
  for (int pass = 0; pass < 2; ++pass) {
    // The first rewind loads the file without a resetInMemory before it. The read failure does not
    // show at once: the code is 0 after the rewind and 5 once the bytes are read, again on the
    // second pass.
    unreadable.rewind();
    EXPECT_EQ(unreadable.pendingCode(), 0);
    EXPECT_EQ(readToTheEnd(unreadable), "|5");
  }
#endif
  TextFile inMemory;
  inMemory.assign("missing.txt");
  EXPECT_EQ(codeOf([&] { inMemory.rewind(); }), 2);
  std::filesystem::create_directory("folder");
  inMemory.assign("folder");
  EXPECT_EQ(codeOf([&] { inMemory.resetInMemory(); }), 5);
}

// The first text is still buffered when the channel is reopened. It must not turn up in the new
// file, which holds "new" alone.
TEST_F(TextChannel, ReassigningAnOpenChannelClosesIt) {
  openResults();
  resultsFile.writeText("old run");
  openResults();
  resultsFile.writeText("new");
  resultsFile.close();
  EXPECT_EQ(resultsText(), "new");
}

// A single write longer than three buffers arrives while "<" is already waiting, so order and
// completeness are both at stake.
TEST_F(TextChannel, LongWritesPassTheBuffer) {
  const std::string big(3 * kWriteBufferSize + 17, 'z');
  openResults();
  resultsFile.writeText("<");
  resultsFile.writeText(big);
  resultsFile.writeText(">");
  resultsFile.close();
  EXPECT_EQ(resultsText(), "<" + big + ">");
}

// Text waits in the channel until a whole buffer has gathered or the channel
// is flushed or closed; a line end alone hands nothing over.
TEST_F(TextChannel, TextReachesTheFileAtFullBuffersFlushesAndCloses) {
  openResults();
  resultsFile.writeText("first");
  resultsFile.writeLine();
  EXPECT_EQ(resultsText(), "");
  resultsFile.flush();
  EXPECT_EQ(resultsText(), crlf("first\n"));

  resultsFile.assign(kResultsFileName);
  resultsFile.rewrite();
  // One character short of a full buffer stays in memory; the single y fills it and the whole
  // buffer goes out. The line end after it starts the next buffer and waits for the close.
  const std::string almost(kWriteBufferSize - 1, 'x');
  resultsFile.writeText(almost);
  EXPECT_EQ(resultsText(), "");
  resultsFile.writeChar('y');
  EXPECT_EQ(resultsText(), almost + "y");
  resultsFile.writeLine();
  EXPECT_EQ(resultsText(), almost + "y");
  resultsFile.close();
  EXPECT_EQ(resultsText(), almost + "y\r\n");
}

// Codes 2 and 106 have a text of their own, 32 and 103 are shown by number. A full stop is added
// where the message lacks one, but not after a closing bracket or to an empty text. The title is
// the last part of the path without .exe, with a capital first letter and the rest in lower case.
TEST(ErrorReport, TextAndTitle) {
  EXPECT_EQ(errorReportText(IoError(2).what()), "File not found.");
  EXPECT_EQ(errorReportText(IoError(106).what()), "Invalid numeric input.");
  EXPECT_EQ(errorReportText(IoError(32).what()), "I/O error 32.");
  EXPECT_EQ(errorReportText(IoError(103).what()), "I/O error 103.");
  EXPECT_EQ(errorReportText("Done."), "Done.");
  EXPECT_EQ(errorReportText("(see above)"), "(see above)");
  EXPECT_EQ(errorReportText(""), "");
  EXPECT_EQ(errorReportText("Invalid floating point operation"), "Invalid floating point operation.");
  EXPECT_EQ(applicationTitle("/usr/local/bin/morv100gDemo"), "Morv100gdemo");
  EXPECT_EQ(applicationTitle("C:\\Programs\\morv100gDemo.exe"), "Morv100gdemo");
  EXPECT_EQ(applicationTitle("morv100gRun"), "Morv100grun");
}

// The index counts from 1 and is (first - 1) * aLen + second: with aLen 9, (9, 8) gives 8 * 9 + 8
// = 80. The second argument is not held to aLen, so with aLen 2 both (1, 3) and (2, 1) give 3.
// This test has no fixture, so it resets the global engine itself, before and after.
TEST(EngineState, CellIndex) {
  resetEngineState();
  EXPECT_EQ(cellIndex(5, 4), 4);  // no setup read yet: aLen is 0
  engine.aLen = 9;
  EXPECT_EQ(cellIndex(1, 1), 1);
  EXPECT_EQ(cellIndex(2, 1), 10);
  EXPECT_EQ(cellIndex(9, 8), 80);
  EXPECT_EQ(cellIndex(9, 9), 81);
  engine.aLen = 2;
  EXPECT_EQ(cellIndex(1, 3), cellIndex(2, 1));
  engine.aLen = 128;
  EXPECT_EQ(cellIndex(128, 128), kMatrixCells);
  EXPECT_EQ(cellIndex(128, 21), 127 * 128 + 21);
  resetEngineState();
}

}  // namespace
}  // namespace ham
