// The content tool: fitting prose to rows, and what it refuses.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <sstream>
#include <string>

#include "content/pagefit/check.hpp"
#include "content/pagefit/fit.hpp"
#include "content/pagefit/parse.hpp"

namespace pagefit {
namespace {

using vardek::StepKind;

std::string row(std::string_view record, int n) {
  return std::string(record.substr(static_cast<std::size_t>(n - 1) * 80, 80));
}

// True when the checker takes the record as it stands.
bool problemsOfRecord(const std::string& record) {
  ParsedContent parsed;
  parsed.pages.push_back({.displaySteps = {}, .footer = vardek::PageFooter::End});
  parsed.pageSteps.emplace_back().steps.push_back({vardek::step::printLine(record), {1, 1, false}});
  parsed.finish();
  std::vector<Problem> problems;
  checkPages(parsed, problems);
  return problems.empty();
}

TEST(Fit, RowsBreakBetweenWordsAndContinueAtTheHangingIndent) {
  const std::string prose =
      "(A) Recognition and enhancement of the value of the amateur service to the public as a voluntary "
      "noncommercial communication service, particularly with respect to providing emergency communications.";
  const Fitted f = fitProse({5, 9, 3, prose}, 1, false);
  ASSERT_EQ(f.error, "");
  ASSERT_EQ(f.steps.size(), 1u);
  const std::string record(f.steps[0].text);
  EXPECT_EQ(f.steps[0].kind, StepKind::PrintLine);
  EXPECT_EQ(record.substr(0, 9), "     (A) ");
  EXPECT_GT(record.size(), 160u);
  EXPECT_LT(record.size(), 240u);
  for (int r : {1, 2}) {
    const std::string text = row(record, r);
    EXPECT_NE(text[79 - (text.size() - 1 - text.find_last_not_of(' '))], ' ');
    EXPECT_EQ(text.size(), 80u);
  }
  EXPECT_EQ(record.substr(80, 10).find_first_not_of(' '), 9u);   // row 2 starts after 9 blanks
  EXPECT_EQ(record.substr(160, 10).find_first_not_of(' '), 9u);  // and so does row 3
  // Nothing but blanks was added: the words read as written.
  std::string words;
  for (char c : record) {
    if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
  }
  EXPECT_EQ(words.substr(0, prose.size()), prose);
}

TEST(Fit, EachRowHoldsAsManyWordsAsFit) {
  // 75 characters of words, then a word of 5: it still fits in columns 76 to 80.
  const std::string first(75, 'a');
  const Fitted f = fitProse({0, 9, 2, first + " bbbb cc"}, 1, false);
  ASSERT_EQ(f.error, "");
  EXPECT_EQ(f.steps[0].text, first + " bbbb         cc");
}

TEST(Fit, RowsThatContinueInColumnOneKeepABlankInColumn80) {
  // "bbbb" would end in column 80 and "cc" stand right below it in column 1.
  const Fitted f = fitProse({0, 0, 2, std::string(75, 'a') + " bbbb cc"}, 1, false);
  ASSERT_EQ(f.error, "");
  EXPECT_EQ(row(f.steps[0].text, 1), std::string(75, 'a') + std::string(5, ' '));
  EXPECT_EQ(f.steps[0].text.substr(80), "bbbb cc");
  EXPECT_TRUE(problemsOfRecord(std::string(f.steps[0].text)));
}

TEST(Fit, RefusesALineThatDoesNotFillItsRows) {
  EXPECT_EQ(fitProse({5, 9, 2, "(A) A short paragraph."}, 1, false).error, "the body line fills 1 row, not 2");
  const std::string longText(100, 'x');
  EXPECT_EQ(fitProse({0, 0, 1, std::string(70, 'a') + " " + std::string(20, 'b')}, 1, false).error,
            "the body line fills 2 rows, not 1");
  EXPECT_NE(fitProse({0, 0, 2, longText}, 1, false).error.find("does not fit in a row"), std::string::npos);
}

TEST(Fit, BreaksAfterAHyphenBetweenLettersWhenTheWordDoesNotFit) {
  const Fitted f = fitProse({0, 9, 2, std::string(70, 'a') + " non-Government stations"}, 1, false);
  ASSERT_EQ(f.error, "");
  EXPECT_EQ(row(f.steps[0].text, 1), std::string(70, 'a') + " non-     ");
  EXPECT_EQ(f.steps[0].text.substr(80), "         Government stations");
}

TEST(Fit, AForcedBreakEndsTheRowThere) {
  const Fitted f = fitProse({5, 9, 2, "(A) first part // second part"}, 1, false);
  ASSERT_EQ(f.error, "");
  EXPECT_EQ(f.steps[0].text, "     (A) first part" + std::string(61, ' ') + "         second part");
}

TEST(Fit, SectionSignsAndNumbersBecomeStepsOfTheirOwn) {
  const Fitted f = fitProse({9, 9, 1, "monochrome, of §§{73.682}(A) of the"}, 1, false);
  ASSERT_EQ(f.error, "");
  ASSERT_EQ(f.steps.size(), 5u);
  EXPECT_EQ(f.steps[0].kind, StepKind::PrintInline);
  EXPECT_EQ(f.steps[0].text, "         monochrome, of ");
  EXPECT_EQ(f.steps[1].text, "\025");
  EXPECT_EQ(f.steps[2].text, "\025");
  EXPECT_EQ(f.steps[3].kind, StepKind::PrintNumber);
  EXPECT_FLOAT_EQ(f.steps[3].number, 73.682f);
  EXPECT_EQ(f.steps[4].kind, StepKind::PrintLine);
  EXPECT_EQ(f.steps[4].text, "(A) of the");
  // The number takes its own blanks: the line ends where " 73.682 " says.
  EXPECT_EQ(f.endColumn, 24 + 2 + 8 + 10);
}

TEST(Fit, SignsRightBeforeANumberAndSignsOpeningTheLine) {
  const Fitted glued = fitProse({9, 9, 1, "by §§1.1305-1,1319 of the FCC Rules."}, 1, false);
  ASSERT_EQ(glued.error, "");
  EXPECT_EQ(glued.steps.front().text, "         by ");
  EXPECT_EQ(glued.steps.back().text, "1.1305-1,1319 of the FCC Rules.");
  const Fitted opening = fitProse({0, 0, 1, "§ 97.301 of this Part."}, 1, false);
  ASSERT_EQ(opening.error, "");
  ASSERT_EQ(opening.steps.size(), 2u);
  EXPECT_EQ(opening.steps[0].text, "\025");
  EXPECT_EQ(opening.steps[1].text, " 97.301 of this Part.");
}

TEST(Fit, ALeadIsTheFirstPieceOfAComposedLine) {
  const Fitted f = fitProse({5, 9, 1, "(A) Where authorized by"}, 1, true);
  ASSERT_EQ(f.error, "");
  ASSERT_EQ(f.steps.size(), 1u);
  EXPECT_EQ(f.steps[0].kind, StepKind::PrintInline);
  EXPECT_EQ(f.steps[0].text, "     (A) Where authorized by ");
}

TEST(Fit, RefusesWhatIsNotPrintableAscii) {
  EXPECT_NE(fitProse({0, 0, 1, "caf\xC3\xA9"}, 1, false).error.find("not printable ASCII"), std::string::npos);
}

// A whole file, parsed and checked as the build does.
std::vector<Problem> problemsOfFile(const std::string& source) {
  std::vector<Problem> problems;
  const auto parsed = parseContent(source, problems);
  checkPages(*parsed, problems);
  return problems;
}

// Pages of a file that is otherwise sound: one entry and its return line,
// after them so that the pages' line numbers start at 2.
std::vector<Problem> problemsOf(const std::string& pages) {
  return problemsOfFile("program TEST\n" + pages + "entry A 3 1 \"x\"\nreturn 5 \"x\"\n");
}

struct Refusal {
  std::string source;
  int sourceLine;
  std::string says;
};

void expectRefusals(std::span<const Refusal> cases) {
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.source);
    const std::vector<Problem> problems = problemsOfFile(c.source);
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front().sourceLine, c.sourceLine);
    EXPECT_NE(problems.front().message.find(c.says), std::string::npos) << problems.front().message;
  }
}

