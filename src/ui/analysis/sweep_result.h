// The result of one setting of a sweep (sweep.h), as the sweep gives it and
// a worker's result line carries it (sweep_lines.h).
#pragma once

#include <string>

#include "engine/analysis/quiet_run.h"

namespace ham {

struct SweepResult {
  std::string fault;  // "" when the run ended, else the text of its error
  TrainingOutcome training;
  double seconds = 0.0;  // wall time of the run
};

}  // namespace ham
