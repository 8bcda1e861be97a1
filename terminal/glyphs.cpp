#include "terminal/glyphs.hpp"

#include <climits>
#include <cuchar>
#include <cwchar>

#include "console/cp437.hpp"

namespace vardek::terminal {

namespace {

// The line-drawing letter for the box characters 179 to 218. The set has
// single lines only, so each double or mixed piece shows as its single form.
constexpr char boxPieces[] = {
    'x', 'u', 'u', 'u', 'k', 'k', 'u', 'x', 'k', 'j',  // 179..188
    'j', 'j', 'k', 'm', 'v', 'w', 't', 'q', 'n', 't',  // 189..198
    't', 'm', 'l', 'v', 'w', 't', 'q', 'n', 'v', 'v',  // 199..208
    'w', 'w', 'm', 'm', 'l', 'l', 'n', 'n', 'j', 'l',  // 209..218
};

char lineDrawingFor(unsigned char code) {
  if (code >= 179 && code <= 218) return boxPieces[code - 179];
  switch (code) {
    case 4:
      return '`';  // diamond
    case 24:
      return '-';  // arrow up
    case 25:
      return '.';  // arrow down
    case 26:
      return '+';  // arrow right
    case 27:
      return ',';  // arrow left
    case 156:
      return '}';  // pound sign
    case 176:
    case 177:
    case 178:
      return 'a';  // shades
    case 219:
      return '0';  // full block
    case 227:
      return '{';  // pi
    case 241:
      return 'g';  // plus-minus
    case 242:
      return 'z';  // greater or equal
    case 243:
      return 'y';  // less or equal
    case 248:
      return 'f';  // degree
    case 249:
    case 250:
      return '~';  // bullet
    default:
      return 0;
  }
}

char asciiFor(unsigned char code, char32_t unicode) {
  if (unicode >= 32 && unicode < 127) return static_cast<char>(unicode);
  switch (code) {
    case 21:
      return 'S';  // section sign
    case 20:
      return 'P';  // pilcrow
    case 7:
    case 249:
    case 250:
      return '.';
    case 24:
      return '^';
    case 25:
      return 'v';
    case 26:
      return '>';
    case 27:
      return '<';
    case 179:
    case 186:
      return '|';
    case 196:
    case 205:
      return '-';
    default:
      break;
  }
  if (code >= 179 && code <= 218) return '+';
  return code == 0 || code == 255 ? ' ' : '?';
}

}  // namespace

Glyph glyphFor(unsigned char code) {
  char32_t unicode = cp437ToUnicode(code);
  return Glyph{.unicode = unicode, .lineDrawing = lineDrawingFor(code), .ascii = asciiFor(code, unicode)};
}

void appendGlyphText(unsigned char code, std::string& out) {
  const Glyph glyph = glyphFor(code);
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t length = std::c32rtomb(bytes, glyph.unicode, &state);
  if (length == static_cast<std::size_t>(-1))
    out += glyph.ascii;
  else
    out.append(bytes, length);
}

}  // namespace vardek::terminal
