// The pairs and patterns an analysis works on: the active pattern set as the
// engine would read it from the pattern files that Solve writes, and the
// boxes' patterns as the engine reads them.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/analysis/quiet_run.h"
#include "ui/pairs/pattern_set.h"
#include "ui/pairs/pattern_table.h"

namespace ham {

// The pairs of set as pattern files of set give them to a run with A Len aLen
// and B Len bLen: elements 1..aLen of each A pattern and 1..bLen of each B
// pattern. Raises CommandError when the set has no pairs, or when a side
// would not be read pattern by pattern: a run length above the side's length,
// or one that spreads the pattern over fewer lines of the file than the
// side's (the files hold at most 16 values a line).
PairList analysisPairs(const PatternSet& set, std::int32_t aLen, std::int32_t bLen);

// What the analyses of the trained matrix say before any run.
inline constexpr const char* kNothingTrained = "nothing has been trained yet: Solve first";

// True once a run has set the lengths of the matrix (A Len not 0).
inline bool matrixTrained() { return engine.aLen != 0; }

// Raises CommandError with kNothingTrained unless matrixTrained(), and as
// requireMatrixFitsActiveSet for a matrix of other lengths than the pairs'.
void requireTrainedMatrix();

// The active set's pairs as the trained matrix's lengths read them
// (analysisPairs with aLen and bLen of `engine`). Raises CommandError when
// nothing has been trained or as analysisPairs does.
PairList trainedPairs();

// For its lifetime, the engine recalls with the transfer option of the run
// that trained the matrix (engine.trainedOption), since a Predict since then
// has set option 1; the option found is put back at the end. The analyses of
// the trained matrix (noise, Recall A from B, settling) run inside one.
class TrainedOptionScope {
 public:
  TrainedOptionScope() : found_(engine.transferOption) { engine.transferOption = engine.trainedOption; }
  ~TrainedOptionScope() { engine.transferOption = found_; }
  TrainedOptionScope(const TrainedOptionScope&) = delete;
  TrainedOptionScope& operator=(const TrainedOptionScope&) = delete;

 private:
  std::int32_t found_;
};

// Elements 1..n of v as digits, as the analyses' tables write a pattern: 1
// for a value above 0, else 0.
std::string vectorDigits(const Vector& v, std::int32_t n);

// Elements 1.. of a pattern (a row of the boxes: eight elements and the
// parity; or a bitmap pattern) as the engine reads a pattern of the window's
// files: each value scaled by unity. Element 0 of pattern is not read.
Vector scaledPattern(std::span<const std::int32_t> pattern);

}  // namespace ham
