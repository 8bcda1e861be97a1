#pragma once

#include <string_view>

#include "content/content_model.hpp"

namespace vardek::layout {

// A page's text may reach row 22, the row of its footer, but not the browse
// prompt on row 23 below it.
inline constexpr int footerRow = 22;
inline constexpr int promptRow = 23;
inline constexpr int lastTextRow = footerRow;

// The longest text one print may hold: three rows, less the one character
// that would leave the cursor waiting in column 81.
inline constexpr int recordLimit = 239;

// A page footer on row 22: "[" at `open`, the word from `word`, "]" at
// `close`. A page prints nothing but blanks from `open` to `close`.
struct Footer {
  int open;
  int word;
  int close;
  std::string_view text;
};

inline constexpr Footer continuedFooter{36, 37, 46, "CONTINUED"};
inline constexpr Footer endFooter{39, 40, 43, "END"};

constexpr const Footer& footerOf(PageFooter footer) {
  return footer == PageFooter::Continued ? continuedFooter : endFooter;
}

// The key of the return line, on every screen that has one: no menu entry
// may take it.
inline constexpr char returnLetter = 'Q';

}  // namespace vardek::layout
