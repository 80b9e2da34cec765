// Fuzzes the matrix file. The input's first byte gives A Len (modulo 129),
// the stride of the cells; the rest is the file Load Matrix reads. A matrix
// that loads is saved and loaded again, and must come back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/state/engine_record.h"
#include "fuzz_frame.h"
#include "ui/window/matrix_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ham;
  using namespace ham::fuzz;
  if (size == 0) return 0;
  const std::string path = writeInput("in.wmat1", inputBytes(data, size).substr(1));
  runOnFreshEngine([&] {
    const std::string savedPath = freshPath("saved.wmat1");
    engine.aLen = data[0] % 129;
    loadMatrixFile(path);
    const Matrix loaded = engine.matW;
    saveMatrixFile(savedPath);
    engine.matW = Matrix{};
    loadMatrixFile(savedPath);
    require(engine.matW == loaded, "a saved matrix loads back with other values");
  });
  return 0;
}
