#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/backend.hpp"

namespace vardek {

// A backend that plays a script of keys and records what the console asked
// of it, for tests and for printing screens without a terminal. All keys of
// the script are pending from the start, as if typed ahead.
class ScriptBackend final : public Backend {
 public:
  // Thrown when the viewer waits for a key and the script has none left.
  struct ScriptEnded {};
  // Thrown by the hand-over: the viewer ends here. The name is the
  // caller's constant, so nothing is allocated for it.
  struct HandedOver {
    std::string_view program;
  };

  explicit ScriptBackend(std::vector<Key> keys, bool keepScreens = true);

  void startUp(int mode) override;
  void selectScreen(int mode, int active, int visual) override;
  void present(const Screen& screen) override;
  Key takeKey() override;
  void awaitInput() override;
  void beep() override;
  [[noreturn]] void handOver(std::string_view program) override;

  [[nodiscard]] const Screen& shown() const { return shown_; }
  // The screen shown when each key was taken, in order.
  [[nodiscard]] const std::vector<Screen>& screensAtKeys() const { return screens_; }
  [[nodiscard]] int beeps() const { return beeps_; }
  [[nodiscard]] int startUps() const { return startUps_; }
  [[nodiscard]] int screenSelections() const { return selections_; }

 private:
  std::vector<Key> keys_;
  std::size_t next_ = 0;
  bool keepScreens_;
  Screen shown_;
  std::vector<Screen> screens_;
  int beeps_ = 0;
  int startUps_ = 0;
  int selections_ = 0;
};

}  // namespace vardek
