#include "content/pagefit/fit.hpp"

#include <cctype>
#include <cstdlib>

#include "console/number_format.hpp"

namespace pagefit {

namespace {

constexpr int width = 80;
constexpr std::string_view sectionSignUtf8 = "\xC2\xA7";

// One character of the laid-out line and the step it belongs to.
struct Glyph {
  char character = ' ';
  enum class Kind { Text, Sign, Number } kind = Kind::Text;
  int number = -1;  // which number, for Kind::Number
};

struct Word {
  std::vector<Glyph> glyphs;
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
      if (text.substr(i, sectionSignUtf8.size()) == sectionSignUtf8) {
        word.glyphs.push_back({'\025', Glyph::Kind::Sign});
        i += sectionSignUtf8.size();
      } else if (text[i] == '{') {
        const std::size_t close = text.find('}', i);
        if (close == std::string_view::npos) {
          parsed.error = "a number in braces is not closed";
          return parsed;
        }
        const std::string digits(text.substr(i + 1, close - i - 1));
        char* end = nullptr;
        const float value = std::strtof(digits.c_str(), &end);
        if (digits.empty() || *end != '\0') {
          parsed.error = "{" + digits + "} is not a number";
          return parsed;
        }
        const int index = static_cast<int>(parsed.numbers.size());
        parsed.numbers.push_back(value);
        const vardek::FormattedNumber shown(value);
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

void flushText(std::vector<Step>& steps, std::string& text) {
  if (text.empty()) return;
  Step step;
  step.kind = vardek::StepKind::PrintInline;
  step.text = std::move(text);
  steps.push_back(std::move(step));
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
  if (lead) parsed.words.back().glyphs.push_back({' ', Glyph::Kind::Text});

  std::vector<Glyph> line(static_cast<std::size_t>(prose.first), Glyph{});
  int col = column + prose.first;  // column of the next character
  int rows = 1;
  bool rowHasWord = false;
  auto newRow = [&] {
    while (col <= width) {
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
  const int limit = prose.cont == 0 ? width - 1 : width;

  std::vector<Word>& words = parsed.words;
  for (std::size_t w = 0; w < words.size(); ++w) {
    Word& word = words[w];
    if (word.forcedBreak) {
      if (rowHasWord) newRow();
      continue;
    }
    const int length = static_cast<int>(word.glyphs.size());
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
      case Glyph::Kind::Sign: {
        flushText(fitted.steps, text);
        Step sign;
        sign.kind = vardek::StepKind::PrintInline;
        sign.text = "\025";
        fitted.steps.push_back(std::move(sign));
        break;
      }
      case Glyph::Kind::Number:
        if (i == 0 || line[i - 1].kind != Glyph::Kind::Number || line[i - 1].number != g.number) {
          flushText(fitted.steps, text);
          Step number;
          number.kind = vardek::StepKind::PrintNumber;
          number.number = parsed.numbers[static_cast<std::size_t>(g.number)];
          fitted.steps.push_back(std::move(number));
        }
        break;
    }
  }
  if (lead) {
    flushText(fitted.steps, text);
  } else {
    Step closing;
    closing.kind = vardek::StepKind::PrintLine;
    closing.text = std::move(text);
    fitted.steps.push_back(std::move(closing));
  }
  return fitted;
}

}  // namespace pagefit
