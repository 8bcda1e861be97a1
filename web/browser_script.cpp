/*
 * Carries the calls of SiteScript over to JavaScript, on the site's Module object. Each method of
 * BrowserScript splits its views into pointers and lengths for one of the small JavaScript
 * functions, which read the text or cells straight from the program's memory. Most calls return at
 * once; awaitKeyEvent suspends the program until the site's promise settles. start hands over the
 * buffers and constants the site needs, and address fetches text the other way.
 */
#include "web/browser_script.hpp"

#include <emscripten.h>

#include "console/screen.hpp"
#include "web/dom_keys.hpp"

// The site's side, on the Module object that start.js makes before the
// program's script runs.
// clang-format off
EM_JS(void, vardek_started, (int rows, int columns, char* text, int textSize, char* code, int codeSize,
                             int shift, int ctrl, int alt, int meta, int altGraph, int blink), {
  Module.vardekStarted({rows, columns, text, textSize, code, codeSize,
                        modifierBits: {shift, ctrl, alt, meta, altGraph}, blinkBit: blink});
});
// Pointers are byte addresses, while HEAPU16 counts in units of two bytes, hence the shift:
// address 2000 is index 1000. subarray gives a window on the program's memory, not a copy, and the
// backend reuses these buffers for the next row, so the site must use or copy the cells before it
// returns.
EM_JS(void, vardek_show_row, (int row, const char16_t* glyphs, const std::uint8_t* colours, int cells), {
  Module.vardekShowRow(row, HEAPU16.subarray(glyphs >> 1, (glyphs >> 1) + cells), HEAPU8.subarray(colours, colours + cells));
});
EM_JS(void, vardek_bell, (), { Module.vardekBell(); });
// The size is passed because a string_view need not end in a zero byte.
EM_JS(void, vardek_named, (const char* place, int size), { Module.vardekNamed(UTF8ToString(place, size)); });
EM_JS(void, vardek_read, (const char* text, int size), { Module.vardekRead(UTF8ToString(text, size)); });
// While this is suspended the browser runs its other events, which may call into the program.
EM_ASYNC_JS(void, vardek_next_key_event, (), { await Module.vardekNextKeyEvent(); });
EM_JS(void, vardek_key_arrived, (), { Module.vardekKeyArrived(); });
EM_JS(void, vardek_located, (const char* address, int addressSize, const char* rules, int rulesSize), {
  Module.vardekLocated(UTF8ToString(address, addressSize), UTF8ToString(rules, rulesSize));
});
// Starts a fresh list; vardek_key_offered adds to it, and vardek_keys_end hands it over whole.
// They work only in that order.
EM_JS(void, vardek_keys_begin, (), { Module.vardekOffered = []; });
EM_JS(void, vardek_key_offered, (const char* key, int keySize, const char* label, int labelSize), {
  Module.vardekOffered.push({key: UTF8ToString(key, keySize), label: UTF8ToString(label, labelSize)});
});
EM_JS(void, vardek_keys_end, (int textRoom), { Module.vardekKeysOffered(Module.vardekOffered, textRoom); });
EM_JS(void, vardek_show_text, (const char* text, int size), { Module.vardekShowText(UTF8ToString(text, size)); });
// Writes at most `size` bytes, the closing zero included, so a longer address is cut: a buffer of
// 8 holds 7 bytes of text.
EM_JS(void, vardek_address, (char* buffer, int size), { stringToUTF8(Module.vardekAddress(), buffer, size); });
// clang-format on

namespace vardek::web {

namespace {

// Added to a PC colour where the cell blinks, as Cell::foreground holds it.
constexpr int blinkBit = 16;
// Stops the build if Cell comes to hold blinking differently: 16 must blink and 15 must not.
static_assert(Cell{.foreground = blinkBit}.blinks() && !Cell{.foreground = blinkBit - 1}.blinks());

}  // namespace

// The length is taken from glyphs alone, so colours must have as many entries.
void BrowserScript::showRow(int row, std::span<const char16_t> glyphs, std::span<const std::uint8_t> colours) {
  vardek_show_row(row, glyphs.data(), colours.data(), static_cast<int>(glyphs.size()));
}

void BrowserScript::ring() { vardek_bell(); }

void BrowserScript::name(std::string_view place) { vardek_named(place.data(), static_cast<int>(place.size())); }

void BrowserScript::read(std::string_view text) { vardek_read(text.data(), static_cast<int>(text.size())); }

void BrowserScript::located(std::string_view address, std::string_view rulesText) {
  vardek_located(address.data(), static_cast<int>(address.size()), rulesText.data(),
                 static_cast<int>(rulesText.size()));
}

void BrowserScript::showText(std::string_view text) { vardek_show_text(text.data(), static_cast<int>(text.size())); }

void BrowserScript::awaitKeyEvent() { vardek_next_key_event(); }

void BrowserScript::keyArrived() { vardek_key_arrived(); }

// With no buttons the site still gets an empty list.
void BrowserScript::offerKeys(std::span<const Button> buttons, int textRoom) {
  vardek_keys_begin();
  for (const Button& button : buttons)
    vardek_key_offered(button.key.data(), static_cast<int>(button.key.size()), button.label.data(),
                       static_cast<int>(button.label.size()));
  vardek_keys_end(textRoom);
}

// Only addresses and sizes cross over, so both buffers must stay in place for as long as the site
// uses them.
void BrowserScript::start(std::span<char> text, std::span<char> code) {
  vardek_started(screenRows, screenColumns, text.data(), static_cast<int>(text.size()), code.data(),
                 static_cast<int>(code.size()), Modifiers::shiftBit, Modifiers::ctrlBit, Modifiers::altBit,
                 Modifiers::metaBit, Modifiers::altGraphBit, blinkBit);
}

// Uses the caller's buffer, which needs room for at least the closing zero, and returns a copy of
// the text up to that zero.
std::string BrowserScript::address(std::span<char> text) {
  vardek_address(text.data(), static_cast<int>(text.size()));
  return text.data();
}

}  // namespace vardek::web
