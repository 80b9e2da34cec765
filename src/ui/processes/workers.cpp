#include "ui/processes/workers.h"

#include <algorithm>
#include <thread>

#include "output/errors.h"

#ifndef _WIN32
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace ham {
namespace {

std::vector<std::string> mapHere(std::size_t count, const std::function<std::string(std::size_t)>& work,
                                 AnalysisProgress* progress) {
  std::vector<std::string> results;
  for (std::size_t i = 0; i < count; ++i) {
    results.push_back(work(i));
    checkProgress(progress, static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(count));
  }
  return results;
}

#ifndef _WIN32

// While no result arrives, progress is asked this often.
constexpr int kProgressIntervalMs = 100;

// Writes all of text to fd; false when the other end is gone.
bool sendAll(int fd, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// What a worker does: reads item numbers, one a line, and answers each with
// the line "NUMBER RESULT", until the parent closes its end.
[[noreturn]] void workerLoop(int fd, const std::function<std::string(std::size_t)>& work) {
  std::string pending;
  char buffer[256];
  while (true) {
    const std::size_t end = pending.find('\n');
    if (end != std::string::npos) {
      const std::size_t item = std::stoul(pending.substr(0, end));
      pending.erase(0, end + 1);
      std::string line;
      try {
        line = std::to_string(item) + " " + work(item) + "\n";
      } catch (...) {
        _exit(1);  // never unwind into the parent's code in this copy
      }
      if (!sendAll(fd, line)) _exit(1);
      continue;
    }
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) _exit(0);
    pending.append(buffer, static_cast<std::size_t>(n));
  }
}

struct Worker {
  pid_t pid = -1;
  int fd = -1;          // the parent's end of the worker's socket
  std::string pending;  // text received, not yet a whole line
  std::size_t busy = 0; // items sent and not yet answered
};

// The workers of one mapInWorkers call: started, fed, and always ended.
class WorkerPool {
 public:
  WorkerPool(int count, const std::function<std::string(std::size_t)>& work) {
    for (int w = 0; w < count; ++w) start(work);
  }
  ~WorkerPool() {
    for (Worker& worker : workers_) {
      if (worker.fd >= 0) close(worker.fd);
      if (worker.pid > 0) {
        // A worker still busy is ended; an idle one ends on its own.
        if (worker.busy > 0) kill(worker.pid, SIGTERM);
        while (waitpid(worker.pid, nullptr, 0) < 0 && errno == EINTR) {
        }
      }
    }
  }
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  std::vector<std::string> run(std::size_t count, AnalysisProgress* progress) {
    std::vector<std::string> results(count);
    std::size_t next = 0;
    std::size_t received = 0;
    for (Worker& worker : workers_) {
      if (next < count) give(worker, next++);
    }
    while (received < count) {
      std::vector<pollfd> polled;
      for (const Worker& worker : workers_) polled.push_back({worker.fd, POLLIN, 0});
      const int ready = poll(polled.data(), polled.size(), kProgressIntervalMs);
      if (ready < 0 && errno != EINTR) {
        throw CommandError(std::string("cannot wait for the workers: ") + std::strerror(errno));
      }
      if (ready <= 0) {  // while the workers work, the caller hears from us too
        checkProgress(progress, static_cast<std::int64_t>(received), static_cast<std::int64_t>(count));
        continue;
      }
      for (std::size_t w = 0; w < workers_.size(); ++w) {
        if (polled[w].revents == 0) continue;
        Worker& worker = workers_[w];
        for (const auto& [item, result] : receive(worker)) {
          results.at(item) = result;
          --worker.busy;
          ++received;
          if (next < count) give(worker, next++);
          checkProgress(progress, static_cast<std::int64_t>(received), static_cast<std::int64_t>(count));
        }
      }
    }
    return results;
  }

 private:
  void start(const std::function<std::string(std::size_t)>& work) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) {
      throw CommandError(std::string("cannot start a worker: ") + std::strerror(errno));
    }
    const pid_t pid = fork();
    if (pid < 0) {
      close(ends[0]);
      close(ends[1]);
      throw CommandError(std::string("cannot start a worker: ") + std::strerror(errno));
    }
    if (pid == 0) {
      // The child keeps only its own end, so every other worker sees the
      // end of its input when the parent closes its side.
      close(ends[0]);
      for (const Worker& other : workers_) close(other.fd);
      workerLoop(ends[1], work);
    }
    close(ends[1]);
    workers_.push_back({pid, ends[0], {}, 0});
  }

  void give(Worker& worker, std::size_t item) {
    if (!sendAll(worker.fd, std::to_string(item) + "\n")) throw CommandError("a worker ended before its work was done");
    ++worker.busy;
  }

  // The whole result lines that have arrived from worker.
  std::vector<std::pair<std::size_t, std::string>> receive(Worker& worker) {
    char buffer[4096];
    const ssize_t n = read(worker.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) return {};
    if (n <= 0) throw CommandError("a worker ended before its work was done");
    worker.pending.append(buffer, static_cast<std::size_t>(n));
    std::vector<std::pair<std::size_t, std::string>> lines;
    for (std::size_t end; (end = worker.pending.find('\n')) != std::string::npos;) {
      const std::size_t blank = worker.pending.find(' ');
      lines.emplace_back(std::stoul(worker.pending.substr(0, blank)), worker.pending.substr(blank + 1, end - blank - 1));
      worker.pending.erase(0, end + 1);
    }
    return lines;
  }

  std::vector<Worker> workers_;
};

#endif  // _WIN32

}  // namespace

int defaultWorkerCount() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

std::vector<std::string> mapInWorkers(std::size_t count, [[maybe_unused]] int workers,
                                      const std::function<std::string(std::size_t)>& work,
                                      AnalysisProgress* progress) {
#ifndef _WIN32
  if (workers > 1 && count > 1) {
    WorkerPool pool(static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(workers), count)), work);
    return pool.run(count, progress);
  }
#endif
  return mapHere(count, work, progress);
}

}  // namespace ham
