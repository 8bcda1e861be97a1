#pragma once

#include <cstddef>
#include <span>

#include "console/console.hpp"
#include "content/content_model.hpp"

namespace vardek {

// Told where the characters of a list of display steps land.
class StepTracer {
 public:
  virtual ~StepTracer() = default;
  // A character of step `step` was put at `row`, `column`.
  virtual void landed(std::size_t step, int row, int column, char character) = 0;
  // Step `step` is drawn; `console` stands as the step left it.
  virtual void drawn(std::size_t /*step*/, const Console& /*console*/) {}
};

// Draws the steps as a page is drawn, from a cleared screen, on a console of
// their own, one step at a time, and reports where the console put each of
// their characters: the tools and tests see the console's own cursor and
// wrap rules instead of a copy of them.
void traceSteps(std::span<const DisplayStep> steps, StepTracer& tracer);

}  // namespace vardek
