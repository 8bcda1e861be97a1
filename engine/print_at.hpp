#pragma once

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
  console.setColour(foreground, layout::background);
  console.printLine(text);
}

}  // namespace vardek
