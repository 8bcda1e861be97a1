#pragma once

#include "console/console.hpp"
#include "content/content_model.hpp"
#include "engine/viewer_end.hpp"

namespace vardek {

// The engine's part of the way out of a viewer, from the menu screen or the
// end screen: the screen cleared where the content asks for it, and shown
// as it then stands. The run ends there; whoever runs the engine then
// starts the master program in the viewer's place.
ViewerEnd endForHandOver(Console& console, const ViewerContent& content);

}  // namespace vardek
