/*
 * Reads a content file line by line into a ParsedContent, collecting problems instead of stopping
 * at the first. Each statement is cut into tokens, looked up in one table of keywords, checked
 * against the shape given there, and passed to that entry's store function. Display steps go to
 * the list of the prompt or page being read and are also drawn on a console kept for that list,
 * because a body line's layout depends on the column where the cursor stands. Rules that span
 * statements, such as footers, entry order and the return row, are checked once the last line has
 * been read.
 */
#include "content/pagefit/parse.hpp"

#include <cctype>
#include <charconv>
#include <climits>
#include <optional>
#include <span>
#include <string>

#include "console/console.hpp"
#include "console/script_backend.hpp"
#include "content/layout.hpp"
#include "content/pagefit/fit.hpp"
#include "engine/draw_steps.hpp"

namespace pagefit {

namespace {

using vardek::StepKind;
namespace layout = vardek::layout;

// No text can show more characters than the screen has cells; a longer one
// is a slip, and refusing it bounds what a repeat can make.
constexpr int textLimit = vardek::screenRows * vardek::screenColumns;

struct Token {
  enum class Kind { Word, Number, Text } kind = Kind::Word;
  std::string value;  // the word, the digits, or the text with repeats expanded
};

// Splits a statement into words, numbers and texts. A text is one or more
// pieces side by side: "quoted" or N*"repeated".
bool tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error) {
  std::size_t i = 0;
  // Starts on the opening quote and leaves `i` just past the closing one. A backslash makes the
  // next character plain text, so \" does not end the piece.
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
  const std::string tooLong =
      "a text of more than " + std::to_string(textLimit) + " characters, the cells of the screen";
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
      // A word ends at a quote as well as at white space, so in 3*"ab" the word is `3*` and the
      // quote follows directly. With a blank between them, `3*` stays an ordinary word.
      std::size_t end = i;
      while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])) && line[end] != '"') ++end;
      std::string word(line.substr(i, end - i));
      i = end;
      if (!word.empty() && word.back() == '*' && i < line.size() && line[i] == '"') {
        const std::string count = word.substr(0, word.size() - 1);
        int n = 0;
        auto [ptr, ec] = std::from_chars(count.data(), count.data() + count.size(), n);
        // The pointer test refuses trailing characters, as in `3x*`, and a missing count fails in
        // from_chars. Bounding `n` here also keeps the product below from overflowing.
        if (ec != std::errc() || ptr != count.data() + count.size() || n < 0 || n > textLimit) {
          error = "\"" + word + "\" is not a count of 0 to " + std::to_string(textLimit);
          return false;
        }
        std::string unit;
        if (!readQuoted(unit)) return false;
        // The length is tested before the text is built, so a large repeat costs no memory.
        if (unit.size() * static_cast<std::size_t>(n) > textLimit) {
          error = tooLong;
          return false;
        }
        for (int k = 0; k < n; ++k) piece += unit;
        isText = true;
      } else {
        // This looks only at the characters used: "1.2.3" is a Number here too, and is refused
        // later by whatever reads its value.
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
  // Joining keeps the argument count right: "ab" 2*"-" is the single text `ab--`, whatever white
  // space stands between the pieces. The length is tested again because pieces within the limit
  // can exceed it together.
  for (Token& token : tokens) {
    if (token.kind == Token::Kind::Text && !joined.empty() && joined.back().kind == Token::Kind::Text)
      joined.back().value += token.value;
    else
      joined.push_back(std::move(token));
    if (joined.back().value.size() > textLimit) {
      error = tooLong;
      return false;
    }
  }
  tokens = std::move(joined);
  return true;
}

// What may stand after a statement's keyword, one letter each in the
// statement's shape: a word, a text, or a number. A whole number is checked
// against the range the screen allows before anything uses it.
struct Slot {
  char letter;
  Token::Kind kind;
  std::string_view what;
  long long low = 0;
  long long high = 0;  // below `low` for a number its statement reads itself
};

