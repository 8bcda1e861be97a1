#pragma once

#include "console/console.hpp"
#include "content/colours.hpp"

namespace vardek {

// The green double-line frame around rows 1 to 22 that a menu is drawn in.
void drawFrame(Console& console);

// The key of a letter or a sign: the character alone.
constexpr Key keyOf(char character) { return Key(std::string_view(&character, 1)); }

// A key in its box: "[" at `column`, the letter in `letterColour` after it,
// "]" after that, the brackets in `bracketColour`. A tap on the box presses
// the key.
void drawKeyBox(Console& console, int row, int column, char letter, int letterColour, int bracketColour = colour::red);

// A letter in a box that is no key: the subpart's letter in a menu's title.
void drawLetterBox(Console& console, int row, int column, char letter, int letterColour, int bracketColour);

// A line of a menu: a tap anywhere on `row` inside the frame presses `key`.
void markMenuRow(Console& console, int row, Key key);

}  // namespace vardek
