#include "web/dom_keys.hpp"

#include "console/key_names.hpp"
#include "web/utf8.hpp"

namespace vardek::web {

namespace {

// The browser's names for the keys that make no character and that the
// PC's screens have (and refuse where they take none), and the console's
// name for each.
struct NamedKey {
  std::string_view browser;
  std::string_view console;
};

constexpr NamedKey namedKeys[] = {
    {"Enter", "Enter"},    {"Escape", "Esc"},     {"Backspace", "Backspace"}, {"Home", "Home"},
    {"End", "End"},        {"PageUp", "PgUp"},    {"PageDown", "PgDn"},       {"ArrowUp", "Up"},
    {"ArrowDown", "Down"}, {"ArrowLeft", "Left"}, {"ArrowRight", "Right"},    {"Insert", "Insert"},
    {"Delete", "Delete"},  {"Clear", "Centre"},  // the keypad's middle key
};

// The Latin letter of a key by its `code`, "KeyD" for D, in the case that
// Shift gives; empty for the other keys.
std::optional<char> latinLetter(std::string_view code, bool shift) {
  if (code.size() != 4 || code.substr(0, 3) != "Key" || code[3] < 'A' || code[3] > 'Z') return std::nullopt;
  return shift ? code[3] : static_cast<char>(code[3] - 'A' + 'a');
}

}  // namespace

std::optional<Key> keyForEvent(std::string_view key, std::string_view code, Modifiers held) {
  const std::optional<char32_t> character = onlyCharacter(key);
  if (held.altGraph && !held.meta && character) return keyForCharacter(*character);
  if (held.ctrl || held.alt || held.meta) return std::nullopt;
  for (const NamedKey& named : namedKeys)
    if (named.browser == key) return keyNamed(named.console);
  if (!character) return std::nullopt;
  if (*character >= 0x80)
    if (const std::optional<char> letter = latinLetter(code, held.shift)) return Key(std::string_view(&*letter, 1));
  return keyForCharacter(*character);
}

}  // namespace vardek::web
