// Work spread over worker processes: each worker is a copy of this process
// (fork), so it starts with the same memory (engine, pairs, setup) and
// changes only its own; results come back as lines of text over a socket.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/analysis/progress.h"

namespace ham {

// One worker per processor core.
int defaultWorkerCount();

// Computes work(i) for i = 0..count - 1 and returns the results in the order
// of i, whatever order they finish in. With workers above 1 (and more than
// one item) the items go to that many child processes, each taking the next
// item as it finishes one; otherwise, and on systems without fork, they run
// here one after the other. A result must not hold a line end; work must
// catch its own errors (an exception that leaves it in a worker ends that
// worker). Asks progress after every result, and every 100 ms while the
// workers work; on a stop the workers are ended and AnalysisStopped raised.
// Raises CommandError when a worker cannot be started or ends before its
// work is done.
std::vector<std::string> mapInWorkers(std::size_t count, int workers,
                                      const std::function<std::string(std::size_t)>& work,
                                      AnalysisProgress* progress);

}  // namespace ham
