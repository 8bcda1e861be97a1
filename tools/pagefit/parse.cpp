#include "tools/pagefit/parse.hpp"

#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "console/number_format.hpp"
#include "tools/pagefit/fit.hpp"

namespace pagefit {

namespace {

using vardek::StepKind;

struct Token {
  enum class Kind { Word, Number, Text } kind = Kind::Word;
  std::string value;  // the word, the digits, or the text with repeats expanded
};

// Splits a statement into words, numbers and texts. A text is one or more
// pieces side by side: "quoted" or N*"repeated".
bool tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error) {
  std::size_t i = 0;
  auto readQuoted = [&](std::string& out) {
    ++i;  // the opening quote
    while (i < line.size() && line[i] != '"') {
      if (line[i] == '\\' && i + 1 < line.size()) ++i;
      out += line[i++];
    }
    if (i == line.size()) {
      error = "a quoted text is not closed";
      return false;
    }
    ++i;
    return true;
  };
  while (i < line.size()) {
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    std::string piece;
    bool isText = false;
    if (line[i] == '"') {
      if (!readQuoted(piece)) return false;
      isText = true;
    } else {
      std::size_t end = i;
      while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])) && line[end] != '"') ++end;
      std::string word(line.substr(i, end - i));
      i = end;
      if (!word.empty() && word.back() == '*' && i < line.size() && line[i] == '"') {
        const std::string count = word.substr(0, word.size() - 1);
        int n = 0;
        auto [ptr, ec] = std::from_chars(count.data(), count.data() + count.size(), n);
        if (ec != std::errc() || ptr != count.data() + count.size() || n < 0) {
          error = "\"" + word + "\" is not a count";
          return false;
        }
        std::string unit;
        if (!readQuoted(unit)) return false;
        for (int k = 0; k < n; ++k) piece += unit;
        isText = true;
      } else {
        const bool numeric =
            !word.empty() && word.find_first_not_of("0123456789.-") == std::string::npos && word != "-";
        tokens.push_back({numeric ? Token::Kind::Number : Token::Kind::Word, word});
        continue;
      }
    }
    if (isText) tokens.push_back({Token::Kind::Text, piece});
  }
  // Texts side by side are one text.
  std::vector<Token> joined;
  for (Token& token : tokens) {
    if (token.kind == Token::Kind::Text && !joined.empty() && joined.back().kind == Token::Kind::Text)
      joined.back().value += token.value;
    else
      joined.push_back(std::move(token));
  }
  tokens = std::move(joined);
  return true;
}

class Parser {
 public:
  Parser(std::string_view source, std::vector<Problem>& problems) : problems_(problems) {
    std::size_t start = 0;
    while (start <= source.size()) {
      std::size_t end = source.find('\n', start);
      if (end == std::string_view::npos) end = source.size();
      std::string_view line = source.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      lines_.push_back(line);
      start = end + 1;
    }
  }

  ContentSpec parse() {
    while (next_ < lines_.size()) {
      const std::string_view line = lines_[next_];
      lineNumber_ = static_cast<int>(++next_);
      if (isBlank(line) || line.front() == '#') continue;
      if (std::isspace(static_cast<unsigned char>(line.front()))) {
        fail("prose without a para or lead above it");
        continue;
      }
      statement(line);
    }
    if (spec_.programName.empty()) fail("the file names no program");
    return std::move(spec_);
  }

 private:
  static bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

  void fail(const std::string& message) { problems_.push_back({lineNumber_, page_, linesSoFar() + 1, message}); }

  int linesSoFar() const {
    if (page_ == 0 || spec_.pages.empty()) return -1;
    int lines = 0;
    for (const Step& step : spec_.pages.back().steps) lines += step.kind == StepKind::PrintLine ? 1 : 0;
    return lines;
  }

