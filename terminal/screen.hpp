#pragma once

#include <curses.h>

#include <array>

#include "console/screen.hpp"

namespace vardek::terminal {

// Shows the console's 80 by 25 cells from the top left corner of the
// terminal. On a terminal that holds them all they are drawn into curses'
// own window; on a smaller one into a pad, so that the terminal shows what
// fits and gets the rest back when it grows. Where a cell it cannot show
// holds something, a notice on its last row says so; a screen that leaves
// those cells blank runs without it (a viewer on 80 by 24).
// Curses compares them with what the terminal shows and sends only the
// difference. Around them, on a larger terminal, the cells show the screen's
// own background.
class TerminalScreen {
 public:
  TerminalScreen() = default;
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;
  ~TerminalScreen();

  // After curses has started: sets up colours, glyphs and the pad. False
  // when the pad cannot be made.
  bool open();

  // Puts `screen` where curses keeps what the terminal is to show; nothing
  // goes out yet.
  void draw(const Screen& screen);

  // Sends the terminal what changed since the last update.
  void update();

  // Draws everything again, for a terminal whose contents are not known:
  // after a resize, a return from suspension, or a key the screen refused.
  void repaint();

  // Whether the screen last drawn is blank all over.
  [[nodiscard]] bool blank() const;

  // After curses has left the terminal: prints the rows of the screen last
  // drawn, down to its last row with text, in their colours on the
  // terminal's main screen, for the program that carries on below them.
  void printOnMainScreen();

  // The window keys are read through; a pad, so reading never refreshes.
  [[nodiscard]] WINDOW* input() const { return pad_; }

 private:
  // How a cell's colours go out: its attributes and colour pair.
  struct Look {
    attr_t attributes = A_NORMAL;
    short pair = 0;
    chtype narrow = 0;  // both, for a narrow character
    bool known = false;
  };

  short pairFor(short foreground, short background);
  // Worked out once for each pair of colours, as a page turn puts a
  // thousand cells or so in a handful of colours.
  const Look& lookOf(const Cell& cell) {
    Look& look = looks_[static_cast<std::size_t>((cell.foreground & 31) * 16 + (cell.background & 15))];
    return look.known ? look : workOutLook(cell, look);
  }
  const Look& workOutLook(const Cell& cell, Look& look);
  void showSizeNotice();
  void hideSizeNotice();

  struct Drawn {
    wchar_t wide = L' ';
    chtype narrow = 0;  // used when not 0: a line-drawing or ASCII character
  };

  WINDOW* pad_ = nullptr;
  // Where the cells are drawn: the terminal's own window when it holds the
  // whole screen, which curses copies from only where cells changed, or
  // else the pad.
  WINDOW* cells_ = nullptr;
  WINDOW* notice_ = nullptr;  // on the last row of a terminal too small for what the screen shows
  std::array<Drawn, 256> glyphs_{};
  std::array<short, 16 * 16> pairs_{};  // 0: not made yet
  std::array<Look, 32 * 16> looks_{};   // by foreground and background
  short nextPair_ = 1;
  bool colours_ = false;
  int colourCount_ = 0;
  Screen given_;  // the console's screen as last drawn
  Screen shown_;  // and its rows as they went to the window
  // A row on its way to the window, kept here as cells have a colour to
  // start with, which would be stored for every row drawn.
  std::array<Cell, screenColumns> line_;
  std::array<chtype, screenColumns> narrowRun_{};
  std::array<cchar_t, screenColumns> wideRun_{};
  bool drawn_ = false;
};

}  // namespace vardek::terminal
