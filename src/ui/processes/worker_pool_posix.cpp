#ifndef _WIN32

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "output/errors.h"
#include "ui/processes/worker_processes.h"

namespace ham {
namespace {

// Writes all of text to the socket fd; false when the other end is gone.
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

ReadBytes readerOf(int fd) {
  return [fd](char* bytes, std::size_t size) -> long {
    while (true) {
      const ssize_t n = read(fd, bytes, size);
      if (n >= 0 || errno != EINTR) return static_cast<long>(n);
    }
  };
}

// What a forked worker does: serves the items from its socket, until the
// parent closes its end.
[[noreturn]] void workerLoop(int fd, const ItemWork& work) {
  bool served = false;
  try {
    LineReader input(readerOf(fd));
    served = serveItems(input, [fd](const std::string& text) { return sendAll(fd, text); }, work);
  } catch (...) {
    // never unwind into the parent's code in this copy
  }
  _exit(served ? 0 : 1);
}

struct Worker {
  pid_t pid = -1;
  int fd = -1;           // the parent's end of the worker's socket
  LineBuffer lines;      // text received, not yet a whole line
  std::size_t busy = 0;  // items given and not yet answered
};

class ForkedWorkers : public WorkerProcesses {
 public:
  ForkedWorkers(std::size_t count, const ItemWork& work) {
    try {
      for (std::size_t w = 0; w < count; ++w) start(work);
    } catch (...) {
      end();
      throw;
    }
  }
  ~ForkedWorkers() override { end(); }
  ForkedWorkers(const ForkedWorkers&) = delete;
  ForkedWorkers& operator=(const ForkedWorkers&) = delete;

  std::size_t size() const override { return workers_.size(); }

  void give(std::size_t worker, std::size_t item) override {
    if (!sendAll(workers_[worker].fd, itemLine(item))) throw CommandError("a worker ended before its work was done");
    ++workers_[worker].busy;
  }

  std::vector<WorkerLine> receive(int timeoutMs) override {
    std::vector<pollfd> polled;
    for (const Worker& worker : workers_) polled.push_back({worker.fd, POLLIN, 0});
    const int ready = poll(polled.data(), polled.size(), timeoutMs);
    if (ready < 0 && errno != EINTR) {
      throw CommandError(std::string("cannot wait for the workers: ") + std::strerror(errno));
    }
    std::vector<WorkerLine> lines;
    for (std::size_t w = 0; ready > 0 && w < workers_.size(); ++w) {
      if (polled[w].revents != 0) readFrom(w, lines);
    }
    return lines;
  }

 private:
  void start(const ItemWork& work) {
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

  // Adds the whole lines that have arrived from worker w to lines.
  void readFrom(std::size_t w, std::vector<WorkerLine>& lines) {
    Worker& worker = workers_[w];
    char bytes[4096];
    const ssize_t n = read(worker.fd, bytes, sizeof bytes);
    if (n < 0 && errno == EINTR) return;
    if (n <= 0) throw CommandError("a worker ended before its work was done");
    worker.lines.append(bytes, static_cast<std::size_t>(n));
    for (std::string line; worker.lines.take(line); --worker.busy) lines.push_back({w, std::move(line)});
  }

  void end() {
    for (Worker& worker : workers_) {
      close(worker.fd);
      // A worker still busy is ended; an idle one ends on its own.
      if (worker.busy > 0) kill(worker.pid, SIGTERM);
      while (waitpid(worker.pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    }
    workers_.clear();
  }

  std::vector<Worker> workers_;
};

}  // namespace

std::unique_ptr<WorkerProcesses> startWorkers(std::size_t count, const WorkerTask& task) {
  return std::make_unique<ForkedWorkers>(count, task.work);
}

ReadBytes standardInput() { return readerOf(STDIN_FILENO); }

WriteText standardOutput() {
  return [](const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
  };
}

}  // namespace ham

#endif  // _WIN32
