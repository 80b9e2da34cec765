/*
 * Writes patterns as fixed-width lines of numbers, from either the classic table or a pattern set.
 * Both sources share one routine that opens the file, asks a callback for patterns 1 to count,
 * adds the terminator and closes the file. It works on the engine's single uiFile, so one file has
 * to be finished before the next begins.
 */
#include "ui/pairs/pattern_file_writer.h"

#include <algorithm>

#include "engine/files/number_reader.h"
#include "engine/files/patterns.h"
#include "engine/state/engine_record.h"
#include "output/formats.h"

namespace ham {
namespace {

constexpr int kFieldWidth = 8;

// Creates name afresh on the engine's uiFile, writes count patterns with
// writeOne(file, k) for k = 1..count, then the terminator line, and closes it.
template <typename WriteOne>
void writeFileOfPatterns(const std::string& name, std::int32_t count, WriteOne writeOne) {
  TextFile& file = engine.uiFile;
  file.assign(name);
  file.rewrite();
  for (std::int32_t k = 1; k <= count; ++k) writeOne(file, k);
  writeInt(file, kPatternTerminator);
  file.writeLine();
  file.close();
}

}  // namespace

void writePattern(TextFile& file, std::span<const std::int32_t> elements, std::int32_t length) {
  const std::int32_t perLine = std::min(length, kValuesPerLine);
  for (std::int32_t line = 0; line < linesForValues(length); ++line) {
    for (std::int32_t i = 1; i <= perLine; ++i) {
      const std::int32_t element = line * kValuesPerLine + i;
      // For length 35 the third line holds elements 33 to 35 and then 13 zeros. The test on
      // element also keeps the index within the span when that has no room past length.
      writeInt(file, element <= length ? elements[static_cast<std::size_t>(element)] : 0, kFieldWidth);
    }
    file.writeLine();
  }
}

void writePatternFile(const std::string& name, const std::array<PatternRow, kTableRows + 1>& rows,
                      std::int32_t count) {
  writeFileOfPatterns(name, count, [&rows](TextFile& file, std::int32_t k) {
    writePattern(file, rows[static_cast<std::size_t>(k)], kClassicPatternLength);
  });
}

void writePatternFiles(const PatternSet& set, const std::string& aName, const std::string& bName) {
  const auto count = static_cast<std::int32_t>(set.pairs.size());
  writeFileOfPatterns(aName, count, [&set](TextFile& file, std::int32_t k) {
    // Patterns are counted from 1 but the vector from 0, unlike the table's rows, which are
    // indexed by k itself.
    writePattern(file, set.pairs[static_cast<std::size_t>(k - 1)].a, set.a.length);
  });
  writeFileOfPatterns(bName, count, [&set](TextFile& file, std::int32_t k) {
    writePattern(file, set.pairs[static_cast<std::size_t>(k - 1)].b, set.b.length);
  });
}

}  // namespace ham
