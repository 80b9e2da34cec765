// Fuzzes the setup file: the input is morv100gSetup.dat, W section
// included, read by readSetup as a Solve reads it. A read that returns
// leaves the dimensions and settings inside the ranges the engine relies on.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/files/setup.h"
#include "engine/state/engine_record.h"
#include "fuzz_frame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ham;
  using namespace ham::fuzz;
  const std::string path = writeInput("morv100gSetup.dat", inputBytes(data, size));
  runOnFreshEngine([&] {
    readSetup(path);
    require(engine.aLen >= 1 && engine.aLen <= 128 && engine.bLen >= 1 && engine.bLen <= 128 &&
                engine.aLen * engine.bLen <= 2700,
            "readSetup accepted dimensions out of range");
    require(engine.transferOption == 1 || engine.transferOption == 2, "readSetup kept an invalid OPTION");
    require(engine.unity >= 0 && engine.unity <= 1000, "readSetup kept an invalid UNITY");
  });
  return 0;
}
