#pragma once

#include "console/console.hpp"

namespace vardek {

// How every screen answers a key it does not take: the bell, a clear, and
// then the screen drawn again from its first step, as on the PC. The bell
// is also what makes the terminal repaint all of itself (Backend::beep).
inline void refuseKey(Console& console) {
  console.beep();
  console.clearScreen();
}

}  // namespace vardek