TEST(Check, RefusalsNameThePageTheLineAndTheReason) {
  struct Case {
    std::string pages;
    int page;
    int bodyLine;
    int sourceLine;
    std::string says;
  };
  const Case cases[] = {
      {"page 1 end\nline \"x\"\npara 5 9 2\n    (A) Too short.\n", 1, 2, 4, "fills 1 row, not 2"},
      {"page 1 end\nline 80*\"x\"\n", 1, 1, 3, "ends exactly in column 80"},
      {"page 1 end\nraw 160*\"x\"\n", 1, 1, 3, "ends exactly in column 80"},
      {"page 1 end\nraw 240*\"x\"\n", 1, 1, 3, "240 characters long"},
      {"page 1 end\nline 78*\" \" \"word\"\n", 1, 1, 3, "wraps inside a word"},
      {"page 1 end\nrow 23\nline \"low\"\n", 1, 1, 4, "below row 22"},
      {"page 1 continued\nrow 22\nline 40*\" \" \"x\"\npage 2 end\n", 1, 1, 4, "where the footer stands"},
      {"page 1 end\nline \"a \xC2\xA7 b\"\n", 1, 1, 3, "section sign inside a quoted text"},
      {"page 2 end\n", 2, 0, 2, "expected page 1"},
      {"page 1 end\nwobble 3\n", 1, 1, 3, "unknown statement"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pages);
    const std::vector<Problem> problems = problemsOf(c.pages);
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front().page, c.page);
    EXPECT_EQ(problems.front().bodyLine, c.bodyLine);
    EXPECT_EQ(problems.front().sourceLine, c.sourceLine);
    EXPECT_NE(problems.front().message.find(c.says), std::string::npos) << problems.front().message;
  }
}

