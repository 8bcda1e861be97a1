#pragma once

#include <string>

namespace vardek::terminal {

// What a code page 437 character shows as on a terminal. Where the locale
// cannot show the Unicode character, box and line characters come from the
// terminal's own line-drawing set instead (the letter that set uses, as in
// 'q' for a horizontal line), and anything else from plain ASCII.
struct Glyph {
  char32_t unicode = U' ';
  char lineDrawing = 0;  // 0: none in the line-drawing set
  char ascii = ' ';      // the last resort
};

Glyph glyphFor(unsigned char code);

// Appends `code` as text in the locale's character set: its Unicode
// character, or its ASCII stand-in where the locale cannot show that. What
// --text and --find print, what the screen tool prints and what the terminal leaves
// of the last screen on the main screen all come from here.
void appendGlyphText(unsigned char code, std::string& out);

}  // namespace vardek::terminal
