// The worker processes of one mapInWorkers call as each system starts them
// (worker_pool_posix.cpp, worker_pool_windows.cpp), and a worker program's
// standard streams there.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ui/processes/worker_lines.h"
#include "ui/processes/worker_task.h"

namespace ham {

// A line that arrived from a worker, without its "\n".
struct WorkerLine {
  std::size_t worker;
  std::string line;
};

// Started workers, given items one at a time. Ending the object ends them
// all: each sees the end of its input, and one still busy with an item is
// ended at once.
class WorkerProcesses {
 public:
  virtual ~WorkerProcesses() = default;

  // How many workers there are.
  virtual std::size_t size() const = 0;

  // Gives worker number `worker` the item (itemLine). Raises CommandError
  // when that worker has ended.
  virtual void give(std::size_t worker, std::size_t item) = 0;

  // The lines that arrive within timeoutMs milliseconds; none when that time
  // passes without any. Raises CommandError when a worker has ended or the
  // waiting fails.
  virtual std::vector<WorkerLine> receive(int timeoutMs) = 0;
};

// Starts count workers that do task: forked copies of this process, or this
// program started again with task.option and sent task.workLine(). Raises
// CommandError when one cannot be started.
std::unique_ptr<WorkerProcesses> startWorkers(std::size_t count, const WorkerTask& task);

// This process's standard input, as it reads it.
ReadBytes standardInput();

// This process's standard output, written at once.
WriteText standardOutput();

}  // namespace ham
