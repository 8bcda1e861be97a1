#pragma once

#include <cstddef>
#include <string_view>

#include "console/screen.hpp"
#include "content/layout.hpp"

namespace vardek {

// A screen's text as a person reads it: the rows joined, each row's text
// after a blank; runs of blanks as one; the frame's lines left out, as if
// blank; and a word broken after a hyphen at a row's end joined again
// across the break ("oper-" and "ation" read "oper-ation"), as is a range
// broken after its hyphen ("144-" and "146" read "144-146"). The find looks
// for a phrase in a page's text read so; a front end can hand the text of
// any screen to a reader that reads it aloud. Built in place: no row is
// longer than the screen.
class ReadingText {
 public:
  // Stands in lowered() for a hyphen that ends a row after a letter, where
  // the word may go on in the next row: a phrase may give it or leave it
  // out.
  static constexpr char softHyphen = '\x01';

  // The text of rows `firstRow` to `lastRow` of `cells`: by default those a
  // page's text may fill.
  explicit ReadingText(const Screen& cells, int firstRow = 1, int lastRow = layout::lastTextRow);

  // In code page 437, as the screen shows it.
  [[nodiscard]] std::string_view text() const { return {text_, size_}; }
  // The same in lower case (ASCII letters), a soft hyphen for each hyphen
  // that may break a word.
  [[nodiscard]] std::string_view lowered() const { return {lower_, size_}; }

 private:
  void put(char c);
  static constexpr std::size_t capacity = screenRows * (screenColumns + 1);
  char text_[capacity];
  char lower_[capacity];
  std::size_t size_ = 0;
};

// Whether a code page 437 character draws a frame's line (the single and
// double box-drawing characters), which a reader leaves out.
constexpr bool framesLine(unsigned char character) { return character >= 0xB3 && character <= 0xDA; }

}  // namespace vardek
