/*
 * Turns a pattern set into text and back. Writing builds the whole text in memory and hands it
 * over in one piece. Reading passes over the lines once, taking the A header, the B header and
 * then pairs into a local set, which replaces the caller's only when the last line has been
 * accepted. The parsers for single lines and words return a problem without a position, and
 * parsePatternSet puts the file name and line number in front. Side and pair words can also be
 * parsed on their own, without a file, by the same rules for grids, lengths and parity.
 */
#include "ui/pairs/pattern_set_file.h"

#include <utility>
#include <vector>

#include "output/formats.h"
#include "ui/files/text_lines.h"
#include "ui/files/whole_file.h"

namespace ham {
namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr const char* kFileComment = "# HAM Pattern Associator pattern set: A and B headers, then one pair a line";

// The grid's width and height from "WIDTHxHEIGHT", both from 1.
bool parseGrid(std::string_view word, GridShape& grid) {
  const std::size_t cross = word.find('x');
  GridShape parsed;
  // 0x0 has to be refused here: an all-zero GridShape means no grid, so sideProblem would accept
  // "A 9 0x0" as a side without one.
  if (cross == std::string_view::npos || !parseDigits(word.substr(0, cross), parsed.width) ||
      !parseDigits(word.substr(cross + 1), parsed.height) || parsed.width < 1 || parsed.height < 1) {
    return false;
  }
  grid = parsed;
  return true;
}

std::string parseHeader(char name, const std::vector<std::string_view>& words, PatternShape& side) {
  const std::string label(1, name);
  if (words.size() < 2 || words.size() > 3 || words[0] != label) {
    return "expected the " + label + " header " + quotedText(label + " LENGTH") + " or " +
           quotedText(label + " LENGTH WIDTHxHEIGHT");
  }
  PatternShape parsed;
  if (!parseDigits(words[1], parsed.length)) {
    return "the " + label + " length " + quotedText(words[1]) + " is not a whole number";
  }
  if (words.size() == 3 && !parseGrid(words[2], parsed.grid)) {
    return "the " + label + " grid " + quotedText(words[2]) + " is not WIDTHxHEIGHT";
  }
  // Covers what the syntax cannot show: a length outside the range, or a grid whose product
  // differs from the length, as in "A 35 5x6". side is set only when both are in order.
  std::string problem = sideProblem(name, parsed);
  if (problem.empty()) side = parsed;
  return problem;
}

// Reads one pattern word of the side; withParity checks element 9 as the
// classic set's parity element.
std::string parsePattern(char name, const PatternShape& side, bool withParity, std::string_view word,
                         PatternElements& elements) {
  const std::string label = std::string("the ") + name + " pattern";
  const bool grid = hasGrid(side);
  // Without a grid "/" is itself a bad character, so such a word reaches the split below as a
  // single row.
  const std::size_t bad = word.find_first_not_of(grid ? "01/" : "01");
  if (bad != std::string_view::npos) return label + " holds " + quotedText(word.substr(bad, 1)) + "; elements are 0 or 1";
  const std::int32_t width = grid ? side.grid.width : side.length;
  const std::int32_t height = grid ? side.grid.height : 1;
  std::vector<std::string_view> rows;
  // Splits at each "/" and keeps empty pieces, so a trailing slash as in "101/010/" gives a third,
  // empty row and the row count catches it. A 5x7 grid needs exactly 6 slashes.
  for (std::size_t start = 0;;) {
    const std::size_t slash = word.find('/', start);
    rows.push_back(word.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  if (std::ssize(rows) != height) {
    return label + " has " + counted(rows.size(), "grid row") + ", not " + std::to_string(height);
  }
  for (std::int32_t y = 0; y < height; ++y) {
    const std::string_view row = rows[static_cast<std::size_t>(y)];
    // Each row must have the exact width before it is indexed. Two wrong rows whose lengths happen
    // to add up are still refused.
    if (std::ssize(row) != width) {
      return (grid ? "row " + std::to_string(y + 1) + " of " + label : label) + " has " +
             counted(row.size(), "element") + ", not " + std::to_string(width);
    }
    for (std::int32_t x = 0; x < width; ++x) {
      // In a 5x7 grid the fourth digit of the third row (y 2, x 3) becomes element 2 * 5 + 3 + 1 =
      // 14.
      elements[static_cast<std::size_t>(y * width + x + 1)] = row[static_cast<std::size_t>(x)] - '0';
    }
  }
  if (withParity && elements[kClassicPatternLength] != parityOf(elements)) {
    return "element 9 of " + label + " is not the parity of elements 1 to 8";
  }
  return "";
}

std::string parsePairLine(const std::vector<std::string_view>& words, PatternSet& set) {
  // Tested before the words are looked at, so pair kTableRows is still taken and the next one is
  // refused whatever it holds.
  if (std::ssize(set.pairs) == kTableRows) return "more than " + std::to_string(kTableRows) + " pairs";
  if (words.size() != 2) {
    return "expected an A pattern and a B pattern, found " + counted(words.size(), "word");
  }
  PatternPair pair;
  const Status read = parsePairWords(set, words[0], words[1], pair);
  if (read.ok()) set.pairs.push_back(pair);
  return read.message();
}

}  // namespace

Status parseSideWord(char name, std::string_view word, PatternShape& side) {
  const std::string label(1, name);
  PatternShape parsed;
  if (word.find('x') != std::string_view::npos) {
    if (!parseGrid(word, parsed.grid)) {
      return Status::failure("the " + label + " side " + quotedText(word) + " is not WIDTHxHEIGHT");
    }
    const std::int64_t cells = std::int64_t{parsed.grid.width} * parsed.grid.height;
    // Tested before the product is narrowed to 32 bits. 641x6700417 has 4294967297 cells, which
    // would shrink to a length of 1 and give a misleading message.
    if (cells > kMaxPatternLength) {
      return Status::failure("the " + label + " grid " + std::string(word) + " holds " + std::to_string(cells) +
                             " elements, more than " + std::to_string(kMaxPatternLength));
    }
    parsed.length = static_cast<std::int32_t>(cells);
  } else if (!parseDigits(word, parsed.length)) {
    return Status::failure("the " + label + " side " + quotedText(word) + " is not a length or WIDTHxHEIGHT");
  }
  // For a grid the length is its own product and fits already. This catches plain lengths such as
  // 0 or 129.
  if (std::string problem = sideProblem(name, parsed); !problem.empty()) return Status::failure(std::move(problem));
  side = parsed;
  return {};
}

bool parseBitsWord(std::string_view word, PatternElements& elements, std::int32_t& length) {
  PatternElements parsed{};
  std::int32_t count = 0;
  for (const char ch : word) {
    if (ch == '/') continue;
    // The limit is tested before count goes up, so the highest index written is 128, the last one
    // in the array. Slashes are skipped earlier and do not count towards it.
    if ((ch != '0' && ch != '1') || count == kMaxPatternLength) return false;
    parsed[static_cast<std::size_t>(++count)] = ch - '0';
  }
  // Reached with 0 for an empty word and for one made of slashes alone.
  if (count == 0) return false;
  elements = parsed;
  length = count;
  return true;
}

Status parsePairWords(const PatternSet& set, std::string_view aWord, std::string_view bWord, PatternPair& pair) {
  const bool classic = isClassic(set.a, set.b);
  PatternPair parsed;
  std::string problem = parsePattern('A', set.a, classic, aWord, parsed.a);
  // B is parsed only when A is in order, so with two bad words the message is about A.
  if (problem.empty()) problem = parsePattern('B', set.b, classic, bWord, parsed.b);
  if (!problem.empty()) return Status::failure(std::move(problem));
  pair = parsed;
  return {};
}

std::string sideHeader(char name, const PatternShape& side) {
  // Put together in place: GCC 12 sees a false overlap in operator+ here.
  std::string header(1, name);
  header += ' ';
  header += std::to_string(side.length);
  if (hasGrid(side)) {
    header += ' ';
    header += std::to_string(side.grid.width);
    header += 'x';
    header += std::to_string(side.grid.height);
  }
  return header;
}

std::string patternWord(const PatternShape& side, const PatternElements& elements) {
  std::string word;
  for (std::int32_t i = 1; i <= side.length; ++i) {
    // The slash goes before the first element of each row but the first: at width 5, before
    // elements 6, 11, 16 and so on. hasGrid must be tested first, since without a grid the width
    // is 0 and the remainder would divide by zero.
    if (hasGrid(side) && i > 1 && (i - 1) % side.grid.width == 0) word += '/';
    word += static_cast<char>('0' + elements[static_cast<std::size_t>(i)]);
  }
  return word;
}

std::string patternSetText(const PatternSet& set) {
  // Starting with "#", this line is dropped on reading, so the A header is still the first line
  // that counts.
  std::string text = std::string(kFileComment) + kLineEnd;
  text += sideHeader('A', set.a) + kLineEnd;
  text += sideHeader('B', set.b) + kLineEnd;
  for (const PatternPair& pair : set.pairs) {
    text += patternWord(set.a, pair.a) + " " + patternWord(set.b, pair.b) + kLineEnd;
  }
  return text;
}

Status writePatternSetFile(const std::string& path, const PatternSet& set) {
  return writeFileAtomically(path, patternSetText(set));
}

Status parsePatternSet(std::string_view text, const std::string& fileName, PatternSet& set, std::size_t firstLine) {
  const std::vector<std::string_view> lines = textLines(text);
  PatternSet parsed;
  int headersRead = 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    // Without a "#" find returns npos and substr keeps the whole line. A line left without words
    // is skipped and does not count as a header.
    const std::vector<std::string_view> words = lineWords(lines[n].substr(0, lines[n].find('#')));
    if (words.empty()) continue;
    // headersRead is the parser's state: 0 awaits A, 1 awaits B, 2 takes pairs. Both shapes are
    // therefore complete before parsePairLine needs them to measure a pattern.
    const std::string problem = headersRead == 0   ? parseHeader('A', words, parsed.a)
                                : headersRead == 1 ? parseHeader('B', words, parsed.b)
                                                   : parsePairLine(words, parsed);
    // n counts from 0, so with firstLine 1 the third line is reported as 3, and with firstLine 20
    // as 22.
    if (!problem.empty()) return Status::failure(fileName + ":" + std::to_string(n + firstLine) + ": " + problem);
    if (headersRead < 2) ++headersRead;
  }
  // Only the headers are required; a file that ends right after them gives a set without pairs.
  if (headersRead < 2) {
    return Status::failure(fileName + ": the file ends before the " + (headersRead == 0 ? "A" : "B") + " header");
  }
  set = std::move(parsed);
  return {};
}

Status readPatternSetFile(const std::string& path, PatternSet& set) {
  std::string text;
  if (Status read = readWholeFile(path, text); !read.ok()) return read;
  return parsePatternSet(text, path, set);
}

}  // namespace ham