// The order matters only for the first row, which slotOf returns for an unknown letter. The range
// of 'f' is empty on purpose: shaped() then leaves the value to number(), which reads it as a
// decimal.
constexpr Slot slots[] = {
    {'w', Token::Kind::Word, "a word"},
    {'t', Token::Kind::Text, "a text"},
    {'f', Token::Kind::Number, "a number", 0, -1},
    {'r', Token::Kind::Number, "a row", 1, vardek::screenRows},
    {'c', Token::Kind::Number, "a column", 1, vardek::screenColumns},
    {'i', Token::Kind::Number, "an indent", 0, vardek::screenColumns - 1},
    {'h', Token::Kind::Number, "a body line's count of rows", 1, layout::lastTextRow},
    {'k', Token::Kind::Number, "a colour", 0, 31},  // as Console::setColour takes it
    {'p', Token::Kind::Number, "a page number", 1, INT_MAX},
    {'x', Token::Kind::Number, "a count of signs", 1, layout::recordLimit},
};

// A letter missing from the table would be treated as a word without any message, so a shape must
// use only letters that stand in `slots`.
constexpr const Slot& slotOf(char letter) {
  for (const Slot& slot : slots)
    if (slot.letter == letter) return slot;
  return slots[0];
}

// A statement's tokens after the keyword, its whole numbers read, and for
// `para` and `lead` the prose below it.
struct Args {
  std::vector<Token> tokens;
  // Stays empty for a statement of shape "*", which must therefore read its values from the
  // tokens. Texts, words and decimals have 0 in their place.
  std::vector<int> numbers;  // one per token; the value where it is a whole number
  std::string prose;

  const std::string& operator[](std::size_t k) const { return tokens[k].value; }
  int number(std::size_t k) const { return numbers[k]; }
  std::size_t size() const { return tokens.size(); }
};

// Declared ahead because the store functions in Keyword take a Parser.
class Parser;

// A statement of the format: its keyword, its shape (letters of `slots`;
// what follows "[" may be left out, all of it; "*" for a statement that
// reads its own words), its usage as docs/authoring.md writes it, and what
// it stores.
struct Keyword {
  std::string_view keyword;
  std::string_view shape;
  std::string_view usage;
  // A plain function pointer, so the lambdas in the table cannot capture anything; what they need
  // comes through the two arguments.
  void (*store)(Parser&, const Args&);
  // Tells statement() to take the indented lines below as this statement's prose.
  bool prose = false;
};

