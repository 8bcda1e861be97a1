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

// facts and the page table test look at the same content through this name. facts is filled from
// layouts while the globals are initialised in order, so layouts must come first.
const ViewerContent& viewer = content::vardekc;

using enum EndThen;

// What each line of a page is, and how a body line is indented.
constexpr LineShape Heading{LineShape::Placed};
// Also a marker: the loop in facts collects the rows of lines with this shape as the page's blank
// rows.
constexpr LineShape Empty{LineShape::Empty};
constexpr LineShape Intro{LineShape::Indented, {5, 5}};         // a section's introduction
constexpr LineShape Lettered{LineShape::Indented, {5, 9}};      // "(A)" and so on
// Starts at 9, where the wrapped rows of Lettered stand, because it carries on the same paragraph.
constexpr LineShape LetteredMore{LineShape::Indented, {9, 9}};  // a further body line of a lettered paragraph
constexpr LineShape Item{LineShape::Indented, {9, 13}};         // "(1)", "(2)"
constexpr LineShape ItemMore{LineShape::Indented, {13, 13}};    // a further body line of an item
// One column less than Lettered on both indents, for the (G) paragraph alone; (H) and (I) on the
// same page use the usual shapes. OwnItem is shifted against Item in the same way.
constexpr LineShape OwnLettered{LineShape::Indented, {4, 8}};   // page 7's (G)
constexpr LineShape OwnLetteredMore{LineShape::Indented, {8, 8}};
constexpr LineShape OwnItem{LineShape::Indented, {8, 12}};  // items of page 7's (G)

// lines holds the heading and the empty rows too, so together its entries cover firstRow to
// lastRow without a gap.
struct Layout {
  int page;
  int firstRow;
  int lastRow;
  std::vector<PageLine> lines;
};

// Each line gives its first and last row and, where a paragraph or item begins, its label. A line
// without a label is a heading, an empty row, an introduction or the continuation of the paragraph
// above it. Page 10 has two empty rows, 2 under the heading and 5 under the introduction.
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
     {{LetteredMore, 1, 1},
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
      {Intro, 3, 4},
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
      {Intro, 3, 4},
      {Empty, 5, 5},
      {Lettered, 6, 8, "(A)"},
      {LetteredMore, 9, 9},
      {Lettered, 10, 11, "(B)"},
      {Lettered, 12, 12, "(C)"}}},
    {12, 1, 5, {{Heading, 1, 1}, {Empty, 2, 2}, {Intro, 3, 5}}},
};

const ProgramFacts facts = [] {
  // The title pieces adjoin: 18 characters from column 38 reach 55 and the next piece starts at
  // 56. continuedPages names the pages whose section goes on to the next page: B covers 2-3, C 4-5
  // and D 6-7, which gives 2, 4 and 6.
  ProgramFacts f = {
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
      .sections = {{'A', 6, 1, {{1, 32}}},
                   {'B', 7, 2, {{2, 32}}},
                   {'C', 8, 4, {{1, 32}}},
                   {'D', 9, 6, {{1, 34}}},
                   {'E', 10, 8, {{2, 35}}},
                   {'F', 11, 9, {{2, 29}}},
                   {'G', 12, 10, {{1, 25}}},
                   {'H', 13, 11, {{1, 28}}},
                   {'I', 14, 12, {{1, 36}}}},
      .labelTitleColumn = 32,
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
  for (const Layout& layout : layouts) {
    // rows refers to the element just added, so the inner loop fills it in place. A later
    // emplace_back may move the vector's elements, which is why the reference is taken anew for
    // each layout.
    PageRows& rows = f.pageRows.emplace_back(PageRows{layout.page, layout.firstRow, layout.lastRow});
    // line.first alone is enough because each Empty line is one row high. Page 10 yields 2 and 5,
    // page 3 yields nothing.
    for (const PageLine& line : layout.lines)
      if (line.shape.what == LineShape::Empty) rows.blank.push_back(line.first);
  }
  return f;
}();

// Hands the suite a pointer, so facts must live as long as the tests run; at namespace scope it
// does.
INSTANTIATE_TEST_SUITE_P(Shared, Program, ::testing::Values(&facts), programName);

// The spans, shapes and labels in layouts do not reach facts, which takes over just the page
// bounds and the blank rows. This test is where the rest of the table is put to use.
TEST(Vardekc, ThePageTableGivesEveryPageInChainOrderAndWhereItsLinesStand) { expectPageTable(viewer, layouts); }

}  // namespace
}  // namespace vardek::testing
