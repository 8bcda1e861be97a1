#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_model.hpp"

namespace pagefit {

// Lays prose out as a body line: FIRST blanks, then the words, each row
// filled with as many words as fit in 80 columns and padded with blanks so
// that the next row starts after CONT blanks. `§` in the prose is a section
// sign (a step of its own), `{73.682}` a printed number, and a lone `//` a
// forced row break.
// The section sign as a content file writes it (UTF-8); pagefit makes it the
// screen's vardek::sectionSign.
inline constexpr std::string_view sectionSignInProse = "\xC2\xA7";

struct Prose {
  int first = 0;
  int cont = 0;
  int rows = 0;
  std::string text;  // the prose, words separated by any white space
};

struct Fitted {
  // PrintInline pieces, signs and numbers, then (for a body line) a closing
  // PrintLine; their texts are held in `texts`.
  std::vector<vardek::DisplayStep> steps;
  std::deque<std::string> texts;
  int rows = 0;
  int endColumn = 0;  // column of the last character
  std::string error;  // empty when it fits
};

// A body line starting in `column`. With `lead` it is the first piece of a
// composed line: followed by one blank and no closing PrintLine.
Fitted fitProse(const Prose& prose, int column, bool lead);

// The value of a number as a content writes it (digits, a point, a minus
// sign), when it is one the console can print: empty for anything else, and
// for a value too large for a single-precision number.
std::optional<float> decimalNumber(std::string_view digits);

}  // namespace pagefit
