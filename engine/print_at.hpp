#pragma once

#include <span>
#include <string_view>

#include "console/console.hpp"
#include "content/colours.hpp"
#include "content/layout.hpp"

namespace vardek {

// How the engine draws each of its fixed pieces: a move, then the text as a
// line, in the colour in force or in the one given.
inline void printAt(Console& console, int row, int column, std::string_view text) {
  console.moveTo(row, column);
  console.printLine(text);
}

inline void printAt(Console& console, int row, int column, int foreground, std::string_view text) {
  console.moveTo(row, column);
  console.setColour(foreground, screenBackground);
  console.printLine(text);
}

// A piece of a row of fixed text: its column, the colour it sets before
// the move to it (or `inForce`), and its text, printed as a line.
struct Piece {
  int column = 1;
  int colour = 0;
  std::string_view text;
};
inline constexpr int inForce = -1;

// The pieces on `row`, in their order.
inline void drawPieces(Console& console, int row, std::span<const Piece> pieces) {
  for (const Piece& piece : pieces) {
    if (piece.colour != inForce) console.setColour(piece.colour, screenBackground);
    printAt(console, row, piece.column, piece.text);
  }
}

}  // namespace vardek
