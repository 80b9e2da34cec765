// Helpers for the engine's kernel, report and presentation-step tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/state/engine_record.h"
#include "output/errors.h"
#include "output/stop.h"
#include "output/text_file.h"
#include "test_support.h"

namespace ham::test {

// A vector whose elements 1, 2, ... are the given values, the rest 0.
inline Vector makeVector(std::initializer_list<std::int32_t> values) {
  Vector v{};
  int i = 1;
  for (std::int32_t value : values) v[i++] = value;
  return v;
}

// The message of the FloatError that call raises, or "" when it raises none.
template <typename Call>
std::string floatFaultOf(Call call) {
  try {
    call();
  } catch (const FloatError& error) {
    return error.what();
  }
  return "";
}

// EngineTest with the results file open and read back whole, buffered text
// included.
class ResultsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    openResults();
  }
  std::string results() {
    resultsFile.flush();
    return resultsText();
  }
  // Sets cells (r, c) of m, row by row, with the current aLen as stride.
  static void setRows(Matrix& m, std::initializer_list<std::initializer_list<std::int32_t>> rows) {
    std::int32_t r = 1;
    for (const auto& row : rows) {
      std::int32_t c = 1;
      for (std::int32_t value : row) m[cellIndex(r, c++)] = value;
      ++r;
    }
  }
};

}  // namespace ham::test
