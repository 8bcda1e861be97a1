// showscreen [--plain] PROGRAM [KEY ...]: prints the screen that PROGRAM
// (a viewer, or MENU) shows after the keys, through the same engine the
// program runs, as text with its colours. A key is one character, or a name: Enter, Esc, Tab,
// Backspace, F1 to F12, Home, End, PgUp, PgDn, Up, Down, Left, Right, Insert,
// Delete, Centre, Shift-Tab.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "console/script_backend.hpp"
#include "content/contents.hpp"
#include "engine/run_viewer.hpp"
#include "engine/suite_menu.hpp"
#include "terminal/glyphs.hpp"
#include "terminal/keys.hpp"
#include "terminal/palette.hpp"

namespace {

using vardek::Key;

// The SGR parameters for a cell's colours, as the terminal shows them with
// 16 colours or more.
std::string sgr(const vardek::Cell& cell) {
  const vardek::terminal::CellColours colours = vardek::terminal::cellColours(cell.foreground, cell.background);
  const short number = vardek::terminal::colourNumber(colours.foreground, colours.bright, 16);
  return "0;" + std::to_string(number >= 8 ? 90 + number - 8 : 30 + number) + (colours.blinks ? ";5" : "");
}

std::string coloured(const vardek::Screen& screen) {
  std::string out;
  for (int row = 1; row <= vardek::screenRows; ++row) {
    int last = -1;
    for (int column = 1; column <= vardek::screenColumns; ++column) {
      const vardek::Cell& cell = screen.at(row, column);
      if (cell.foreground != last) {
        out += "\x1b[" + sgr(cell) + "m";
        last = cell.foreground;
      }
      vardek::terminal::appendGlyphText(cell.character, out);
    }
    out += "\x1b[0m\n";
  }
  return out;
}

// The text, then under each row the colour of every cell as one character:
// its PC colour number as a hex digit, 0 to f, or where it blinks a letter
// after f, g for 16 + 0 to v for 16 + 15. A blank shows as '.'.
std::string plain(const vardek::Screen& screen) {
  std::string out;
  for (int row = 1; row <= vardek::screenRows; ++row) {
    std::string text;
    std::string colours;
    for (int column = 1; column <= vardek::screenColumns; ++column) {
      const vardek::Cell& cell = screen.at(row, column);
      vardek::terminal::appendGlyphText(cell.character, text);
      colours += cell.blank() ? '.' : "0123456789abcdefghijklmnopqrstuv"[cell.foreground];
    }
    char label[8];
    std::snprintf(label, sizeof label, "%2d ", row);
    out += std::string(label) + text + "\n   " + colours + "\n";
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "");
  int arg = 1;
  bool asPlain = false;
  if (arg < argc && std::strcmp(argv[arg], "--plain") == 0) {
    asPlain = true;
    ++arg;
  }
  if (arg >= argc) {
    std::fprintf(stderr, "usage: showscreen [--plain] PROGRAM [KEY ...]\n");
    return 2;
  }
  const std::string_view program = argv[arg];
  const bool menu = program == "MENU";
  const vardek::ViewerContent* content = nullptr;
  for (const vardek::ViewerContent* c : vardek::content::all())
    if (c->programName == program) content = c;
  if (content == nullptr && !menu) {
    std::fprintf(stderr, "showscreen: no program %s in this build\n", argv[arg]);
    return 2;
  }
  std::vector<Key> keys;
  for (++arg; arg < argc; ++arg) {
    const std::optional<Key> key = vardek::terminal::keyNamed(argv[arg]);
    if (!key) {
      std::fprintf(stderr, "showscreen: %s is not a key\n", argv[arg]);
      return 2;
    }
    keys.push_back(*key);
  }
  vardek::ScriptBackend backend(std::move(keys), false);
  vardek::Console console(backend);
  std::string handedOver;
  if (menu) {
    const vardek::SuiteChoice choice = vardek::showSuiteMenu(console, vardek::content::all(), {});
    if (choice.kind == vardek::SuiteChoice::Kind::Viewer) handedOver = choice.viewer->programName;
  } else {
    handedOver = vardek::runViewer(console, *content).program;
  }
  const std::string shown = asPlain ? plain(backend.shown()) : coloured(backend.shown());
  std::fwrite(shown.data(), 1, shown.size(), stdout);
  if (!handedOver.empty()) std::printf("(handed over to %s)\n", handedOver.c_str());
  return 0;
}
