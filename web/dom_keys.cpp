#include "web/dom_keys.hpp"

#include "console/key_names.hpp"

namespace vardek::web {

namespace {

// The browser's names for the keys that make no character, and the
// console's name for each.
struct NamedKey {
  std::string_view browser;
  std::string_view console;
};

constexpr NamedKey namedKeys[] = {
    {"Enter", "Enter"},   {"Escape", "Esc"},     {"Tab", "Tab"},        {"Backspace", "Backspace"},
    {"Home", "Home"},     {"End", "End"},        {"PageUp", "PgUp"},    {"PageDown", "PgDn"},
    {"ArrowUp", "Up"},    {"ArrowDown", "Down"}, {"ArrowLeft", "Left"}, {"ArrowRight", "Right"},
    {"Insert", "Insert"}, {"Delete", "Delete"},  {"Clear", "Centre"},  // the keypad's middle key
};

// F1 to F24 as the number the console gives the function keys.
std::optional<int> functionNumber(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return std::nullopt;
  int number = 0;
  for (const char digit : key.substr(1)) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + (digit - '0');
  }
  if (number < 1 || number > 24) return std::nullopt;
  return number;
}

}  // namespace

std::optional<char32_t> onlyCharacter(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t value = 0;
  if (lead < 0x80) {
    length = 1;
    value = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1FU;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0FU;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07U;
  } else {
    return std::nullopt;
  }
  if (text.size() != length) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3FU);
  }
  return value;
}

std::optional<Key> keyForEvent(std::string_view key, Modifiers held) {
  if (held.altGraph && !held.meta)
    if (const auto character = onlyCharacter(key)) return keyForCharacter(*character);
  if (held.ctrl || held.alt || held.meta) return std::nullopt;
  if (const auto number = functionNumber(key)) return functionKey(held.shift && *number <= 12 ? *number + 12 : *number);
  if (held.shift && key == "Tab") return keyNamed("Shift-Tab");
  for (const NamedKey& named : namedKeys)
    if (named.browser == key) return keyNamed(named.console);
  if (const auto character = onlyCharacter(key)) return keyForCharacter(*character);
  return std::nullopt;
}

}  // namespace vardek::web
