// The suite in a web page: MENU, or the program the page's address names,
// on the page's screen. The page's script calls the functions below for
// the keyboard's events.
#include <emscripten.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "web/page_backend.hpp"
#include "web/suite_in_page.hpp"

namespace {

vardek::web::PageBackend backend;

// Where the page's script writes the text of an event: a key's `key`
// value, a pasted text or the address's fragment.
std::array<char, 4096> text{};

// clang-format off
EM_JS(void, vardek_start_name, (char* buffer, int size), {
  stringToUTF8(Module.vardekStartName(), buffer, size);
});
EM_JS(void, vardek_program_started, (const char* name, int size), {
  Module.vardekProgramStarted(UTF8ToString(name, size));
});
// clang-format on

void programStarted(std::string_view program) {
  vardek_program_started(program.data(), static_cast<int>(program.size()));
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* vardek_text() { return text.data(); }

// Modifiers as bits: 1 Shift, 2 Ctrl, 4 Alt, 8 Meta, 16 AltGr. True when
// the console takes the key.
EMSCRIPTEN_KEEPALIVE int vardek_key(int modifiers) {
  const vardek::web::Modifiers held{.shift = (modifiers & 1) != 0,
                                    .ctrl = (modifiers & 2) != 0,
                                    .alt = (modifiers & 4) != 0,
                                    .meta = (modifiers & 8) != 0,
                                    .altGraph = (modifiers & 16) != 0};
  return backend.keyEvent(text.data(), held) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void vardek_paste() { backend.paste(text.data()); }

}  // extern "C"

int main() {
  vardek_start_name(text.data(), static_cast<int>(text.size()));
  const std::string first(text.data());
  vardek::web::runSuite(backend, first, programStarted);
  return 0;
}
