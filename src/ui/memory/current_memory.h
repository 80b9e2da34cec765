// The memory the program holds now: the engine's matrix, lengths and
// parameters, and what the engine does not keep of how the matrix came to
// be (the run's outcome, the pairs it was trained on, the file it came from).
#pragma once

#include <optional>
#include <string>

#include "ui/memory/memory_file.h"
#include "ui/pairs/pattern_set.h"

namespace ham {

// How the matrix came to be, beside the engine's values.
struct MatrixOrigin {
  std::int32_t presentations = 0;
  bool converged = false;
  double r2 = 0.0;
  std::optional<PatternSet> pairs;  // the pairs it was trained on, when known
  std::string program;              // from a memory file: who saved it, when
  std::string saved;
};

// The origin of the engine's matrix; meaningful while a matrix is held (A Len
// not 0). Set by Solve and by Load Matrix.
extern MatrixOrigin matrixOrigin;

// Solve is about to train on set: the origin becomes that set, no outcome yet.
void noteTrainingStarted(const PatternSet& set);

// Solve's run has ended: its presentations, convergence and R2 from `engine`.
void noteTrainingEnded();

// The memory the engine holds now as a memory file would hold it (program
// and time saved as the origin has them). Raises CommandError when no matrix
// has been trained or loaded.
MemoryRecord currentMemory();

// Makes record the engine's memory: its lengths and parameters, a cleared
// matrix with its weights written through cellIndex, matrixLoaded set, and
// the origin from its outcome and pairs.
void installMemory(const MemoryRecord& record);

// One sentence on record: "A Len 35 x B Len 5, trained on 26 pairs in 7
// presentations, converged, option 1".
std::string memorySummary(const MemoryRecord& record);

}  // namespace ham
