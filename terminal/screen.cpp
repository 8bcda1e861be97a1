#include "terminal/screen.hpp"

#include <langinfo.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

#include "terminal/glyphs.hpp"
#include "terminal/palette.hpp"
#include "terminal/size_notice.hpp"

namespace vardek::terminal {

namespace {

// Whether the terminal shows the whole 80 by 25 screen.
bool holdsScreen() { return LINES >= screenRows && COLS >= screenColumns; }

bool localeIsUtf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

bool localeCanShow(char32_t character) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(bytes, static_cast<wchar_t>(character), &state) != static_cast<std::size_t>(-1);
}

// A row as it goes to the terminal. A blank shows no foreground colour and
// no blinking, so its colour is free: between two pieces of text in the
// same colour it takes theirs, so that "Press letter to locate" goes out as
// one run; elsewhere it is plain white, the same for every blank, so that
// the blanks a clear leaves in whatever colour was in force match those
// already on the terminal and only the text that changed goes out.
void rowAsShown(const Screen& screen, int row, std::array<Cell, screenColumns>& shown) {
  const Cell* cells = &screen.at(row, 1);
  int text = -1;  // the nearest text to the left
  for (int column = 0; column < screenColumns; ++column) {
    const Cell& cell = cells[column];
    if (cell.blank()) {
      shown[static_cast<std::size_t>(column)] = Cell{' ', 7, cell.background};
      continue;
    }
    if (text >= 0 && cells[text].foreground == cell.foreground) {
      for (int between = text + 1; between < column; ++between) {
        Cell& blank = shown[static_cast<std::size_t>(between)];
        if (blank.background == cells[text].background && blank.background == cell.background)
          blank.foreground = cell.foreground;
      }
    }
    shown[static_cast<std::size_t>(column)] = cell;
    text = column;
  }
}

}  // namespace

TerminalScreen::~TerminalScreen() {
  if (notice_ != nullptr) delwin(notice_);
  if (pad_ != nullptr) delwin(pad_);
}

bool TerminalScreen::open() {
  pad_ = newpad(screenRows, screenColumns);
  if (pad_ == nullptr) return false;
  keypad(pad_, TRUE);
  nodelay(pad_, TRUE);
  leaveok(pad_, TRUE);

  if (has_colors() == TRUE && start_color() == OK) {
    // Pair 0 stands for the terminal's own colours, which a program carrying
    // on after this one gets back; every cell of the screen has a pair of
    // its own.
    use_default_colors();
    colours_ = true;
    colourCount_ = COLORS;
  }

  bool unicode = localeIsUtf8();
  for (unsigned code = 0; code < glyphs_.size(); ++code) {
    Glyph glyph = glyphFor(static_cast<unsigned char>(code));
    Drawn& drawn = glyphs_[code];
    if (glyph.unicode >= U' ' && glyph.unicode <= U'~') {
      // Plain ASCII, which curses takes without asking the locale how wide
      // it is: most of a page.
      drawn.narrow = static_cast<chtype>(glyph.unicode);
    } else if (unicode) {
      drawn.wide = static_cast<wchar_t>(glyph.unicode);
    } else if (glyph.lineDrawing != 0) {
      drawn.narrow = NCURSES_ACS(glyph.lineDrawing);
    } else if (localeCanShow(glyph.unicode)) {
      drawn.wide = static_cast<wchar_t>(glyph.unicode);
    } else {
      drawn.narrow = static_cast<chtype>(static_cast<unsigned char>(glyph.ascii));
    }
  }

  // The cells beyond the 80 by 25 screen show its background, not the
  // terminal's own.
  wbkgdset(stdscr, static_cast<chtype>(COLOR_PAIR(lookOf(Cell{' ', 7, screenBackground}).pair)) | ' ');
  werase(stdscr);
  wnoutrefresh(stdscr);
  cells_ = holdsScreen() ? stdscr : pad_;
  return true;
}

short TerminalScreen::pairFor(short foreground, short background) {
  short& pair = pairs_[static_cast<std::size_t>(foreground * 16 + background)];
  if (pair == 0 && nextPair_ < COLOR_PAIRS && init_pair(nextPair_, foreground, background) == OK) pair = nextPair_++;
  return pair;
}

const TerminalScreen::Look& TerminalScreen::workOutLook(const Cell& cell, Look& look) {
  CellColours colours = cellColours(cell.foreground, cell.background);
  look.attributes = colours.blinks ? A_BLINK : A_NORMAL;
  if (colours_) {
    look.pair = pairFor(colourNumber(colours.foreground, colours.bright, colourCount_),
                        colourNumber(colours.background, false, colourCount_));
  }
  // Eight-colour terminals show the bright half as bold.
  if (colours.bright && (!colours_ || colourCount_ < 16)) look.attributes |= A_BOLD;
  look.narrow = look.attributes | static_cast<chtype>(COLOR_PAIR(look.pair));
  look.known = true;
  return look;
}

void TerminalScreen::update() {
  const bool notice = !showsAllOf(given_, LINES, COLS);
  if (!notice && notice_ != nullptr) hideSizeNotice();
  if (cells_ == stdscr) {
    wnoutrefresh(stdscr);
  } else {
    int rows = std::min(LINES, screenRows);
    int columns = std::min(COLS, screenColumns);
    if (rows > 0 && columns > 0) pnoutrefresh(pad_, 0, 0, 0, 0, rows - 1, columns - 1);
  }
  if (notice) showSizeNotice();
  doupdate();
}

