// Work spread over worker processes, each with an engine of its own. On
// POSIX systems a worker is a copy of this process (fork) and starts with the
// same memory; on Windows, which has no fork, it is this program started
// again with the task's option, and a work line gives it what it needs of
// that memory. Either way the results come back as lines of text
// (worker_lines.h).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/analysis/progress.h"
#include "ui/processes/worker_lines.h"
#include "ui/processes/worker_task.h"

namespace ham {

// One worker per processor core.
int defaultWorkerCount();

// Computes task.work(i) for i = 0..count - 1 and returns the results in the
// order of i, whatever order they finish in. With workers above 1 (and more
// than one item) the items go to that many worker processes, each taking the
// next item as it finishes one; otherwise they run here one after the other.
// A result must not hold a line end. Asks progress after every result, and
// every 100 ms while the workers work; on a stop the workers are ended and
// AnalysisStopped raised. Raises CommandError when a worker cannot be started
// or ends before its work is done.
std::vector<std::string> mapInWorkers(std::size_t count, int workers, const WorkerTask& task,
                                      AnalysisProgress* progress);

// What a program started as a worker does (see WorkerTask::option): serves
// its standard input and output (serveWorker) with prepare turning the work
// line into the work. Returns the program's exit status: 0 when its input
// ended, 1 when a line could not be read or written or anything raised.
int runWorkerProgram(const PrepareWork& prepare);

}  // namespace ham