TEST(Check, RefusesWhatTheEngineCannotRunOrTheBuildCannotCompile) {
  const std::string page = "page 1 end\nline \"x\"\n";
  const Refusal cases[] = {
      {"program T\n" + page, 4, "no entries"},
      {"program T\nentry A 3 1 \"a\"\n", 3, "no pages"},
      {"entry A 3 1 \"a\"\n" + page, 4, "names no program"},
      {"program T\nentry A 3 2 \"a\"\n" + page, 2, "opens page 1"},
      {"program T\nentry A 3 1 \"a\"\nentry B 4 7 \"b\"\n" + page, 3, "page 7 is not a page of the file"},
      {"program T\nentry A 3 1 \"a\"\nentry B 4 1 \"b\"\npage 1 end\npage 2 end\n", 3, "a later page"},
      {"program T\nentry B 3 1 \"a\"\nentry A 4 2 \"b\"\n" + page + "page 2 end\n", 3, "expected C"},
      {"program T\nentry A 3 1 \"a\"\nentry C 4 2 \"b\"\n" + page + "page 2 end\n", 3, "expected B"},
      {"program T\nentry A 3 1 \"a\"\nentry A 4 2 \"b\"\n" + page, 3, "already opens an entry"},
      {"program T\nentry Q 3 1 \"a\"\n" + page, 2, "cannot be Q"},
      {"program T\nentry a 3 1 \"a\"\n" + page, 2, "one upper-case letter"},
      {"program T\nentry 1 3 1 \"a\"\n" + page, 2, "expected: entry L ROW PAGE TEXT"},
      {"program T\nentry A 3 1 \"a\" second \"b\"\nentry B 4 2 \"c\"\n" + page + "page 2 end\n", 3, "below"},
      {"program T\nentry A 3 1 \"a\"\npage 1 end\nnumber 1.2.3\n", 4, "\"1.2.3\" is not a number"},
      {"program T\nentry A 3 1 \"a\"\npage 1 end\nnumber 4-\n", 4, "not a number"},
      {"program T\nentry A 3 1 \"a\"\npage 1 end\nsign -5\nline \"x\"\n", 4, "signs is 1 to 239, not -5"},
      {"program T\nentry A 3 1 \"a\"\npage 1 end\nsign 0\nline \"x\"\n", 4, "signs is 1 to 239, not 0"},
      {"program va'r\nentry A 3 1 \"a\"\nreturn 5 \"r\"\n" + page, 1, "upper-case letters and digits"},
      {"program T\nline \"x\"\nentry A 3 1 \"a\"\nreturn 5 \"r\"\n" + page, 2, "a step outside a prompt or a page"},
  };
  expectRefusals(cases);
}

