#pragma once

#include "content/content_model.hpp"

namespace vardek::testing {

// Small contents that between them use every field in which the viewers
// differ. The main one: menu A to C (C with a second label line), four pages
// (A: page 1; B: pages 2 and 3; C: page 4), the prompt as one box line, the
// screen cleared before the hand-over, N not taken on the end screen, end
// title centred by its own blanks on row 2.
const ViewerContent& fixtureContent();

// Menu E and F, the prompt in three pieces, " SUBPART " with its blanks, no
// clear before the hand-over, N taken on the end screen, end title at row 3,
// column 21 and options on row 5.
const ViewerContent& lateLettersContent();

// The prompt with no box, otherwise like the main fixture.
const ViewerContent& boxlessContent();

}  // namespace vardek::testing
