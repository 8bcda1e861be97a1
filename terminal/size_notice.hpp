#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "console/screen.hpp"

namespace vardek::terminal {

// Whether a terminal of `rows` by `columns` shows everything on `screen`
// that can be seen: no cell beyond it holds a character or a background
// other than the one the terminal shows around the screen. A viewer leaves
// rows 24 and 25 blank, so it runs on 80 by 24 as on 80 by 25.
[[nodiscard]] bool showsAllOf(const Screen& screen, int rows, int columns);

// The words on the last row of a terminal too small for what the screen
// shows: the sizes first, then as much more as fits in its `columns`.
class SizeNotice {
 public:
  SizeNotice(int columns, int rows);
  [[nodiscard]] std::string_view text() const { return {chars_.data(), size_}; }

 private:
  std::array<char, 96> chars_{};
  std::size_t size_ = 0;
};

}  // namespace vardek::terminal
