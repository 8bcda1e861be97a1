// The checks every viewer shares: the title row, the menu and its prompt,
// the headings that open the sections, the rows each page prints on and its
// colours, the section signs, row 22 beside the footer, the footers, the end
// screen, and where the keys of the menu and the end screen lead, each run
// on one program's table of facts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/layout.hpp"
#include "engine/step_trace.hpp"
#include "tests/content/program_facts.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek::testing {

std::string programName(const ::testing::TestParamInfo<const ProgramFacts*>& info) {
  return std::string(info.param->content->programName);
}

const Section* sectionOpenedBy(const ProgramFacts& facts, int page) {
  for (const Section& s : facts.sections)
    if (s.firstPage == page) return &s;
  return nullptr;
}

void PrintTo(const ProgramFacts* facts, std::ostream* out) { *out << facts->content->programName; }

namespace {

using namespace std::string_literals;

const std::string frameLine = "\xCD";
const std::string frameSide = "\xBA";

std::string repeated(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s;
  return out;
}

// Every cell from `column` on, `length` of them, in colour `expected`.
void expectColour(const Screen& s, int row, int column, int length, int expected) {
  std::vector<int> shown;
  for (int c = column; c < column + length; ++c) shown.push_back(colour(s, row, c));
  EXPECT_EQ(shown, std::vector<int>(static_cast<std::size_t>(length), expected))
      << "row " << row << " from column " << column;
}

int length(std::string_view text) { return static_cast<int>(text.size()); }

void expectStep(const DisplayStep& got, const DisplayStep& want) {
  EXPECT_EQ(got.kind, want.kind);
  EXPECT_EQ(got.row, want.row);
  EXPECT_EQ(got.column, want.column);
  EXPECT_EQ(got.colour, want.colour);
  EXPECT_EQ(got.text, want.text);
}

TEST_P(Program, TitleRowPiecesInTheirColours) {
  const Screen s = menuScreen(*GetParam()->content);
  for (const TitlePiece& p : GetParam()->titleRow) {
    SCOPED_TRACE("column " + std::to_string(p.column) + " \"" + std::string(p.text) + "\"");
    EXPECT_EQ(text(s, 1, p.column, length(p.text)), p.text);
    expectColour(s, 1, p.column, length(p.text), p.colour);
  }
}

// "[", the letter and "]" from column 20, the label from column 25.
void expectMenuLine(const Screen& s, int row, char letter, int letterColour, std::string_view label) {
  SCOPED_TRACE("row " + std::to_string(row));
  EXPECT_EQ(text(s, row, 2, 78), placed(placed("", 20, "["s + letter + "]"), 25, label).substr(1, 78));
  EXPECT_EQ(colour(s, row, 20), 4);
  EXPECT_EQ(colour(s, row, 21), letterColour);
  EXPECT_EQ(colour(s, row, 22), 4);
  for (int c = 25; c < 25 + length(label); ++c)
    if (text(s, row, c, 1) != " ") {
      EXPECT_EQ(colour(s, row, c), 7) << c;
    }
}

const MenuEntry* entryOf(const ViewerContent& content, char letter) {
  for (const MenuEntry& e : content.menuEntries)
    if (e.keyLetter == letter) return &e;
  return nullptr;
}

// Each section's line shows the content's label inside the frame: its
// section number, rising from line to line, then the title from its column;
// a label of two rows goes on in column 32 of the row below.
TEST_P(Program, MenuLinesReturnLineAndEmptyRows) {
  const ProgramFacts& f = *GetParam();
  const Screen s = menuScreen(*f.content);
  std::set<int> used{f.returnRow};
  const std::regex number("97\\.([0-9]+) +");
  int before = 0;
  for (const Section& e : f.sections) {
    const MenuEntry* entry = entryOf(*f.content, e.letter);
    ASSERT_NE(entry, nullptr) << e.letter;
    expectMenuLine(s, e.row, e.letter, 7, entry->entryLabel);
    used.insert(e.row);
    SCOPED_TRACE(std::string(1, e.letter) + " on row " + std::to_string(e.row));
    EXPECT_LE(24 + length(entry->entryLabel), 79);
    const std::string shownNumber = text(s, e.row, 25, f.labelTitleColumn - 25);
    std::smatch read;
    EXPECT_TRUE(std::regex_match(shownNumber, read, number)) << shownNumber;
    if (!read.empty()) {
      EXPECT_GT(std::stoi(read[1]), before);
      before = std::stoi(read[1]);
    }
    EXPECT_NE(text(s, e.row, f.labelTitleColumn, 1), " ");
    EXPECT_EQ(!entry->secondLine.empty(), e.twoRows);
    if (!e.twoRows) continue;
    const int row = e.row + 1;
    SCOPED_TRACE("second line on row " + std::to_string(row));
    EXPECT_EQ(text(s, row, 2, 78), placed("", 32, entry->secondLine).substr(1, 78));
    EXPECT_LE(31 + length(entry->secondLine), 79);
    EXPECT_NE(text(s, row, 32, 1), " ");
    expectColour(s, row, 32, length(entry->secondLine), 7);
    used.insert(row);
  }
  expectMenuLine(s, f.returnRow, 'Q', 23, f.returnLabel);
  for (int row = 2; row <= 21; ++row) {
    if (used.contains(row)) continue;
    EXPECT_EQ(text(s, row, 2, 78), blanks(78)) << "row " << row;
    EXPECT_EQ(text(s, row, 1, 1) + text(s, row, 80, 1), frameSide + frameSide) << "row " << row;
  }
}

// The steps of each shape and the columns that blink.
struct Prompt {
  std::vector<DisplayStep> steps;
  int firstBlinking;
  int lastBlinking;
};

Prompt promptOf(PromptShape shape) {
  using namespace step;
  switch (shape) {
    case PromptShape::OneBoxLine:
      return {{setColour(2), moveTo(22, 28), printLine("{                        }"), setColour(20), moveTo(22, 30),
               printLine("Press letter to locate")},
              30,
              51};
    case PromptShape::ThreePieces:
      return {{setColour(2), moveTo(22, 28), printLine("{"), setColour(20), moveTo(22, 29),
               printLine(" Press letter to locate "), setColour(2), moveTo(22, 53), printLine("}")},
              29,
              52};
    case PromptShape::NoBox:
      break;
  }
  return {{setColour(20), moveTo(22, 30), printLine("Press letter to locate")}, 30, 51};
}

TEST_P(Program, PromptInItsShapeOverTheBottomLine) {
  const ProgramFacts& f = *GetParam();
  const Prompt prompt = promptOf(f.prompt);
  ASSERT_EQ(f.content->menuPrompt.size(), prompt.steps.size());
  for (std::size_t i = 0; i < prompt.steps.size(); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    expectStep(f.content->menuPrompt[i], prompt.steps[i]);
  }
  const Screen s = menuScreen(*f.content);
  const std::string words = f.prompt == PromptShape::NoBox
                                ? frameLine + frameLine + "Press letter to locate" + frameLine + frameLine
                                : "{ Press letter to locate }";
  EXPECT_EQ(rowText(s, 22), "\xC8" + repeated(frameLine, 26) + words + repeated(frameLine, 26) + "\xBC");
  for (int column = 1; column <= 80; ++column) {
    const bool blinking = column >= prompt.firstBlinking && column <= prompt.lastBlinking;
    EXPECT_EQ(colour(s, 22, column), blinking ? 20 : 2) << column;
  }
}

TEST_P(Program, EachMenuLetterInEitherCaseOpensTheFirstPageOfItsSection) {
  const ProgramFacts& f = *GetParam();
  for (const Section& e : f.sections) {
    const Screen page = visible(pageScreen(*f.content, e.firstPage));
    for (const char key : {e.letter, static_cast<char>(e.letter - 'A' + 'a')}) {
      SCOPED_TRACE(std::string(1, key));
      const Outcome o = run(*f.content, {std::string(1, key)});
      EXPECT_EQ(o.beeps, 0);
      EXPECT_FALSE(o.handedOver);
      EXPECT_TRUE(showsPage(*f.content, o.screen, e.firstPage));
      EXPECT_TRUE(visible(o.screen) == page);
    }
  }
}

TEST_P(Program, MenuRefusesOtherKeysWithABeepAndReadsTheNext) {
  const ProgramFacts& f = *GetParam();
  const Screen menu = visible(menuScreen(*f.content));
  for (const std::string& key : f.refusedOnMenu) {
    SCOPED_TRACE(keysTrace({key}));
    const Outcome o = run(*f.content, {key});
    EXPECT_EQ(o.beeps, 1);
    EXPECT_FALSE(o.handedOver);
    EXPECT_TRUE(visible(o.screen) == menu);
    for (const Section& e : f.sections) {
      SCOPED_TRACE(std::string("then ") + e.letter);
      const Outcome then = run(*f.content, {key, std::string(1, e.letter)});
      EXPECT_EQ(then.beeps, 1);
      ASSERT_EQ(then.screens.size(), 2u);
      EXPECT_TRUE(visible(then.screens[1]) == menu);
      EXPECT_TRUE(showsPage(*f.content, then.screen, e.firstPage));
    }
  }
}

// The hand-over leaves the screen blank or as it was, and nothing after it
// is read.
void expectHandOver(const ProgramFacts& f, const Outcome& o, const Screen& left, std::size_t keysRead) {
  EXPECT_TRUE(o.handedOver);
  EXPECT_EQ(o.program, "MENU");
  EXPECT_EQ(o.beeps, 0);
  EXPECT_EQ(o.screens.size(), keysRead);
  if (f.clearsBeforeHandOver) {
    EXPECT_TRUE(blankScreen(o.screen));
  } else {
    EXPECT_TRUE(visible(o.screen) == visible(left));
  }
}

TEST_P(Program, QOnTheMenuHandsOverToMenu) {
  const ProgramFacts& f = *GetParam();
  const Screen menu = menuScreen(*f.content);
  const std::string next(1, f.sections.front().letter);
  // Straight from the start, and back on the menu by Q from each page.
  for (int page = 0; page <= f.pageCount; ++page) {
    SCOPED_TRACE(page == 0 ? "from the start"s : "from page " + std::to_string(page));
    const std::vector<std::string> there =
        page == 0 ? std::vector<std::string>{} : with(keysToPage(*f.content, page), {"Q"});
    for (const std::string& quit : {"Q"s, "q"s}) {
      SCOPED_TRACE(quit);
      expectHandOver(f, run(*f.content, with(there, {quit, next})), menu, there.size() + 1);
    }
  }
}

TEST_P(Program, QOnAPageShowsTheMenuFromWhichEachLetterOpensItsSection) {
  const ProgramFacts& f = *GetParam();
  const Screen menu = visible(menuScreen(*f.content));
  for (int page = 1; page <= f.pageCount; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const std::vector<std::string> there = keysToPage(*f.content, page);
    for (const std::string& quit : {"Q"s, "q"s}) {
      SCOPED_TRACE(quit);
      const Outcome o = run(*f.content, with(there, {quit}));
      EXPECT_EQ(o.beeps, 0);
      EXPECT_FALSE(o.handedOver);
      EXPECT_TRUE(visible(o.screen) == menu);
    }
    for (const Section& e : f.sections) {
      SCOPED_TRACE("Q, "s + e.letter);
      const Outcome o = run(*f.content, with(there, {"Q", std::string(1, e.letter)}));
      EXPECT_EQ(o.beeps, 0);
      EXPECT_FALSE(o.handedOver);
      EXPECT_TRUE(showsPage(*f.content, o.screen, e.firstPage));
    }
  }
}

TEST_P(Program, DAndUCrossEverySectionBorderAndLeaveTheChainAtItsEnds) {
  const ProgramFacts& f = *GetParam();
  const ViewerContent& c = *f.content;
  for (const Section& e : f.sections) {
    if (e.firstPage == 1) continue;
    SCOPED_TRACE(std::string(1, e.letter) + ", page " + std::to_string(e.firstPage));
    for (const std::string& down : {"D"s, "d"s}) {
      const Outcome o = run(c, with(keysToPage(c, e.firstPage - 1), {down}));
      EXPECT_EQ(o.beeps, 0) << down;
      EXPECT_TRUE(showsPage(c, o.screen, e.firstPage)) << down;
    }
    for (const std::string& up : {"U"s, "u"s}) {
      const Outcome o = run(c, with(keysToPage(c, e.firstPage), {up}));
      EXPECT_EQ(o.beeps, 0) << up;
      EXPECT_TRUE(showsPage(c, o.screen, e.firstPage - 1)) << up;
    }
  }
  const Screen menu = visible(menuScreen(c));
  const Screen end = visible(endScreen(c));
  for (const std::string& up : {"U"s, "u"s}) {
    const Outcome o = run(c, with(keysToPage(c, 1), {up}));
    EXPECT_EQ(o.beeps, 0) << up;
    EXPECT_TRUE(visible(o.screen) == menu) << up;
  }
  for (const std::string& down : {"D"s, "d"s}) {
    const Outcome o = run(c, with(keysToPage(c, f.pageCount), {down}));
    EXPECT_EQ(o.beeps, 0) << down;
    EXPECT_FALSE(o.handedOver) << down;
    EXPECT_TRUE(visible(o.screen) == end) << down;
  }
}

// The first letter, then D on each of the program's pages, is the end screen.
TEST_P(Program, TheWholeChainFromTheFirstLetterToTheEndScreen) {
  const ProgramFacts& f = *GetParam();
  std::vector<std::string> keys{std::string(1, f.sections.front().letter)};
  keys.resize(static_cast<std::size_t>(f.pageCount) + 1, "D");
  const Outcome o = run(*f.content, keys);
  EXPECT_EQ(o.beeps, 0);
  EXPECT_FALSE(o.handedOver);
  ASSERT_EQ(o.screens.size(), keys.size());
  for (int page = 1; page <= f.pageCount; ++page)
    EXPECT_TRUE(showsPage(*f.content, o.screens[static_cast<std::size_t>(page)], page)) << "page " << page;
  EXPECT_TRUE(visible(o.screen) == visible(endScreen(*f.content)));
}

TEST_P(Program, PagesRefuseOtherKeysWithABeepAndShowThemselvesAgain) {
  const ProgramFacts& f = *GetParam();
  for (const RefusedOnPage& r : f.refusedOnPages) {
    SCOPED_TRACE("page " + std::to_string(r.page));
    const Screen page = visible(pageScreen(*f.content, r.page));
    for (const std::string& key : r.keys) {
      SCOPED_TRACE(keysTrace({key}));
      const Outcome o = run(*f.content, with(keysToPage(*f.content, r.page), {key}));
      EXPECT_EQ(o.beeps, 1);
      EXPECT_FALSE(o.handedOver);
      EXPECT_TRUE(showsPage(*f.content, o.screen, r.page));
      EXPECT_TRUE(visible(o.screen) == page);
    }
    // One after another, each answered on its own.
    std::vector<std::string> keys = keysToPage(*f.content, r.page);
    keys.insert(keys.end(), r.keys.begin(), r.keys.end());
    const Outcome all = run(*f.content, keys);
    EXPECT_EQ(all.beeps, static_cast<int>(r.keys.size()));
    EXPECT_TRUE(visible(all.screen) == page);
  }
}

TEST_P(Program, HeadingsOpenTheirSectionsInRed) {
  const ProgramFacts& f = *GetParam();
  for (const Section& e : f.sections) {
    SCOPED_TRACE(std::string(1, e.letter) + ", page " + std::to_string(e.firstPage));
    ASSERT_FALSE(e.heading.empty());
    const Screen s = pageScreen(*f.content, e.firstPage);
    for (int row = 1; row < e.heading.front().row; ++row) EXPECT_TRUE(rowBlank(s, row)) << "row " << row;
    const auto steps = f.content->pages[static_cast<std::size_t>(e.firstPage - 1)].displaySteps;
    std::size_t at = 0;
    for (const HeadingRow& h : e.heading) {
      // A move to the row (and column), red before the first row, the text.
      ASSERT_LT(at + 2, steps.size());
      const DisplayStep& move = steps[at++];
      EXPECT_EQ(move.kind, f.headingsPlacedByBlanks ? StepKind::MoveToRow : StepKind::MoveTo);
      EXPECT_EQ(move.row, h.row);
      if (!f.headingsPlacedByBlanks) {
        EXPECT_EQ(move.column, h.column);
      }
      if (&h == &e.heading.front()) {
        EXPECT_EQ(steps[at].kind, StepKind::SetColour);
        EXPECT_EQ(steps[at++].colour, 4);
      }
      EXPECT_EQ(steps[at].kind, StepKind::PrintLine);
      const std::string_view shown = steps[at++].text;
      // Its text stands from its column on, alone on its row, in red.
      const int from = f.headingsPlacedByBlanks ? 1 : h.column;
      EXPECT_EQ(leadingBlanks(shown), f.headingsPlacedByBlanks ? h.column - 1 : 0);
      EXPECT_EQ(rowText(s, h.row), placed("", from, shown));
      expectColour(s, h.row, h.column, length(shown) - (h.column - from), 4);
    }
    // Then a colour, and white before the body: under a one-row heading an
    // empty row first, unless a sub-heading in its own colour stands there.
    ASSERT_LT(at, steps.size());
    EXPECT_EQ(steps[at].kind, StepKind::SetColour);
    const bool bodyFollows = steps[at].colour == 7;
    if (!bodyFollows) {
      // A sub-heading in a colour of its own, then white.
      ASSERT_LT(at + 2, steps.size());
      EXPECT_EQ(steps[at + 1].kind, StepKind::PrintLine);
      at += 2;
      EXPECT_EQ(steps[at].kind, StepKind::SetColour);
      EXPECT_EQ(steps[at].colour, 7);
    }
    ASSERT_LT(at + 1, steps.size());
    EXPECT_EQ(steps[at + 1].kind, StepKind::PrintLine);
    EXPECT_EQ(steps[at + 1].text.empty(), e.heading.size() == 1);
    if (e.heading.size() == 1 && bodyFollows) {
      EXPECT_TRUE(rowBlank(s, e.heading.front().row + 1));
    }
  }
}

TEST_P(Program, EveryPageShowsItsFooterAndTheBrowsePrompt) {
  const ProgramFacts& f = *GetParam();
  ASSERT_EQ(f.content->pages.size(), static_cast<std::size_t>(f.pageCount));
  for (int page = 1; page <= f.pageCount; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const bool continued = std::ranges::find(f.continuedPages, page) != f.continuedPages.end();
    const Screen s = pageScreen(*f.content, page);
    const int open = continued ? 36 : 39;
    const std::string footer = continued ? "[CONTINUED]" : "[END]";
    const int close = open + length(footer) - 1;
    EXPECT_EQ(text(s, 22, open, length(footer)), footer);
    EXPECT_EQ(colour(s, 22, open), 4);
    expectColour(s, 22, open + 1, length(footer) - 2, 7);
    EXPECT_EQ(colour(s, 22, close), 4);
    // Row 22 holds the footer and, beside it, what the page prints there.
    std::string row22 = placed("", open, footer);
    for (const PrintedLine& line : printedLines(*f.content, page))
      for (const Placed& cell : line.cells)
        if (cell.row == 22 && (cell.column < open || cell.column > close))
          row22[static_cast<std::size_t>(cell.column - 1)] = cell.character;
    EXPECT_EQ(rowText(s, 22), row22);
    EXPECT_EQ(rowText(s, 23), placed("", 16, "To browse D to page down U to page up Q return to menu"));
  }
}

TEST_P(Program, EndScreenTitleAndOptions) {
  const ProgramFacts& f = *GetParam();
  const Screen s = endScreen(*f.content);
  struct Option {
    int column;
    std::string_view text;
    int colour;
  };
  const Option options[] = {{15, "R", 4}, {17, "Rerun this segment", 7}, {37, "Q", 4}, {39, "Return to Merivane", 7}};
  for (int row = 1; row <= screenRows; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    if (row == f.endTitle.row) {
      EXPECT_EQ(rowText(s, row), placed("", f.endTitle.column, f.endTitle.text));
      expectColour(s, row, f.endTitle.column, length(f.endTitle.text), 4);
    } else if (row == f.optionsRow) {
      std::string shown;
      for (const Option& o : options) {
        shown = placed(shown, o.column, o.text);
        expectColour(s, row, o.column, length(o.text), o.colour);
      }
      EXPECT_EQ(rowText(s, row), shown);
    } else {
      EXPECT_TRUE(rowBlank(s, row));
    }
  }
}

TEST_P(Program, EndScreenKeys) {
  const ProgramFacts& f = *GetParam();
  const std::vector<std::string> toEnd = keysToEnd(*f.content);
  const Screen menu = visible(menuScreen(*f.content));
  const Screen end = endScreen(*f.content);
  for (const EndKey& c : f.endKeys) {
    SCOPED_TRACE(keysTrace({c.key}));
    const Outcome o = run(*f.content, with(toEnd, {c.key}));
    switch (c.then) {
      case EndThen::Rerun:
        EXPECT_FALSE(o.handedOver);
        EXPECT_EQ(o.beeps, 0);
        EXPECT_TRUE(visible(o.screen) == menu);
        break;
      case EndThen::HandOver:
        expectHandOver(f, run(*f.content, with(toEnd, {c.key, "A"})), end, toEnd.size() + 1);
        break;
      case EndThen::Beep:
        EXPECT_FALSE(o.handedOver);
        EXPECT_EQ(o.beeps, 1);
        EXPECT_TRUE(visible(o.screen) == visible(end));
        break;
    }
  }
}

TEST_P(Program, AfterARerunEachLetterOpensItsSectionAgain) {
  const ProgramFacts& f = *GetParam();
  const Screen menu = visible(menuScreen(*f.content));
  for (const std::string& rerun : {"R"s, "r"s})
    for (const Section& e : f.sections) {
      SCOPED_TRACE(rerun + " " + e.letter);
      const Outcome o = run(*f.content, with(keysToEnd(*f.content), {rerun, std::string(1, e.letter)}));
      EXPECT_EQ(o.beeps, 0);
      EXPECT_TRUE(visible(o.screens.back()) == menu);
      EXPECT_TRUE(showsPage(*f.content, o.screen, e.firstPage));
      EXPECT_TRUE(visible(o.screen) == visible(pageScreen(*f.content, e.firstPage)));
    }
}

// The first letter, then D on each page: every page as the reader reaches it.
std::vector<std::string> chainKeys(const ProgramFacts& f) {
  std::vector<std::string> keys{std::string(1, f.sections.front().letter)};
  keys.resize(static_cast<std::size_t>(f.pageCount), "D");
  return keys;
}

bool listed(const std::vector<int>& rows, int row) { return std::ranges::find(rows, row) != rows.end(); }

// Rows 1 to 21: blank above a page's first row, below its last and on its
// empty lines, and showing text on every other row (where a program's body
// lines may end in a row they only pad, such a row may be blank).
TEST_P(Program, PagesPrintOnTheirRowsAndLeaveTheOthersBlank) {
  const ProgramFacts& f = *GetParam();
  ASSERT_EQ(f.pageRows.size(), static_cast<std::size_t>(f.pageCount));
  for (const PageRows& p : f.pageRows) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    ASSERT_EQ(&p - f.pageRows.data() + 1, p.page);
    std::set<int> padded;
    if (f.paddedRows != PaddedRows::Never)
      for (const PrintedLine& line : printedLines(*f.content, p.page))
        if (line.lastRow > line.firstRow && (f.paddedRows == PaddedRows::Anywhere || line.lastRow < p.last))
          padded.insert(line.lastRow);
    const Screen s = pageScreen(*f.content, p.page);
    for (int row = 1; row <= layout::footerRow - 1; ++row) {
      const bool used = row >= p.first && row <= p.last && !listed(p.blank, row);
      if (!used) {
        EXPECT_TRUE(rowBlank(s, row)) << "row " << row;
      } else if (!padded.contains(row)) {
        EXPECT_FALSE(rowBlank(s, row)) << "row " << row;
      }
    }
  }
}

