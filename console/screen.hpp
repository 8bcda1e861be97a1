#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vardek {

inline constexpr int screenRows = 25;
inline constexpr int screenColumns = 80;
// The colour every screen is drawn on: dark grey, which the terminal also
// shows around the 80 by 25 cells.
inline constexpr int screenBackground = 8;

// A character cell of the text screen. `foreground` is 0 to 31 as
// Console::setColour takes it: 0 to 15 the PC palette, 16 added for blink.
struct Cell {
  std::uint8_t character = ' ';  // code page 437
  std::uint8_t foreground = 7;
  std::uint8_t background = screenBackground;

  [[nodiscard]] constexpr bool blinks() const { return foreground >= 16; }
  [[nodiscard]] constexpr int colour() const { return foreground & 15; }
  // A cell that shows no character, whatever its colours: a space, or code
  // 0 or 255, which the PC shows as one.
  [[nodiscard]] constexpr bool blank() const { return character == ' ' || character == 0 || character == 255; }
  friend constexpr bool operator==(const Cell&, const Cell&) = default;
};
static_assert(sizeof(Cell) == 3, "rows of cells compare and copy as bytes");

// The 80 by 25 grid of cells, rows and columns counted from 1.
class Screen {
 public:
  [[nodiscard]] constexpr const Cell& at(int row, int column) const { return cells_[index(row, column)]; }
  constexpr Cell& at(int row, int column) { return cells_[index(row, column)]; }

  constexpr void fill(Cell cell) { cells_.fill(cell); }
  friend constexpr bool operator==(const Screen&, const Screen&) = default;

 private:
  static constexpr std::size_t index(int row, int column) {
    return static_cast<std::size_t>((row - 1) * screenColumns + (column - 1));
  }
  std::array<Cell, screenRows * screenColumns> cells_{};
};

}  // namespace vardek
