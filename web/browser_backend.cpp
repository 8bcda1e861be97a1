/*
 * Stands between the suite's engine and the site's script. Output goes through present, which
 * compares each screen with the last one shown and redraws only the rows that differ. Input from
 * key events, taps, buttons, pastes and text fields goes through push into keys_, from which
 * awaitInput and takeKey serve the engine. While awaitInput waits, the browser can call the input
 * methods on this same object, and push or moveTo then wakes it. Once moved_ holds an address,
 * takeKey and awaitInput act as if the input had ended, until movedTo collects it.
 */
#include "web/browser_backend.hpp"

#include <algorithm>
#include <utility>

#include "console/cp437.hpp"
#include "console/key_names.hpp"
#include "engine/reading_text.hpp"
#include "web/address.hpp"
#include "web/utf8.hpp"

namespace vardek::web {

namespace {

bool sameRow(const Screen& a, const Screen& b, int row) {
  for (int column = 1; column <= screenColumns; ++column)
    if (!(a.at(row, column) == b.at(row, column))) return false;
  return true;
}

// Leaves colours out, so a row that only changes colour is redrawn but not read aloud again.
bool sameText(const Screen& a, const Screen& b, int row) {
  for (int column = 1; column <= screenColumns; ++column)
    if (a.at(row, column).character != b.at(row, column).character) return false;
  return true;
}

constexpr char enter[] = "\r";
constexpr char backspace[] = "\b";

// A key as a button names it: as the README and the screens do.
std::string_view nameOf(const Key& key) {
  for (const std::string_view name : {"Enter", "Esc", "Backspace", "Tab"})
    if (keyNamed(name) == key) return name;
  return {};
}

}  // namespace

BrowserBackend::BrowserBackend(SiteScript& script, std::span<const ViewerContent* const> viewers)
    : script_(script), viewers_(viewers) {}

void BrowserBackend::present(const Screen& drawn) {
  // The notice is written on a copy; `drawn` stays as the engine made it, for placeOf below.
  Screen screen = drawn;
  for (std::size_t i = 0; i < noticeSize_; ++i)
    screen.at(screenRows, static_cast<int>(i) + 1) = Cell{.character = static_cast<std::uint8_t>(notice_[i])};
  std::array<bool, screenRows> changed{};
  std::array<bool, screenRows> newText{};
  bool any = false;
  for (int row = 1; row <= screenRows; ++row) {
    const auto at = static_cast<std::size_t>(row - 1);
    changed[at] = !shownOnce_ || !sameRow(screen, shown_, row);
    newText[at] = !shownOnce_ || !sameText(screen, shown_, row);
    any = any || changed[at];
    if (!changed[at]) continue;
    for (int column = 1; column <= screenColumns; ++column) {
      const Cell& cell = screen.at(row, column);
      const auto i = static_cast<std::size_t>(column - 1);
      glyphs_[i] = static_cast<char16_t>(cp437ToUnicode(cell.character));
      colours_[i] = cell.foreground;
    }
    script_.showRow(row, glyphs_, colours_);
  }
  shown_ = screen;
  shownOnce_ = true;
  // Comes before the return below, because the offered keys can change while every cell stays the
  // same.
  if (!keysTold_ || !(offered_ == keysShown_)) tellKeys();
  if (!any) return;
  // A new screen is named, placed and read whole; on the same screen,
  // what it shows anew is read (a phrase typed, a notice). The place is
  // the engine's screen's, whatever the notice.
  const ScreenPlace place = placeOf(viewers_, program_, drawn, place_.page);
  if (place != place_) {
    place_ = place;
    script_.name(PlaceName(place).view());
    if (const std::optional<PlaceAddress> address = addressOf(place))
      script_.located(address->address.view(), address->rulesText.view());
    newText.fill(true);
  }
  // Both calls fill reading_ through utf8Of, so the script has to be done with the first text
  // before the second is made.
  read(screen, newText);
  script_.showText(utf8Of(screen));
}

// Blanks the rows that are not wanted and turns the rest into text; if nothing remains, the script
// is not called.
void BrowserBackend::read(const Screen& screen, std::span<const bool, screenRows> rows) {
  Screen only = screen;
  for (int row = 1; row <= screenRows; ++row)
    if (!rows[static_cast<std::size_t>(row - 1)])
      for (int column = 1; column <= screenColumns; ++column) only.at(row, column) = Cell{};
  const std::string_view text = utf8Of(only);
  if (!text.empty()) script_.read(text);
}

// The view points into reading_ and holds only until the next call.
std::string_view BrowserBackend::utf8Of(const Screen& screen) {
  const ReadingText text(screen, 1, screenRows);
  std::size_t size = 0;
  for (const char c : text.text()) size += putUtf8(cp437ToUnicode(static_cast<unsigned char>(c)), &reading_[size]);
  return {reading_.data(), size};
}

// Only kept here; present passes the keys on with their screen, so a tap or press is matched to
// the buttons the reader sees.
void BrowserBackend::offerKeys(const ScreenKeys& keys) { offered_ = keys; }

void BrowserBackend::tellKeys() {
  keysShown_ = offered_;
  keysTold_ = true;
  std::size_t count = 0;
  std::size_t size = 0;
  // Appends a text to buttonText_ as UTF-8 and returns a view of just that part. The views in
  // buttons_ stay good until the next tellKeys writes over them.
  const auto add = [&](std::string_view cp437) {
    const std::size_t from = size;
    for (const char c : cp437) size += putUtf8(cp437ToUnicode(static_cast<unsigned char>(c)), &buttonText_[size]);
    return std::string_view(&buttonText_[from], size - from);
  };
  for (const KeyButton& button : keysShown_.buttons()) {
    const std::string_view name = nameOf(button.key());
    // A key without a name is shown by its own characters. The order is that of keysShown_, which
    // press relies on for its index.
    buttons_[count++] = {name.empty() ? add(button.key().view()) : name, add(button.label())};
  }
  script_.offerKeys({buttons_.data(), count}, keysShown_.textRoom());
}

void BrowserBackend::tap(int row, int column) {
  if (const std::optional<Key> key = keysShown_.keyAt(row, column)) push(*key);
}

void BrowserBackend::press(int index) {
  const std::span<const KeyButton> buttons = keysShown_.buttons();
  if (index >= 0 && static_cast<std::size_t>(index) < buttons.size())
    push(buttons[static_cast<std::size_t>(index)].key());
}

void BrowserBackend::typed(int deletions, std::string_view text) {
  // Stops one short of the queue's capacity, which keeps a place for an Enter that typeText may
  // add.
  for (int i = 0; i < deletions && keys_.size() + 1 < KeyQueue::capacity; ++i) push(Key(backspace));
  typeText(text);
}

Key BrowserBackend::takeKey() {
  if (moved_) return {};
  const Key key = keys_.pop();
  // The notice goes with the screen it stood on.
  if (!key.empty()) noticeSize_ = 0;
  return key;
}

bool BrowserBackend::awaitInput() {
  if (moved_) return false;
  if (keys_.empty()) {
    // The keys of a burst have all been read: it rings once.
    if (bellOwed_) script_.ring();
    bellOwed_ = false;
    // Set only around the wait, so that push and moveTo wake the script just when something is
    // waiting. If moveTo ends the wait, this call still returns true, takeKey then gives an empty
    // key, and the next awaitInput returns false.
    waiting_ = true;
    script_.awaitKeyEvent();
    waiting_ = false;
  }
  return true;  // a browser never runs out of keys
}

void BrowserBackend::beep() { bellOwed_ = true; }

// Keeps a view, not a copy: the name's characters must last until the next program starts.
void BrowserBackend::programStarted(std::string_view program) { program_ = program; }

void BrowserBackend::notice(std::string_view words) {
  // Words beyond the width of the screen are cut off. They appear with the next present.
  noticeSize_ = std::min(words.size(), notice_.size());
  std::copy_n(words.begin(), noticeSize_, notice_.begin());
}

void BrowserBackend::moveTo(std::string_view address) {
  moved_ = std::string(address);
  while (!keys_.empty()) keys_.pop();
  bellOwed_ = false;
  if (waiting_) script_.keyArrived();
}

std::optional<std::string> BrowserBackend::movedTo() {
  // The place moved to is shown and told anew, though it were the one
  // shown.
  if (moved_) {
    // An empty place and shownOnce_ at false make the next present send every row.
    place_ = {};
    shownOnce_ = false;
  }
  return std::exchange(moved_, std::nullopt);
}

void BrowserBackend::push(Key key) {
  keys_.push(key);
  if (waiting_) script_.keyArrived();
}

bool BrowserBackend::keyEvent(std::string_view key, std::string_view code, Modifiers held) {
  const std::optional<Key> found = keyForEvent(key, code, held);
  if (!found) return false;
  push(*found);
  return true;
}

void BrowserBackend::paste(std::string_view text) {
  if (place_.kind != ScreenPlace::Kind::FindPrompt) {
    script_.ring();
    return;
  }
  typeText(text);
}

void BrowserBackend::typeText(std::string_view text) {
  // What does not fit in the queue is left out, but for the Enter of a
  // line end, for which room is kept.
  std::size_t at = 0;
  while (at < text.size()) {
    // Moves `at` past what it read even when it yields no character; the loop ends only because of
    // that.
    const std::optional<char32_t> character = nextCharacter(text, at);
    if (!character) continue;
    if (*character == '\r' || *character == '\n') {
      // The rest of the text is dropped, so CR and LF together give one Enter.
      push(Key(enter));
      return;
    }
    // Goes on through the text instead of stopping, since a line end may still follow.
    if (keys_.size() + 1 >= KeyQueue::capacity) continue;
    if (*character == '\t')
      push(Key(" "));
    else if (*character >= ' ' && *character != 0x7F)
      push(keyForCharacter(*character));
  }
}

}  // namespace vardek::web