TEST(Check, RefusesFootersAndAReturnRowTheMenuDoesNotLeadTo) {
  const std::string menu = "program T\nentry A 3 1 \"a\"\n";
  const std::string two = "program T\nentry A 3 1 \"a\"\nentry B 4 2 \"b\"\nreturn 6 \"r\"\n";
  const Refusal cases[] = {
      {menu + "return 5 \"r\"\npage 1 continued\n", 4, "page 1 is the last page: its footer is end"},
      {two + "page 1 continued\npage 2 end\n", 5, "page 1 is followed by a section's first page: its footer is end"},
      {menu + "return 5 \"r\"\npage 1 end\npage 2 end\n", 4, "page 1 is followed by a page of its section"},
      {menu + "return 6 \"r\"\npage 1 end\n", 3, "the return line stands on row 5"},
      {"program T\nentry A 3 1 \"a\" second \"b\"\nreturn 5 \"r\"\npage 1 end\n", 3, "stands on row 6"},
      {menu + "page 1 end\n", 4, "the menu has no return line"},
  };
  expectRefusals(cases);
}

// Every number and every text a statement takes is checked before it is
// used, against what the screen can show: a slip in a number is refused
// with its line, never a crash or an allocation without bound. The fuzz
// target for pagefit found the first rows of each kind.
TEST(Check, RefusesNumbersAndTextsTheScreenCannotHold) {
  struct Case {
    std::string statement;
    std::string says;
  };
  const Case cases[] = {
      // Indents, and the rows a body line fills.
      {"para -5 9 1\n    words", "an indent is 0 to 79, not -5"},
      {"para 5 -9 2\n    words", "an indent is 0 to 79, not -9"},
      {"lead 80 0 1\n    words", "an indent is 0 to 79, not 80"},
      {"para 999999999 9 1\n    words", "an indent is 0 to 79, not 999999999"},
      {"para 0 0 0\n    words", "a body line's count of rows is 1 to 22, not 0"},
      {"para 0 0 23\n    words", "rows is 1 to 22, not 23"},
      {"para 0 0 99999999999999999999\n    words", "not 99999999999999999999"},
      // Rows, columns and colours.
      {"row 0", "a row is 1 to 25, not 0"},
      {"row 26", "a row is 1 to 25, not 26"},
      {"row 1.5", "\"1.5\" is not a whole number"},
      {"at 9999999999 1", "a row is 1 to 25, not 9999999999"},
      {"at 1 81", "a column is 1 to 80, not 81"},
      {"at 1 -5", "a column is 1 to 80, not -5"},
      {"over 1 0 2 \"x\"", "a column is 1 to 80, not 0"},
      {"over 1 1 32 \"x\"", "a colour is 0 to 31, not 32"},
      {"colour -1", "a colour is 0 to 31, not -1"},
      {"cols -5 \"x\"", "a column is 1 to 80, not -5"},
      {"cols 1 \"x\" dots 0", "a column is 1 to 80, not 0"},
      {"cols 1 \"x\" dots -5", "a column is 1 to 80, not -5"},
      {"cols 1 \"x\" 81 \"y\"", "a column is 1 to 80, not 81"},
      // Counts and repeats.
      {"sign 240", "a count of signs is 1 to 239, not 240"},
      {"sign 9999999999", "not 9999999999"},
      {"line 9999999999*\"x\"", "is not a count of 0 to 2000"},
      {"line -1*\"x\"", "is not a count of 0 to 2000"},
      {"line 2000*\"xy\"", "a text of more than 2000 characters"},
      {"line 1500*\"x\" 1500*\"y\"", "a text of more than 2000 characters"},
      // Numbers the console cannot print.
      {"number 99999999999999999999999999999999999999999", "is not a number"},
      {"para 0 0 1\n    {99999999999999999999999999999999999999999}", "is not a number"},
      // The menu and the end screen.
      {"entry B 26 2 \"b\"", "a row is 1 to 25, not 26"},
      {"entry B 4 0 \"b\"", "a page number is at least 1, not 0"},
      {"page 0 end", "a page number is at least 1, not 0"},
      {"titlebox 0 \"x\"", "a column is 1 to 80, not 0"},
      {"titlebox 70 \"{\" 20*\" \" \"}\"", "the text from column 70 runs past column 80"},
      {"subparttitle 75 \"LONG TITLE\"", "runs past column 80"},
      {"subpartletter 1 A", "the letter's column is 2 to 79"},
      {"subpartletter 35 '", "a subpart's letter is one upper-case letter"},
      {"endtitle 26 1 \"x\"", "a row is 1 to 25, not 26"},
      {"endtitle 2 75 \"END OF IT\"", "runs past column 80"},
      {"options 0", "a row is 1 to 25, not 0"},
      {"return 26 \"r\"", "a row is 1 to 25, not 26"},
      // A text that would end in column 81, one past the screen.
      {"subparttitle 72 \"LONG TITLE\"", "the text from column 72 runs past column 80"},
      // Statements that are not what their keyword reads.
      {"5 row", "a statement starts with a keyword"},
      {"    stray words", "prose without a para or lead above it"},
      {"line \"x", "a quoted text is not closed"},
      {"line \"caf\xC3\xA9\"", "a character that is not printable ASCII in a quoted text"},
      {"acceptsn maybe", "acceptsn takes yes or no"},
      {"entry B 4 2 \"b\" other \"c\"", "expected: entry L ROW PAGE TEXT second TEXT"},
      {"page 2 middle", "a page's footer is continued or end"},
      {"cols 1", "expected: cols C TEXT [C TEXT | dots C] ..."},
      {"cols 5 \"abc\" dots 7", "dots up to column 7 would cover what is there"},
      {"cols 5 \"abc\" 7 \"d\"", "the text at column 7 would cover the text before it"},
      {"para 0 0 1\n    {12", "a number in braces is not closed"},
      {"para 0 0 1", "the body line has no words"},
  };
  // Each on line 5, the first statement of a page of a file otherwise sound.
  std::vector<Refusal> refusals;
  for (const Case& c : cases)
    refusals.push_back({"program T\nentry A 3 1 \"a\"\nreturn 5 \"r\"\npage 1 end\n" + c.statement + "\n", 5, c.says});
  expectRefusals(refusals);
}

