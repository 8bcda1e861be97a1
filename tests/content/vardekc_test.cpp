// VARDEKC, Special Operations: the menu, the twelve pages, the end screen and
// the keys between them, checked on the screens the engine draws.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content/contents.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek::testing {
namespace {

using namespace std::string_literals;

// Runs one viewer's content through the engine and compares the screens, beeps and hand-overs with
// tables typed out here. The table sections ties a menu letter to its page and heading, and
// layouts gives the rows, indents and footer of the pages. The tests ask for a single screen
// (menu, page or end) or for a whole run with a list of keys, then read cells by row and column,
// both counted from 1, while viewer.pages is indexed from 0. A text change that moves line breaks
// needs new row ranges in layouts, and a moved page a new firstPage in sections.
const ViewerContent& viewer = content::vardekc;
constexpr int pageCount = 12;

struct Section {
  char letter;
  int row;
  std::string_view label;
  int firstPage;
  int headingRow;
  // Stored because it cannot be computed from the heading: SPACE STATION and EARTH STATION both
  // have 13 characters but follow 33 and 34 blanks.
  int headingBlanks;
  std::string_view heading;
};

// Pages 3, 5 and 7 do not appear as first pages, because they go on with the section opened on the
// page before.
const Section sections[] = {
    {'A', 6, "97.201 Auxiliary station", 1, 1, 31, "AUXILIARY OPERATION"},
    {'B', 7, "97.203 Beacon station", 2, 2, 31, "BEACON OPERATIONS"},
    {'C', 8, "97.205 Repeater station", 4, 1, 31, "REPEATER STATION"},
    {'D', 9, "97.207 Space station", 6, 1, 33, "SPACE STATION"},
    {'E', 10, "97.209 Earth station", 8, 2, 34, "EARTH STATION"},
    {'F', 11, "97.211 Space telecommand station", 9, 2, 28, "SPACE TELECOMMAND STATION"},
    {'G', 12, "97.213 Telecommand of an amateur station", 10, 1, 24, "TELECOMMAND OF AN AMATEUR STATION"},
    {'H', 13, "97.215 Telecommand of model craft", 11, 1, 27, "TELECOMMAND OF MODEL CRAFT"},
    {'I', 14, "97.217 Telementry", 12, 1, 35, "TELEMENTRY"},
};

// Returns a pointer into the table, or nullptr for a page that continues a section. Callers test
// it before they read headingRow.
const Section* sectionOpenedBy(int page) {
  for (const Section& s : sections)
    if (s.firstPage == page) return &s;
  return nullptr;
}

TEST(Vardekc, TitleRowOverTheFrame) {
  struct Piece {
    int column;
    std::string text;
    int colour;
  };
  // The pieces join without a gap from column 23 to 58: SPECIAL OPERATIONS starts at 38 and has 18
  // characters, so the next piece starts at 56. Text is compared in full, colour at the first
  // column of a piece.
  const Piece pieces[] = {
      {23, "\xCD", 2}, {24, "{ ", 2},   {26, "SUBPART", 4},
      {33, " ", 2},    {34, "[", 2},    {35, "C", 23},
      {36, "]", 2},    {37, " ", 2},    {38, "SPECIAL OPERATIONS", 4},
      {56, " }", 2},   {58, "\xCD", 2},
  };
  const Screen s = menuScreen(viewer);
  for (const Piece& p : pieces) {
    EXPECT_EQ(text(s, 1, p.column, static_cast<int>(p.text.size())), p.text) << p.column;
    EXPECT_EQ(colour(s, 1, p.column), p.colour) << p.column;
  }
}

TEST(Vardekc, MenuLinesReturnLineAndPrompt) {
  const Screen s = menuScreen(viewer);
  for (const Section& e : sections) {
    SCOPED_TRACE(e.letter);
    EXPECT_EQ(text(s, e.row, 20, 3), "["s + e.letter + "]");
    EXPECT_EQ(colour(s, e.row, 21), 7);
    // Two blanks and a label padded to 55 fill the 57 columns from 23 to 79. A label of more than
    // 55 characters would make the unsigned subtraction wrap.
    EXPECT_EQ(text(s, e.row, 23, 57), "  " + std::string(e.label) + std::string(55 - e.label.size(), ' '));
    EXPECT_EQ(colour(s, e.row, 25), 7);
  }
  const std::string back = "[Q]  *** Return to Merivane ***";
  EXPECT_EQ(text(s, 16, 20, static_cast<int>(back.size())), back);
  EXPECT_EQ(colour(s, 16, 21), 23);
  // These rows lie between the title, the sections on 6 to 14, the return line on 16 and the
  // prompt on 22. The range read is columns 2 to 79, so columns 1 and 80 are not compared.
  for (int row : {2, 3, 4, 5, 15, 17, 18, 19, 20, 21}) EXPECT_EQ(text(s, row, 2, 78), std::string(78, ' ')) << row;

  // The hex escape ends at the brace, which is no hex digit. The 28 characters fill columns 27 to
  // 54, with the braces at 28 and 53 and the words at 30 to 51.
  EXPECT_EQ(text(s, 22, 27, 28), "\xCD{ Press letter to locate }\xCD");
  EXPECT_EQ(colour(s, 22, 28), 2);
  EXPECT_EQ(colour(s, 22, 53), 2);
  for (int column = 30; column <= 51; ++column) EXPECT_EQ(colour(s, 22, column), 20) << column;
}

TEST(Vardekc, EachMenuLetterInEitherCaseOpensTheFirstPageOfItsSection) {
  for (const Section& e : sections)
    for (char key : {e.letter, static_cast<char>(e.letter - 'A' + 'a')}) {
      SCOPED_TRACE(key);
      const Outcome o = run(viewer, {std::string(1, key)});
      EXPECT_EQ(o.beeps, 0);
      EXPECT_TRUE(showsPage(viewer, o.screen, e.firstPage));
    }
}

TEST(Vardekc, MenuRefusesOtherKeysWithABeepAndRedraws) {
  const Screen menu = menuScreen(viewer);
  // "AB" begins with a valid letter and is still refused, so a key has to match as a whole string.
  // The s suffix keeps the zero byte in "\0;" and "\0H"; a plain literal would give an empty
  // string.
  for (const std::string& key : {"j"s, "J"s, "0"s, "9"s, "-"s, "\r"s, "\x1b"s, "\0;"s, "\0H"s, "AB"s}) {
    SCOPED_TRACE(key);
    const Outcome o = run(viewer, {key});
    EXPECT_EQ(o.beeps, 1);
    EXPECT_FALSE(o.handedOver);
    EXPECT_TRUE(o.screen == menu);
  }
}

TEST(Vardekc, QOnTheMenuHandsOverWithTheMenuStillShown) {
  const Screen menu = menuScreen(viewer);
  for (const std::string& key : {"Q"s, "q"s}) {
    const Outcome o = run(viewer, {key});
    EXPECT_TRUE(o.handedOver) << key;
    EXPECT_EQ(o.program, "MENU");
    EXPECT_TRUE(o.screen == menu);
  }
}

TEST(Vardekc, HeadingsCentredInRedWithABlankRowBelow) {
  for (const Section& e : sections) {
    SCOPED_TRACE(e.heading);
    const Screen s = pageScreen(viewer, e.firstPage);
    const int blanks = e.headingBlanks;
    const int length = static_cast<int>(e.heading.size());
    EXPECT_EQ(rowText(s, e.headingRow), std::string(static_cast<std::size_t>(blanks), ' ') + std::string(e.heading) +
                                            std::string(static_cast<std::size_t>(80 - blanks - length), ' '));
    // Columns count from 1, so the heading starts one past its blanks: 31 blanks put AUXILIARY
    // OPERATION at columns 32 to 50. Cells that hold a blank are left out of the colour check.
    for (int column = blanks + 1; column <= blanks + length; ++column)
      if (text(s, e.headingRow, column, 1) != " ") {
        EXPECT_EQ(colour(s, e.headingRow, column), 4) << column;
      }
    if (e.headingRow == 2) {
      EXPECT_TRUE(rowBlank(s, 1));
    }
    EXPECT_TRUE(rowBlank(s, e.headingRow + 1));
  }
}

// How a body line is indented: blanks before its first row and before each
// further row.
enum class Kind {
  Heading,
  Empty,
  Intro,         // a section's introduction
  Lettered,      // "(A)" and so on
  LetteredMore,  // a further body line of a lettered paragraph
  Item,          // "(1)", "(2)"
  ItemMore,      // a further body line of an item
  OwnLettered,   // page 7's (G)
  OwnLetteredMore,
  OwnItem,  // items of page 7's (G)
};

struct Indent {
  int first;
  int cont;
};

// A further row lines up with the text after the label: "(A)" and a blank are 4 wide, hence 5 then
// 9, and 9 then 13 for an item. The More kinds have no label and use the deeper value throughout.
// Without a default label, a compiler can warn when a new Kind is not handled.
Indent indentOf(Kind kind) {
  switch (kind) {
    case Kind::Intro:
      return {5, 5};
    case Kind::Lettered:
      return {5, 9};
    case Kind::LetteredMore:
      return {9, 9};
    case Kind::Item:
      return {9, 13};
    case Kind::ItemMore:
      return {13, 13};
    case Kind::OwnLettered:
      return {4, 8};
    case Kind::OwnLetteredMore:
      return {8, 8};
    case Kind::OwnItem:
      return {8, 12};
    case Kind::Heading:
    case Kind::Empty:
      break;
  }
  return {0, 0};
}

// One printed line, which may wrap over several rows; in this table none takes more than three. A
// longer paragraph appears as a labelled line followed by More lines.
struct Line {
  Kind kind;
  int first;
  int last;
  std::string_view label = {};  // what the first row begins with after its indent
};

struct Layout {
  int page;
  int firstRow;
  int lastRow;
  PageFooter footer;
  std::vector<Line> lines;
};

using enum Kind;
// The lines of a page cover firstRow to lastRow without gap or overlap, so one added row shifts
// the entries after it. Labels are matched by exact characters, case included, as "(a)" on page 4
// shows. Page 5 starts with a LetteredMore line because it takes up (E) from the foot of page 4;
// its label quotes the text, as there is no letter to match.
const Layout layouts[] = {
    {1,
     1,
     19,
     PageFooter::End,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Lettered, 3, 5, "(A)"},
      {LetteredMore, 6, 8},
      {Lettered, 9, 11, "(B)"},
      {Lettered, 12, 14, "(C)"},
      {LetteredMore, 15, 17},
      {Lettered, 18, 18, "(D)"},
      {Lettered, 19, 19, "(E)"}}},
    {2,
     2,
     20,
     PageFooter::Continued,
     {{Heading, 2, 2},
      {Empty, 3, 3},
      {Lettered, 4, 6, "(A)"},
      {LetteredMore, 7, 8},
      {Lettered, 9, 10, "(B)"},
      {Lettered, 11, 11, "(C)"},
      {Lettered, 12, 14, "(D)"},
      {LetteredMore, 15, 15},
      {Lettered, 16, 18, "(E)"},
      {LetteredMore, 19, 20}}},
    {3,
     1,
     16,
     PageFooter::End,
     {{Item, 1, 2, "(1)"},
      {ItemMore, 3, 5},
      {Item, 6, 8, "(2)"},
      {ItemMore, 9, 11},
      {Lettered, 12, 14, "(F)"},
      {LetteredMore, 15, 15},
      {Lettered, 16, 16, "(G)"}}},
    {4,
     1,
     21,
     PageFooter::Continued,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Lettered, 3, 5, "(a)"},
      {LetteredMore, 6, 6},
      {Lettered, 7, 9, "(B)"},
      {LetteredMore, 10, 10},
      {Lettered, 11, 13, "(C)"},
      {LetteredMore, 14, 16},
      {LetteredMore, 17, 17},
      {Lettered, 18, 18, "(D)"},
      {Lettered, 19, 21, "(E)"}}},
    {5,
     1,
     18,
     PageFooter::End,
     {{LetteredMore, 1, 1, "stations is permissible"},
      {Lettered, 2, 4, "(F)"},
      {LetteredMore, 5, 7},
      {Item, 8, 10, "(1)"},
      {ItemMore, 11, 12},
      {Item, 13, 15, "(2)"},
      {ItemMore, 16, 18}}},
    {6,
     1,
     21,
     PageFooter::Continued,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Lettered, 3, 5, "(A)"},
      {LetteredMore, 6, 7},
      {Lettered, 8, 9, "(B)"},
      {Lettered, 10, 11, "(C)"},
      {Item, 12, 12, "(1)"},
      {Item, 13, 15, "(2)"},
      {Lettered, 16, 17, "(D)"},
      {Lettered, 18, 18, "(E)"},
      {Lettered, 19, 21, "(F)"}}},
    {7,
     1,
     20,
     PageFooter::End,
     {{OwnLettered, 1, 3, "(G)"},
      {OwnLetteredMore, 4, 4},
      {OwnItem, 5, 7, "(1)"},
      {OwnItem, 8, 10, "(2)"},
      {Lettered, 11, 13, "(H)"},
      {LetteredMore, 14, 15},
      {Lettered, 16, 18, "(I)"},
      {LetteredMore, 19, 20}}},
    {8,
     2,
     13,
     PageFooter::End,
     {{Heading, 2, 2},
      {Empty, 3, 3},
      {Lettered, 4, 6, "(A)"},
      {LetteredMore, 7, 7},
      {Lettered, 8, 9, "(B)"},
      {Item, 10, 10, "(1)"},
      {Item, 11, 13, "(2)"}}},
    {9,
     2,
     16,
     PageFooter::End,
     {{Heading, 2, 2},
      {Empty, 3, 3},
      {Lettered, 4, 6, "(A)"},
      {LetteredMore, 7, 7},
      {Lettered, 8, 9, "(B)"},
      {Lettered, 10, 11, "(C)"},
      {Item, 12, 12, "(1)"},
      {Item, 13, 15, "(2)"},
      {Lettered, 16, 16, "(D)"}}},
    {10,
     1,
     19,
     PageFooter::End,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Intro, 3, 4, "An amateur station"},
      {Empty, 5, 5},
      {Lettered, 6, 8, "(A)"},
      {LetteredMore, 9, 10},
      {Lettered, 11, 13, "(B)"},
      {Lettered, 14, 15, "(C)"},
      {Lettered, 16, 18, "(D)"},
      {LetteredMore, 19, 19}}},
    {11,
     1,
     12,
     PageFooter::End,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Intro, 3, 4, "An amateur station"},
      {Empty, 5, 5},
      {Lettered, 6, 8, "(A)"},
      {LetteredMore, 9, 9},
      {Lettered, 10, 11, "(B)"},
      {Lettered, 12, 12, "(C)"}}},
    {12, 1, 5, PageFooter::End, {{Heading, 1, 1}, {Empty, 2, 2}, {Intro, 3, 5, "Telemetry"}}},
};

