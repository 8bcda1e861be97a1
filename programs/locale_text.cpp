#include "programs/locale_text.hpp"

#include <clocale>
#include <cstdio>
#include <string>

#include "terminal/glyphs.hpp"

namespace vardek {

void printLine(std::string_view cp437) {
  static const bool localeSet = std::setlocale(LC_CTYPE, "") != nullptr;
  (void)localeSet;
  std::string out;
  for (const char byte : cp437) terminal::appendGlyphText(static_cast<unsigned char>(byte), out);
  out += '\n';
  std::fwrite(out.data(), 1, out.size(), stdout);
}

}  // namespace vardek
