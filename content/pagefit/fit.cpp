/*
 * Lays out prose as console rows and turns the result into display steps. parseWords cuts the text
 * into words of glyphs, where one glyph is one screen cell, so a word's length is its width.
 * fitProse then places the words on a single long line, in which rows are told apart only by
 * blanks that pad them to the screen's edge, and finally cuts that line into text, sign and number
 * steps. An error at any stage is returned in the result's `error`, and the steps are then left
 * empty.
 */
#include "content/pagefit/fit.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "console/number_format.hpp"
#include "console/screen.hpp"

namespace pagefit {

namespace {

using vardek::screenColumns;
using vardek::sectionSign;

// One character of the laid-out line and the step it belongs to.
struct Glyph {
  char character = ' ';
  enum class Kind { Text, Sign, Number } kind = Kind::Text;
  int number = -1;  // which number, for Kind::Number
};

struct Word {
  std::vector<Glyph> glyphs;
  // Set for a lone `//`. Its glyphs are still there, but fitProse skips the word before looking at
  // them.
  bool forcedBreak = false;
};

struct Parsed {
  std::vector<Word> words;
  std::vector<float> numbers;
  std::string error;
};

Parsed parseWords(std::string_view text) {
  Parsed parsed;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i == text.size()) break;
    Word word;
    const std::size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) {
      // The sign is two bytes in the prose but one cell on the screen, so it becomes one glyph. It
      // has to be matched before the ASCII test below, which would refuse its bytes.
      if (text.substr(i, sectionSignInProse.size()) == sectionSignInProse) {
        word.glyphs.push_back({sectionSign[0], Glyph::Kind::Sign});
        i += sectionSignInProse.size();
      } else if (text[i] == '{') {
        const std::size_t close = text.find('}', i);
        if (close == std::string_view::npos) {
          parsed.error = "a number in braces is not closed";
          return parsed;
        }
        const std::string_view digits = text.substr(i + 1, close - i - 1);
        const std::optional<float> value = decimalNumber(digits);
        if (!value) {
          // Appended piece by piece: GCC 12 at -O3 warns of an overlap that
          // is not there when a literal is joined to a temporary string.
          std::string error(1, '{');
          parsed.error = std::move(error.append(digits).append("} is not a number"));
          return parsed;
        }
        const int index = static_cast<int>(parsed.numbers.size());
        parsed.numbers.push_back(*value);
        // The glyphs come from the number as the console formats it, not from the digits in the
        // prose, so the width counted is the width printed. They share one index, which marks them
        // as one number.
        const vardek::FormattedNumber shown(*value);
        for (char c : shown.view()) word.glyphs.push_back({c, Glyph::Kind::Number, index});
        i = close + 1;
      } else {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c > 0x7E) {
          parsed.error = "a character that is not printable ASCII in \"" +
                         std::string(text.substr(start, std::min<std::size_t>(text.size() - start, 30))) + "\"";
          return parsed;
        }
        word.glyphs.push_back({text[i], Glyph::Kind::Text});
        ++i;
      }
    }
    if (text.substr(start, i - start) == "//") word.forcedBreak = true;
    parsed.words.push_back(std::move(word));
  }
  return parsed;
}

std::string wordText(const Word& word) {
  std::string s;
  for (const Glyph& g : word.glyphs) s += g.kind == Glyph::Kind::Sign ? '$' : g.character;
  return s;
}

// Where a word too long for the rest of its row may break after a hyphen
// between two letters: the length of the part that stays, or 0.
std::size_t hyphenBreak(const Word& word, std::size_t room) {
  // The last hyphen that fits wins, and the hyphen itself stays on the row. With "well-known" and
  // room for 6, the hyphen at index 4 gives 5, so "well-" stays; with room for 4 the result is 0.
  std::size_t best = 0;
  for (std::size_t k = 1; k + 1 < word.glyphs.size() && k + 1 <= room; ++k) {
    const Glyph& g = word.glyphs[k];
    if (g.kind == Glyph::Kind::Text && g.character == '-' && word.glyphs[k - 1].kind == Glyph::Kind::Text &&
        word.glyphs[k + 1].kind == Glyph::Kind::Text &&
        std::isalpha(static_cast<unsigned char>(word.glyphs[k - 1].character)) &&
        std::isalpha(static_cast<unsigned char>(word.glyphs[k + 1].character)))
      best = k + 1;
  }
  return best;
}

void flushText(Fitted& fitted, std::string& text) {
  if (text.empty()) return;
  // A deque does not move its elements when it grows at the end, so texts already handed to
  // earlier steps stay where they are.
  fitted.steps.push_back(vardek::step::printInline(fitted.texts.emplace_back(std::move(text))));
  text.clear();
}

}  // namespace

