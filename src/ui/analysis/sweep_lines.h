// The text that carries a sweep to a worker started as a program, and its
// results back, every value exactly as it was: the work line holds what the
// quiet run of each setting needs (the engine's values, the setup, the
// grid's settings and the pairs), a result line one setting's result.
#pragma once

#include <string>
#include <vector>

#include "engine/analysis/quiet_run.h"
#include "engine/files/setup.h"
#include "engine/state/engine_record.h"
#include "ui/analysis/sweep_grid.h"
#include "ui/analysis/sweep_result.h"

namespace ham {

// What a work line gives a worker besides the engine's values.
struct SweepWork {
  RunSetup base;
  std::vector<SweepSetting> settings;  // the values each names; no fields
  PairList pairs;
};

// The work line of a sweep of grid's settings over base and pairs, each run
// starting from values: one line, without its end.
std::string sweepWorkLine(const EngineValues& values, const RunSetup& base, const SweepGrid& grid,
                          const PairList& pairs);

// Reads a work line: the engine's values into values (its pointers to the
// window's fields, which no line holds, stay as they are), the rest into
// work. Raises CommandError when line is not a work line, values and work
// then changed in part.
void readSweepWorkLine(const std::string& line, EngineValues& values, SweepWork& work);

// result as one line: "fault TEXT", or "ok CONVERGED PRESENTATIONS R2
// BIT_ERRORS SECONDS" with each real as its 64 bits in hexadecimal.
std::string sweepResultLine(const SweepResult& result);

// Reads a result line. Raises CommandError when it is not one.
SweepResult readSweepResultLine(const std::string& line);

}  // namespace ham
