#include "content/pagefit/parse.hpp"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

#include "content/pagefit/fit.hpp"
#include "engine/step_trace.hpp"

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
  Parser(std::string_view source, ParsedContent& parsed, std::vector<Problem>& problems)
      : parsed_(parsed), problems_(problems) {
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

  void parse() {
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
    lineNumber_ = static_cast<int>(lines_.size());
    page_ = 0;
    checkWhole();
    parsed_.finish();
  }

 private:
  static bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

  void fail(const std::string& message) { problems_.push_back({lineNumber_, page_, linesSoFar() + 1, message}); }

  int linesSoFar() const {
    if (page_ == 0 || parsed_.pageSteps.empty()) return -1;
    int lines = 0;
    for (const vardek::DisplayStep& step : parsed_.pageSteps.back().steps)
      lines += step.kind == StepKind::PrintLine ? 1 : 0;
    return lines;
  }

  // What the engine relies on across the whole file.
  void checkWhole() {
    const vardek::ViewerContent& c = parsed_.content;
    if (c.programName.empty()) fail("the file names no program");
    if (parsed_.entries.empty()) fail("the menu has no entries");
    if (parsed_.pages.empty()) fail("the file has no pages");
    const int pages = static_cast<int>(parsed_.pages.size());
    for (std::size_t i = 0; i < parsed_.entries.size(); ++i) {
      const vardek::MenuEntry& e = parsed_.entries[i];
      lineNumber_ = parsed_.entryLines[i];
      const std::string which = "entry " + std::string(1, e.keyLetter) + ": ";
      if (i == 0 && e.firstPage != 1) fail(which + "the first entry opens page 1");
      if (e.firstPage < 1 || (!parsed_.pages.empty() && e.firstPage > pages))
        fail(which + "page " + std::to_string(e.firstPage) + " is not a page of the file");
      if (i > 0) {
        const vardek::MenuEntry& before = parsed_.entries[i - 1];
        if (e.keyLetter != before.keyLetter + 1)
          fail(which + "the letters follow each other: expected " +
               std::string(1, static_cast<char>(before.keyLetter + 1)));
        if (e.firstPage <= before.firstPage) fail(which + "each entry opens a later page than the one before");
        if (e.entryRow <= before.entryRow + (before.secondLine.empty() ? 0 : 1))
          fail(which + "each entry stands below the one before");
      }
    }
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
    for (const char ch : text) {
      const auto c = static_cast<unsigned char>(ch);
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

  std::string_view keptText(const Token& token) { return parsed_.keep(text(token)); }

  vardek::ViewerContent& c() { return parsed_.content; }

  StepList* steps() {
    if (inPrompt_) return &parsed_.prompt;
    if (!parsed_.pageSteps.empty() && page_ != 0) return &parsed_.pageSteps.back();
    fail("a step outside a prompt or a page");
    return nullptr;
  }

  void add(Step step, bool raw = false) {
    StepList* list = steps();
    if (list == nullptr) return;
    list->steps.push_back(vardek::step::make(step.kind, step.row, step.column, step.colour,
                                             parsed_.keep(std::move(step.text)), step.number));
    list->sources.push_back({lineNumber_, raw});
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
      if (shaped(tokens, "w", "program NAME")) c().programName = parsed_.keep(tokens[1].value);
    } else if (keyword == "titlebox") {
      if (shaped(tokens, "nt", "titlebox COLUMN TEXT")) {
        c().titleRow.boxColumn = number(tokens[1]).value_or(0);
        c().titleRow.boxText = keptText(tokens[2]);
      }
    } else if (keyword == "subpartword") {
      if (shaped(tokens, "nt", "subpartword COLUMN TEXT")) {
        c().titleRow.subpartWordColumn = number(tokens[1]).value_or(0);
        c().titleRow.subpartWord = keptText(tokens[2]);
      }
    } else if (keyword == "subpartletter") {
      if (shaped(tokens, "nw", "subpartletter COLUMN LETTER") && tokens[2].value.size() == 1) {
        c().titleRow.letterColumn = number(tokens[1]).value_or(0);
        c().titleRow.subpartLetter = tokens[2].value[0];
      }
    } else if (keyword == "subparttitle") {
      if (shaped(tokens, "nt", "subparttitle COLUMN TEXT")) {
        c().titleRow.titleColumn = number(tokens[1]).value_or(0);
        c().titleRow.subpartTitle = keptText(tokens[2]);
      }
    } else if (keyword == "entry") {
      entry(tokens);
    } else if (keyword == "return") {
      if (shaped(tokens, "nt", "return ROW TEXT")) {
        c().returnRow = number(tokens[1]).value_or(0);
        c().returnLabel = keptText(tokens[2]);
      }
    } else if (keyword == "endtitle") {
      if (shaped(tokens, "nnt", "endtitle ROW COLUMN TEXT")) {
        c().endScreen.endTitleRow = number(tokens[1]).value_or(0);
        c().endScreen.endTitleColumn = number(tokens[2]).value_or(0);
        c().endScreen.endTitle = keptText(tokens[3]);
      }
    } else if (keyword == "options") {
      if (shaped(tokens, "n", "options ROW")) c().endScreen.optionsRow = number(tokens[1]).value_or(0);
    } else if (keyword == "clearbeforehandover" || keyword == "acceptsn") {
      if (shaped(tokens, "w", keyword + " yes|no")) {
        const bool yes = tokens[1].value == "yes";
        if (!yes && tokens[1].value != "no") fail(keyword + " takes yes or no");
        (keyword == "acceptsn" ? c().acceptsNForHandOver : c().clearBeforeHandOver) = yes;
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
    const std::string& letter = tokens[1].value;
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') {
      fail("an entry's key is one upper-case letter");
      return;
    }
    if (letter[0] == 'Q') {
      fail("an entry's key cannot be Q, the key of the return line");
      return;
    }
    for (const vardek::MenuEntry& e : parsed_.entries)
      if (e.keyLetter == letter[0]) {
        fail("the letter " + letter + " already opens an entry");
        return;
      }
    vardek::MenuEntry entry;
    entry.keyLetter = letter[0];
    entry.entryRow = number(tokens[2]).value_or(0);
    entry.firstPage = number(tokens[3]).value_or(0);
    entry.entryLabel = keptText(tokens[4]);
    if (two) {
      if (tokens[5].value != "second") fail("expected: entry LETTER ROW PAGE TEXT second TEXT");
      entry.secondLine = keptText(tokens[6]);
    }
    parsed_.entries.push_back(entry);
    parsed_.entryLines.push_back(lineNumber_);
  }

  void pageStatement(const std::vector<Token>& tokens) {
    if (!shaped(tokens, "nw", "page NUMBER continued|end")) return;
    const int number = this->number(tokens[1]).value_or(0);
    const int expected = static_cast<int>(parsed_.pages.size()) + 1;
    page_ = number;
    inPrompt_ = false;
    if (number != expected) fail("pages are numbered in order: expected page " + std::to_string(expected));
    vardek::Page page;
    if (tokens[2].value == "end")
      page.footer = vardek::PageFooter::End;
    else if (tokens[2].value != "continued")
      fail("a page's footer is continued or end");
    parsed_.pages.push_back(page);
    parsed_.pageSteps.emplace_back().line = lineNumber_;
  }

  void stepStatement(const std::vector<Token>& tokens) {
    const std::string& keyword = tokens.front().value;
    Step step;
    bool raw = false;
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
      raw = keyword == "raw";
      if (tokens.size() != 1 || raw) {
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
      if (count < 1) {
        fail("a sign is printed at least once");
        return;
      }
      step.kind = StepKind::PrintInline;
      step.text = "\025";
      for (int k = 0; k < count; ++k) add(step);
      return;
    } else if (keyword == "number") {
      if (!shaped(tokens, "n", "number VALUE")) return;
      step.kind = StepKind::PrintNumber;
      const std::string& digits = tokens[1].value;
      char* end = nullptr;
      step.number = std::strtof(digits.c_str(), &end);
      if (digits.empty() || *end != '\0') {
        fail("\"" + digits + "\" is not a number");
        return;
      }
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
    add(std::move(step), raw);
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

  // The column the next character lands in after the steps so far, as the
  // console puts it.
  int cursorColumn() {
    struct Cursor final : vardek::StepTracer {
      void landed(std::size_t, int, int, char) override {}
      void drawn(std::size_t, const vardek::Console& console) override { column = console.printColumn(); }
      int column = 1;
    } cursor;
    if (StepList* list = steps()) vardek::traceSteps(list->steps, cursor);
    return cursor.column;
  }

  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
  int lineNumber_ = 0;
  int page_ = 0;
  bool inPrompt_ = false;
  ParsedContent& parsed_;
  std::vector<Problem>& problems_;
};

}  // namespace

std::unique_ptr<ParsedContent> parseContent(std::string_view source, std::vector<Problem>& problems) {
  auto parsed = std::make_unique<ParsedContent>();
  Parser(source, *parsed, problems).parse();
  return parsed;
}

}  // namespace pagefit
