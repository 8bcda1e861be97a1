#pragma once

namespace vardek {

// The Unicode character that shows code page 437 code `code` on a PC text
// screen, for all 256 codes.
char32_t cp437ToUnicode(unsigned char code);

}  // namespace vardek
