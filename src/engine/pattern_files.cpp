#include "engine/pattern_files.h"

#include <algorithm>
#include <cstddef>

#include "engine/number_reader.h"

namespace ham {
namespace {

// A pattern value as the engine uses it: multiplied by unity with 32-bit
// wrap-around, except the terminator value, which stays as it is.
std::int32_t scaled(std::int32_t value) {
  if (value == kPatternTerminator) return value;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) * static_cast<std::uint32_t>(engine.unity));
}

// Reads a pattern of the given length (0..128) from file into vector; false
// when the file ended before the pattern's first value.
bool readPattern(TextFile& file, Vector& vector, std::int32_t length) {
  const bool found = skipToToken(file);
  const std::int32_t perLine = std::min(length, kValuesPerLine);
  const std::int32_t lines = linesForValues(length);
  for (std::int32_t line = 0; line < lines; ++line) {
    for (std::int32_t i = 1; i <= perLine; ++i) {
      vector[static_cast<std::size_t>(line * kValuesPerLine + i)] = scaled(readIntegerOrZero(file));
    }
    skipLine(file);
    file.ioCheck();
  }
  return found;
}

}  // namespace

bool readAPattern(Vector& vector) { return readPattern(engine.aDataFile, vector, engine.aLen); }

bool readBPattern(Vector& vector) { return readPattern(engine.bDataFile, vector, engine.bLen); }

std::int32_t countPatterns() {
  rewindFile(engine.aDataFile);
  std::int32_t count = 0;
  while (readAPattern(engine.vecA) && engine.vecA[1] != kPatternTerminator) ++count;
  return count;
}

void rewindFile(TextFile& file) { file.rewind(); }

}  // namespace ham
