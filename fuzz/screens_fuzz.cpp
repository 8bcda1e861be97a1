// A run of keys played into the suite as a reader meets it: MENU's screen,
// the viewer a letter starts, MENU again when the viewer hands over, until
// the keys run out. No key may crash a screen or draw one the programs do
// not show: every screen on which a key is read is MENU's screen or a
// viewer's menu, one of its pages or its end screen, as the plain walk
// through the pages draws them. A cell put outside the 80 by 25 fails the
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  screensShown();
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
    if (vardek::runViewer(viewer, *choice.viewer).kind == vardek::ViewerEnd::Kind::InputEnded) break;
  }
  const std::vector<Screen>& atKeys = backend.screensAtKeys();
  for (std::size_t i = 0; i <= atKeys.size(); ++i) {
    const Screen& screen = i < atKeys.size() ? atKeys[i] : backend.shown();
    if (!screensShown().contains(bytesOf(screen))) {
      std::fprintf(stderr, "screens fuzz: the screen at key %zu is none the programs show\n", i);
      std::abort();
    }
  }
  return 0;
}
