// What the workers of one mapInWorkers call (worker_pool.h) do, as the pool
// and each system's way of starting workers (worker_processes.h) take it.
#pragma once

#include <functional>
#include <string>

#include "ui/processes/worker_lines.h"

namespace ham {

// What the workers of one mapInWorkers call do.
struct WorkerTask {
  // Item i's result, computed here or in a forked worker. It must catch its
  // own errors: an exception that leaves it ends the worker.
  ItemWork work;
  // Where workers are programs (Windows): the option that starts this
  // program as a worker of this kind (which then calls runWorkerProgram),
  // and the one line that gives such a worker what `work` needs; it is
  // built only there, once a call.
  std::string option;
  std::function<std::string()> workLine;
};

}  // namespace ham
