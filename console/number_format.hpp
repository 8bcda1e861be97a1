#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vardek {

// The console's number format: a blank where a minus sign would stand, the
// value to 7 significant digits without trailing zeros, and a blank after:
// 73.682 shows as " 73.682 ".
class FormattedNumber {
 public:
  explicit FormattedNumber(float value);
  [[nodiscard]] std::string_view view() const { return {chars_.data(), size_}; }

 private:
  std::array<char, 32> chars_{};
  std::size_t size_ = 0;
};

}  // namespace vardek
