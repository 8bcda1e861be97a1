#include "web/page_backend.hpp"

#include <emscripten.h>

#include "console/cp437.hpp"
#include "console/key_names.hpp"

// The page's side, in the script the page loads before the program.
// clang-format off
EM_JS(void, vardek_show, (const char16_t* glyphs, const std::uint8_t* colours, int cells), {
  Module.vardekShow(HEAPU16.subarray(glyphs >> 1, (glyphs >> 1) + cells), HEAPU8.subarray(colours, colours + cells));
});
EM_JS(void, vardek_bell, (), { Module.vardekBell(); });
EM_ASYNC_JS(void, vardek_next_key_event, (), { await Module.vardekNextKeyEvent(); });
EM_JS(void, vardek_key_arrived, (), { Module.vardekKeyArrived(); });
// clang-format on

namespace vardek::web {

namespace {

// One byte per cell: the foreground's PC colour in the low four bits, the
// background's in the next three, blink in the top one. A background of 8
// or more shows as its dark form, as on the terminal, so the background 8
// the viewers draw on is black.
std::uint8_t coloursOf(const Cell& cell) {
  return static_cast<std::uint8_t>(cell.colour() | (cell.background & 7) << 4 | (cell.blinks() ? 0x80 : 0));
}

}  // namespace

void PageBackend::present(const Screen& screen) {
  std::size_t i = 0;
  for (int row = 1; row <= screenRows; ++row) {
    for (int column = 1; column <= screenColumns; ++column, ++i) {
      const Cell& cell = screen.at(row, column);
      glyphs_[i] = static_cast<char16_t>(cp437ToUnicode(cell.character));  // all of them lie below U+10000
      colours_[i] = coloursOf(cell);
    }
  }
  vardek_show(glyphs_.data(), colours_.data(), static_cast<int>(glyphs_.size()));
}

Key PageBackend::takeKey() { return keys_.pop(); }

bool PageBackend::awaitInput() {
  if (keys_.empty()) {
    // The keys of a burst have all been read: it rings once.
    if (bellOwed_) vardek_bell();
    bellOwed_ = false;
    waiting_ = true;
    vardek_next_key_event();
    waiting_ = false;
  }
  return true;  // a page never runs out of keys
}

void PageBackend::beep() { bellOwed_ = true; }

void PageBackend::push(Key key) {
  keys_.push(key);
  if (waiting_) vardek_key_arrived();
}

bool PageBackend::keyEvent(std::string_view key, Modifiers held) {
  const std::optional<Key> found = keyForEvent(key, held);
  if (!found) return false;
  push(*found);
  return true;
}

void PageBackend::paste(std::string_view text) {
  // One key per character, up to what the queue holds.
  std::size_t start = 0;
  while (start < text.size() && !keys_.full()) {
    std::size_t end = start + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    if (const auto character = onlyCharacter(text.substr(start, end - start))) push(keyForCharacter(*character));
    start = end;
  }
}

}  // namespace vardek::web
