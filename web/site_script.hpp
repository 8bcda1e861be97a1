#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vardek::web {

// What the site's script does for the program in the browser: it shows the
// cells it is handed, rings the bell, names the screen and hands a
// screen reader the text to read, keeps the page's address and the view
// of the screen as text, and waits for the browser's next key
// event. The program implements it on the script (web/browser_script.cpp);
// the tests, on a record of the calls.
class SiteScript {
 public:
  virtual ~SiteScript() = default;

  // Shows row `row` (from 1) of the screen: for each cell its character as
  // Unicode (all of the PC's lie below U+10000) and its colour as
  // Cell::foreground holds it (the PC colour, 16 added where it blinks).
  virtual void showRow(int row, std::span<const char16_t> glyphs, std::span<const std::uint8_t> colours) = 0;

  // The bell, for a key or a burst of keys refused.
  virtual void ring() = 0;

  // The name of the screen now shown, in UTF-8: "VARDEKB, page 12 of 18".
  virtual void name(std::string_view place) = 0;

  // Text for a screen reader to read now, in UTF-8: the new screen's, or
  // what changed on the same screen.
  virtual void read(std::string_view text) = 0;

  // Where the screen now shown stands in the site: the page's address
  // after its '#' (empty for the bare page) and the link to the screen's
  // text among the rules pages ("rules/VARDEKB.html#page-12").
  virtual void located(std::string_view address, std::string_view rulesText) = 0;

  // The whole text of the screen now shown, as a person reads it
  // (ReadingText), in UTF-8: for a view of it as text, reflowed.
  virtual void showText(std::string_view text) = 0;

  // Gives the browser its thread back until the next key event of the
  // page (or any event the program takes keys from).
  virtual void awaitKeyEvent() = 0;

  // Ends a wait of awaitKeyEvent: a key has come.
  virtual void keyArrived() = 0;

  // A key the screen takes, as a button shows it, in UTF-8: the key's name
  // ("D", "Enter", "/") and what it does ("Next page").
  struct Button {
    std::string_view key;
    std::string_view label;
    friend bool operator==(const Button&, const Button&) = default;
  };

  // The keys the screen now shown takes, in their order, for buttons beside
  // it; and how many characters of typed text it takes (the find's
  // prompt), 0 where it takes none: a text field then takes the focus, for
  // a phone's keyboard. Told with each screen whose keys differ from the
  // last one's.
  virtual void offerKeys(std::span<const Button> buttons, int textRoom) = 0;
};

}  // namespace vardek::web
