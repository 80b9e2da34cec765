// Fuzzes the setup file: the input is morv100gSetup.dat, W section
// included, read by readSetup as a Solve reads it. A read that returns
// leaves the dimensions and settings inside the ranges the engine relies on.
// The setup form reads the same file: when it finds no problem, the engine's
// read returns with the form's values.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/files/setup.h"
#include "engine/state/engine_record.h"
#include "fuzz_frame.h"
#include "ui/setup/form.h"

namespace {

// The nine values, each exactly as a double.
std::vector<double> valueList(const ham::SetupValues& values) {
  std::vector<double> list;
  ham::forEachSetupValue(values, [&list](int, auto value) { list.push_back(static_cast<double>(value)); });
  return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ham;
  using namespace ham::fuzz;
  const std::string path = writeInput("morv100gSetup.dat", inputBytes(data, size));
  SetupForm form = defaultSetupForm();
  const bool formValid = readSetupForm(path, form).empty();
  bool returned = false;
  runOnFreshEngine([&] {
    readSetup(path);
    returned = true;
    require(engine.aLen >= 1 && engine.aLen <= 128 && engine.bLen >= 1 && engine.bLen <= 128 &&
                engine.aLen * engine.bLen <= 2700,
            "readSetup accepted dimensions out of range");
    require(engine.transferOption == 1 || engine.transferOption == 2, "readSetup kept an invalid OPTION");
    require(engine.unity >= 0 && engine.unity <= 1000, "readSetup kept an invalid UNITY");
    require(!formValid || valueList(engine) == valueList(setupFormValues(form)),
            "readSetup and the setup form read different values");
  });
  require(!formValid || returned, "readSetup refused a file the setup form accepts");
  return 0;
}
