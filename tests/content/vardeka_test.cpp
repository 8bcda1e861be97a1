// VARDEKA, General Provisions: the menu, the 27 pages, the end screen and the
// keys between them, checked on the screens the engine draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/contents.hpp"
#include "tests/content/body_lines.hpp"
#include "tests/content/program_facts.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek::testing {
namespace {

using namespace std::string_literals;

const ViewerContent& viewer = content::vardeka;

using enum EndThen;

// What each line of a page is, and how a body line is indented.
constexpr LineShape Heading{LineShape::Placed};
constexpr LineShape Empty{LineShape::Empty};
constexpr LineShape SubHeading{LineShape::Placed};                // green, on the definition pages
constexpr LineShape Intro{LineShape::Indented, {5, 0}};           // a section's introduction on pages 1 and 15
constexpr LineShape IntroIndented{LineShape::Indented, {10, 5}};  // the introductions of pages 24 and 27
constexpr LineShape IntroMore{LineShape::Indented, {5, 5}};       // a further body line of such an introduction
constexpr LineShape Lettered{LineShape::Indented, {5, 9}};        // "A - " on pages 1 and 11, "(A)" elsewhere
constexpr LineShape LetteredMore{LineShape::Indented, {9, 9}};    // a further body line of a lettered paragraph
constexpr LineShape Item{LineShape::Indented, {9, 13}};           // "(1)" to "(6)" of the station license section
constexpr LineShape ItemMore{LineShape::Indented, {13, 13}};
constexpr LineShape FarItem{LineShape::Indented, {10, 14}};  // "(1)" to "(3)" of the antenna and modification sections
constexpr LineShape FarItemMore{LineShape::Indented, {14, 14}};
// A definition opens with its term in brackets; it goes on after 6 or 7
// blanks.
constexpr LineShape Entry{LineShape::Indented, {3, 6, 7}};
constexpr LineShape EntryMore{LineShape::Indented, {6, 6, 7}};  // a further body line of a definition

struct Layout {
  int page;
  int lastRow;
  std::vector<PageLine> lines;
};

const Layout layouts[] = {
    {1,
     17,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Intro, 3, 5},
      {Lettered, 6, 8, "A - "},
      {Lettered, 9, 10, "B - "},
      {Lettered, 11, 13, "C - "},
      {Lettered, 14, 15, "D - "},
      {Lettered, 16, 17, "E - "}}},
    {2,
     21,
     {{Heading, 1, 1},
      {SubHeading, 2, 2},
      {Empty, 3, 3},
      {Entry, 4, 5},
      {Entry, 6, 7},
      {Entry, 8, 9},
      {Entry, 10, 12},
      {EntryMore, 13, 13},
      {Entry, 14, 15},
      {Entry, 16, 18},
      {Entry, 19, 21}}},
    {3,
     21,
     {{Entry, 1, 3},
      {Entry, 4, 5},
      {Entry, 6, 7},
      {Entry, 8, 9},
      {Entry, 10, 10},
      {Entry, 11, 13},
      {EntryMore, 14, 14},
      {Entry, 15, 15},
      {Entry, 16, 18},
      {Entry, 19, 21}}},
    {4,
     21,
     {{Entry, 1, 1},
      {Entry, 2, 2},
      {Entry, 3, 5},
      {EntryMore, 6, 7},
      {Entry, 8, 10},
      {EntryMore, 11, 11},
      {Entry, 12, 13},
      {Entry, 14, 15},
      {Entry, 16, 18},
      {Entry, 19, 19},
      {Entry, 20, 21}}},
    {5,
     21,
     {{EntryMore, 1, 1},
      {EntryMore, 2, 4},
      {EntryMore, 5, 7},
      {EntryMore, 8, 8},
      {Entry, 9, 11},
      {Entry, 12, 14},
      {Entry, 15, 16},
      {Entry, 17, 18},
      {Entry, 19, 20},
      {Entry, 21, 21}}},
    {6,
     21,
     {{EntryMore, 1, 2},
      {Entry, 3, 5},
      {Entry, 6, 7},
      {Entry, 8, 9},
      {Entry, 10, 12},
      {Entry, 13, 14},
      {Entry, 15, 16},
      {Entry, 17, 17},
      {Entry, 18, 18},
      {Empty, 19, 19},
      {SubHeading, 20, 20},
      {Entry, 21, 21}}},
    {7,
     21,
     {{Entry, 1, 1},
      {Entry, 2, 2},
      {Entry, 3, 3},
      {Entry, 4, 4},
      {Entry, 5, 7},
      {Entry, 8, 8},
      {Entry, 9, 9},
      {Entry, 10, 10},
      {Entry, 11, 11},
      {Entry, 12, 12},
      {Empty, 13, 13},
      {SubHeading, 14, 14},
      {Entry, 15, 17},
      {Entry, 18, 20},
      {EntryMore, 21, 21}}},
    {8,
     18,
     {{Entry, 1, 3},
      {EntryMore, 4, 4},
      {Entry, 5, 7},
      {Entry, 8, 10},
      {EntryMore, 11, 13},
      {EntryMore, 14, 15},
      {Entry, 16, 18}}},
    {9,
     21,
     {{Entry, 1, 3},
      {EntryMore, 4, 4},
      {Entry, 5, 7},
      {EntryMore, 8, 8},
      {Entry, 9, 11},
      {EntryMore, 12, 12},
      {Empty, 13, 13},
      {SubHeading, 14, 14},
      {Empty, 15, 15},
      {Entry, 16, 18},
      {Entry, 19, 21}}},
    {10, 4, {{Entry, 1, 2}, {Entry, 3, 4}}},
    {11,
     19,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Lettered, 3, 5, "A - "},
      {LetteredMore, 6, 7},
      {Lettered, 8, 10, "B - "},
      {LetteredMore, 11, 12},
      {Lettered, 13, 15, "C - "},
      {Lettered, 16, 17, "D - "},
      {Lettered, 18, 19, "E - "}}},
    {12,
     19,
     {{Item, 1, 3, "(1)"},
      {ItemMore, 4, 6},
      {ItemMore, 7, 8},
      {ItemMore, 9, 11},
      {Item, 12, 14, "(2)"},
      {ItemMore, 15, 16},
      {ItemMore, 17, 19}}},
    {13,
     20,
     {{Item, 1, 2, "(3)"},
      {ItemMore, 3, 5},
      {ItemMore, 6, 7},
      {ItemMore, 8, 10},
      {Item, 11, 11, "(4)"},
      {ItemMore, 12, 12},
      {ItemMore, 13, 13},
      {ItemMore, 14, 14},
      {ItemMore, 15, 17},
      {ItemMore, 18, 20}}},
    {14, 10, {{ItemMore, 1, 2}, {ItemMore, 3, 4}, {Item, 5, 7, "(5)"}, {Item, 8, 10, "(6)"}}},
    {15,
     11,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Intro, 3, 5},
      {Lettered, 6, 7, "(A)"},
      {Lettered, 8, 9, "(B)"},
      {Lettered, 10, 11, "(C)"}}},
    {16,
     15,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Lettered, 3, 5, "(A)"},
      {LetteredMore, 6, 8},
      {Lettered, 9, 11, "(B)"},
      {LetteredMore, 12, 14},
      {LetteredMore, 15, 15}}},
    {17,
     15,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Lettered, 3, 5, "(A)"},
      {Lettered, 6, 8, "(B)"},
      {LetteredMore, 9, 10},
      {Lettered, 11, 13, "(C)"},
      {LetteredMore, 14, 15}}},
    {18,
     12,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Lettered, 3, 5, "(A)"},
      {LetteredMore, 6, 6},
      {Lettered, 7, 9, "(B)"},
      {LetteredMore, 10, 10},
      {LetteredMore, 11, 12}}},
    {19,
     20,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Lettered, 3, 5, "(A)"},
      {LetteredMore, 6, 6},
      {Lettered, 7, 9, "(B)"},
      {LetteredMore, 10, 12},
      {LetteredMore, 13, 15},
      {LetteredMore, 16, 17},
      {FarItem, 18, 19, "(1)"},
      {FarItem, 20, 20, "(2)"}}},
    {20,
     22,
     {{FarItemMore, 1, 1},
      {FarItem, 2, 2, "(3)"},
      {FarItemMore, 3, 3},
      {Lettered, 4, 6, "(C)"},
      {LetteredMore, 7, 8},
      {Lettered, 9, 11, "(D)"},
      {LetteredMore, 12, 14},
      {Lettered, 15, 17, "(E)"},
      {LetteredMore, 18, 20},
      {LetteredMore, 21, 22}}},
    {21,
     21,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Lettered, 3, 4, "(A)"},
      {Lettered, 5, 7, "(B)"},
      {LetteredMore, 8, 8},
      {Lettered, 9, 11, "(C)"},
      {Lettered, 12, 14, "(D)"},
      {Lettered, 15, 17, "(E)"},
      {Lettered, 18, 20, "(F)"},
      {LetteredMore, 21, 21}}},
    {22,
     21,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Lettered, 3, 5, "(A)"},
      {LetteredMore, 6, 8},
      {Lettered, 9, 11, "(B)"},
      {LetteredMore, 12, 14},
      {Lettered, 15, 15, "(C)"},
      {LetteredMore, 16, 18},
      {Lettered, 19, 21, "(D)"}}},
    {23, 2, {{LetteredMore, 1, 2}}},
    {24, 10, {{Heading, 1, 1}, {Empty, 2, 2}, {IntroIndented, 3, 5}, {IntroMore, 6, 8}, {IntroMore, 9, 10}}},
    {25, 5, {{Heading, 1, 1}, {Empty, 2, 2}, {Lettered, 3, 3, "(A)"}, {Lettered, 4, 5, "(B)"}}},
    {26,
     18,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Lettered, 3, 4, "(A)"},
      {FarItem, 5, 6, "(1)"},
      {FarItem, 7, 9, "(2)"},
      {Lettered, 10, 12, "(B)"},
      {LetteredMore, 13, 15},
      {LetteredMore, 16, 18}}},
    {27, 8, {{Heading, 1, 1}, {Empty, 2, 2}, {IntroIndented, 3, 5}, {IntroMore, 6, 8}}},
};