// Holds the reading position and the current context: the prompt, a page, or neither. The context
// decides which list a step joins, which console it is drawn on, and what place a problem is
// reported at.
class Parser {
 public:
  Parser(std::string_view source, ParsedContent& parsed, std::vector<Problem>& problems)
      : parsed_(parsed), problems_(problems) {
    std::size_t start = 0;
    // With `<=`, the part after the last newline also becomes a line, even when empty: "a\n" gives
    // "a" and "". The lines are views, so the source must outlive the parser.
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
      // Line numbers count from 1, so the number equals the index of the following line. prose()
      // may move `next_` further on, but `lineNumber_` stays at the keyword, where problems are
      // reported.
      lineNumber_ = static_cast<int>(++next_);
      // The blank test comes first because front() needs a non-empty line. Only a `#` in the first
      // column starts a comment; an indented one is prose.
      if (isBlank(line) || line.front() == '#') continue;
      if (std::isspace(static_cast<unsigned char>(line.front()))) {
        fail("prose without a para or lead above it");
        continue;
      }
      statement(line);
    }
    lineNumber_ = static_cast<int>(lines_.size());
    // Without a current page, the checks that follow are reported without a page and body line,
    // and name the page in their message where it matters.
    page_ = 0;
    checkWhole();
    parsed_.finish();
  }

  static std::span<const Keyword> keywords();

 private:
  static bool isBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

  void fail(const std::string& message) {
    // The body line is the one being built: the lines already closed by a PrintLine, plus one. It
    // is 0 outside a page.
    const int bodyLine = page_ != 0 && !parsed_.pageSteps.empty() ? parsed_.pageSteps.back().printedLines + 1 : 0;
    problems_.push_back({lineNumber_, page_, bodyLine, message});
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
      // Points the messages below at the entry's own statement; entry() fills both lists together,
      // so one index serves both.
      lineNumber_ = parsed_.entryLines[i];
      const std::string which = "entry " + std::string(1, e.keyLetter) + ": ";
      if (i == 0 && e.firstPage != 1) fail(which + "the first entry opens page 1");
      // A file without pages has been reported above, so the upper bound is not tested then and
      // each entry does not add a message of its own.
      if (e.firstPage < 1 || (!parsed_.pages.empty() && e.firstPage > pages))
        fail(which + "page " + std::to_string(e.firstPage) + " is not a page of the file");
      if (i > 0) {
        const vardek::MenuEntry& before = parsed_.entries[i - 1];
        if (e.keyLetter != before.keyLetter + 1)
          fail(which + "the letters follow each other: expected " +
               std::string(1, static_cast<char>(before.keyLetter + 1)));
        if (e.firstPage <= before.firstPage) fail(which + "each entry opens a later page than the one before");
        // A second line takes up a row. After an entry on row 5 with a second line, row 6 is
        // refused and row 7 is the first allowed.
        if (e.entryRow <= before.entryRow + (before.secondLine.empty() ? 0 : 1))
          fail(which + "each entry stands below the one before");
      }
    }
    checkFooters();
    checkReturnRow();
  }

  // A page's footer says whether its section goes on: end exactly on the
  // last page and on a page whose next page opens a section.
  void checkFooters() {
    // With six pages and entries that open pages 1 and 4, pages 3 and 6 must have the footer `end`
    // and the others `continued`.
    const int pages = static_cast<int>(parsed_.pages.size());
    auto opensSection = [this](int page) {
      for (const vardek::MenuEntry& e : parsed_.entries)
        if (e.firstPage == page) return true;
      return false;
    };
    for (int page = 1; page <= pages; ++page) {
      const bool ends = page == pages || opensSection(page + 1);
      const vardek::PageFooter footer = ends ? vardek::PageFooter::End : vardek::PageFooter::Continued;
      if (parsed_.pages[static_cast<std::size_t>(page - 1)].footer == footer) continue;
      // The page statement's line is kept with its steps. page() adds to `pages` and `pageSteps`
      // together, so the same index fits both.
      lineNumber_ = parsed_.pageSteps[static_cast<std::size_t>(page - 1)].line;
      fail("page " + std::to_string(page) +
           (ends ? (page == pages ? " is the last page" : " is followed by a section's first page") +
                       std::string(": its footer is end")
                 : " is followed by a page of its section: its footer is continued"));
    }
  }

  // The return line stands one empty row below the last entry.
  void checkReturnRow() {
    if (parsed_.entries.empty()) return;
    const vardek::MenuEntry& last = parsed_.entries.back();
    // A last entry on row 10 puts the return line on row 12, or on row 13 when the entry has a
    // second line.
    const int row = last.entryRow + (last.secondLine.empty() ? 1 : 2) + 1;
    // Lines count from 1, so 0 means that no return statement was read. The problem goes to the
    // file's last line, since the earlier checks have moved `lineNumber_`.
    if (parsed_.returnLine == 0) {
      lineNumber_ = static_cast<int>(lines_.size());
      fail("the menu has no return line");
    } else if (parsed_.content.returnRow != row) {
      lineNumber_ = parsed_.returnLine;
      fail("the return line stands on row " + std::to_string(row) + ", one empty row below the last entry");
    }
  }

  // Checks a statement against its shape and reads its whole numbers.
  bool shaped(const Keyword& keyword, std::vector<Token>& tokens, Args& args) {
    // Drops the keyword and moves the other tokens out, so `tokens` must not be read again after
    // this call.
    args.tokens.assign(std::make_move_iterator(tokens.begin() + 1), std::make_move_iterator(tokens.end()));
    if (keyword.shape == "*") return true;
    const std::size_t open = keyword.shape.find('[');
    const std::string_view required = keyword.shape.substr(0, open);
    std::string whole(keyword.shape);
    std::erase_if(whole, [](char c) { return c == '[' || c == ']'; });
    // For "wrpt[wt]" four arguments are matched against "wrpt" and any other count against
    // "wrptwt", so five are refused. Without a bracket, both forms are the whole shape.
    const std::string_view shape = args.size() == required.size() ? required : std::string_view(whole);
    bool ok = args.size() == shape.size();
    // The count is compared first, so no token is looked up beyond the end, and the loop stops at
    // the first wrong kind.
    for (std::size_t k = 0; ok && k < shape.size(); ++k) ok = args.tokens[k].kind == slotOf(shape[k]).kind;
    if (!ok) {
      fail("expected: " + std::string(keyword.usage));
      return false;
    }
    args.numbers.assign(args.size(), 0);
    for (std::size_t k = 0; k < shape.size(); ++k) {
      const Slot& slot = slotOf(shape[k]);
      if (slot.kind != Token::Kind::Number || slot.high < slot.low) continue;
      const std::string& digits = args[k];
      // A leading minus is let through so that "-3" gets the message about the range, not the one
      // about whole numbers.
      const bool integer =
          digits.find_first_not_of("0123456789", digits.front() == '-' ? 1 : 0) == std::string::npos && digits != "-";
      if (!integer) {
        fail("\"" + digits + "\" is not a whole number");
        return false;
      }
      long long value = 0;
      // Reading into a long long leaves room to compare with limits as high as INT_MAX. A number
      // too long even for that sets `ec` and is refused with the same message, so the cast to int
      // below loses nothing.
      auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
      if (ec != std::errc() || ptr != digits.data() + digits.size() || value < slot.low || value > slot.high) {
        const std::string range = slot.high == INT_MAX ? "at least " + std::to_string(slot.low)
                                                       : std::to_string(slot.low) + " to " + std::to_string(slot.high);
        fail(std::string(slot.what) + " is " + range + ", not " + digits);
        return false;
      }
      args.numbers[k] = static_cast<int>(value);
    }
    return true;
  }

  static bool checkText(const std::string& text, std::string& error) {
    // Tested first because the sign's bytes would also fail the ASCII test, whose message does not
    // say what to write in its place.
    if (text.find(sectionSignInProse) != std::string::npos) {
      error = "a section sign inside a quoted text: make it a step of its own (sign)";
      return false;
    }
    for (const char ch : text) {
      const auto c = static_cast<unsigned char>(ch);
      if (c < 0x20 || c > 0x7E) {
        error = "a character that is not printable ASCII in a quoted text";
        return false;
      }
    }
    return true;
  }

  // Gives the value back even after a problem, so that reading goes on and later problems are
  // found too. main writes no output once there is a problem.
  std::string text(const std::string& value) {
    std::string error;
    if (!checkText(value, error)) fail(error);
    return value;
  }

  // The tokens are gone when the statement ends, so a text that stays in the record has to go
  // through parsed_.keep.
  std::string_view keptText(const std::string& value) { return parsed_.keep(text(value)); }

  // A text that starts in `column` of a row and must end in it.
  std::string_view rowText(int column, const std::string& value) {
    // The last column is the start plus the length less one: six characters from column 75 end in
    // 80 and fit, while seven do not.
    if (column + static_cast<int>(value.size()) - 1 > vardek::screenColumns)
      fail("the text from column " + std::to_string(column) + " runs past column " +
           std::to_string(vardek::screenColumns));
    return keptText(value);
  }

  static std::optional<char> upperLetter(const std::string& word) {
    if (word.size() != 1 || word[0] < 'A' || word[0] > 'Z') return std::nullopt;
    return word[0];
  }

  // Any word but "yes" counts as no, after the problem has been reported.
  bool yes(const Args& a, std::string_view keyword) {
    if (a[0] != "yes" && a[0] != "no") fail(std::string(keyword) + " takes yes or no");
    return a[0] == "yes";
  }

  vardek::ViewerContent& c() { return parsed_.content; }

  // Gives the list that steps now go to, or reports a problem and gives null, so callers have to
  // test it. The prompt is looked at first; page() clears that flag when a page opens.
  StepList* steps() {
    if (inPrompt_) return &parsed_.prompt;
    if (!parsed_.pageSteps.empty() && page_ != 0) return &parsed_.pageSteps.back();
    fail("a step outside a prompt or a page");
    return nullptr;
  }

  // The console the steps of the list being read are drawn on as they come,
  // so that a body line knows the column it starts in.
  vardek::Console& cursor() {
    // The prompt and the pages have separate consoles, made at their first use. page() drops the
    // page console so that each page starts on a cleared screen, while the prompt's is kept.
    std::unique_ptr<vardek::Console>& console = inPrompt_ ? promptCursor_ : pageCursor_;
    if (!console) {
      console = std::make_unique<vardek::Console>(quiet_);
      console->clearScreen();
    }
    return *console;
  }

  void add(vardek::DisplayStep step, bool raw = false) {
    StepList* list = steps();
    if (list == nullptr) return;
    // The text may belong to a temporary or to a Fitted that is about to go, so it is kept before
    // the step is stored or drawn.
    step.text = parsed_.keep(std::string(step.text));
    list->steps.push_back({step, {lineNumber_, list->printedLines + 1, raw}});
    // Counted only after the step is stored, so a PrintLine carries the number of the line it
    // closes.
    if (step.kind == StepKind::PrintLine) ++list->printedLines;
    // Moves the cursor on for the next step; bodyLine() reads its column to know where a paragraph
    // starts.
    vardek::drawSteps(cursor(), {&step, 1});
  }

  // Joins the indented lines with blanks between them and stops at a blank line or one that starts
  // in the first column. That line is not consumed, so parse() reads it next.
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
    // There is at least one token here, because parse() passes only lines that start with
    // something other than white space.
    if (tokens.front().kind != Token::Kind::Word) {
      fail("a statement starts with a keyword");
      return;
    }
    for (const Keyword& keyword : keywords()) {
      if (keyword.keyword != tokens.front().value) continue;
      Args args;
      // Read before the shape is checked: a para with wrong arguments would otherwise leave its
      // prose behind, and each of those lines would be reported as well.
      if (keyword.prose) args.prose = prose();
      if (shaped(keyword, tokens, args)) keyword.store(*this, args);
      return;
    }
    fail("unknown statement \"" + tokens.front().value + "\"");
  }

  void entry(const Args& a) {
    const std::optional<char> letter = upperLetter(a[0]);
    if (!letter) {
      fail("an entry's key is one upper-case letter");
      return;
    }
    if (*letter == layout::returnLetter) {
      fail("an entry's key cannot be " + std::string(1, layout::returnLetter) + ", the key of the return line");
      return;
    }
    // A duplicate is refused without being stored, so the checks over the whole file do not report
    // it a second time.
    for (const vardek::MenuEntry& e : parsed_.entries)
      if (e.keyLetter == *letter) {
        fail("the letter " + a[0] + " already opens an entry");
        return;
      }
    vardek::MenuEntry read;
    read.keyLetter = *letter;
    read.entryRow = a.number(1);
    read.firstPage = a.number(2);
    read.entryLabel = keptText(a[3]);
    // The shape lets through only four or six arguments, so a fifth is always followed by a sixth.
    if (a.size() == 6) {
      if (a[4] != "second") fail("expected: entry L ROW PAGE TEXT second TEXT");
      read.secondLine = keptText(a[5]);
    }
    parsed_.entries.push_back(read);
    parsed_.entryLines.push_back(lineNumber_);
  }

  void page(const Args& a) {
    const int expected = static_cast<int>(parsed_.pages.size()) + 1;
    // The number in the file is used even when it is out of order, so that later problems name the
    // page as its author wrote it. The expected number comes from the count of pages read.
    page_ = a.number(0);
    inPrompt_ = false;
    pageCursor_.reset();
    if (page_ != expected) fail("pages are numbered in order: expected page " + std::to_string(expected));
    vardek::Page opened;
    if (a[1] == "end")
      opened.footer = vardek::PageFooter::End;
    else if (a[1] != "continued")
      fail("a page's footer is continued or end");
    parsed_.pages.push_back(opened);
    parsed_.pageSteps.emplace_back().line = lineNumber_;
  }

  void signs(const Args& a) {
    // Asked once here, so that `sign 5` outside a prompt or page gives one message and not five.
    if (steps() == nullptr) return;
    const int count = a.size() == 0 ? 1 : a.number(0);
    for (int k = 0; k < count; ++k) add(vardek::step::printInline(vardek::sectionSign));
  }

  void number(const Args& a) {
    const std::optional<float> value = decimalNumber(a[0]);
    if (!value) {
      fail("\"" + a[0] + "\" is not a number");
      return;
    }
    add(vardek::step::printNumber(*value));
  }

  // cols COLUMN TEXT [COLUMN TEXT | dots COLUMN] ...
  void columns(const Args& a) {
    // The line built so far, where index 0 is column 1. For `5 "ab" 10 "c"`, four blanks and "ab"
    // make 6 characters; the second pair adds three blanks and puts "c" at index 9, which is
    // column 10.
    std::string out;
    for (std::size_t k = 0; k < a.size(); k += 2) {
      const bool dots = a.tokens[k].kind == Token::Kind::Word && a[k] == "dots";
      // The test for a missing partner comes first, since the rest looks at token k + 1.
      if (k + 1 >= a.size() ||
          (!dots && (a.tokens[k].kind != Token::Kind::Number || a.tokens[k + 1].kind != Token::Kind::Text))) {
        fail("expected: cols C TEXT [C TEXT | dots C] ...");
        return;
      }
      const std::string& digits = dots ? a[k + 1] : a[k];
      int column = 0;
      auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), column);
      if (ec != std::errc() || ptr != digits.data() + digits.size() || column < 1 || column > vardek::screenColumns) {
        fail("a column is 1 to " + std::to_string(vardek::screenColumns) + ", not " + digits);
        return;
      }
      const auto at = static_cast<std::size_t>(column - 1);
      if (dots) {
        // The dots include the column named: with 6 characters so far, `dots 10` adds four, in
        // columns 7 to 10. A column already filled is refused, which also keeps the subtraction
        // below from wrapping round.
        if (at + 1 <= out.size()) {
          fail("dots up to column " + digits + " would cover what is there");
          return;
        }
        out.append(at + 1 - out.size(), '.');
        continue;
      }
      // A text may start directly after the one before it; only a start inside it is refused. The
      // blanks added below are then never a negative count.
      if (at < out.size()) {
        fail("the text at column " + digits + " would cover the text before it");
        return;
      }
      out.append(at - out.size(), ' ');
      out += text(a[k + 1]);
    }
    add(vardek::step::printLine(out));
  }

  void bodyLine(const Args& a, bool lead) {
    // The column the line starts in: where the steps before left the cursor.
    if (steps() == nullptr) return;
    // The four values fill Prose in its declared order: first, cont, rows and text.
    Fitted fitted = fitProse({a.number(0), a.number(1), a.number(2), a.prose}, cursor().printColumn(), lead);
    if (!fitted.error.empty()) {
      fail(fitted.error);
      return;
    }
    // Reached only when the whole paragraph fits, so a refused one leaves neither steps nor a
    // moved cursor. add() takes its own copy of the texts before `fitted` goes.
    for (const vardek::DisplayStep& step : fitted.steps) add(step);
  }

  std::vector<std::string_view> lines_;
  std::size_t next_ = 0;
  int lineNumber_ = 0;
  // The number from the last page statement, or 0 in the prompt, before the first page and during
  // the final checks.
  int page_ = 0;
  bool inPrompt_ = false;
  ParsedContent& parsed_;
  std::vector<Problem>& problems_;
  // Both consoles draw on this backend. Members are destroyed in reverse order, so it has to stand
  // before them to outlive them.
  vardek::ScriptBackend quiet_{{}, false};
  std::unique_ptr<vardek::Console> promptCursor_;
  std::unique_ptr<vardek::Console> pageCursor_;
};