// Every character a page shows above its browse prompt is white, but for its
// heading in red, the rows of a colour of their own and what it overprints,
// in the overprint's colour: on every page as the reader reaches it, a page
// that continues a section after the white the page before leaves in force.
TEST_P(Program, BodyTextIsWhite) {
  const ProgramFacts& f = *GetParam();
  const Outcome o = run(*f.content, chainKeys(f));
  ASSERT_EQ(o.screens.size(), static_cast<std::size_t>(f.pageCount));
  for (int page = 1; page <= f.pageCount; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const Screen& s = page < f.pageCount ? o.screens[static_cast<std::size_t>(page)] : o.screen;
    ASSERT_TRUE(showsPage(*f.content, s, page));
    std::map<int, int> rowColour;
    if (const Section* opened = sectionOpenedBy(f, page))
      for (const HeadingRow& h : opened->heading) rowColour[h.row] = 4;
    for (const ColouredRow& c : f.colouredRows)
      if (c.page == page) rowColour[c.row] = c.colour;
    std::map<std::pair<int, int>, int> overprinted;
    for (const DisplayStep& over : overprints(*f.content, page))
      for (int k = 0; k < length(over.text); ++k) overprinted[{over.row, over.column + k}] = over.colour;
    const layout::Footer& footer = layout::footerOf(f.content->pages[static_cast<std::size_t>(page - 1)].footer);
    for (int row = 1; row <= layout::footerRow; ++row)
      for (int column = 1; column <= screenColumns; ++column) {
        if (text(s, row, column, 1) == " ") continue;
        if (row == layout::footerRow && column >= footer.open && column <= footer.close) continue;
        int expected = rowColour.contains(row) ? rowColour[row] : 7;
        if (const auto over = overprinted.find({row, column}); over != overprinted.end()) expected = over->second;
        EXPECT_EQ(colour(s, row, column), expected) << row << "," << column;
      }
  }
}

