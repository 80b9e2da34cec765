/*
 * Computes a text result for each item number, either in this process or spread over worker
 * processes, and returns the results in item order. mapInWorkers chooses between mapHere and
 * mapOver; mapOver hands out items, collects answer lines and reports progress as they come in.
 * runWorkerProgram is the other end, which serves items over standard input and output.
 */
#include "ui/processes/worker_pool.h"

#include <algorithm>
#include <thread>

#include "output/errors.h"
#include "ui/processes/worker_processes.h"

namespace ham {
namespace {

// While no result arrives, progress is asked this often.
constexpr int kProgressIntervalMs = 100;

void checkResults(AnalysisProgress* progress, std::size_t received, std::size_t count) {
  checkProgress(progress, static_cast<std::int64_t>(received), static_cast<std::int64_t>(count));
}

std::vector<std::string> mapHere(std::size_t count, const ItemWork& work, AnalysisProgress* progress) {
  std::vector<std::string> results;
  for (std::size_t i = 0; i < count; ++i) {
    results.push_back(work(i));
    checkResults(progress, i + 1, count);
  }
  return results;
}

// Gives every worker an item and each the next as it answers, until every
// item has its result.
std::vector<std::string> mapOver(WorkerProcesses& workers, std::size_t count, AnalysisProgress* progress) {
  std::vector<std::string> results(count);
  std::size_t next = 0;
  std::size_t received = 0;
  // With 3 workers and 5 items, items 0, 1 and 2 go out here; the first worker to answer gets item
  // 3 and the next one item 4.
  for (std::size_t w = 0; w < workers.size() && next < count; ++w) workers.give(w, next++);
  while (received < count) {
    const std::vector<WorkerLine> lines = workers.receive(kProgressIntervalMs);
    if (lines.empty()) checkResults(progress, received, count);  // the caller hears from us while they work
    for (const WorkerLine& answer : lines) {
      std::size_t item = 0;
      std::string result;
      // The item number indexes results below, so one outside 0..count-1 is refused like an
      // unreadable line.
      if (!readAnswerLine(answer.line, item, result) || item >= count) {
        throw CommandError("a worker sent a line that cannot be read");
      }
      // Answers arrive in any order; storing by item number keeps the results in the order of the
      // items.
      results[item] = std::move(result);
      ++received;
      if (next < count) workers.give(answer.worker, next++);
      checkResults(progress, received, count);
    }
  }
  return results;
}

}  // namespace

// hardware_concurrency may return 0 when the number is unknown, which becomes 1 here.
int defaultWorkerCount() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

std::vector<std::string> mapInWorkers(std::size_t count, int workers, const WorkerTask& task,
                                      AnalysisProgress* progress) {
  if (workers <= 1 || count <= 1) return mapHere(count, task.work, progress);
  // No more workers than items are started, since each gets its first item at once and a further
  // one would have nothing to do.
  const auto started = startWorkers(std::min(static_cast<std::size_t>(workers), count), task);
  return mapOver(*started, count, progress);
}

int runWorkerProgram(const PrepareWork& prepare) {
  try {
    LineReader input(standardInput());
    return serveWorker(input, standardOutput(), prepare) ? 0 : 1;
  } catch (...) {
    return 1;
  }
}

}  // namespace ham