  std::optional<int> number(const Token& token) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(token.value.data(), token.value.data() + token.value.size(), value);
    if (token.kind != Token::Kind::Number || ec != std::errc() || ptr != token.value.data() + token.value.size()) {
      fail("\"" + token.value + "\" is not a whole number");
      return std::nullopt;
    }
    return value;
  }

  // Checks the shape of a statement: `shape` has one letter per token after
  // the keyword, n for a number, t for a text, w for a word.
  bool shaped(const std::vector<Token>& tokens, std::string_view shape, std::string_view usage) {
    bool ok = tokens.size() == shape.size() + 1;
    for (std::size_t k = 0; ok && k < shape.size(); ++k) {
      const Token::Kind kind = tokens[k + 1].kind;
      ok = (shape[k] == 'n' && kind == Token::Kind::Number) || (shape[k] == 't' && kind == Token::Kind::Text) ||
           (shape[k] == 'w' && kind == Token::Kind::Word);
    }
    if (!ok) fail("expected: " + std::string(usage));
    return ok;
  }

  static bool checkText(const std::string& text, std::string& error) {
    for (unsigned char c : text) {
      if (c == 0xC2 || c == 0xA7) {
        error = "a section sign inside a quoted text: make it a step of its own (sign)";
        return false;
      }
      if (c < 0x20 || c > 0x7E) {
        error = "a character that is not printable ASCII in a quoted text";
        return false;
      }
    }
    return true;
  }

  std::string text(const Token& token) {
    std::string error;
    if (!checkText(token.value, error)) fail(error);
    return token.value;
  }

  std::vector<Step>* steps() {
    if (inPrompt_) return &spec_.prompt;
    if (!spec_.pages.empty() && page_ != 0) return &spec_.pages.back().steps;
    fail("a step outside a prompt or a page");
    return nullptr;
  }

  void add(Step step) {
    step.sourceLine = lineNumber_;
    if (auto* list = steps()) list->push_back(std::move(step));
  }

  std::string prose() {
    std::string joined;
    while (next_ < lines_.size()) {
      const std::string_view line = lines_[next_];
      if (line.empty() || !std::isspace(static_cast<unsigned char>(line.front()))) break;
      if (isBlank(line)) break;
      joined += ' ';
      joined += line;
      ++next_;
    }
    return joined;
  }

  void statement(std::string_view line) {
    std::vector<Token> tokens;
    std::string error;
    if (!tokenize(line, tokens, error)) {
      fail(error);
      return;
    }
    const std::string& keyword = tokens.front().value;
    if (tokens.front().kind != Token::Kind::Word) {
      fail("a statement starts with a keyword");
      return;
    }
    if (keyword == "program") {
      if (shaped(tokens, "w", "program NAME")) spec_.programName = tokens[1].value;
    } else if (keyword == "titlebox") {
      if (shaped(tokens, "nt", "titlebox COLUMN TEXT")) {
        spec_.boxColumn = number(tokens[1]).value_or(0);
        spec_.boxText = text(tokens[2]);
      }
    } else if (keyword == "subpartword") {
      if (shaped(tokens, "nt", "subpartword COLUMN TEXT")) {
        spec_.subpartWordColumn = number(tokens[1]).value_or(0);
        spec_.subpartWord = text(tokens[2]);
      }
    } else if (keyword == "subpartletter") {
      if (shaped(tokens, "nw", "subpartletter COLUMN LETTER") && tokens[2].value.size() == 1) {
        spec_.letterColumn = number(tokens[1]).value_or(0);
        spec_.subpartLetter = tokens[2].value[0];
      }
    } else if (keyword == "subparttitle") {
      if (shaped(tokens, "nt", "subparttitle COLUMN TEXT")) {
        spec_.titleColumn = number(tokens[1]).value_or(0);
        spec_.subpartTitle = text(tokens[2]);
      }
    } else if (keyword == "entry") {
      entry(tokens);
    } else if (keyword == "return") {
      if (shaped(tokens, "nt", "return ROW TEXT")) {
        spec_.returnRow = number(tokens[1]).value_or(0);
        spec_.returnLabel = text(tokens[2]);
      }
    } else if (keyword == "endtitle") {
      if (shaped(tokens, "nnt", "endtitle ROW COLUMN TEXT")) {
        spec_.endTitleRow = number(tokens[1]).value_or(0);
        spec_.endTitleColumn = number(tokens[2]).value_or(0);
        spec_.endTitle = text(tokens[3]);
      }
    } else if (keyword == "options") {
      if (shaped(tokens, "n", "options ROW")) spec_.optionsRow = number(tokens[1]).value_or(0);
    } else if (keyword == "clearbeforehandover" || keyword == "acceptsn") {
      if (shaped(tokens, "w", keyword + " yes|no")) {
        const bool yes = tokens[1].value == "yes";
        if (!yes && tokens[1].value != "no") fail(keyword + " takes yes or no");
        (keyword == "acceptsn" ? spec_.acceptsNForHandOver : spec_.clearBeforeHandOver) = yes;
      }
    } else if (keyword == "prompt") {
      if (shaped(tokens, "", "prompt")) {
        inPrompt_ = true;
        page_ = 0;
      }
    } else if (keyword == "page") {
      pageStatement(tokens);
    } else {
      stepStatement(tokens);
    }
  }

  void entry(const std::vector<Token>& tokens) {
    const bool two = tokens.size() == 7;
    if (!shaped(tokens, two ? "wnntwt" : "wnnt", "entry LETTER ROW PAGE TEXT [second TEXT]")) return;
    EntrySpec entry;
    if (tokens[1].value.size() != 1 || !std::isupper(static_cast<unsigned char>(tokens[1].value[0]))) {
      fail("an entry's key is one upper-case letter");
      return;
    }
    entry.keyLetter = tokens[1].value[0];
    entry.entryRow = number(tokens[2]).value_or(0);
    entry.firstPage = number(tokens[3]).value_or(0);
    entry.entryLabel = text(tokens[4]);
    if (two) {
      if (tokens[5].value != "second") fail("expected: entry LETTER ROW PAGE TEXT second TEXT");
      entry.secondLine = text(tokens[6]);
    }
    spec_.entries.push_back(std::move(entry));
  }

  void pageStatement(const std::vector<Token>& tokens) {
    if (!shaped(tokens, "nw", "page NUMBER continued|end")) return;
    PageSpec page;
    page.number = number(tokens[1]).value_or(0);
    page.sourceLine = lineNumber_;
    const int expected = static_cast<int>(spec_.pages.size()) + 1;
    page_ = page.number;
    inPrompt_ = false;
    if (page.number != expected) fail("pages are numbered in order: expected page " + std::to_string(expected));
    if (tokens[2].value == "end")
      page.footer = vardek::PageFooter::End;
    else if (tokens[2].value != "continued")
      fail("a page's footer is continued or end");
    spec_.pages.push_back(std::move(page));
  }

  void stepStatement(const std::vector<Token>& tokens) {
    const std::string& keyword = tokens.front().value;
    Step step;
    if (keyword == "colour") {
      if (!shaped(tokens, "n", "colour N")) return;
      step.kind = StepKind::SetColour;
      step.colour = number(tokens[1]).value_or(0);
      if (step.colour < 0 || step.colour > 31) fail("a colour is 0 to 31");
    } else if (keyword == "row") {
      if (!shaped(tokens, "n", "row R")) return;
      step.kind = StepKind::MoveToRow;
      step.row = number(tokens[1]).value_or(0);
    } else if (keyword == "at") {
      if (!shaped(tokens, "nn", "at ROW COLUMN")) return;
      step.kind = StepKind::MoveTo;
      step.row = number(tokens[1]).value_or(0);
      step.column = number(tokens[2]).value_or(0);
    } else if (keyword == "line" || keyword == "raw") {
      step.kind = StepKind::PrintLine;
      step.raw = keyword == "raw";
      if (tokens.size() != 1 || step.raw) {
        if (!shaped(tokens, "t", keyword + " TEXT")) return;
        step.text = text(tokens[1]);
      }
    } else if (keyword == "inline") {
      if (!shaped(tokens, "t", "inline TEXT")) return;
      step.kind = StepKind::PrintInline;
      step.text = text(tokens[1]);
    } else if (keyword == "sign") {
      int count = 1;
      if (tokens.size() != 1) {
        if (!shaped(tokens, "n", "sign [COUNT]")) return;
        count = number(tokens[1]).value_or(1);
      }
      step.kind = StepKind::PrintInline;
      step.text = "\025";
      for (int k = 0; k < count; ++k) add(step);
      return;
    } else if (keyword == "number") {
      if (!shaped(tokens, "n", "number VALUE")) return;
      step.kind = StepKind::PrintNumber;
      step.number = std::strtof(tokens[1].value.c_str(), nullptr);
    } else if (keyword == "over") {
      if (!shaped(tokens, "nnnt", "over ROW COLUMN COLOUR TEXT")) return;
      step.kind = StepKind::Overprint;
      step.row = number(tokens[1]).value_or(0);
      step.column = number(tokens[2]).value_or(0);
      step.colour = number(tokens[3]).value_or(0);
      step.text = text(tokens[4]);
    } else if (keyword == "cols") {
      step.kind = StepKind::PrintLine;
      if (!columns(tokens, step.text)) return;
    } else if (keyword == "para" || keyword == "lead") {
      bodyLine(tokens, keyword == "lead");
      return;
    } else {
      fail("unknown statement \"" + keyword + "\"");
      return;
    }
    add(std::move(step));
  }

  bool columns(const std::vector<Token>& tokens, std::string& out) {
    const char* usage = "cols COLUMN TEXT [COLUMN TEXT | dots COLUMN] ...";
    for (std::size_t k = 1; k < tokens.size(); k += 2) {
      const bool dots = tokens[k].kind == Token::Kind::Word && tokens[k].value == "dots";
      if (k + 1 >= tokens.size() ||
          (!dots && (tokens[k].kind != Token::Kind::Number || tokens[k + 1].kind != Token::Kind::Text))) {
        fail(usage);
        return false;
      }
      const auto column = number(dots ? tokens[k + 1] : tokens[k]);
      if (!column) return false;
      const auto at = static_cast<std::size_t>(*column - 1);
      if (dots) {
        if (at + 1 <= out.size()) {
          fail("dots up to column " + std::to_string(*column) + " would cover what is there");
          return false;
        }
        out.append(at + 1 - out.size(), '.');
        continue;
      }
      if (at < out.size() || *column < 1) {
        fail("the text at column " + std::to_string(*column) + " would cover the text before it");
        return false;
      }
      out.append(at - out.size(), ' ');
      out += text(tokens[k + 1]);
    }
    return true;
  }

  void bodyLine(const std::vector<Token>& tokens, bool lead) {
    const std::string keyword = lead ? "lead" : "para";
    const std::string body = prose();
    if (!shaped(tokens, "nnn", keyword + " FIRST CONT ROWS")) return;
    Prose p{number(tokens[1]).value_or(0), number(tokens[2]).value_or(0), number(tokens[3]).value_or(0), body};
    // The column the line starts in: where the steps before left the cursor.
    Fitted fitted = fitProse(p, cursorColumn(), lead);
    if (!fitted.error.empty()) {
      fail(fitted.error);
      return;
    }
    for (Step& step : fitted.steps) add(std::move(step));
  }

  // A body line follows a line that ended, so it starts in column 1, unless
  // the steps before moved the cursor or printed inline.
  int cursorColumn() {
    auto* list = steps();
    if (list == nullptr || list->empty()) return 1;
    int column = 1;
    for (const Step& step : *list) {
      switch (step.kind) {
        case StepKind::MoveTo:
          column = step.column;
          break;
        case StepKind::PrintLine:
        case StepKind::Overprint:
          column = 1;
          break;
        case StepKind::PrintInline:
          column = (column - 1 + static_cast<int>(step.text.size())) % 80 + 1;
          break;
        case StepKind::PrintNumber:
          column = (column - 1 + static_cast<int>(vardek::FormattedNumber(step.number).view().size())) % 80 + 1;
          break;
        default:
          break;
      }
    }
    return column;
  }

  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
  int lineNumber_ = 0;
  int page_ = 0;
  bool inPrompt_ = false;
  ContentSpec spec_;
  std::vector<Problem>& problems_;
};

}  // namespace

ContentSpec parseContent(std::string_view source, std::vector<Problem>& problems) {
  return Parser(source, problems).parse();
}

}  // namespace pagefit