// Compares the counts alone; whether a page stands in its place shows in the tests below, which
// fetch it by layout.page.
TEST(Vardekc, TwelvePagesInChainOrder) { EXPECT_EQ(viewer.pages.size(), std::size(layouts)); }

TEST(Vardekc, PageLinesStartOnTheirRowsAtTheirIndents) {
  for (const Layout& layout : layouts) {
    SCOPED_TRACE("page " + std::to_string(layout.page));
    const std::vector<PrintedLine> printed = printedLines(viewer, layout.page);
    // Stops the test on a mismatch, because the loop reads both lists with the same index.
    ASSERT_EQ(printed.size(), layout.lines.size());
    const Screen s = pageScreen(viewer, layout.page);
    for (std::size_t i = 0; i < printed.size(); ++i) {
      const Line& line = layout.lines[i];
      SCOPED_TRACE("line from row " + std::to_string(line.first));
      EXPECT_EQ(printed[i].firstRow, line.first);
      EXPECT_EQ(printed[i].lastRow, line.last);
      if (line.kind == Empty) {
        EXPECT_TRUE(rowBlank(s, line.first));
      }
      if (line.kind == Heading || line.kind == Empty) continue;
      const Indent indent = indentOf(line.kind);
      EXPECT_EQ(leadingBlanks(rowText(s, line.first)), indent.first);
      // "(A)" after 5 blanks is read from column 6. An empty label asks for no characters, so such
      // a line is checked by its rows and indent.
      EXPECT_EQ(text(s, line.first, indent.first + 1, static_cast<int>(line.label.size())), line.label);
      for (int row = line.first + 1; row <= line.last; ++row)
        EXPECT_EQ(leadingBlanks(rowText(s, row)), indent.cont) << "row " << row;
    }
  }
}