Fitted fitProse(const Prose& prose, int column, bool lead) {
  Fitted fitted;
  Parsed parsed = parseWords(prose.text);
  if (!parsed.error.empty()) {
    fitted.error = parsed.error;
    return fitted;
  }
  if (parsed.words.empty()) {
    fitted.error = "the body line has no words";
    return fitted;
  }
  // Added before the fitting, the blank counts in the last word's length and needs a cell of its
  // own on the row.
  if (lead) parsed.words.back().glyphs.push_back({' ', Glyph::Kind::Text});

  std::vector<Glyph> line(static_cast<std::size_t>(prose.first), Glyph{});
  int col = column + prose.first;  // column of the next character
  int rows = 1;
  bool rowHasWord = false;
  auto newRow = [&] {
    // No step moves to the next row: blanks up to column 80 make the console wrap by itself. From
    // column 75 that is six blanks; after a full row it is none.
    while (col <= screenColumns) {
      line.push_back(Glyph{});
      ++col;
    }
    ++rows;
    line.insert(line.end(), static_cast<std::size_t>(prose.cont), Glyph{});
    col = 1 + prose.cont;
    rowHasWord = false;
  };

  // Where further rows start in column 1, a row that ended in column 80
  // would run straight into the next row's first word: keep a blank there.
  const int limit = prose.cont == 0 ? screenColumns - 1 : screenColumns;

  std::vector<Word>& words = parsed.words;
  for (std::size_t w = 0; w < words.size(); ++w) {
    Word& word = words[w];
    if (word.forcedBreak) {
      // A break on a row without words does nothing, so a leading `//` or two in succession make
      // no empty row.
      if (rowHasWord) newRow();
      continue;
    }
    const int length = static_cast<int>(word.glyphs.size());
    // Counts the blank before the word too. At column 75 after another word, a length of 5 needs 6
    // cells and ends in column 80; a length of 6 would end in 81.
    const int needed = length + (rowHasWord ? 1 : 0);
    if (col + needed - 1 > limit) {
      const int room = limit - col + 1 - (rowHasWord ? 1 : 0);
      const std::size_t keep = room > 1 ? hyphenBreak(word, static_cast<std::size_t>(room)) : 0;
      if (keep > 0) {
        if (rowHasWord) {
          line.push_back(Glyph{});
          ++col;
        }
        line.insert(line.end(), word.glyphs.begin(), word.glyphs.begin() + static_cast<long>(keep));
        col += static_cast<int>(keep);
        Word rest;
        rest.glyphs.assign(word.glyphs.begin() + static_cast<long>(keep), word.glyphs.end());
        newRow();
        // The insertion may move the vector's elements, so `word` must not be used after it. The
        // rest is fitted in the next pass and may be broken again.
        words.insert(words.begin() + static_cast<long>(w) + 1, std::move(rest));
        continue;
      }
      if (rowHasWord) newRow();
      if (col + length - 1 > limit) {
        fitted.error = "the word \"" + wordText(word) + "\" does not fit in a row";
        return fitted;
      }
    } else if (rowHasWord) {
      // The blank between two words belongs to the text, never to a number.
      line.push_back(Glyph{});
      ++col;
    }
    line.insert(line.end(), word.glyphs.begin(), word.glyphs.end());
    col += length;
    rowHasWord = true;
  }
  fitted.rows = rows;
  fitted.endColumn = col - 1;

  if (rows != prose.rows) {
    fitted.error = "the body line fills " + std::to_string(rows) + (rows == 1 ? " row" : " rows") + ", not " +
                   std::to_string(prose.rows);
    return fitted;
  }

  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const Glyph& g = line[i];
    switch (g.kind) {
      case Glyph::Kind::Text:
        text += g.character;
        break;
      case Glyph::Kind::Sign:
        flushText(fitted, text);
        fitted.steps.push_back(vardek::step::printInline(sectionSign));
        break;
      case Glyph::Kind::Number:
        // One step is made at a number's first glyph and the others are passed over. Comparing the
        // index keeps two numbers side by side, as in `{1}{2}`, apart.
        if (i == 0 || line[i - 1].kind != Glyph::Kind::Number || line[i - 1].number != g.number) {
          flushText(fitted, text);
          fitted.steps.push_back(vardek::step::printNumber(parsed.numbers[static_cast<std::size_t>(g.number)]));
        }
        break;
    }
  }
  if (lead)
    flushText(fitted, text);
  else
    fitted.steps.push_back(vardek::step::printLine(fitted.texts.emplace_back(std::move(text))));
  return fitted;
}

std::optional<float> decimalNumber(std::string_view digits) {
  // strtof would also take "inf", "nan", hexadecimal and exponents, so other characters are
  // refused first. The test of `end` below then refuses "1.2.3", which stops at the second point,
  // and a lone "-", where nothing is read.
  if (digits.empty() || digits.find_first_not_of("0123456789.-") != std::string_view::npos) return std::nullopt;
  const std::string terminated(digits);
  char* end = nullptr;
  const float value = std::strtof(terminated.c_str(), &end);
  if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace pagefit
