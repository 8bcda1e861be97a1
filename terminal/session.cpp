#include "terminal/session.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace vardek::terminal {

namespace {

// Escape alone arrives after this wait for the rest of a key sequence.
constexpr int escapeDelayMs = 25;

bool hasString(const char* name) {
  char* value = tigetstr(name);
  return value != nullptr && value != reinterpret_cast<char*>(-1);
}

// Terminal capabilities sent straight to the terminal, past curses, which
// would otherwise move the cursor and leave the screen on its own.
class Capabilities {
 public:
  Capabilities& add(const char* name) {
    if (hasString(name)) put(tigetstr(name));
    return *this;
  }

  Capabilities& text(std::string_view bytes) {
    bytes_ += bytes;
    return *this;
  }

  Capabilities& moveTo(int row, int column) {
    if (hasString("cup")) put(tiparm(tigetstr("cup"), row - 1, column - 1));
    return *this;
  }

  void send() const {
    std::size_t done = 0;
    while (done < bytes_.size()) {
      ssize_t n = ::write(STDOUT_FILENO, bytes_.data() + done, bytes_.size() - done);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }

 private:
  void put(const char* value) {
    target = &bytes_;
    tputs(value, 1, collect);
    target = nullptr;
  }

  static int collect(int byte) {
    target->push_back(static_cast<char>(byte));
    return byte;
  }

  static inline std::string* target = nullptr;
  std::string bytes_;
};

}  // namespace

std::string TerminalSession::open() {
  // Only the character set, which decides how the glyphs go out; the rest
  // of the C library's locale stays as it starts.
  std::setlocale(LC_CTYPE, "");
  if (::isatty(STDIN_FILENO) == 0) return "standard input is not a terminal";
  if (::isatty(STDOUT_FILENO) == 0) return "standard output is not a terminal";
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') return "TERM is not set, so the terminal type is unknown";
  std::string named = "terminal type \"" + std::string(type) + "\"";

  // Look the terminal up first: curses, once started, would already have
  // switched screens before it found out.
  int found = 0;
  if (setupterm(type, STDOUT_FILENO, &found) != OK)
    return found == -1 ? "no terminal descriptions found, not even for " + named
                       : "unknown " + named + ", or one without a full screen";
  bool usable = hasString("cup") && hasString("clear");
  del_curterm(cur_term);
  if (!usable) return named + " cannot place the cursor";

  // Caught before curses starts, so that curses leaves them to the viewer.
  if (!signals_.open()) return "cannot watch for signals";
  screen_ = newterm(type, stdout, stdin);
  if (screen_ == nullptr) {
    signals_.restore();
    return named + " cannot be used";
  }
  cbreak();  // keys one by one, but Ctrl-C and Ctrl-Z still signal
  noecho();
  nonl();  // Enter reads as carriage return
  intrflush(stdscr, FALSE);
  // Ctrl-S and Ctrl-Q are keys like any other here, not flow control; the
  // shell gets its own modes back when the program leaves.
  termios modes{};
  if (::tcgetattr(STDIN_FILENO, &modes) == 0) {
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  }
  def_prog_mode();
  // Every update is finished even with keys typed ahead, so that a key is
  // always read with the screen fully shown.
  typeahead(-1);
  set_escdelay(escapeDelayMs);
  curs_set(0);
  leaveok(stdscr, TRUE);
  return {};
}

void TerminalSession::sendUpdatesWhole() {
  endwin();
  // The keyboard's modes at once, not at the first update: a key typed in
  // between would otherwise be echoed.
  reset_prog_mode();
}

bool TerminalSession::answerSignals() {
  bool redraw = false;
  while (int signal = signals_.take()) {
    switch (signal) {
      case SIGWINCH:
        resize();
        redraw = true;
        break;
      case SIGTSTP:
        suspend();
        redraw = true;
        break;
      case SIGCONT:
        // Stopped from outside: the shell may have changed the modes.
        reset_prog_mode();
        resize();
        redraw = true;
        break;
      default:
        end(signal);
    }
  }
  return redraw;
}

bool TerminalSession::awaitInput() {
  pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {signals_.fd(), POLLIN, 0}};
  if (::poll(watched, 2, -1) < 0) {
    if (errno == EINTR) return true;  // a signal: the caller looks again
    // Anything else would fail again at once and turn the wait into a spin.
    problem_ = std::string("cannot wait for keys: ") + std::strerror(errno);
    return false;
  }
  if ((watched[1].revents & POLLIN) != 0) return true;
  short input = watched[0].revents;
  if ((input & (POLLHUP | POLLERR | POLLNVAL)) != 0) return false;
  // Readable with nothing to read is the end of the input.
  int pending = 0;
  return (input & POLLIN) == 0 || ::ioctl(STDIN_FILENO, FIONREAD, &pending) != 0 || pending != 0;
}

bool TerminalSession::inputPending() const {
  pollfd watched{STDIN_FILENO, POLLIN, 0};
  return ::poll(&watched, 1, 0) > 0 && (watched.revents & POLLIN) != 0;
}

void TerminalSession::beep() { ::beep(); }

void TerminalSession::leave() {
  endwin();
  // endwin shows the cursor and leaves the full screen; the keypad goes back
  // to the mode a shell expects as well.
  Capabilities().add("rmkx").send();
  signals_.restore();
}

void TerminalSession::resume() {
  signals_.recatchAll();
  reset_prog_mode();
}

void TerminalSession::clearKeepingScrollback() {
  // Every row on view scrolls up into the terminal's history, so what the
  // shell showed before stays there, and the rows that come in are blank in
  // the terminal's own colours.
  int rows = LINES > 0 ? LINES : 24;
  Capabilities out;
  out.add("sgr0").add("op").moveTo(rows, 1);
  for (int i = 0; i < rows; ++i) out.text("\n");
  out.moveTo(1, 1).send();
}

void TerminalSession::close() {
  endwin();
  signals_.restore();
}

void TerminalSession::end(int signal) {
  endwin();
  if (signal != 0) signals_.deliver(signal);
  std::_Exit(signal != 0 ? 128 + signal : 1);
}

void TerminalSession::suspend() {
  endwin();
  signals_.deliver(SIGTSTP);
  // Running again: curses takes the terminal back at the next update.
  signals_.recatch(SIGTSTP);
}

void TerminalSession::resize() {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0)
    resizeterm(size.ws_row, size.ws_col);
}

}  // namespace vardek::terminal
