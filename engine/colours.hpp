#pragma once

namespace vardek::colour {

// Foreground numbers as Console::setColour takes them; the background is
// always 8.
inline constexpr int green = 2;
inline constexpr int red = 4;
inline constexpr int white = 7;
inline constexpr int blinkingWhite = 23;
inline constexpr int background = 8;

}  // namespace vardek::colour
