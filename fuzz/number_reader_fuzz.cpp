// Fuzzes the number reader. The input's first byte chooses, two bits a read,
// which reader takes each next value of a file holding the rest of the input
// (readInteger, readReal, readIntegerOrZero, skipLine), as the setup,
// pattern and matrix files use them; the whole input is also one token for
// the two conversions. Every value read is formatted back to text, and an
// integer's text must read back as the same value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/files/number_reader.h"
#include "fuzz_frame.h"
#include "output/formats.h"
#include "output/text_file.h"

namespace ham::fuzz {
namespace {

void checkInteger(std::int32_t value) {
  std::int32_t again = ~value;
  require(parseInteger(intText(value), again) && again == value, "an integer's text reads back as another value");
}

void checkReal(double value) {
  require(std::isfinite(value), "a real read as infinite or NaN");
  fixedText(value, 9, 3);
  fixedText(value, 0, 20);
  defaultRealText(value);
}

void checkConversions(std::string_view token) {
  std::int32_t integer = 0;
  if (parseInteger(token, integer)) checkInteger(integer);
  double real = 0.0;
  if (parseReal(token, real)) checkReal(real);
}

// Takes the next value (or line) with the reader numbered choice; a value
// that does not convert leaves code 106 pending and its variable unchanged.
void readOne(TextFile& file, unsigned choice) {
  constexpr std::int32_t kUntouched = 12345;
  switch (choice) {
    case 0: {
      std::int32_t value = kUntouched;
      if (readInteger(file, value)) {
        checkInteger(value);
      } else {
        require(value == kUntouched && file.pendingCode() == kInvalidNumericInput, "a failed integer read");
      }
      break;
    }
    case 1: {
      double value = kUntouched;
      if (readReal(file, value)) {
        checkReal(value);
      } else {
        require(value == kUntouched && file.pendingCode() == kInvalidNumericInput, "a failed real read");
      }
      break;
    }
    case 2:
      checkInteger(readIntegerOrZero(file));
      require(file.pendingCode() == 0, "readIntegerOrZero left a code pending");
      break;
    default:
      skipLine(file);
      break;
  }
  file.clearPendingCode();
}

}  // namespace
}  // namespace ham::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ham;
  using namespace ham::fuzz;
  const std::string_view bytes = inputBytes(data, size);
  checkConversions(bytes);
  if (size == 0) return 0;
  const std::string path = writeInput("numbers.txt", bytes.substr(1));
  const unsigned choices = data[0];
  runOnFreshEngine([&] {
    TextFile file;
    file.assign(path);
    file.reset();
    for (unsigned step = 0; file.peekByte() >= 0; ++step) readOne(file, (choices >> (2 * (step % 4))) & 3u);
    file.close();
  });
  return 0;
}