const ProgramFacts facts = [] {
  ProgramFacts f = {
      .content = &viewer,
      .titleRow = {{23, "\xCD", 2},
                   {24, "{ ", 2},
                   {26, "SUBPART", 4},
                   {33, " ", 2},
                   {34, "[", 2},
                   {35, "A", 23},
                   {36, "]", 2},
                   {37, " ", 2},
                   {38, "GENERAL PROVISIONS", 4},
                   {56, " }", 2},
                   {58, "\xCD", 2}},
      .sections = {{'A', 4, 1, {{1, 30}}},
                   {'B', 5, 2, {{1, 34}}},
                   {'C', 6, 11, {{1, 30}}},
                   {'D', 7, 15, {{1, 29}}},
                   {'E', 8, 16, {{1, 33}}},
                   {'F', 9, 17, {{1, 27}}},
                   {'G', 10, 18, {{1, 24}}},
                   {'H', 11, 19, {{1, 28}}},
                   {'I', 12, 21, {{1, 28}}},
                   {'J', 13, 22, {{1, 20}}},
                   {'K', 14, 24, {{1, 23}}},
                   {'L', 15, 25, {{1, 35}}},
                   {'M', 16, 26, {{1, 24}}},
                   {'N', 17, 27, {{1, 31}}}},
      // Two blanks after 97.1 to 97.9, one after the others.
      .labelTitleColumn = 31,
      .headingsPlacedByBlanks = true,
      .returnRow = 19,
      .returnLabel = "*** Return to Merivane ***",
      .prompt = PromptShape::OneBoxLine,
      .refusedOnMenu = {"O", "o", "R", "Z", "1", " ", "\r", "\x1b", "\0;"s, "\0P"s},
      .refusedOnPages = {},
      .pageCount = 27,
      .continuedPages = {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 19, 22},
      .endTitle = {2, 29, "END OF GENERAL PROVISIONS"},
      .optionsRow = 4,
      .endKeys = {{"R", Rerun},
                  {"r", Rerun},
                  {"Q", HandOver},
                  {"q", HandOver},
                  {"N", Beep},
                  {"n", Beep},
                  {"U", Beep},
                  {"D", Beep},
                  {"\0K"s, Beep}},
      .clearsBeforeHandOver = true,
      // A body line may end in a row it only pads.
      .paddedRows = PaddedRows::Anywhere,
      // The sub-headings of the definitions.
      .colouredRows = {{2, 2, 2}, {6, 20, 2}, {7, 14, 2}, {9, 14, 2}},
      .signs = {{18, 6, 13, 2, false}, {18, 10, 49, 2}, {18, 12, 20, 2}, {26, 18, 20}},
      .besideFooter = {{20, 10}},
  };
  for (const Layout& layout : layouts) {
    PageRows& rows = f.pageRows.emplace_back(PageRows{layout.page, layout.lines.front().first, layout.lastRow});
    for (const PageLine& line : layout.lines)
      if (line.shape.what == LineShape::Empty) rows.blank.push_back(line.first);
  }
  return f;
}();

