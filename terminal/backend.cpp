#include "terminal/backend.hpp"

#include "terminal/keys.hpp"
#include "terminal/screen.hpp"
#include "terminal/session.hpp"

namespace vardek::terminal {

namespace {

class CursesTerminal final : public Terminal {
 public:
  std::string start() {
    std::string problem = session_.open();
    if (problem.empty() && !screen_.open()) {
      session_.close();
      problem = "the screen cannot be set up";
    }
    if (problem.empty()) session_.sendUpdatesWhole();
    return problem;
  }

  // A refused key is answered with the bell and the whole terminal drawn
  // again from the model, as a clear and redraw did on the PC, so that Ctrl-L
  // or any other refused key mends a screen that something else wrote on.
  // While more keys are already waiting, both wait for the end of the burst.
  void present(const Screen& screen) override {
    screen_.draw(screen);
    if (refused_ && session_.inputPending()) return;
    send();
  }

  Key takeKey() override {
    for (;;) {
      wint_t read = 0;
      int kind = wget_wch(screen_.input(), &read);
      if (kind == ERR) return {};
      if (kind != KEY_CODE_YES) return keyForCharacter(static_cast<char32_t>(read));
      if (auto key = keyForCode(static_cast<int>(read))) return *key;
    }
  }

  // The signals are answered here, where the viewer waits: one that came
  // while a screen was being drawn has left the wait's pipe readable, so it
  // is answered before the next key is waited for.
  bool awaitInput() override {
    if (refused_) send();
    if (!session_.awaitInput()) return false;
    if (session_.answerSignals()) screen_.repaint();
    return true;
  }

  void beep() override { refused_ = true; }

  void handOverScreen() override {
    if (refused_) send();
    session_.leave();
    if (screen_.blank())
      session_.clearKeepingScrollback();
    else
      screen_.printOnMainScreen();
  }

  void leave() override { session_.leave(); }

  void resume() override {
    session_.resume();
    screen_.repaint();
  }

  [[nodiscard]] const std::string& inputProblem() const override { return session_.problem(); }

 private:
  void send() {
    if (refused_) {
      session_.beep();
      screen_.repaint();
      refused_ = false;
    } else {
      screen_.update();
    }
  }

  TerminalSession session_;
  TerminalScreen screen_;
  bool refused_ = false;
};

}  // namespace

std::unique_ptr<Terminal> Terminal::open(std::string& problem) {
  auto terminal = std::make_unique<CursesTerminal>();
  problem = terminal->start();
  if (!problem.empty()) return nullptr;
  return terminal;
}

}  // namespace vardek::terminal
