// The checks every viewer shares: the title row, the menu and its prompt,
// the headings that open the sections, the footers, the end screen, and
// where the keys of the menu and the end screen lead, each run on one
// program's table of facts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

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

TEST_P(Program, MenuLinesReturnLineAndEmptyRows) {
  const ProgramFacts& f = *GetParam();
  const Screen s = menuScreen(*f.content);
  std::set<int> used{f.returnRow};
  for (const Section& e : f.sections) {
    expectMenuLine(s, e.row, e.letter, 7, e.label);
    used.insert(e.row);
    if (e.secondLine.empty()) continue;
    const int row = e.row + 1;
    SCOPED_TRACE("second line on row " + std::to_string(row));
    EXPECT_EQ(text(s, row, 2, 78), placed("", 32, e.secondLine).substr(1, 78));
    expectColour(s, row, 32, length(e.secondLine), 7);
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
      EXPECT_EQ(rowText(s, h.row), placed("", h.column, h.text));
      expectColour(s, h.row, h.column, length(h.text), 4);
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
      EXPECT_EQ(steps[at++].text, f.headingsPlacedByBlanks ? blanks(h.column - 1) + std::string(h.text) : h.text);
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

}  // namespace
}  // namespace vardek::testing
