#include "console/number_format.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace vardek {

FormattedNumber::FormattedNumber(float value) {
  char digits[24];
  // 7 significant digits is what a single-precision value holds; %g drops
  // the trailing zeros and turns to an exponent only for very large or
  // small values.
  int n = std::snprintf(digits, sizeof digits, "%.7G", static_cast<double>(value));
  if (n < 0) n = 0;
  const char* body = digits;
  chars_[size_++] = ' ';
  if (*body == '-') {
    chars_[0] = '-';
    ++body;
  }
  for (; *body != '\0' && size_ + 1 < chars_.size(); ++body) chars_[size_++] = *body;
  chars_[size_++] = ' ';
}

}  // namespace vardek
