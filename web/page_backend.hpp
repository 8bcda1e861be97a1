#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "console/backend.hpp"
#include "console/screen.hpp"
#include "web/dom_keys.hpp"
#include "web/key_queue.hpp"

namespace vardek::web {

// The console's backend in a web page. The page's script shows the cells
// this hands it, passes on the keyboard's events and rings the bell; every
// decision about them is made here. A wait for a key gives the browser back
// its thread until the next key event (through Asyncify), so the page stays
// live while a viewer waits.
class PageBackend final : public Backend {
 public:
  void present(const Screen& screen) override;
  Key takeKey() override;
  bool awaitInput() override;
  void beep() override;

  // A keyboard event of the page, by its `key` value: true when it is a key
  // for the console, which the browser then must not act on too (scroll the
  // page, move the focus).
  bool keyEvent(std::string_view key, Modifiers held);

  // Text pasted into the page, as if typed.
  void paste(std::string_view text);

 private:
  void push(Key key);

  KeyQueue keys_;
  bool waiting_ = false;
  bool bellOwed_ = false;  // a key refused since the last wait for a key
  // The cells as the page shows them: each character as Unicode, and a
  // byte of colours (the PC foreground, the background, blink).
  std::array<char16_t, screenRows * screenColumns> glyphs_{};
  std::array<std::uint8_t, screenRows * screenColumns> colours_{};
};

}  // namespace vardek::web