TEST(Check, AcceptsTheOddRecordsWrittenAsTheyAre) {
  const char* pages[] = {
      // Not padded: wraps inside a word on purpose.
      "page 1 end\nraw 78*\" \" \"word\"\n",
      // Row 22 beside the End footer, clear of columns 39 to 43.
      "page 1 end\nrow 22\nline 29*\"x\"\n",
      // Blanks under the footer, a word after it.
      "page 1 continued\nrow 22\nline 66*\" \" \"paragraph\"\npage 2 end\n",
      // A break after a hyphen that is part of the text.
      "page 1 end\nline 75*\"a\" \" non-Government\"\n",
      // Dots and a text right after the text before them.
      "page 1 end\ncols 5 \"abc\" 8 \"d\"\ncols 5 \"abc\" dots 8\n",
      // A title that ends exactly in column 80.
      "subparttitle 71 \"LONG TITLE\"\npage 1 end\n",
      // A composed line whose closing piece starts with blanks and wraps.
      "page 1 end\nlead 5 9 1\n    (F) words before the sign\nsign\nraw 60*\" \" \"2.106 of the FCC Rules.\"\n",
  };
  for (const char* p : pages) EXPECT_TRUE(problemsOf(p).empty()) << p;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Format, TheAuthorsGuideListsEveryStatementAsPagefitReadsIt) {
  // The first column of the guide's statement tables.
  std::set<std::string> documented;
  std::istringstream guide(fileText(SOURCE_DIR "/docs/authoring.md"));
  for (std::string line; std::getline(guide, line);) {
    if (!line.starts_with("| `")) continue;
    std::string form = line.substr(3, line.find('`', 3) - 3);
    for (std::size_t at; (at = form.find("\\|")) != std::string::npos;) form.erase(at, 1);
    documented.insert(form);
  }
  std::set<std::string> read;
  for (const StatementForm& form : statementForms()) {
    EXPECT_TRUE(form.usage.starts_with(form.keyword)) << form.usage;
    read.insert(std::string(form.usage));
  }
  EXPECT_EQ(documented, read);
}