TEST(Vardekc, PagesUseTheirRowsOnlyWithWhiteBodyAndTheirFooter) {
  for (const Layout& layout : layouts) {
    SCOPED_TRACE("page " + std::to_string(layout.page));
    const Section* opened = sectionOpenedBy(layout.page);
    const Screen s = pageScreen(viewer, layout.page);
    for (int row = 1; row <= 21; ++row) {
      if (row < layout.firstRow || row > layout.lastRow) {
        EXPECT_TRUE(rowBlank(s, row)) << "row " << row;
        continue;
      }
      bool empty = false;
      // Empty lines are one row high, so comparing with first is enough. A used row has to be
      // blank exactly when the table lists it as Empty.
      for (const Line& line : layout.lines) empty = empty || (line.kind == Empty && line.first == row);
      EXPECT_EQ(rowBlank(s, row), empty) << "row " << row;
      const int expected = opened && row == opened->headingRow ? 4 : 7;
      for (int column = 1; column <= 80; ++column)
        if (text(s, row, column, 1) != " ") {
          EXPECT_EQ(colour(s, row, column), expected) << row << "," << column;
        }
    }
    const bool end = layout.footer == PageFooter::End;
    EXPECT_EQ(viewer.pages[static_cast<std::size_t>(layout.page - 1)].footer, layout.footer);
    // Both footers fill 80 columns: 38 + 5 + 37 puts [END] at 39 to 43, and 35 + 11 + 34 puts
    // [CONTINUED] at 36 to 46.
    const std::string footer = end ? std::string(38, ' ') + "[END]" + std::string(37, ' ')
                                   : std::string(35, ' ') + "[CONTINUED]" + std::string(34, ' ');
    EXPECT_EQ(rowText(s, 22), footer);
  }
}

