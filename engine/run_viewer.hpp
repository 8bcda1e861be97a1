#pragma once

#include "console/console.hpp"
#include "content/content_model.hpp"
#include "engine/viewer_end.hpp"

namespace vardek {

// Runs a viewer on `content` from its program start (`startPage` 0), or on
// page `startPage` (1 to the number of pages; the caller checks it, as the
// command line's --page does) with the screen and the console's state as
// the keys from the menu reach it; every key works on from there as usual.
// This is how a front end opens a page found (SuiteChoice::page). Keeps the
// reference for the whole run. The reader ends it only by the hand-over to
// the master program, which the caller then starts; it also ends when the
// keyboard input is gone.
ViewerEnd runViewer(Console& console, const ViewerContent& content, int startPage = 0);

}  // namespace vardek
