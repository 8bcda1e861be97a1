#pragma once

#include <span>

#include "console/console.hpp"
#include "content/content_model.hpp"

namespace vardek {

// Carries out the steps one at a time, in order, each as its console call.
// Neither clears nor sets a colour first: the colour and cursor left in force
// are the caller's, before and after.
void drawSteps(Console& console, std::span<const DisplayStep> steps);

}  // namespace vardek
