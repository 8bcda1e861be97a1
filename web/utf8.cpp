/*
 * Decodes and encodes UTF-8 one character at a time. The caller's offset is the decoder's only
 * state, so a walk repeats the call until the offset reaches the end.
 */
#include "web/utf8.hpp"

namespace vardek::web {

namespace {

bool continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

}  // namespace

// `at` must be below `text.size()`: the lead byte is read without a bounds check.
std::optional<char32_t> nextCharacter(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  std::size_t length = 0;
  char32_t value = 0;
  if (lead < 0x80) return lead;
  if ((lead & 0xE0U) == 0xC0U) {
    length = 2;
    value = lead & 0x1FU;
  } else if ((lead & 0xF0U) == 0xE0U) {
    length = 3;
    value = lead & 0x0FU;
  } else if ((lead & 0xF8U) == 0xF0U) {
    length = 4;
    value = lead & 0x07U;
  }
  std::size_t read = 1;
  // Each continuation byte appends six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
  while (read < length && at < text.size() && continues(text[at])) {
    value = (value << 6) | (static_cast<unsigned char>(text[at++]) & 0x3FU);
    ++read;
  }
  // `length` is still 0 when the lead was itself a continuation byte, or 0xF8 and above.
  if (length == 0 || read < length) {
    while (at < text.size() && continues(text[at])) ++at;
    return std::nullopt;
  }
  return value;
}

std::optional<char32_t> onlyCharacter(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::size_t at = 0;
  const std::optional<char32_t> character = nextCharacter(text, at);
  // Bytes left over mean more than one character.
  if (at != text.size()) return std::nullopt;
  return character;
}

std::size_t putUtf8(char32_t character, char* out) {
  const auto byte = [](char32_t bits) { return static_cast<char>(static_cast<unsigned char>(bits)); };
  if (character < 0x80) {
    out[0] = byte(character);
    return 1;
  }
  if (character < 0x800) {
    out[0] = byte(0xC0 | (character >> 6));
    out[1] = byte(0x80 | (character & 0x3F));
    return 2;
  }
  if (character < 0x10000) {
    // 0x20AC splits into 0x2, 0x02 and 0x2C, written as E2 82 AC.
    out[0] = byte(0xE0 | (character >> 12));
    out[1] = byte(0x80 | ((character >> 6) & 0x3F));
    out[2] = byte(0x80 | (character & 0x3F));
    return 3;
  }
  out[0] = byte(0xF0 | (character >> 18));
  out[1] = byte(0x80 | ((character >> 12) & 0x3F));
  out[2] = byte(0x80 | ((character >> 6) & 0x3F));
  out[3] = byte(0x80 | (character & 0x3F));
  return 4;
}

}  // namespace vardek::web
