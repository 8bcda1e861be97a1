#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/backend.hpp"
#include "console/screen.hpp"
#include "content/content_model.hpp"
#include "web/dom_keys.hpp"
#include "web/key_queue.hpp"
#include "web/screen_place.hpp"
#include "web/site_script.hpp"
#include "web/suite_in_browser.hpp"

namespace vardek::web {

// The console's backend in a web browser, and the suite's host there.
// Decided here: which key an event is, whether the browser may act on it
// too, what a paste types, when the bell rings (once for a burst of
// refused keys), which rows the script redraws (those that changed since
// the last screen shown), the screen's name, its address and the link to
// its text, the text a screen reader is handed and the screen's whole
// text, and the notice about an address on the screen's last row. The
// site's script decides how these look and sound: the bell's form and how
// often it may show, the blinking, the scaling to the window, the focus,
// the view as text, and when the browser's history gains an entry.
// A wait for a key gives the browser back its thread until the next key
// event (through Asyncify), so the page stays live while a viewer waits.
class BrowserBackend final : public Backend, public SuiteHost {
 public:
  BrowserBackend(SiteScript& script, std::span<const ViewerContent* const> viewers);

  void present(const Screen& screen) override;
  void offerKeys(const ScreenKeys& keys) override;
  Key takeKey() override;
  bool awaitInput() override;
  void beep() override;

  void programStarted(std::string_view program) override;

  // Stands on the last row of every screen until a key is read: no screen
  // of the suite uses that row.
  void notice(std::string_view words) override;

  // The address the reader moved to in the browser. The program running
  // ends as if its input had ended, and the keys it has not read are
  // dropped; movedTo() then gives the address, once.
  void moveTo(std::string_view address);
  std::optional<std::string> movedTo() override;

  // A keyboard event of the page, by its `key` and `code` values: true
  // when it is a key for the console, which the browser then must not act
  // on too (scroll the page, move the focus).
  bool keyEvent(std::string_view key, std::string_view code, Modifiers held);

  // Text pasted into the page. The find's prompt takes it as typed, up to
  // its first line end (CR, LF or both), which ends the prompt as Enter
  // does; a tab is a blank there and other control characters are left
  // out. Every other screen refuses a paste, with one bell.
  void paste(std::string_view text);

  // A tap or a click on the cell at `row`, `column` (from 1) of the screen
  // last shown: the key drawn there, if any, as if pressed; anywhere else,
  // nothing.
  void tap(int row, int column);

  // Button `index` (from 0) of those last offered to the script: its key,
  // as if pressed. Any other index does nothing.
  void press(int index);

  // What a text field typed for the screen since it last told: `deletions`
  // characters taken back from the end, then `text` added. Each is the key
  // the keyboard gives for it: Backspace, and each character as a paste
  // types it, up to a first line end, which is Enter.
  void typed(int deletions, std::string_view text);

  // Where the screen last shown stands.
  [[nodiscard]] const ScreenPlace& place() const { return place_; }

 private:
  void push(Key key);
  void typeText(std::string_view text);
  void read(const Screen& screen, std::span<const bool, screenRows> rows);
  std::string_view utf8Of(const Screen& screen);
  void tellKeys();

  SiteScript& script_;
  std::span<const ViewerContent* const> viewers_;
  std::string_view program_;
  KeyQueue keys_;
  bool waiting_ = false;
  bool bellOwed_ = false;  // a key refused since the last wait for a key
  Screen shown_;
  bool shownOnce_ = false;
  ScreenPlace place_;
  std::array<char, screenColumns> notice_{};
  std::size_t noticeSize_ = 0;
  std::optional<std::string> moved_;
  ScreenKeys offered_;  // with the screen about to be shown
  ScreenKeys keysShown_;
  bool keysTold_ = false;
  // The buttons as the script takes them, their texts in UTF-8.
  std::array<SiteScript::Button, ScreenKeys::buttonRoom> buttons_{};
  std::array<char, ScreenKeys::buttonRoom*(KeyButton::labelRoom * 3 + 16)> buttonText_{};
  // One row as the script takes it, and a text for the screen reader in
  // UTF-8: each character of the screen in at most 3 bytes.
  std::array<char16_t, screenColumns> glyphs_{};
  std::array<std::uint8_t, screenColumns> colours_{};
  std::array<char, screenRows*(screenColumns + 1) * 3> reading_{};
};

}  // namespace vardek::web