// A page that continues its section prints in the white the browse prompt
// leaves: it sets no colour before its first line, unless that line is in a
// colour of its own, which it sets first; and none at all where none of its
// rows has a colour of its own.
TEST_P(Program, ContinuingPagesSetNoColourOfTheirOwn) {
  const ProgramFacts& f = *GetParam();
  for (int page = 1; page <= f.pageCount; ++page) {
    if (sectionOpenedBy(f, page)) continue;
    SCOPED_TRACE("page " + std::to_string(page));
    const auto steps = f.content->pages[static_cast<std::size_t>(page - 1)].displaySteps;
    const std::vector<PrintedLine> lines = printedLines(*f.content, page);
    ASSERT_FALSE(lines.empty());
    std::map<int, int> rowColour;
    for (const ColouredRow& c : f.colouredRows)
      if (c.page == page) rowColour[c.row] = c.colour;
    const auto firstPrint = std::ranges::find_if(steps, [](const DisplayStep& step) {
      return step.kind != StepKind::SetColour && step.kind != StepKind::MoveTo && step.kind != StepKind::MoveToRow;
    });
    const auto colours = [](auto from, auto to) {
      return std::count_if(from, to, [](const DisplayStep& step) { return step.kind == StepKind::SetColour; });
    };
    if (rowColour.empty()) {
      EXPECT_EQ(colours(steps.begin(), steps.end()), 0);
    } else if (rowColour.contains(lines.front().firstRow)) {
      ASSERT_FALSE(steps.empty());
      EXPECT_EQ(steps[0].kind, StepKind::SetColour);
      EXPECT_EQ(steps[0].colour, rowColour[lines.front().firstRow]);
    } else {
      EXPECT_EQ(colours(steps.begin(), firstPrint), 0);
    }
  }
}

