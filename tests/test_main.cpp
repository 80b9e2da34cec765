// The test program's start: runs the tests, or serves as one of the workers
// that mapInWorkers starts where it cannot fork (the sweep's, or the tests'
// own of worker_fixtures.h).
#include <gtest/gtest.h>

#include <string_view>

#include "ui/analysis/sweep.h"
#include "worker_fixtures.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == ham::kSweepWorkerOption) return ham::runSweepWorker();
  if (argc == 2 && std::string_view(argv[1]) == ham::test::kTestWorkerOption) {
    return ham::runWorkerProgram(ham::test::testWork);
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
