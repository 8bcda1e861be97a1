#pragma once

#include "console/console.hpp"
#include "content/colours.hpp"

namespace vardek {

// The green double-line frame around rows 1 to 22 that a menu is drawn in.
void drawFrame(Console& console);

// A key in its box: "[" at `column`, the letter in `letterColour` after it,
// "]" after that, the brackets in `bracketColour`.
void drawKeyBox(Console& console, int row, int column, char letter, int letterColour, int bracketColour = colour::red);

}  // namespace vardek
