// Stand-ins until the engine's own files arrive; dropped then.
#include <charconv>
#include <string>

#include "engine/number_reader.h"
#include "engine/prediction.h"
#include "engine/reports.h"
#include "engine/training_run.h"
#include "output/errors.h"
#include "output/formats.h"
#include "output/log_channel.h"

namespace ham {

// Throws before touching any engine state or file, so the caller gets an exception and no partial
// run.
void startTraining(const std::string&, const std::string&, const std::string&) {
  throw CommandError("not built yet");
}

void trainingLoop() { throw CommandError("not built yet"); }

void predict(const std::array<std::int32_t, 10>&, std::array<std::int32_t, 10>&) {
  throw CommandError("not built yet");
}

// Line ends count as blanks here, so the number may stand on a later line; value is set only when
// true is returned.
bool readInteger(TextFile& file, std::int32_t& value) {
  while (peekByte(file) >= 0 && peekByte(file) <= ' ') takeByte(file);
  std::string token;
  while (peekByte(file) > ' ' && token.size() < 32) {
    token += static_cast<char>(peekByte(file));
    takeByte(file);
  }
  // Only the end of the data leaves the token empty, and that reads as 0 rather than failing.
  if (token.empty()) {
    value = 0;
    return true;
  }
  std::int32_t parsed = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), parsed);
  // The whole token must fit 32 bits: 12x and 3000000000 both fail, their characters already
  // taken.
  if (error != std::errc() || end != token.data() + token.size()) {
    pendingIoCode(file) = 106;
    return false;
  }
  value = parsed;
  return true;
}

// Takes the '\n' too, so the next read starts on the following line.
void skipLine(TextFile& file) {
  while (peekByte(file) >= 0) {
    const int ch = peekByte(file);
    takeByte(file);
    if (ch == '\n') return;
  }
}

void logMatrix(const Matrix& m, std::int32_t rows, std::int32_t cols) {
  memoLine(" ===== W Matrix ====== ");
  for (std::int32_t r = 1; r <= rows; ++r) {
    for (std::int32_t c = 1; c <= cols; ++c) {
      memoAppend(fmtInt5(m[cellIndex(r, c)]));
      memoAppend("  ");
    }
    // The first call ends the row's pending cells, the second adds a line holding one blank.
    memoLine(" ");
    memoLine(" ");
  }
}

}  // namespace ham