TEST(Format, TheFuzzDictionaryHoldsEveryKeyword) {
  const std::string dictionary = fileText(SOURCE_DIR "/fuzz/pagefit.dict");
  ASSERT_FALSE(dictionary.empty());
  for (const StatementForm& form : statementForms())
    EXPECT_NE(dictionary.find("\"" + std::string(form.keyword) + "\"\n"), std::string::npos) << form.keyword;
}

// What pagefit says on its standard error, and its exit status.
std::string runPagefit(const std::string& arguments, int& status) {
  FILE* pipe = popen((std::string(PAGEFIT_PATH) + " " + arguments + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return {};
  std::string said;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) said += buffer;
  const int waited = pclose(pipe);
  status = WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
  return said;
}

TEST(Tool, RefusalsSayWhyAndEndWithTheirStatus) {
  const std::string good = std::string(FIXTURE_DIR) + "/sample.content";
  const std::string directory = ::testing::TempDir() + "/pagefit_out_dir";
  std::filesystem::create_directories(directory);
  struct Case {
    std::string arguments;
    int status;
    std::string says;
  };
  const Case cases[] = {
      {"", 2, "usage: pagefit SOURCE.content OUTPUT.cpp NAME\n"},
      {good + " " + ::testing::TempDir() + "/x.cpp", 2, "usage: pagefit SOURCE.content OUTPUT.cpp NAME\n"},
      {"/nonexistent-dir/none.content out.cpp none", 2, "pagefit: cannot read /nonexistent-dir/none.content\n"},
      // The build step names the file, its line, the program, page and line.
      {std::string(FIXTURE_DIR) + "/short_paragraph.content " + ::testing::TempDir() + "/short.cpp short", 1,
       "short_paragraph.content:9: SHORT page 1, line 2: the body line fills 1 row, not 3\n"},
      {good + " /nonexistent-dir/out.cpp sample", 2, "pagefit: cannot write /nonexistent-dir/out.cpp\n"},
      // An output that is a directory: the whole text is written, the rename fails.
      {good + " " + directory + " sample", 2, "pagefit: cannot write " + directory + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    int status = -1;
    const std::string said = runPagefit(c.arguments, status);
    EXPECT_EQ(status, c.status);
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
  }
  // What a failed write began is gone.
  EXPECT_FALSE(std::filesystem::exists(directory + ".tmp"));
}

TEST(Tool, TheOutputDoesNotSayWhereTheSourceLies) {
  const std::string good = std::string(FIXTURE_DIR) + "/sample.content";
  const std::string out = ::testing::TempDir() + "/sample_out.cpp";
  int status = 1;
  runPagefit(good + " " + out + " sample", status);
  ASSERT_EQ(status, 0);
  std::ifstream in(out);
  const std::string made((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(made.find(FIXTURE_DIR), std::string::npos);
  EXPECT_NE(made.find("sample.content"), std::string::npos);
}

}  // namespace
}  // namespace pagefit
