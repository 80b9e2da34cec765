#include "engine/files/patterns.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/files/number_reader.h"

namespace ham {

// A pattern read from a place of a file's text in memory: what reading it
// again from there gives.
struct detail::KeptPattern {
  std::size_t from = 0;           // the place it was read from
  TextFile::Place to;             // the place the read came to
  std::int32_t length = 0;        // the length and unity it was read with
  std::int32_t unity = 0;
  bool found = false;
  std::int32_t written = 0;       // elements 1..written were set
  std::array<std::int32_t, kVectorLength> values{};
};

// The patterns of one file's text in the order a pass reads them. A run
// rewinds and reads both files at every presentation; from the second pass on
// each pattern is taken from here instead of being read again, with the same
// values and the file left at the same place.
struct detail::KeptPatterns {
  std::uint64_t text = 0;
  std::vector<detail::KeptPattern> patterns;
  std::size_t next = 0;  // the one the next read in a pass is expected to be
};

detail::KeptPatterns detail::keptA;
detail::KeptPatterns detail::keptB;

using detail::KeptPattern;
using detail::KeptPatterns;
using detail::keptA;
using detail::keptB;

namespace {

// Reads a pattern of the given length (0..128) from file into vector; false
// when the file ended before the pattern's first value.
bool readPatternText(TextFile& file, Vector& vector, std::int32_t length) {
  const bool found = skipToToken(file);
  const std::int32_t perLine = std::min(length, kValuesPerLine);
  const std::int32_t lines = linesForValues(length);
  for (std::int32_t line = 0; line < lines; ++line) {
    for (std::int32_t i = 1; i <= perLine; ++i) {
      vector[static_cast<std::size_t>(line * kValuesPerLine + i)] = scaledPatternValue(readIntegerOrZero(file));
    }
    skipLine(file);
    file.ioCheck();
  }
  return found;
}

// How many elements (1 on) a read of a pattern of the given length sets.
std::int32_t elementsSet(std::int32_t length) {
  return linesForValues(length) * std::min(length, kValuesPerLine);
}

// readPatternText, through the patterns kept for file's text when it is read
// in memory.
bool readPattern(TextFile& file, KeptPatterns& kept, Vector& vector, std::int32_t length) {
  const TextFile::Place from = file.place();
  if (from.text == 0) return readPatternText(file, vector, length);
  if (from.text != kept.text) kept = KeptPatterns{from.text, {}, 0};
  if (kept.next < kept.patterns.size()) {
    const KeptPattern& pattern = kept.patterns[kept.next];
    if (pattern.from == from.offset && pattern.length == length && pattern.unity == engine.unity) {
      std::copy_n(pattern.values.begin(), pattern.written, vector.begin() + 1);
      file.moveTo(pattern.to);
      ++kept.next;
      return pattern.found;
    }
  }
  const bool found = readPatternText(file, vector, length);
  const TextFile::Place to = file.place();
  const std::int32_t written = elementsSet(length);
  if (to.text == from.text && written >= 0 && written <= kVectorLength) {
    kept.patterns.resize(kept.next);
    KeptPattern& pattern = kept.patterns.emplace_back();
    pattern = {from.offset, to, length, engine.unity, found, written, {}};
    std::copy_n(vector.begin() + 1, written, pattern.values.begin());
    ++kept.next;
  }
  return found;
}

}  // namespace

std::int32_t scaledPatternValue(std::int32_t value) {
  if (value == kPatternTerminator) return value;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) * static_cast<std::uint32_t>(engine.unity));
}

bool readAPattern(Vector& vector) { return readPattern(engine.aDataFile, keptA, vector, engine.aLen); }

bool readBPattern(Vector& vector) { return readPattern(engine.bDataFile, keptB, vector, engine.bLen); }

std::int32_t countPatterns() {
  rewindFile(engine.aDataFile);
  std::int32_t count = 0;
  while (readAPattern(engine.vecA) && engine.vecA[1] != kPatternTerminator) ++count;
  return count;
}

void rewindFile(TextFile& file) {
  file.rewind();
  for (KeptPatterns* kept : {&keptA, &keptB}) {
    if (kept->text == file.place().text) kept->next = 0;
  }
}

}  // namespace ham
