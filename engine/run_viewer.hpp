#pragma once

#include "console/console.hpp"
#include "content/content_model.hpp"
#include "engine/viewer_end.hpp"

namespace vardek {

// Runs a viewer on `content` from its program start, or, with `startPage`
// (from 1), on that page as the keys from the menu reach it. Keeps the
// reference for the whole run. The reader ends it only by the hand-over to
// the master program, which the caller then starts; it also ends when the
// keyboard input is gone.
ViewerEnd runViewer(Console& console, const ViewerContent& content, int startPage = 0);

}  // namespace vardek
