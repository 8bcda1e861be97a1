#pragma once

#include <cstddef>
#include <vector>

#include "console/backend.hpp"

namespace vardek {

// A backend that plays a script of keys and records what the console asked
// of it, for tests and for printing screens without a terminal. All keys of
// the script are pending from the start, as if typed ahead; when they have
// run out, the input has ended.
class ScriptBackend final : public Backend {
 public:
  explicit ScriptBackend(std::vector<Key> keys = {}, bool keepScreens = true);

  void present(const Screen& screen) override;
  void offerKeys(const ScreenKeys& keys) override;
  Key takeKey() override;
  bool awaitInput() override;
  void beep() override;

  [[nodiscard]] const Screen& shown() const { return shown_; }
  // The screen shown when each key was taken, in order.
  [[nodiscard]] const std::vector<Screen>& screensAtKeys() const { return screens_; }
  // The keys the screen took, as the engine recorded them, when each key
  // was taken; with keepScreens only.
  [[nodiscard]] const std::vector<ScreenKeys>& keysAtKeys() const { return offeredAtKeys_; }
  [[nodiscard]] int beeps() const { return beeps_; }

 private:
  std::vector<Key> keys_;
  std::size_t next_ = 0;
  bool keepScreens_;
  Screen shown_;
  ScreenKeys offered_;
  std::vector<Screen> screens_;
  std::vector<ScreenKeys> offeredAtKeys_;
  int beeps_ = 0;
};

}  // namespace vardek