void TerminalScreen::showSizeNotice() {
  if (LINES < 1 || COLS < 1) return;
  // Made again where the terminal changed size, as curses only shrinks a
  // window that no longer fits.
  if (notice_ != nullptr && (getbegy(notice_) != LINES - 1 || getmaxx(notice_) != COLS)) {
    delwin(notice_);
    notice_ = nullptr;
  }
  if (notice_ == nullptr) notice_ = newwin(1, COLS, LINES - 1, 0);
  if (notice_ == nullptr) return;
  const SizeNotice words(COLS, LINES);
  wbkgdset(notice_, A_REVERSE | ' ');
  werase(notice_);
  mvwaddnstr(notice_, 0, 0, words.text().data(), static_cast<int>(words.text().size()));
  wnoutrefresh(notice_);
}

void TerminalScreen::hideSizeNotice() {
  delwin(notice_);
  notice_ = nullptr;
  // Curses copies a pad's cells all over again at each update, but the
  // terminal's own window, around the screen's 80 columns, only where it
  // was touched: so the row the notice stood on comes back there too.
  touchwin(stdscr);
  wnoutrefresh(stdscr);
}

void TerminalScreen::draw(const Screen& screen) {
  // A row goes into the window from the first cell that changed to the
  // last, a run at a time, each run all narrow (ASCII or line drawing) or
  // all wide characters. Curses finds again which of them changed, so the
  // unchanged cells between cost it less than more runs would.
  std::array<chtype, screenColumns>& narrowRun = narrowRun_;
  std::array<cchar_t, screenColumns>& wideRun = wideRun_;
  for (int row = 1; row <= screenRows; ++row) {
    // A row the model did not change goes to the terminal as it did before.
    if (drawn_ && std::memcmp(&screen.at(row, 1), &given_.at(row, 1), sizeof(Cell) * screenColumns) == 0) continue;
    std::memcpy(&given_.at(row, 1), &screen.at(row, 1), sizeof(Cell) * screenColumns);
    std::array<Cell, screenColumns>& line = line_;
    rowAsShown(screen, row, line);
    Cell* shown = &shown_.at(row, 1);
    int first = 0;
    int last = screenColumns - 1;
    if (drawn_) {
      while (first <= last && line[static_cast<std::size_t>(first)] == shown[first]) ++first;
      if (first > last) continue;
      while (line[static_cast<std::size_t>(last)] == shown[last]) --last;
    }
    std::memcpy(shown + first, &line[static_cast<std::size_t>(first)],
                sizeof(Cell) * static_cast<std::size_t>(last - first + 1));
    int start = first;
    int length = 0;
    bool narrow = false;
    auto endRun = [&] {
      if (length > 0 && narrow) mvwaddchnstr(cells_, row - 1, start, narrowRun.data(), length);
      if (length > 0 && !narrow) mvwadd_wchnstr(cells_, row - 1, start, wideRun.data(), length);
      length = 0;
    };
    for (int column = first; column <= last; ++column) {
      const Cell& cell = line[static_cast<std::size_t>(column)];
      const Look& look = lookOf(cell);
      const Drawn& drawn = glyphs_[cell.character];
      if (length > 0 && narrow != (drawn.narrow != 0)) endRun();
      if (length == 0) {
        start = column;
        narrow = drawn.narrow != 0;
      }
      const auto at = static_cast<std::size_t>(length++);
      if (narrow) {
        narrowRun[at] = drawn.narrow | look.narrow;
      } else {
        const wchar_t text[2] = {drawn.wide, L'\0'};
        setcchar(&wideRun[at], text, look.attributes, look.pair, nullptr);
      }
    }
    endRun();
  }
  drawn_ = true;
}

void TerminalScreen::repaint() {
  werase(stdscr);
  wnoutrefresh(stdscr);
  // The terminal may have changed size: the cells go where it now shows
  // them, all of them, as the erase above took those in the window.
  cells_ = holdsScreen() ? stdscr : pad_;
  if (drawn_) {
    const Screen screen = given_;
    drawn_ = false;
    draw(screen);
  }
  touchwin(cells_);
  clearok(curscr, TRUE);
  update();
}

bool TerminalScreen::blank() const {
  for (int row = 1; row <= screenRows; ++row)
    for (int column = 1; column <= screenColumns; ++column)
      if (!shown_.at(row, column).blank()) return false;
  return true;
}

namespace {
int toStdout(int byte) { return std::putchar(byte); }
}  // namespace

void TerminalScreen::printOnMainScreen() {
  int last = 0;
  for (int row = 1; row <= screenRows; ++row)
    for (int column = 1; column <= screenColumns; ++column)
      if (!shown_.at(row, column).blank()) last = row;
  for (int row = 1; row <= last; ++row) {
    for (int column = 1; column <= screenColumns; ++column) {
      const Cell& cell = shown_.at(row, column);
      attr_t attributes = lookOf(cell).attributes;
      short pair = lookOf(cell).pair;
      const Drawn& drawn = glyphs_[cell.character];
      if (drawn.narrow != 0) attributes |= drawn.narrow & A_ATTRIBUTES;
      vid_puts(attributes, pair, nullptr, toStdout);
      if (drawn.narrow != 0) {
        std::putchar(static_cast<int>(drawn.narrow & A_CHARTEXT));
      } else {
        std::string text;
        appendGlyphText(cell.character, text);
        std::fwrite(text.data(), 1, text.size(), stdout);
      }
    }
    vid_puts(A_NORMAL, 0, nullptr, toStdout);  // pair 0: the terminal's own colours
    std::putchar('\n');
  }
  std::fflush(stdout);
}

}  // namespace vardek::terminal