// The format, statement by statement, as docs/authoring.md describes it.
std::span<const Keyword> Parser::keywords() {
  using vardek::step::make;
  using P = Parser;
  // Static, because the returned span and the views in statementForms() refer to it after the
  // call. The lambdas may use the parser's private members because they stand inside one of its
  // functions.
  static constexpr Keyword table[] = {
      // The record.
      {"program", "w", "program NAME",
       [](P& p, const Args& a) {
         if (a[0].find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") != std::string::npos)
           p.fail("a program's name is upper-case letters and digits");
         p.c().programName = p.parsed_.keep(a[0]);
       }},
      {"titlebox", "ct", "titlebox COL TEXT",
       [](P& p, const Args& a) {
         p.c().titleRow.boxColumn = a.number(0);
         p.c().titleRow.boxText = p.rowText(a.number(0), a[1]);
       }},
      {"subpartword", "ct", "subpartword COL TEXT",
       [](P& p, const Args& a) {
         p.c().titleRow.subpartWordColumn = a.number(0);
         p.c().titleRow.subpartWord = p.rowText(a.number(0), a[1]);
       }},
      {"subpartletter", "cw", "subpartletter COL L",
       [](P& p, const Args& a) {
         // Its brackets stand in the columns on either side.
         if (a.number(0) < 2 || a.number(0) > vardek::screenColumns - 1)
           p.fail("the letter's column is 2 to " + std::to_string(vardek::screenColumns - 1));
         const std::optional<char> letter = upperLetter(a[1]);
         if (!letter) p.fail("a subpart's letter is one upper-case letter");
         p.c().titleRow.letterColumn = a.number(0);
         // A refused letter has been reported already; 'A' only gives the field a value so that
         // reading can go on.
         p.c().titleRow.subpartLetter = letter.value_or('A');
       }},
      {"subparttitle", "ct", "subparttitle COL TEXT",
       [](P& p, const Args& a) {
         p.c().titleRow.titleColumn = a.number(0);
         p.c().titleRow.subpartTitle = p.rowText(a.number(0), a[1]);
       }},
      {"entry", "wrpt[wt]", "entry L ROW PAGE TEXT [second TEXT]", [](P& p, const Args& a) { p.entry(a); }},
      {"return", "rt", "return ROW TEXT",
       [](P& p, const Args& a) {
         p.c().returnRow = a.number(0);
         p.c().returnLabel = p.keptText(a[1]);
         // Also marks that a return line was given, which checkReturnRow tests against 0.
         p.parsed_.returnLine = p.lineNumber_;
       }},
      {"endtitle", "rct", "endtitle ROW COL TEXT",
       [](P& p, const Args& a) {
         p.c().endScreen.endTitleRow = a.number(0);
         p.c().endScreen.endTitleColumn = a.number(1);
         p.c().endScreen.endTitle = p.rowText(a.number(1), a[2]);
       }},
      {"options", "r", "options ROW", [](P& p, const Args& a) { p.c().endScreen.optionsRow = a.number(0); }},
      {"clearbeforehandover", "w", "clearbeforehandover yes|no",
       [](P& p, const Args& a) { p.c().clearBeforeHandOver = p.yes(a, "clearbeforehandover"); }},
      {"acceptsn", "w", "acceptsn yes|no",
       [](P& p, const Args& a) { p.c().acceptsNForHandOver = p.yes(a, "acceptsn"); }},
      {"prompt", "", "prompt",
       [](P& p, const Args&) {
         // Steps now go to the prompt until the next page statement. Clearing the page number
         // keeps its problems from being reported under the page before.
         p.inPrompt_ = true;
         p.page_ = 0;
       }},
      {"page", "pw", "page N continued|end", [](P& p, const Args& a) { p.page(a); }},
      // The steps.
      {"colour", "k", "colour N",
       [](P& p, const Args& a) { p.add(make(StepKind::SetColour, 0, 0, a.number(0), {}, 0)); }},
      {"row", "r", "row R", [](P& p, const Args& a) { p.add(make(StepKind::MoveToRow, a.number(0), 0, 0, {}, 0)); }},
      {"at", "rc", "at R C",
       [](P& p, const Args& a) { p.add(make(StepKind::MoveTo, a.number(0), a.number(1), 0, {}, 0)); }},
      {"line", "[t]", "line [TEXT]",
       [](P& p, const Args& a) { p.add(vardek::step::printLine(a.size() == 0 ? "" : p.text(a[0]))); }},
      {"inline", "t", "inline TEXT", [](P& p, const Args& a) { p.add(vardek::step::printInline(p.text(a[0]))); }},
      {"sign", "[x]", "sign [COUNT]", [](P& p, const Args& a) { p.signs(a); }},
      {"number", "f", "number VALUE", [](P& p, const Args& a) { p.number(a); }},
      {"over", "rckt", "over R C COLOUR TEXT",
       [](P& p, const Args& a) {
         p.add(vardek::step::overprint(a.number(0), a.number(1), a.number(2), p.text(a[3])));
       }},
      {"cols", "*", "cols C TEXT [C TEXT | dots C] ...", [](P& p, const Args& a) { p.columns(a); }},
      {"raw", "t", "raw TEXT", [](P& p, const Args& a) { p.add(vardek::step::printLine(p.text(a[0])), true); }},
      {"para", "iih", "para FIRST CONT ROWS", [](P& p, const Args& a) { p.bodyLine(a, false); }, true},
      {"lead", "iih", "lead FIRST CONT ROWS", [](P& p, const Args& a) { p.bodyLine(a, true); }, true},
  };
  return table;
}

}  // namespace

// The result is never null, even for a file full of problems, so the caller has to look at
// `problems` before using the record. The parser and its views into `source` are gone when this
// returns.
std::unique_ptr<ParsedContent> parseContent(std::string_view source, std::vector<Problem>& problems) {
  auto parsed = std::make_unique<ParsedContent>();
  Parser(source, *parsed, problems).parse();
  return parsed;
}

// Lists the forms in the table's order, taken from the table the parser itself uses, so the two
// cannot differ.
std::vector<StatementForm> statementForms() {
  std::vector<StatementForm> forms;
  for (const Keyword& keyword : Parser::keywords()) forms.push_back({keyword.keyword, keyword.usage});
  return forms;
}

}  // namespace pagefit
