#pragma once

namespace vardek::colour {

// Foreground numbers as Console::setColour takes them; the background is
// screenBackground.
inline constexpr int green = 2;
inline constexpr int red = 4;
inline constexpr int white = 7;
inline constexpr int blinkingWhite = 23;

}  // namespace vardek::colour
