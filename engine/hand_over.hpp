#pragma once

#include <string_view>

#include "console/console.hpp"
#include "content/content_model.hpp"
#include "engine/viewer_end.hpp"

namespace vardek {

// The name of the master program the viewers return to.
inline constexpr std::string_view masterProgram = "MENU";

// Ends the run: the screen as it stands goes to the device, and `program`
// is to start in place of the viewer.
ViewerEnd handOverTo(Console& console, std::string_view program);

// The way out of a viewer, from the menu screen or the end screen: the
// screen cleared first where the content asks for it, then the master
// program.
ViewerEnd handOverToMaster(Console& console, const ViewerContent& content);

}  // namespace vardek
