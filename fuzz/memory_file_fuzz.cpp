// Fuzzes the memory file's reader. A text that reads must write back as a
// text that reads to the same record and writes the same text again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_frame.h"
#include "ui/memory/memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ham;
  using namespace ham::fuzz;
  MemoryRecord record;
  if (!parseMemoryFile(inputBytes(data, size), "in.hamm", record).ok()) return 0;
  require(record.weights.size() == static_cast<std::size_t>(record.aLen) * static_cast<std::size_t>(record.bLen),
          "a memory read with another count of weights than its lengths give");
  const std::string text = memoryFileText(record);
  MemoryRecord again;
  require(parseMemoryFile(text, "in.hamm", again).ok(), "a written memory file does not read");
  require(again == record, "a written memory file reads as another memory");
  require(memoryFileText(again) == text, "a memory file writes differently the second time");
  return 0;
}
