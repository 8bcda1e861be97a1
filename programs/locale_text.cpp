#include "programs/locale_text.hpp"

#include <langinfo.h>

#include <clocale>
#include <cstdio>
#include <cuchar>
#include <cwchar>

#include "console/cp437.hpp"
#include "terminal/glyphs.hpp"

namespace vardek {

namespace {

void useLocale() {
  static const bool localeSet = std::setlocale(LC_CTYPE, "") != nullptr;
  (void)localeSet;
}

}  // namespace

void printLine(std::string_view cp437) {
  useLocale();
  std::string out;
  for (const char byte : cp437) terminal::appendGlyphText(static_cast<unsigned char>(byte), out);
  out += '\n';
  std::fwrite(out.data(), 1, out.size(), stdout);
}

std::optional<Cp437Text> cp437FromLocale(std::string_view text) {
  useLocale();
  Cp437Text converted;
  std::mbstate_t state{};
  std::size_t at = 0;
  while (at < text.size()) {
    char32_t character = 0;
    const std::size_t used = std::mbrtoc32(&character, text.data() + at, text.size() - at, &state);
    // Invalid or cut short (the errors are the largest sizes), or a NUL,
    // which no argument holds.
    if (used == 0 || used > text.size() - at) return std::nullopt;
    at += used;
    // Blanks stay blanks; other control characters are not the PC's
    // pictures, which code page 437 gives their codes to.
    if (character == '\t' || character == '\n' || character == '\r') {
      converted.text += static_cast<char>(character);
      continue;
    }
    const std::optional<unsigned char> code = character < 32 ? std::nullopt : unicodeToCp437(character);
    if (code)
      converted.text += static_cast<char>(*code);
    else
      converted.whole = false;
  }
  return converted;
}

std::string localeCharset() {
  useLocale();
  return nl_langinfo(CODESET);
}

}  // namespace vardek
