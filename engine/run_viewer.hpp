#pragma once

#include "console/console.hpp"
#include "content/content_model.hpp"
#include "engine/viewer_end.hpp"

namespace vardek {

// Runs a viewer on `content` from its program start. Keeps the reference for
// the whole run. The reader ends it only by the hand-over to the master
// program, which the caller then starts; it also ends when the keyboard
// input is gone.
ViewerEnd runViewer(Console& console, const ViewerContent& content);

}  // namespace vardek
