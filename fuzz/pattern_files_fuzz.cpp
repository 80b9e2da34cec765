// Fuzzes the pattern files. The input's first four bytes give A Len and
// B Len (each byte modulo 129) and UNITY (a 16-bit value modulo 1001); the
// rest is the A file up to the first "%%" and the B file after it (the A
// file's text again when there is none). The files are read as a training
// run reads them: counted, then rewound and read pair by pair.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/files/patterns.h"
#include "engine/state/engine_record.h"
#include "fuzz_frame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ham;
  using namespace ham::fuzz;
  constexpr std::size_t kHeader = 4;
  if (size < kHeader) return 0;
  const std::string_view files = inputBytes(data, size).substr(kHeader);
  const std::size_t split = files.find("%%");
  const std::string_view aText = files.substr(0, split);
  const std::string_view bText = split == std::string_view::npos ? files : files.substr(split + 2);
  const std::string aPath = writeInput("adata100.dat", aText);
  const std::string bPath = writeInput("bdata100.dat", bText);
  runOnFreshEngine([&] {
    engine.aLen = data[0] % 129;
    engine.bLen = data[1] % 129;
    engine.unity = (data[2] | data[3] << 8) % 1001;
    engine.aDataFile.assign(aPath);
    engine.aDataFile.reset();
    engine.bDataFile.assign(bPath);
    engine.bDataFile.reset();
    const std::int32_t count = countPatterns();
    require(count >= 0 && static_cast<std::size_t>(count) <= aText.size(), "countPatterns counted more patterns than the file has bytes");
    rewindFile(engine.aDataFile);
    rewindFile(engine.bDataFile);
    for (std::int32_t pair = 1; pair <= count; ++pair) {
      readAPattern(engine.vecA);
      readBPattern(engine.vecB);
    }
    engine.bDataFile.close();
    engine.aDataFile.close();
  });
  return 0;
}
