/*
 * Reads a pair of pattern files into a new set and refuses departures from the expected layout.
 * The sides are checked first, because their lengths decide how many lines and values a pattern
 * has. Then the A file and the B file are each loaded whole and parsed pattern by pattern, down to
 * single value lines. The results gather in local vectors and are joined pair by pair only when
 * both files hold equally many patterns, so a failure on the way leaves the caller's set as it
 * was.
 */
#include "ui/pairs/pattern_file_import.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/files/number_reader.h"
#include "engine/files/patterns.h"
#include "ui/files/text_lines.h"
#include "ui/files/whole_file.h"

namespace ham {
namespace {

// Reads one value line of a pattern into elements; line is the pattern's
// line number within it (from 0).
std::string parseValueLine(std::string_view text, std::int32_t line, std::int32_t length, PatternElements& elements) {
  const std::vector<std::string_view> words = lineWords(text);
  const std::int32_t perLine = std::min(length, kValuesPerLine);
  if (std::ssize(words) != perLine) {
    return "expected " + counted(static_cast<std::size_t>(perLine), "value") + ", found " + std::to_string(words.size());
  }
  for (std::int32_t i = 1; i <= perLine; ++i) {
    const std::string_view word = words[static_cast<std::size_t>(i - 1)];
    const std::int32_t element = line * kValuesPerLine + i;
    if (word != "0" && word != "1") {
      return "value " + std::to_string(i) + " is \"" + std::string(word) + "\"; values are 0 or 1";
    }
    if (element > length && word != "0") {
      return "value " + std::to_string(i) + " lies past the length " + std::to_string(length) + " and must be 0";
    }
    if (element <= length) elements[static_cast<std::size_t>(element)] = word == "1" ? 1 : 0;
  }
  return "";
}

// Reads the patterns of one file up to its terminator line into patterns.
Status parsePatternFile(std::string_view text, const std::string& fileName, std::int32_t length, bool withParity,
                        std::vector<PatternElements>& patterns) {
  const std::vector<std::string_view> lines = textLines(text);
  const auto at = [&fileName](std::size_t n) { return fileName + ":" + std::to_string(n + 1) + ": "; };
  const std::string terminator = std::to_string(kPatternTerminator);
  std::size_t n = 0;
  // The terminator is looked for only where a pattern would start. Inside a longer pattern the
  // same line counts as a value line and fails there.
  while (n < lines.size() && lineWords(lines[n]) != std::vector<std::string_view>{terminator}) {
    // Checked before a further pattern is read, so a file with exactly kTableRows patterns and
    // then the terminator still passes.
    if (std::ssize(patterns) == kTableRows) {
      return Status::failure(at(n) + "more than " + std::to_string(kTableRows) + " patterns");
    }
    const std::size_t first = n;
    PatternElements elements{};
    // n moves on only after a line has parsed, so at(n) names the faulty line. After the loop n is
    // already past the pattern, which is why the parity message uses first.
    for (std::int32_t line = 0; line < linesForValues(length); ++line, ++n) {
      if (n == lines.size()) {
        return Status::failure(fileName + ": the file ends inside pattern " + std::to_string(patterns.size() + 1));
      }
      const std::string problem = parseValueLine(lines[n], line, length, elements);
      if (!problem.empty()) return Status::failure(at(n) + problem);
    }
    if (withParity && elements[kClassicPatternLength] != parityOf(elements)) {
      return Status::failure(at(first) + "element 9 is not the parity of elements 1 to 8");
    }
    patterns.push_back(elements);
  }
  // The loop also stops when the lines run out, and lines[n] does not exist then.
  if (n == lines.size()) return Status::failure(fileName + ": the file ends without the line \"" + terminator + "\"");
  for (std::size_t rest = n + 1; rest < lines.size(); ++rest) {
    if (!lineWords(lines[rest]).empty()) {
      return Status::failure(at(rest) + "text after the line \"" + terminator + "\"");
    }
  }
  return {};
}

Status readPatternFile(const std::string& path, std::int32_t length, bool withParity,
                       std::vector<PatternElements>& patterns) {
  std::string text;
  if (Status read = readWholeFile(path, text); !read.ok()) return read;
  return parsePatternFile(text, path, length, withParity, patterns);
}

}  // namespace

Status importPatternFiles(const std::string& aPath, const std::string& bPath, const PatternShape& a,
                          const PatternShape& b, PatternSet& set) {
  // Must come before any parsing: a length within 1..128 keeps the element index inside the
  // PatternElements array.
  std::string problem = sideProblem('A', a);
  if (problem.empty()) problem = sideProblem('B', b);
  if (!problem.empty()) return Status::failure(aPath + ": " + problem);
  const bool classic = isClassic(a, b);
  std::vector<PatternElements> aPatterns;
  std::vector<PatternElements> bPatterns;
  if (Status read = readPatternFile(aPath, a.length, classic, aPatterns); !read.ok()) return read;
  if (Status read = readPatternFile(bPath, b.length, classic, bPatterns); !read.ok()) return read;
  if (aPatterns.size() != bPatterns.size()) {
    return Status::failure(bPath + ": holds " + counted(bPatterns.size(), "pattern") + ", " + aPath + " holds " +
                           std::to_string(aPatterns.size()));
  }
  PatternSet imported{a, b, {}};
  for (std::size_t k = 0; k < aPatterns.size(); ++k) imported.pairs.push_back({aPatterns[k], bPatterns[k]});
  set = std::move(imported);
  return {};
}

}  // namespace ham
