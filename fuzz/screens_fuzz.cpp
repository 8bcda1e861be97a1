// A run of keys played into the suite as a reader meets it: MENU's screen
// and its find, the viewer a letter or a page found starts, MENU again when
// the viewer hands over, until the keys run out. No key may crash a screen
// or draw one the programs do not show. Every screen on which a key is read
// is MENU's menu or a viewer's menu, one of its pages or its end screen,
// cell for cell as the plain walk through the pages draws them; or one of
// the find's screens, whose phrase and pages found are the reader's: those
// keep MENU's frame, title and prompt box intact and print nothing below the
// frame but a notice on its row. A cell put outside the 80 by 25 fails the
// bounds check the fuzz build gives the screen's array (_GLIBCXX_ASSERTIONS).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "console/console.hpp"
#include "console/script_backend.hpp"
#include "content/contents.hpp"
#include "content/layout.hpp"
#include "engine/run_viewer.hpp"
#include "engine/suite_menu.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace {

using vardek::Key;
using vardek::Screen;

// The keys as the terminal makes them: byte 0 and the byte after it are a
// key that makes no character (its PC scan code); any other byte is the key
// of that character. So every key a screen can be sent is some byte string,
// the keys of a prompt added later among them.
std::vector<Key> keysOf(std::string_view bytes) {
  std::vector<Key> keys;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\0' && i + 1 < bytes.size())
      keys.push_back(Key::scan(bytes[++i]));
    else
      keys.emplace_back(bytes.substr(i, 1));
  }
  return keys;
}

std::string bytesOf(const Screen& screen) {
  const Screen seen = vardek::testing::visible(screen);
  return {reinterpret_cast<const char*>(&seen), sizeof seen};
}

// Every screen the suite shows while it waits for a key.
const std::unordered_set<std::string>& screensShown() {
  static const std::unordered_set<std::string> shown = [] {
    std::unordered_set<std::string> screens;
    vardek::ScriptBackend none;
    vardek::Console console(none);
    vardek::showSuiteMenu(console, vardek::content::all(), {});
    screens.insert(bytesOf(none.shown()));
    for (const vardek::ViewerContent* viewer : vardek::content::all()) {
      const vardek::testing::Outcome walk = vardek::testing::run(*viewer, vardek::testing::wholeChain(*viewer));
      for (const Screen& screen : walk.screens) screens.insert(bytesOf(screen));
      screens.insert(bytesOf(walk.screen));
    }
    return screens;
  }();
  return shown;
}

// MENU's frame as the find draws its screens in it.
const Screen& suiteFrame() {
  static const Screen frame = [] {
    vardek::ScriptBackend none;
    vardek::Console console(none);
    vardek::drawSuiteFrame(console);
    return vardek::testing::visible(console.screen());
  }();
  return frame;
}

// Whether the screen is one of the find's: MENU's frame and title, its row
// of the prompt box but for the prompt's words inside the box, and below
// the frame nothing but a notice that starts in column 1 and leaves column
// 80 blank.
bool inSuiteFrame(const Screen& shown) {
  const Screen screen = vardek::testing::visible(shown);
  const Screen& frame = suiteFrame();
  constexpr int boxOpen = 28;
  constexpr int boxClose = 53;
  for (int row = 1; row <= vardek::screenRows; ++row)
    for (int column = 1; column <= vardek::screenColumns; ++column) {
      const bool edge = row == 1 || column == 1 || column == vardek::screenColumns;
      const bool promptRow = row == vardek::layout::footerRow;
      const bool promptWords = promptRow && column > boxOpen && column < boxClose;
      const bool notice = row == vardek::suiteNoticeRow && column < vardek::screenColumns;
      const bool checked = row > vardek::layout::footerRow ? !notice : (edge || promptRow) && !promptWords;
      if (checked && !(screen.at(row, column) == frame.at(row, column))) return false;
    }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  screensShown();
  suiteFrame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vardek::ScriptBackend backend(keysOf({reinterpret_cast<const char*>(data), size}));
  for (;;) {
    // Each program starts on a console of its own, as a new process would.
    vardek::Console menu(backend);
    const vardek::SuiteChoice choice = vardek::showSuiteMenu(menu, vardek::content::all(), {});
    if (choice.kind == vardek::SuiteChoice::Kind::InputEnded) break;
    if (choice.kind == vardek::SuiteChoice::Kind::Leave) continue;  // and started again from the shell
    vardek::Console viewer(backend);
    if (vardek::runViewer(viewer, *choice.viewer, choice.page).kind == vardek::ViewerEnd::Kind::InputEnded) break;
  }
  const std::vector<Screen>& atKeys = backend.screensAtKeys();
  for (std::size_t i = 0; i <= atKeys.size(); ++i) {
    const Screen& screen = i < atKeys.size() ? atKeys[i] : backend.shown();
    if (!screensShown().contains(bytesOf(screen)) && !inSuiteFrame(screen)) {
      std::fprintf(stderr, "screens fuzz: the screen at key %zu is none the programs show\n", i);
      std::abort();
    }
  }
  return 0;
}
