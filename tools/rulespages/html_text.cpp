#include "tools/rulespages/html_text.hpp"

#include "console/cp437.hpp"

namespace vardek::rules {

namespace {

void putUtf8(std::string& out, char32_t c) {
  const auto byte = [&out](char32_t bits) { out += static_cast<char>(bits); };
  if (c < 0x80) {
    byte(c);
  } else if (c < 0x800) {
    byte(0xC0 | (c >> 6));
    byte(0x80 | (c & 0x3F));
  } else {
    // The PC's glyphs all lie in the Basic Multilingual Plane.
    byte(0xE0 | (c >> 12));
    byte(0x80 | ((c >> 6) & 0x3F));
    byte(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string htmlText(std::string_view cp437) {
  std::string out;
  for (const char c : cp437) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      case '\n':
        out += '\n';
        break;
      default:
        putUtf8(out, cp437ToUnicode(static_cast<unsigned char>(c)));
    }
  }
  return out;
}

}  // namespace vardek::rules
