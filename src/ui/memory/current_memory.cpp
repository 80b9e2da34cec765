/*
 * Keeps the story of the engine's matrix in matrixOrigin and moves whole memories between the
 * engine and a MemoryRecord. Solve calls noteTrainingStarted before its run and noteTrainingEnded
 * after it; installMemory replaces engine values and origin together, so the two keep describing
 * the same matrix.
 */
#include "ui/memory/current_memory.h"

#include "engine/state/engine_record.h"
#include "output/errors.h"

namespace ham {

MatrixOrigin matrixOrigin;

namespace {

// The grid of a side of the trained pairs when its length is the matrix's.
GridShape trainedGrid(const std::optional<PatternSet>& pairs, const PatternShape PatternSet::*side,
                      std::int32_t length) {
  // A side whose length differs from the matrix's has no grid that would fit, so the empty grid is
  // returned.
  if (!pairs || ((*pairs).*side).length != length) return {};
  return ((*pairs).*side).grid;
}

}  // namespace

// The whole origin is replaced, so the outcome, program and time of an earlier memory do not cling
// to the new matrix.
void noteTrainingStarted(const PatternSet& set) { matrixOrigin = MatrixOrigin{0, false, 0.0, set, "", ""}; }

void noteTrainingEnded() {
  // One less than the engine's counter: a counter at 8 is recorded as 7 presentations.
  matrixOrigin.presentations = engine.presentationNo - 1;
  matrixOrigin.converged = engine.allCorrect;
  matrixOrigin.r2 = engine.r2Value;
}

MemoryRecord currentMemory() {
  if (engine.aLen == 0) throw CommandError("there is no matrix yet: Solve or Load Matrix first");
  MemoryRecord record;
  record.aLen = engine.aLen;
  record.bLen = engine.bLen;
  record.aGrid = trainedGrid(matrixOrigin.pairs, &PatternSet::a, engine.aLen);
  record.bGrid = trainedGrid(matrixOrigin.pairs, &PatternSet::b, engine.bLen);
  record.runMode = engine.runMode;
  record.beta = engine.beta;
  record.limit = engine.limit;
  record.option = engine.transferOption;
  record.unity = engine.unity;
  record.trainedOption = engine.trainedOption;
  record.presentations = matrixOrigin.presentations;
  record.converged = matrixOrigin.converged;
  record.r2 = matrixOrigin.r2;
  record.program = matrixOrigin.program;
  record.saved = matrixOrigin.saved;
  record.weights = weightRows(engine.aLen, engine.bLen);
  record.pairs = matrixOrigin.pairs;
  return record;
}

void installMemory(const MemoryRecord& record) {
  engine.aLen = record.aLen;
  engine.bLen = record.bLen;
  engine.runMode = record.runMode;
  engine.beta = record.beta;
  engine.limit = record.limit;
  engine.transferOption = record.option;
  engine.unity = record.unity;
  engine.trainedOption = record.trainedOption;
  // Clears cells beyond the new lengths too, which a larger matrix before may have filled.
  engine.matW = {};
  std::size_t k = 0;
  for (std::int32_t i = 1; i <= record.aLen; ++i) {
    // The weights lie row by row from index 0 while the cells count from 1: with B Len 5, cell (2,
    // 1) takes weights[5]. The record must hold A Len x B Len weights.
    for (std::int32_t j = 1; j <= record.bLen; ++j) engine.matW[cellIndex(i, j)] = record.weights[k++];
  }
  engine.matrixLoaded = true;
  matrixOrigin = MatrixOrigin{record.presentations, record.converged, record.r2, record.pairs, record.program,
                              record.saved};
}

std::string memorySummary(const MemoryRecord& record) {
  std::string text = "A Len " + std::to_string(record.aLen) + " x B Len " + std::to_string(record.bLen);
  if (record.pairs) text += ", trained on " + std::to_string(record.pairs->pairs.size()) + " pairs";
  if (record.presentations > 0) {
    text += " in " + std::to_string(record.presentations) + " presentations, " +
            (record.converged ? "converged" : "not converged");
  }
  return text + ", option " + std::to_string(record.trainedOption);
}

}  // namespace ham