// Looks at the steps and not at the drawn screen, where setting a colour that is already in force
// would not show.
TEST(Vardekc, OpeningPagesSetRedThenWhiteAndContinuingPagesSetNoColour) {
  for (int page = 1; page <= pageCount; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const auto steps = viewer.pages[static_cast<std::size_t>(page - 1)].displaySteps;
    for (const DisplayStep& step : steps) {
      EXPECT_NE(step.kind, StepKind::Overprint);
      EXPECT_EQ(step.text.find('\025'), std::string_view::npos);
    }
    const Section* opened = sectionOpenedBy(page);
    if (!opened) {
      for (const DisplayStep& step : steps) EXPECT_NE(step.kind, StepKind::SetColour);
      continue;
    }
    // Guards the indexes 0 to 4. Step 2, between the two colours, is not compared here; the
    // heading test reads the result from the screen.
    ASSERT_GE(steps.size(), 5u);
    EXPECT_EQ(steps[0].kind, StepKind::MoveToRow);
    EXPECT_EQ(steps[0].row, opened->headingRow);
    EXPECT_EQ(steps[1].kind, StepKind::SetColour);
    EXPECT_EQ(steps[1].colour, 4);
    EXPECT_EQ(steps[3].kind, StepKind::SetColour);
    EXPECT_EQ(steps[3].colour, 7);
    EXPECT_EQ(steps[4].kind, StepKind::PrintLine);
    EXPECT_TRUE(steps[4].text.empty());
  }
}

