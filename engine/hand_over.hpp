#pragma once

#include <string_view>

#include "console/console.hpp"
#include "engine/content_model.hpp"

namespace vardek {

// The name of the master program the viewers return to.
inline constexpr std::string_view masterProgram = "MENU";

// Ends the viewer and starts `program` in its place, on the screen as it
// stands. Does not return.
[[noreturn]] void handOverTo(Console& console, std::string_view program);

// The way out of a viewer, from the menu screen or the end screen: the
// screen cleared first where the content asks for it, then the master
// program.
[[noreturn]] void handOverToMaster(Console& console, const ViewerContent& content);

}  // namespace vardek
