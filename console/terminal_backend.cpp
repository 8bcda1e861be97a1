#include "console/terminal_backend.hpp"

#include <cstdlib>

#include "console/terminal_hand_over.hpp"
#include "console/terminal_keys.hpp"
#include "console/terminal_screen.hpp"
#include "console/terminal_session.hpp"

namespace vardek::terminal {

namespace {

class TerminalBackend final : public Backend {
 public:
  std::string open() {
    std::string problem = session_.open();
    if (problem.empty() && !screen_.open()) {
      session_.close();
      problem = "the screen cannot be set up";
    }
    return problem;
  }

  void present(const Screen& screen) override { screen_.show(screen); }

  Key takeKey() override {
    if (session_.answerSignals()) screen_.redraw();
    for (;;) {
      wint_t read = 0;
      int kind = wget_wch(screen_.input(), &read);
      if (kind == ERR) return {};
      if (kind != KEY_CODE_YES) return keyForCharacter(static_cast<char32_t>(read));
      if (auto key = keyForCode(static_cast<int>(read))) return *key;
    }
  }

  void awaitInput() override { session_.awaitInput(); }

  void beep() override { session_.beep(); }

  [[noreturn]] void handOver(std::string_view program) override {
    session_.releaseKeepingScreen(screen_.rowAfterText());
    int status = startProgram(program);
    session_.leaveScreen();
    std::exit(status);
  }

 private:
  TerminalSession session_;
  TerminalScreen screen_;
};

}  // namespace

std::unique_ptr<Backend> openTerminal(std::string& problem) {
  auto backend = std::make_unique<TerminalBackend>();
  problem = backend->open();
  if (!problem.empty()) return nullptr;
  return backend;
}

}  // namespace vardek::terminal
