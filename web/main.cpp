// The suite in a web browser: MENU, or the place the page's address
// names, on the page's screen. The site's script calls the functions below
// for the keyboard's events, pastes, the addresses the reader moves to,
// taps, the buttons and the text field.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <string>

#include "content/contents.hpp"
#include "web/browser_backend.hpp"
#include "web/browser_script.hpp"
#include "web/suite_in_browser.hpp"

namespace {

vardek::web::BrowserScript script;
vardek::web::BrowserBackend backend(script, vardek::content::all());

// Where the script writes the texts of an event: a key's `key` value, a
// pasted text or an address, and a key's `code`.
std::array<char, 4096> text{};
std::array<char, 64> code{};

}  // namespace

extern "C" {

// Modifiers as the bits handed to the script; true when the console takes
// the key.
EMSCRIPTEN_KEEPALIVE int vardek_key(int modifiers) {
  return backend.keyEvent(text.data(), code.data(), vardek::web::Modifiers::fromBits(modifiers)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void vardek_paste() { backend.paste(text.data()); }

// The reader moved to another address: the page's, after its '#'.
EMSCRIPTEN_KEEPALIVE void vardek_move() { backend.moveTo(script.address(text)); }
// A tap or click on a cell of the screen, rows and columns from 1.
EMSCRIPTEN_KEEPALIVE void vardek_tap(int row, int column) { backend.tap(row, column); }

// A button of those the script was last offered, from 0.
EMSCRIPTEN_KEEPALIVE void vardek_press(int index) { backend.press(index); }

// What the text field typed: characters taken back, then the text, of
// `size` bytes (it may hold a NUL).
EMSCRIPTEN_KEEPALIVE void vardek_typed(int deletions, int size) {
  backend.typed(deletions, {text.data(), std::min(static_cast<std::size_t>(std::max(size, 0)), text.size())});
}

}  // extern "C"

int main() {
  script.start(text, code);
  const std::string first = script.address(text);
  vardek::web::runSuite(backend, backend, first);
  return 0;
}