INSTANTIATE_TEST_SUITE_P(Shared, Program, ::testing::Values(&facts), programName);

// A body line may end in a row it only pads.
TEST(Vardeka, ThePageTableGivesEveryPageInChainOrderAndWhereItsLinesStand) { expectPageTable(viewer, layouts, true); }

// SetColour 2, (an empty line,) the sub-heading, SetColour 7.
TEST(Vardeka, SubHeadingsOfTheDefinitionsInGreen) {
  struct Case {
    int page;
    int row;
    int leading;
    bool emptyLineBefore;
  };
  const Case cases[] = {{2, 2, 17, false}, {6, 20, 12, true}, {7, 14, 7, true}, {9, 14, 13, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    const Screen s = pageScreen(viewer, c.page);
    EXPECT_EQ(leadingBlanks(rowText(s, c.row)), c.leading);
    const std::vector<PrintedLine> lines = printedLines(viewer, c.page);
    const auto line = std::ranges::find_if(lines, [&](const PrintedLine& l) { return l.firstRow == c.row; });
    ASSERT_NE(line, lines.end());
    EXPECT_EQ(line->lastRow, c.row);
    const auto steps = viewer.pages[static_cast<std::size_t>(c.page - 1)].displaySteps;
    const std::size_t at = line->lastStep;
    ASSERT_GE(at, c.emptyLineBefore ? 2u : 1u);
    if (c.emptyLineBefore) {
      EXPECT_EQ(steps[at - 1].kind, StepKind::PrintLine);
      EXPECT_TRUE(steps[at - 1].text.empty());
    }
    const DisplayStep& green = steps[at - (c.emptyLineBefore ? 2 : 1)];
    EXPECT_EQ(green.kind, StepKind::SetColour);
    EXPECT_EQ(green.colour, 2);
    ASSERT_LT(at + 1, steps.size());
    EXPECT_EQ(steps[at + 1].kind, StepKind::SetColour);
    EXPECT_EQ(steps[at + 1].colour, 7);
  }
}

// Every definition's term, in brackets from column 4 of its first row, is
// printed again in green over itself, after every body line of its page.
TEST(Vardeka, EveryDefinedTermIsOverprintedInGreenOverItsOwnEntry) {
  std::size_t total = 0;
  for (const Layout& layout : layouts) {
    SCOPED_TRACE("page " + std::to_string(layout.page));
    std::vector<int> entries;
    for (const PageLine& line : layout.lines)
      if (line.shape.what == Entry.what && line.shape.indent.first == Entry.indent.first) entries.push_back(line.first);
    const std::vector<DisplayStep> over = overprints(viewer, layout.page);
    ASSERT_EQ(over.size(), entries.size());
    total += over.size();
    const auto steps = viewer.pages[static_cast<std::size_t>(layout.page - 1)].displaySteps;
    for (std::size_t i = 0; i < over.size(); ++i)
      EXPECT_EQ(steps[steps.size() - over.size() + i].kind, StepKind::Overprint);
    const Screen s = pageScreen(viewer, layout.page);
    std::map<std::pair<int, int>, char> body;
    for (const PrintedLine& line : printedLines(viewer, layout.page))
      for (const Placed& cell : line.cells) body[{cell.row, cell.column}] = cell.character;
    for (std::size_t i = 0; i < over.size(); ++i) {
      SCOPED_TRACE("row " + std::to_string(entries[i]));
      EXPECT_EQ(over[i].row, entries[i]);
      EXPECT_EQ(over[i].column, 4);
      EXPECT_EQ(over[i].colour, 2);
      ASSERT_GE(over[i].text.size(), 3u);
      EXPECT_EQ(over[i].text.front(), '[');
      EXPECT_EQ(over[i].text.back(), ']');
      EXPECT_EQ(over[i].text.find(']'), over[i].text.size() - 1);
      // The very characters the body printed there, and a blank after them.
      const int length = static_cast<int>(over[i].text.size());
      std::string under;
      for (int column = 4; column < 4 + length; ++column) under += body[{entries[i], column}];
      EXPECT_EQ(under, over[i].text);
      EXPECT_EQ(text(s, entries[i], 1, 3 + length + 1), "   " + std::string(over[i].text) + " ");
      for (int column = 4; column < 4 + length; ++column) EXPECT_EQ(colour(s, entries[i], column), 2) << column;
    }
  }
  EXPECT_EQ(total, 63u);
}

}  // namespace
}  // namespace vardek::testing
