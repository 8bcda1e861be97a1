#pragma once

#include <string_view>

#include "console/key.hpp"

namespace vardek {

// True when the key is the one-character key of this letter, in upper or
// lower case. Keys are compared whole: "\0Q" (PgDn) is not Q.
constexpr bool isLetterKey(const Key& key, char upper) {
  const char lower = static_cast<char>(upper - 'A' + 'a');
  return key == std::string_view(&upper, 1) || key == std::string_view(&lower, 1);
}

}  // namespace vardek
