#pragma once

#include <optional>

namespace vardek {

// The Unicode character that shows code page 437 code `code` on a PC text
// screen, for all 256 codes.
char32_t cp437ToUnicode(unsigned char code);

// The code page 437 code that shows `character`, from 1 up (a blank is 32):
// the picture characters below 32 count too, so the section sign is 21.
// Empty for a character the PC has not.
std::optional<unsigned char> unicodeToCp437(char32_t character);

}  // namespace vardek