// Which step put each character of a page where it stands.
class StepsByCell final : public StepTracer {
 public:
  void landed(std::size_t step, int row, int column, char) override { at[{row, column}] = step; }
  std::map<std::pair<int, int>, std::size_t> at;
};

// Every section sign a page shows stands where the facts give it, in white,
// after a blank or at the start of its row; after each run a blank or not, as
// given, and where a number follows, it is printed as a value.
TEST_P(Program, SectionSignsStandWhereTheRowsGiveThem) {
  const ProgramFacts& f = *GetParam();
  for (int page = 1; page <= f.pageCount; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const Screen s = pageScreen(*f.content, page);
    std::set<std::pair<int, int>> shown;
    for (int row = 1; row <= layout::footerRow; ++row)
      for (int column = 1; column <= screenColumns; ++column)
        if (text(s, row, column, 1) == sectionSign) shown.insert({row, column});
    std::set<std::pair<int, int>> given;
    const auto steps = f.content->pages[static_cast<std::size_t>(page - 1)].displaySteps;
    StepsByCell cells;
    traceSteps(steps, cells);
    for (const SignRun& run : f.signs) {
      if (run.page != page) continue;
      SCOPED_TRACE("row " + std::to_string(run.row) + " column " + std::to_string(run.column));
      for (int k = 0; k < run.count; ++k) {
        given.insert({run.row, run.column + k});
        EXPECT_EQ(colour(s, run.row, run.column + k), 7);
      }
      if (run.column > 1) {
        EXPECT_EQ(text(s, run.row, run.column - 1, 1), " ");
      }
      const int after = run.column + run.count;
      EXPECT_EQ(text(s, run.row, after, 1) == " ", run.blankAfter);
      if (run.number == 0) continue;
      const auto last = cells.at.find({run.row, after - 1});
      ASSERT_NE(last, cells.at.end());
      ASSERT_LT(last->second + 1, steps.size());
      EXPECT_EQ(steps[last->second + 1].kind, StepKind::PrintNumber);
      EXPECT_EQ(steps[last->second + 1].number, run.number);
    }
    EXPECT_EQ(shown, given);
  }
}

// Row 22 beside the footer: blank, or on one side of the footer what the
// page prints there, from its column, in its colour.
TEST_P(Program, RowTwentyTwoHoldsTextOnlyWhereThePageGoesOnBesideItsFooter) {
  const ProgramFacts& f = *GetParam();
  for (int page = 1; page <= f.pageCount; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const Screen s = pageScreen(*f.content, page);
    const layout::Footer& footer = layout::footerOf(f.content->pages[static_cast<std::size_t>(page - 1)].footer);
    std::vector<int> columns;
    for (int column = 1; column <= screenColumns; ++column)
      if ((column < footer.open || column > footer.close) && text(s, layout::footerRow, column, 1) != " ")
        columns.push_back(column);
    const auto beside = std::ranges::find_if(f.besideFooter, [page](const BesideFooter& b) { return b.page == page; });
    if (beside == f.besideFooter.end()) {
      EXPECT_TRUE(columns.empty());
      continue;
    }
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns.front(), beside->column);
    EXPECT_EQ(columns.back() < footer.open, columns.front() < footer.open);
    for (int column : columns) EXPECT_EQ(colour(s, layout::footerRow, column), beside->colour) << column;
  }
}

}  // namespace
}  // namespace vardek::testing
