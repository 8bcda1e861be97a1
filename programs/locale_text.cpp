#include "programs/locale_text.hpp"

#include <climits>
#include <clocale>
#include <cstdio>
#include <cuchar>
#include <cwchar>
#include <string>

#include "terminal/glyphs.hpp"

namespace vardek {

void printLine(std::string_view cp437) {
  static const bool localeSet = std::setlocale(LC_CTYPE, "") != nullptr;
  (void)localeSet;
  std::string out;
  for (const char byte : cp437) {
    const terminal::Glyph glyph = terminal::glyphFor(static_cast<unsigned char>(byte));
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    const std::size_t length = std::c32rtomb(bytes, glyph.unicode, &state);
    if (length == static_cast<std::size_t>(-1))
      out += glyph.ascii;
    else
      out.append(bytes, length);
  }
  out += '\n';
  std::fwrite(out.data(), 1, out.size(), stdout);
}

}  // namespace vardek
