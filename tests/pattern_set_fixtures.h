// Small pattern sets for the tests of the pattern-set files.
#pragma once

#include <string_view>

#include "ui/pairs/pattern_set.h"

namespace ham::test {

// A pattern from its elements as digits, element 1 first; "/" is skipped so
// that grid rows can be written apart.
inline PatternElements bits(std::string_view digits) {
  PatternElements elements{};
  std::size_t i = 1;
  for (const char ch : digits) {
    if (ch != '/') elements[i++] = ch - '0';
  }
  return elements;
}

// Two classic pairs (element 9 the parity).
inline PatternSet classicSample() {
  return {{}, {}, {{bits("101000000"), bits("001000001")}, {bits("111111110"), bits("100000001")}}};
}

// Two letters as 5 x 7 bitmaps with 5-element codes.
inline PatternSet letterSample() {
  return {{35, {5, 7}},
          {5, {}},
          {{bits("01110/10001/10001/11111/10001/10001/10001"), bits("00001")},
           {bits("11110/10001/10001/11110/10001/10001/11110"), bits("00010")}}};
}

}  // namespace ham::test
