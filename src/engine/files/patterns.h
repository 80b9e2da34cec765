// The pattern files: the A patterns in engine.aDataFile and the B patterns in
// engine.bDataFile, pair k being the k-th pattern of each, the A file closed
// by a pattern whose first value is kPatternTerminator.
//
// A pattern of length n occupies (n - 1) div 16 + 1 lines; from each the
// reader takes min(n, 16) values, value i of line k going to element
// 16k + i, then skips the rest of the line. Every value but 9999 is
// multiplied by engine.unity (32-bit wrap-around). A token that does not
// convert gives 0 without error; the end of the file gives 0.
#pragma once

#include <cstdint>

#include "engine/state/engine_record.h"
#include "output/text_file.h"

namespace ham {

inline constexpr std::int32_t kPatternTerminator = 9999;

// A value of a pattern file as the engine uses it: multiplied by engine.unity
// with 32-bit wrap-around, except the terminator value, which stays as it is.
std::int32_t scaledPatternValue(std::int32_t value);

// Reads the next A pattern (engine.aLen values, 0..128) from engine.aDataFile
// into vector. Returns false when the file ended before the pattern's first
// value (the elements then read as 0). Raises IoError when the channel is not
// open for reading or a skip to the next line fails.
bool readAPattern(Vector& vector);

// Reads the next B pattern (engine.bLen values) from engine.bDataFile; as
// readAPattern.
bool readBPattern(Vector& vector);

// Rewinds engine.aDataFile and counts the A patterns before the terminator,
// reading them through engine.vecA. The count also ends, without counting
// it, at a pattern that meets the end of the file before its first value.
// Leaves the file after the last pattern read. Raises IoError like
// readAPattern and rewindFile.
std::int32_t countPatterns();

// Starts the file over from its first line. The first rewind of a run reads
// the whole file into memory and every later one starts again there, so a
// run does not touch the file system once per presentation (the program wrote
// both files just before the run, and nothing changes them during it). Raises
// IoError when the file cannot be opened or read.
void rewindFile(TextFile& file);

// The patterns a run has read, for this module alone: for each of the A and
// B pattern files, the patterns of its text in memory in the order a pass
// reads them, so that the passes after the first take them from here.
// Filled by readAPattern and readBPattern in a run's first pass; started
// afresh when they meet a text of the file other than the one kept (the file
// read again, another file); never reset otherwise.
namespace detail {
struct KeptPattern;
struct KeptPatterns;
extern KeptPatterns keptA;
extern KeptPatterns keptB;
}  // namespace detail

}  // namespace ham
