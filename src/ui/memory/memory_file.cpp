/*
 * Turns a MemoryRecord into the text of a memory file and back. Writing follows a fixed order:
 * name and version, the fields, the weights row by row, then the pairs if the record has them.
 * Reading takes the same order through one LineReader, as a list of steps that stops at the first
 * failure. Later steps use lengths that earlier ones have read, so a field moved in the writer
 * must move in the reader too. The result is built apart and handed over only when every step has
 * passed.
 */
#include "ui/memory/memory_file.h"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <utility>

#include "engine/files/number_reader.h"
#include "engine/files/setup.h"
#include "output/formats.h"
#include "ui/files/text_lines.h"
#include "ui/pairs/matrix_fit.h"
#include "ui/pairs/pattern_set_file.h"

namespace ham {
namespace {

// Serves both to recognise a memory file and to check its first line, so changing it shuts out the
// files already saved.
constexpr std::string_view kFormatName = "HAM Pattern Associator memory file";
// The reader accepts exactly this number, neither older nor newer ones.
constexpr std::int32_t kFormatVersion = 1;
constexpr const char* kLineEnd = "\r\n";
constexpr int kWeightWidth = 7;

// The shortest text that reads back as the same double.
std::string realText(double value) {
  char text[64];
  // to_chars ignores the locale, so the decimal sign is a point everywhere. It writes no closing
  // zero; the end it returns gives the length.
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

std::string gridText(const GridShape& grid) {
  // Width 0 stands for a side without a grid; takeGrid turns "none" back into the empty grid.
  if (grid.width == 0) return "none";
  return std::to_string(grid.width) + "x" + std::to_string(grid.height);
}

std::string weightLine(const std::int32_t* cells, std::int32_t count) {
  std::string line;
  for (std::int32_t j = 0; j < count; ++j) {
    if (j > 0) line += ' ';
    const std::string value = std::to_string(cells[j]);
    // Pads on the left to line up the columns: 123 gets four blanks before it. A value wider than
    // the column is written in full, and the blank between cells still keeps it apart from its
    // neighbour.
    if (std::ssize(value) < kWeightWidth) line.append(static_cast<std::size_t>(kWeightWidth) - value.size(), ' ');
    line += value;
  }
  return line;
}

// The lines of a memory file, read one after another; problems name the
// file and the line just taken.
class LineReader {
 public:
  // The lines are views into text, so text must live as long as the reader; the file name is
  // copied.
  LineReader(std::string_view text, const std::string& fileName) : lines_(textLines(text)), fileName_(fileName) {}

  bool atEnd() const { return next_ == lines_.size(); }
  // Counted from 1, as an editor shows it.
  std::size_t nextNumber() const { return next_ + 1; }
  // The text from the next line to the end of text (for the pairs).
  std::string_view rest(std::string_view text) const {
    if (atEnd()) return {};
    // The line's view points into text, so the difference of the two pointers is its offset. This
    // holds only for the same text the reader was made from.
    return text.substr(static_cast<std::size_t>(lines_[next_].data() - text.data()));
  }
  // Has no check of its own: callers test atEnd first.
  std::string_view take() { return lines_[next_++]; }
  void skipBlankLines() {
    while (!atEnd() && lineWords(lines_[next_]).empty()) ++next_;
  }
  // The failure "FILE:LINE: what" for the line last taken.
  Status problem(const std::string& what) const {
    // take has already moved next_ on, so next_ is the number, counted from 1, of the line just
    // taken: after the first line it is 1.
    return Status::failure(fileName_ + ":" + std::to_string(next_) + ": " + what);
  }
  // The failure "FILE: the file ends what".
  Status endedEarly(const std::string& what) const { return Status::failure(fileName_ + ": the file ends " + what); }

 private:
  std::vector<std::string_view> lines_;
  std::string fileName_;
  std::size_t next_ = 0;
};

// Takes the line "NAME: VALUE" into value, or returns the problem.
Status takeField(LineReader& reader, std::string_view name, std::string_view& value) {
  if (reader.atEnd()) return reader.endedEarly("before its field " + quotedText(name));
  const std::string_view line = reader.take();
  const std::string head = std::string(name) + ":";
  if (!line.starts_with(head)) return reader.problem("expected the field " + quotedText(std::string(name) + ": ..."));
  // Blanks around the value do not matter, but there must be exactly one word: "A Len: 35 5" fails
  // with "found 2 words", and "A Len:" with none fails as well.
  const std::vector<std::string_view> words = lineWords(line.substr(head.size()));
  if (words.size() != 1) return reader.problem(std::string(name) + ": expected one value, found " + counted(words.size(), "word"));
  value = words[0];
  return {};
}

// Takes a whole number from min to max, both included. The caller's value is set only when the
// word has passed both checks.
Status takeWhole(LineReader& reader, std::string_view name, std::int32_t min, std::int32_t max, std::int32_t& value) {
  std::string_view word;
  if (Status taken = takeField(reader, name, word); !taken.ok()) return taken;
  std::int32_t parsed = 0;
  if (!parseWholeNumber(word, parsed)) return reader.problem(std::string(name) + ": " + quotedText(word) + " is not a whole number");
  if (parsed < min || parsed > max) {
    return reader.problem(std::string(name) + ": " + std::string(word) + " is not allowed (" + std::to_string(min) +
                          " to " + std::to_string(max) + ")");
  }
  value = parsed;
  return {};
}

Status takeReal(LineReader& reader, std::string_view name, double& value) {
  std::string_view word;
  if (Status taken = takeField(reader, name, word); !taken.ok()) return taken;
  if (!parseReal(word, value)) return reader.problem(std::string(name) + ": " + quotedText(word) + " is not a number");
  return {};
}

Status takeText(LineReader& reader, std::string_view name, std::string& value) {
  if (reader.atEnd()) return reader.endedEarly("before its field " + quotedText(name));
  const std::string_view line = reader.take();
  // The blank after the colon is part of the head, so an empty text still needs it. What follows
  // is kept as it stands, with its inner and trailing blanks, unlike the single word of takeField.
  const std::string head = std::string(name) + ": ";
  if (!line.starts_with(head)) return reader.problem("expected the field " + quotedText(std::string(name) + ": ..."));
  value = line.substr(head.size());
  return {};
}

// Takes a grid for a side whose length has already been read, since the grid must hold exactly
// that many elements. The checks run in turn, each only while no problem has been found, so the
// message names the first one.
Status takeGrid(LineReader& reader, std::string_view name, std::int32_t length, GridShape& grid) {
  std::string_view word;
  if (Status taken = takeField(reader, name, word); !taken.ok()) return taken;
  if (word == "none") {
    grid = {};
    return {};
  }
  PatternShape side;
  // The field names begin with the side's letter, "A Grid" or "B Grid", and parseSideWord is given
  // that letter.
  const char sideName = name[0];
  std::string problem = parseSideWord(sideName, word, side).message();
  // A word may parse as a side and still name no grid; that is not enough here.
  if (problem.empty() && side.grid.width == 0) problem = quotedText(word) + " is not WIDTHxHEIGHT or none";
  if (problem.empty() && side.length != length) {
    problem = "the grid " + std::string(word) + " holds " + std::to_string(side.length) + " elements, not " +
              std::to_string(length);
  }
  if (!problem.empty()) return reader.problem(std::string(name) + ": " + problem);
  grid = side.grid;
  return {};
}

Status takeFirstLine(LineReader& reader) {
  if (reader.atEnd()) return reader.endedEarly("before its first line");
  const std::string_view line = reader.take();
  const std::string head = std::string(kFormatName) + ", version ";
  std::int32_t version = 0;
  // The name and the number are tested together, so a first line with anything but digits after
  // "version " counts as no memory file at all. A readable number other than the program's own
  // gets the message about versions instead.
  if (!line.starts_with(head) || !parseDigits(line.substr(head.size()), version)) {
    return reader.problem("not a memory file (its first line is not " + quotedText(head + "N") + ")");
  }
  if (version != kFormatVersion) {
    return reader.problem("version " + std::to_string(version) + " of the memory file; this program reads version " +
                          std::to_string(kFormatVersion));
  }
  return {};
}

Status takeWeights(LineReader& reader, MemoryRecord& record) {
  std::string_view line;
  if (reader.atEnd()) return reader.endedEarly("before its weights");
  line = reader.take();
  const std::string expected = "Weights: " + std::to_string(record.aLen) + " x " + std::to_string(record.bLen);
  // Compared word by word, so the spacing may differ but the lengths must repeat the fields: 35
  // and 5 need "Weights: 35 x 5".
  if (lineWords(line) != lineWords(expected)) return reader.problem("expected " + quotedText(expected));
  record.weights.clear();
  record.weights.reserve(static_cast<std::size_t>(record.aLen) * static_cast<std::size_t>(record.bLen));
  for (std::int32_t i = 1; i <= record.aLen; ++i) {
    if (reader.atEnd()) {
      return reader.endedEarly("after " + std::to_string(i - 1) + " of " + std::to_string(record.aLen) +
                               " lines of weights");
    }
    const std::vector<std::string_view> words = lineWords(reader.take());
    for (const std::string_view word : words) {
      std::int32_t value = 0;
      if (!parseWholeNumber(word, value)) return reader.problem(quotedText(word) + " is not a whole number");
      record.weights.push_back(value);
    }
    // Counted on each line and not just in total, so a short line cannot borrow values from the
    // next one and shift the rows after it. The surplus or missing values sit in the record under
    // construction, which is dropped on failure.
    if (std::ssize(words) != record.bLen) {
      return reader.problem("the line holds " + counted(words.size(), "value") + ", not " + std::to_string(record.bLen));
    }
  }
  return {};
}

// Reads the optional last part. A file that ends after its weights, blank lines aside, is valid
// and gives a record without pairs. Otherwise the rest of the text after the "Pairs" line is read
// as a pattern set.
Status takePairs(std::string_view text, const std::string& fileName, LineReader& reader, MemoryRecord& record) {
  reader.skipBlankLines();
  if (reader.atEnd()) {
    record.pairs.reset();
    return {};
  }
  std::int32_t count = 0;
  if (Status taken = takeWhole(reader, "Pairs", 0, kTableRows, count); !taken.ok()) return taken;
  // Taken after the "Pairs" line, so that problems inside the set are numbered by the lines of the
  // whole file.
  const std::size_t firstLine = reader.nextNumber();
  PatternSet set;
  if (Status read = parsePatternSet(reader.rest(text), fileName, set, firstLine); !read.ok()) return read;
  // The count shows up a file that was cut off between two pairs, which would otherwise read as a
  // smaller set.
  if (std::ssize(set.pairs) != count) {
    return Status::failure(fileName + ": the file holds " + counted(set.pairs.size(), "pair") + ", not the " +
                           std::to_string(count) + " its field \"Pairs\" names");
  }
  if (!lengthsFitShapes(record.aLen, record.bLen, set.a, set.b)) {
    return Status::failure(fileName + ":" + std::to_string(firstLine) + ": pairs of A " + std::to_string(set.a.length) +
                           " and B " + std::to_string(set.b.length) + " elements do not belong to a matrix of A Len " +
                           std::to_string(record.aLen) + " and B Len " + std::to_string(record.bLen));
  }
  record.pairs = std::move(set);
  return {};
}

Status takeYesNo(LineReader& reader, std::string_view name, bool& value) {
  std::string_view word;
  if (Status taken = takeField(reader, name, word); !taken.ok()) return taken;
  if (word != "yes" && word != "no") return reader.problem(std::string(name) + ": " + quotedText(word) + " is not yes or no");
  value = word == "yes";
  return {};
}

}  // namespace

// Tests the name without the version, so a file of another version is still recognised and
// parseMemoryFile can say which version it has.
bool isMemoryFileText(std::string_view text) { return text.starts_with(kFormatName); }

std::string memoryFieldsText(const MemoryRecord& record) {
  // The order is part of the format: the reader expects each field by name on the next line and
  // does not search for it.
  const std::pair<const char*, std::string> fields[] = {
      {"A Len", std::to_string(record.aLen)},
      {"A Grid", gridText(record.aGrid)},
      {"B Len", std::to_string(record.bLen)},
      {"B Grid", gridText(record.bGrid)},
      {"Run Mode", std::to_string(record.runMode)},
      {"BETA", realText(record.beta)},
      {"LIMIT", realText(record.limit)},
      {"OPTION", std::to_string(record.option)},
      {"UNITY", std::to_string(record.unity)},
      {"Trained Option", std::to_string(record.trainedOption)},
      {"Presentations", std::to_string(record.presentations)},
      {"Converged", record.converged ? "yes" : "no"},
      {"R2", realText(record.r2)},
  };
  std::string text;
  for (const auto& [name, value] : fields) text += std::string(name) + ": " + value + kLineEnd;
  return text;
}

std::string memoryFileText(const MemoryRecord& record) {
  std::string text = std::string(kFormatName) + ", version " + std::to_string(kFormatVersion) + kLineEnd;
  text += memoryFieldsText(record);
  text += "Program: " + record.program + kLineEnd;
  text += "Saved: " + record.saved + kLineEnd;
  text += "Weights: " + std::to_string(record.aLen) + " x " + std::to_string(record.bLen) + kLineEnd;
  for (std::int32_t i = 0; i < record.aLen; ++i) {
    // Row i starts at weight i x B Len: with B Len 5 the third line, i = 2, starts at weights[10].
    text += weightLine(record.weights.data() + static_cast<std::ptrdiff_t>(i) * record.bLen, record.bLen) + kLineEnd;
  }
  // The pairs come last because the reader hands everything after their count to the pattern-set
  // parser.
  if (record.pairs) {
    const PatternSet& set = *record.pairs;
    text += "Pairs: " + std::to_string(set.pairs.size()) + kLineEnd;
    text += sideHeader('A', set.a) + kLineEnd;
    text += sideHeader('B', set.b) + kLineEnd;
    for (const PatternPair& pair : set.pairs) {
      text += patternWord(set.a, pair.a) + " " + patternWord(set.b, pair.b) + kLineEnd;
    }
  }
  return text;
}

Status parseMemoryFile(std::string_view text, const std::string& fileName, MemoryRecord& record) {
  LineReader reader(text, fileName);
  MemoryRecord parsed;
  // The steps share reader and parsed by reference and must run in this order: each grid needs its
  // length, and the weights and pairs need both lengths.
  const std::function<Status()> steps[] = {
      [&] { return takeFirstLine(reader); },
      [&] { return takeWhole(reader, "A Len", 1, kMaxSetupLength, parsed.aLen); },
      [&] { return takeGrid(reader, "A Grid", parsed.aLen, parsed.aGrid); },
      [&] { return takeWhole(reader, "B Len", 1, kMaxSetupLength, parsed.bLen); },
      [&] {
        // Takes no line of its own, so the problem is reported at the "B Len" line just read. It
        // stands before the weights so that an oversized matrix is refused before room is reserved
        // for it.
        if (parsed.aLen * parsed.bLen <= kMaxSetupCells) return Status();
        return reader.problem("B Len: A Len x B Len is " + std::to_string(parsed.aLen * parsed.bLen) +
                              ", more than " + std::to_string(kMaxSetupCells));
      },
      [&] { return takeGrid(reader, "B Grid", parsed.bLen, parsed.bGrid); },
      [&] { return takeWhole(reader, "Run Mode", 1, 4, parsed.runMode); },
      [&] { return takeReal(reader, "BETA", parsed.beta); },
      [&] { return takeReal(reader, "LIMIT", parsed.limit); },
      [&] { return takeWhole(reader, "OPTION", 1, 2, parsed.option); },
      [&] { return takeWhole(reader, "UNITY", 0, kMaxUnity, parsed.unity); },
      [&] { return takeWhole(reader, "Trained Option", 1, 2, parsed.trainedOption); },
      [&] { return takeWhole(reader, "Presentations", 0, 2147483647, parsed.presentations); },
      [&] { return takeYesNo(reader, "Converged", parsed.converged); },
      [&] { return takeReal(reader, "R2", parsed.r2); },
      [&] { return takeText(reader, "Program", parsed.program); },
      [&] { return takeText(reader, "Saved", parsed.saved); },
      [&] { return takeWeights(reader, parsed); },
      [&] { return takePairs(text, fileName, reader, parsed); },
  };
  for (const auto& step : steps) {
    if (Status taken = step(); !taken.ok()) return taken;
  }
  // Reached only when all steps have passed; until then the caller's record is untouched.
  record = std::move(parsed);
  return {};
}

std::string memorySavedTime() {
  std::time_t now = std::time(nullptr);
  // This variable is the common convention for reproducible output: when set, it replaces the
  // clock with its seconds since 1970, so 0 gives "1970-01-01T00:00:00Z". A value parseDigits
  // refuses is ignored and the clock's time stays.
  if (const char* fixed = std::getenv("SOURCE_DATE_EPOCH")) {
    std::int32_t seconds = 0;
    if (parseDigits(fixed, seconds)) now = seconds;
  }
  std::tm utc{};
#ifdef _WIN32
  // The two systems take the arguments in opposite order; both fill in UTC, which the Z in the
  // text below promises.
  gmtime_s(&utc, &now);
#else
  gmtime_r(&now, &utc);
#endif
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// HAM_VERSION must be a string literal, since the compiler joins it to the name before it.
std::string memoryProgramText() { return "HAM Pattern Associator " HAM_VERSION; }

}  // namespace ham
