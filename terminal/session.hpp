#pragma once

#include <curses.h>

#include <string>

#include "terminal/signals.hpp"

namespace vardek::terminal {

// The terminal as a viewer holds it: curses started on standard input and
// output in single-key mode without echo, the cursor hidden, the signals
// caught. Everything that gives the terminal back lives here as well.
class TerminalSession {
 public:
  TerminalSession() = default;
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Takes the terminal. Returns what is wrong when it cannot be used, and
  // then leaves it exactly as it was.
  std::string open();

  // Has curses send each update whole, once the screen is set up and
  // before anything is drawn. Until it has once given the terminal up and
  // taken it back, curses sends what it holds at every move of the cursor,
  // about a write for each row an update touches; so it gives it up here,
  // and the first update takes it back.
  void sendUpdatesWhole();

  // Acts on the signals that arrived since the last call. Ending signals
  // end the viewer here, with the terminal restored; true when the screen
  // has to be drawn again (a resize, a return from suspension).
  bool answerSignals();

  // Blocks until a key may be pending or a signal arrived. False when the
  // keyboard input has ended (end of file, hang-up) or cannot be waited
  // for; `problem` then says why, or is empty for the end of the input.
  bool awaitInput();
  [[nodiscard]] const std::string& problem() const { return problem_; }

  // True when keys are already waiting to be read.
  [[nodiscard]] bool inputPending() const;

  void beep();

  // Gives the terminal back as a shell expects it: its modes (echo, line
  // input, flow control), the main screen, the cursor shown, the keypad and
  // the signals as found.
  void leave();

  // Takes the terminal again after leave, when the program to start in this
  // one's place could not start; the caller then draws everything again.
  void resume();

  // After leave: the main screen cleared in the terminal's own colours,
  // what it showed kept in the terminal's history, the cursor at the top.
  void clearKeepingScrollback();

  // Gives the terminal back after an open that went wrong further on.
  void close();

  // Ends the viewer with the terminal restored: by `signal`, or with exit
  // status 1 for 0.
  [[noreturn]] void end(int signal);

 private:
  void suspend();
  void resize();

  SignalPipe signals_;
  SCREEN* screen_ = nullptr;
  std::string problem_;
};

}  // namespace vardek::terminal
