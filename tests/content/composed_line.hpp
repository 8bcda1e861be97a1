#pragma once

// A line with a section sign in it, as a page composes it of steps.
#include <cstddef>
#include <string_view>

#include "content/content_model.hpp"

namespace vardek::testing {

// The lead printed inline (how long it is and how it ends), the section
// sign as a step of its own, then the closing piece as a line; together one
// printed line over rows `firstRow` to `lastRow`, ending in `lastColumn`.
struct ComposedLine {
  int page;
  std::size_t leadLength;
  std::string_view leadEnd;
  std::string_view closing;
  int firstRow;
  int lastRow;
  int lastColumn;
};

// Checks the first composed line of its page; returns the index of the
// closing step, for what follows it.
std::size_t expectComposedLine(const ViewerContent& content, const ComposedLine& line);

}  // namespace vardek::testing
