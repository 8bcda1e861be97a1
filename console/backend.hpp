#pragma once

#include "console/key.hpp"
#include "console/screen.hpp"
#include "console/screen_keys.hpp"

namespace vardek {

// What the console model does not decide itself: showing its cells, reading
// key presses and the bell. The terminal and the test script each implement
// it; nothing above the console sees which.
class Backend {
 public:
  virtual ~Backend() = default;

  // Make the device show `screen`. Called with the same screen again and
  // again; only what changed needs to reach the device.
  virtual void present(const Screen& screen) = 0;

  // The keys of the screen presented next: where it draws them and what
  // they do, for a device that lets a reader tap them or press them as
  // buttons. Called before each present; a keyboard's device ignores it.
  virtual void offerKeys(const ScreenKeys& /*keys*/) {}

  // The oldest key pressed and not yet taken, or an empty key; never blocks.
  virtual Key takeKey() = 0;

  // Blocks until a key may be pending (or anything else that needs a poll,
  // such as a resize). May return early; the caller polls again. False when
  // no key will ever come: the input has ended or cannot be read.
  virtual bool awaitInput() = 0;

  // The bell, for a key that a screen does not take (or a choice that came
  // to nothing). It also tells the device that the reader is to see the
  // screen afresh: the terminal repaints all of its cells at the next
  // present, not only those that changed, which mends a screen that
  // something else wrote on (Ctrl-L is such a key). While more keys already
  // wait, the bell and the repaint are held back until the burst is read,
  // so that a burst rings once. A beep for any other reason repaints the
  // whole terminal too.
  virtual void beep() = 0;
};

}  // namespace vardek
