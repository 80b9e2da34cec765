// Worker tasks of the tests, done alike by a forked worker and by this test
// program started again as a worker (test_main.cpp).
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "runner_support.h"
#include "ui/processes/worker_pool.h"

namespace ham::test {

// The option that starts the test program as a worker of testTask's kind.
inline constexpr const char* kTestWorkerOption = "--test-worker";

// The work of a kind: "squares" gives "I*I from PROCESS", the first items
// taking longest; "slow" gives i after 2 ms; "lost" raises at item 3.
inline ItemWork testWork(const std::string& kind) {
  if (kind == "squares") {
    return [](std::size_t i) {
      std::this_thread::sleep_for(std::chrono::microseconds((12 - i) * 300));
      return std::to_string(i * i) + " from " + std::to_string(processId());
    };
  }
  if (kind == "slow") {
    return [](std::size_t i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      return std::to_string(i);
    };
  }
  return [](std::size_t i) -> std::string {
    if (i == 3) throw std::runtime_error("lost");
    return "ok";
  };
}

inline WorkerTask testTask(const std::string& kind) {
  return {testWork(kind), kTestWorkerOption, [kind] { return kind; }};
}

}  // namespace ham::test