TEST(Vardekc, EndScreenLayout) {
  const Screen s = endScreen(viewer);
  EXPECT_TRUE(rowBlank(s, 1));
  EXPECT_EQ(rowText(s, 2), std::string(28, ' ') + "END OF SPECIAL OPERATIONS" + std::string(27, ' '));
  for (int column = 29; column <= 53; ++column)
    if (text(s, 2, column, 1) != " ") {
      EXPECT_EQ(colour(s, 2, column), 4) << column;
    }
  EXPECT_TRUE(rowBlank(s, 3));
  EXPECT_EQ(rowText(s, 4), std::string(14, ' ') + "R Rerun this segment  Q Return to Merivane" + std::string(24, ' '));
  // R follows 14 blanks. Its text takes columns 17 to 34, and two more blanks put Q at 37 and its
  // text at 39.
  EXPECT_EQ(colour(s, 4, 15), 4);
  EXPECT_EQ(colour(s, 4, 17), 7);
  EXPECT_EQ(colour(s, 4, 37), 4);
  EXPECT_EQ(colour(s, 4, 39), 7);
  for (int row = 5; row <= 25; ++row) EXPECT_TRUE(rowBlank(s, row)) << row;
}

TEST(Vardekc, EndScreenKeys) {
  enum class Then { Rerun, HandOver, Beep };
  struct Case {
    std::string key;
    Then then;
  };
  // N acts like Q on this screen, while U and D are refused like "x".
  const Case cases[] = {
      {"R", Then::Rerun},    {"r", Then::Rerun},    {"Q", Then::HandOver}, {"q", Then::HandOver},
      {"N", Then::HandOver}, {"n", Then::HandOver}, {"U", Then::Beep},     {"D", Then::Beep},
      {"x", Then::Beep},     {"\r", Then::Beep},    {"\0;"s, Then::Beep},
  };
  const Screen menu = menuScreen(viewer);
  const Screen end = endScreen(viewer);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The key under test follows the keys that lead to the end screen. Beeps are counted over the
    // whole run, so the way there must not beep either.
    const Outcome o = run(viewer, with(keysToEnd(viewer), {c.key}));
    EXPECT_EQ(o.handedOver, c.then == Then::HandOver);
    EXPECT_EQ(o.beeps, c.then == Then::Beep ? 1 : 0);
    EXPECT_EQ(o.startUps, c.then == Then::Rerun ? 2 : 1);
    EXPECT_TRUE(o.screen == (c.then == Then::Rerun ? menu : end));
    if (c.then == Then::HandOver) {
      EXPECT_EQ(o.program, "MENU");
    }
  }
}

TEST(Vardekc, AfterARerunALetterOpensItsSectionAgain) {
  // The restarted menu has to take letters again: "c" opens section C, whose first page is 4.
  const Outcome o = run(viewer, with(keysToEnd(viewer), {"r", "c"}));
  EXPECT_TRUE(showsPage(viewer, o.screen, 4));
}

}  // namespace
}  // namespace vardek::testing
