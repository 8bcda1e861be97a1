// VARDEKC, Special Operations: the menu, the twelve pages, the end screen and
// the keys between them, checked on the screens the engine draws.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "content/contents.hpp"
#include "tests/content/body_lines.hpp"
#include "tests/content/program_facts.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek::testing {
namespace {

using namespace std::string_literals;

const ViewerContent& viewer = content::vardekc;

using enum EndThen;

const ProgramFacts facts = {
    .content = &viewer,
    .titleRow = {{23, "\xCD", 2},
                 {24, "{ ", 2},
                 {26, "SUBPART", 4},
                 {33, " ", 2},
                 {34, "[", 2},
                 {35, "C", 23},
                 {36, "]", 2},
                 {37, " ", 2},
                 {38, "SPECIAL OPERATIONS", 4},
                 {56, " }", 2},
                 {58, "\xCD", 2}},
    .sections =
        {{'A', 6, "97.201 Auxiliary station", 1, {{1, 32, "AUXILIARY OPERATION"}}},
         {'B', 7, "97.203 Beacon station", 2, {{2, 32, "BEACON OPERATIONS"}}},
         {'C', 8, "97.205 Repeater station", 4, {{1, 32, "REPEATER STATION"}}},
         {'D', 9, "97.207 Space station", 6, {{1, 34, "SPACE STATION"}}},
         {'E', 10, "97.209 Earth station", 8, {{2, 35, "EARTH STATION"}}},
         {'F', 11, "97.211 Space telecommand station", 9, {{2, 29, "SPACE TELECOMMAND STATION"}}},
         {'G', 12, "97.213 Telecommand of an amateur station", 10, {{1, 25, "TELECOMMAND OF AN AMATEUR STATION"}}},
         {'H', 13, "97.215 Telecommand of model craft", 11, {{1, 28, "TELECOMMAND OF MODEL CRAFT"}}},
         {'I', 14, "97.217 Telementry", 12, {{1, 36, "TELEMENTRY"}}}},
    .headingsPlacedByBlanks = true,
    .returnRow = 16,
    .returnLabel = "*** Return to Merivane ***",
    .prompt = PromptShape::OneBoxLine,
    .refusedOnMenu = {"j", "J", "0", "9", "-", "\r", "\x1b", "\0;"s, "\0H"s, "AB"},
    .refusedOnPages = {},
    .pageCount = 12,
    .continuedPages = {2, 4, 6},
    .endTitle = {2, 29, "END OF SPECIAL OPERATIONS"},
    .optionsRow = 4,
    // N on the end screen hands over as Q does.
    .endKeys = {{"R", Rerun},
                {"r", Rerun},
                {"Q", HandOver},
                {"q", HandOver},
                {"N", HandOver},
                {"n", HandOver},
                {"U", Beep},
                {"D", Beep},
                {"x", Beep},
                {"\r", Beep},
                {"\0;"s, Beep}},
    .clearsBeforeHandOver = false,
};

INSTANTIATE_TEST_SUITE_P(Shared, Program, ::testing::Values(&facts), programName);

// What each line of a page is, and how a body line is indented.
constexpr LineShape Heading{LineShape::Placed};
constexpr LineShape Empty{LineShape::Empty};
constexpr LineShape Intro{LineShape::Indented, {5, 5}};         // a section's introduction
constexpr LineShape Lettered{LineShape::Indented, {5, 9}};      // "(A)" and so on
constexpr LineShape LetteredMore{LineShape::Indented, {9, 9}};  // a further body line of a lettered paragraph
constexpr LineShape Item{LineShape::Indented, {9, 13}};         // "(1)", "(2)"
constexpr LineShape ItemMore{LineShape::Indented, {13, 13}};    // a further body line of an item
constexpr LineShape OwnLettered{LineShape::Indented, {4, 8}};   // page 7's (G)
constexpr LineShape OwnLetteredMore{LineShape::Indented, {8, 8}};
constexpr LineShape OwnItem{LineShape::Indented, {8, 12}};  // items of page 7's (G)

struct Layout {
  int page;
  int firstRow;
  int lastRow;
  std::vector<PageLine> lines;
};

const Layout layouts[] = {
    {1,
     1,
     19,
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
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Intro, 3, 4, "An amateur station"},
      {Empty, 5, 5},
      {Lettered, 6, 8, "(A)"},
      {LetteredMore, 9, 9},
      {Lettered, 10, 11, "(B)"},
      {Lettered, 12, 12, "(C)"}}},
    {12, 1, 5, {{Heading, 1, 1}, {Empty, 2, 2}, {Intro, 3, 5, "Telemetry"}}},
};

TEST(Vardekc, ThePageTableGivesEveryPageInChainOrderAndWhereItsLinesStand) { expectPageTable(viewer, layouts); }

TEST(Vardekc, PagesUseTheirRowsOnlyWithWhiteBody) {
  for (const Layout& layout : layouts) {
    SCOPED_TRACE("page " + std::to_string(layout.page));
    const Section* opened = sectionOpenedBy(facts, layout.page);
    const Screen s = pageScreen(viewer, layout.page);
    for (int row = 1; row <= 21; ++row) {
      if (row < layout.firstRow || row > layout.lastRow) {
        EXPECT_TRUE(rowBlank(s, row)) << "row " << row;
        continue;
      }
      bool empty = false;
      for (const PageLine& line : layout.lines)
        empty = empty || (line.shape.what == LineShape::Empty && line.first == row);
      EXPECT_EQ(rowBlank(s, row), empty) << "row " << row;
      const int expected = opened && row == opened->heading.front().row ? 4 : 7;
      for (int column = 1; column <= 80; ++column)
        if (text(s, row, column, 1) != " ") {
          EXPECT_EQ(colour(s, row, column), expected) << row << "," << column;
        }
    }
  }
}

// Continuing pages print in the white the page before leaves.
TEST(Vardekc, ContinuingPagesSetNoColourAndNoPagePrintsOverItsText) {
  for (int page = 1; page <= facts.pageCount; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const auto steps = viewer.pages[static_cast<std::size_t>(page - 1)].displaySteps;
    for (const DisplayStep& step : steps) {
      EXPECT_NE(step.kind, StepKind::Overprint);
      EXPECT_EQ(step.text.find('\025'), std::string_view::npos);
    }
    if (sectionOpenedBy(facts, page)) continue;
    for (const DisplayStep& step : steps) EXPECT_NE(step.kind, StepKind::SetColour);
  }
}

}  // namespace
}  // namespace vardek::testing
