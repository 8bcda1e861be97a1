#include "console/key_names.hpp"

#include <array>

#include "console/cp437.hpp"

namespace vardek {

namespace {

// PC scan codes of the function keys F1 to F12, then with Shift, then with
// Ctrl.
constexpr std::array<unsigned char, 36> functionKeys = {
    0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x85, 0x86,  //
    0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C, 0x5D, 0x87, 0x88,  //
    0x5E, 0x5F, 0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x89, 0x8A,
};

Key scan(unsigned char code) { return Key::scan(static_cast<char>(code)); }

// The PC scan codes of the letters A to Z.
constexpr std::array<unsigned char, 26> letterScans = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};

// The PC keys that make no character and are no function key.
struct ScanKey {
  std::string_view name;
  unsigned char scan;
};

constexpr ScanKey scanKeys[] = {
    {"Home", 'G'}, {"Up", 'H'},   {"PgUp", 'I'}, {"Left", 'K'},   {"Centre", 'L'}, {"Right", 'M'},
    {"End", 'O'},  {"Down", 'P'}, {"PgDn", 'Q'}, {"Insert", 'R'}, {"Delete", 'S'}, {"Shift-Tab", 0x0F},
};

// Keys that make a control character, by name.
struct CharacterKey {
  std::string_view name;
  std::string_view chars;
};

constexpr CharacterKey characterKeys[] = {
    {"Enter", "\r"},
    {"Esc", "\x1b"},
    {"Tab", "\t"},
    {"Backspace", "\b"},
};

// The control characters that are keys of their own: Backspace, Tab, a new
// line (pasted text has them), Enter.
bool ownKey(char32_t character) {
  return character == '\b' || character == '\t' || character == '\n' || character == '\r';
}

}  // namespace

std::optional<Key> functionKey(int number) {
  if (number < 1 || number > static_cast<int>(functionKeys.size())) return std::nullopt;
  return scan(functionKeys[static_cast<unsigned>(number - 1)]);
}

std::optional<Key> ctrlKey(char letter) {
  const char upper = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
  if (upper < 'A' || upper > 'Z' || ownKey(static_cast<char32_t>(upper - 'A' + 1))) return std::nullopt;
  const char chars[] = {static_cast<char>(upper - 'A' + 1),
                        static_cast<char>(letterScans[static_cast<unsigned>(upper - 'A')])};
  return Key(std::string_view(chars, 2));
}

std::optional<Key> keyNamed(std::string_view name) {
  if (name.size() == 6 && name.starts_with("Ctrl-")) return ctrlKey(name[5]);
  for (const ScanKey& key : scanKeys)
    if (key.name == name) return scan(key.scan);
  for (const CharacterKey& key : characterKeys)
    if (key.name == name) return Key(key.chars);
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int number = 0;
    for (char digit : name.substr(1)) number = digit >= '0' && digit <= '9' ? number * 10 + (digit - '0') : -1;
    if (number >= 1 && number <= 12) return functionKey(number);
  }
  if (name.size() == 1) return Key(name);
  return std::nullopt;
}

Key keyForCharacter(char32_t character) {
  if (character == 0x7F) return Key("\b");
  if (character == 0) return scan(0x03);  // Ctrl-@
  if (character >= 1 && character <= 26 && !ownKey(character)) return *ctrlKey(static_cast<char>('A' + character - 1));
  if (character < 0x80) {
    char byte = static_cast<char>(character);
    return Key(std::string_view(&byte, 1));
  }
  // The picture characters below 32 count too: a typed section sign is
  // code 21.
  if (const std::optional<unsigned char> code = unicodeToCp437(character)) {
    const char byte = static_cast<char>(*code);
    return Key(std::string_view(&byte, 1));
  }
  return Key("?");  // no such character on the PC: a key no screen takes
}

}  // namespace vardek
