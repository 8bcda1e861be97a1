#pragma once

#include <span>
#include <string>
#include <string_view>

#include "web/site_script.hpp"

namespace vardek::web {

// The site's script as the program calls it in the browser, through
// emscripten: the functions that vardek.js finds on its Module object,
// which the site's start.js gives it.
class BrowserScript final : public SiteScript {
 public:
  void showRow(int row, std::span<const char16_t> glyphs, std::span<const std::uint8_t> colours) override;
  void ring() override;
  void name(std::string_view place) override;
  void read(std::string_view text) override;
  void located(std::string_view address, std::string_view rulesText) override;
  void showText(std::string_view text) override;
  void awaitKeyEvent() override;
  void keyArrived() override;
  void offerKeys(std::span<const Button> buttons, int textRoom) override;

  // Hands the script, once, what it needs of the program's own facts: the
  // screen's size, where it writes an event's texts and how large these
  // are, the bits of the modifiers and of blink.
  void start(std::span<char> text, std::span<char> code);

  // The page's address after its '#', as the page opened at it; the
  // address the reader moves to later, the same way (moveTo).
  std::string address(std::span<char> text);
};

}  // namespace vardek::web
