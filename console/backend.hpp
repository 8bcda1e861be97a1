#pragma once

#include <string_view>

#include "console/key.hpp"
#include "console/screen.hpp"

namespace vardek {

// What the console model does not decide itself: showing its cells, reading
// key presses, the bell and starting another program. The terminal and the
// test script each implement it; nothing above the console sees which.
class Backend {
 public:
  virtual ~Backend() = default;

  // The start-up and screen-mode calls of the console, for backends that
  // care; nothing visible happens in the model.
  virtual void startUp(int /*mode*/) {}
  virtual void selectScreen(int /*mode*/, int /*active*/, int /*visual*/) {}

  // Make the terminal show `screen`. Called with the same screen again and
  // again; only what changed needs to reach the device.
  virtual void present(const Screen& screen) = 0;

  // The oldest key pressed and not yet taken, or an empty key; never blocks.
  virtual Key takeKey() = 0;

  // Blocks until a key may be pending (or anything else that needs a poll,
  // such as a resize). May return early; the caller polls again.
  virtual void awaitInput() = 0;

  virtual void beep() = 0;

  // Ends the viewer and starts `program` in its place, on the screen as last
  // presented. Does not return.
  [[noreturn]] virtual void handOver(std::string_view program) = 0;
};

}  // namespace vardek
