// Fuzzes Load Matrix. The input's first byte gives A Len (modulo 129), the
// stride of the cells (0: no run yet, so the load reads the setup file,
// which the fuzzing folder does not hold); the rest is the file Load Matrix
// reads, a classic matrix file or a memory file by its content. A load that
// fails must change nothing; a matrix that loads is saved in the same kind of
// file and loaded again, and must come back unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/state/engine_record.h"
#include "fuzz_frame.h"
#include "ui/memory/memory_file.h"
#include "ui/window/matrix_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ham;
  using namespace ham::fuzz;
  if (size == 0) return 0;
  const std::string path = writeInput("in.wmat1", inputBytes(data, size).substr(1));
  runOnFreshEngine([&] {
    const bool memoryFile = isMemoryFileText(inputBytes(data, size).substr(1));
    const std::string savedPath = freshPath(memoryFile ? "saved.hamm" : "saved.wmat1");
    engine.aLen = data[0] % 129;
    const EngineValues before = engine;
    try {
      loadMatrix(path);
    } catch (const CommandError&) {
      require(engine.matW == before.matW && engine.aLen == before.aLen && engine.bLen == before.bLen &&
                  engine.matrixLoaded == before.matrixLoaded,
              "a failed load changed the matrix");
      throw;
    }
    const Matrix loaded = engine.matW;
    saveMatrix(savedPath);
    engine.matW = Matrix{};
    loadMatrix(savedPath);
    require(engine.matW == loaded, "a saved matrix loads back with other values");
  });
  return 0;
}
