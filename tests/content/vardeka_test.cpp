// VARDEKA, General Provisions: the menu, the 27 pages, the end screen and the
// keys between them, checked on the screens the engine draws.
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

const ViewerContent& viewer = content::vardeka;
const std::string sign = "\025";

using enum EndThen;

const ProgramFacts facts = {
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
    .sections =
        {{'A', 4, "97.1  Basic and purpose", 1, {{1, 30, "BASIC AND PURPOSE"}}},
         {'B', 5, "97.3  Definitions", 2, {{1, 34, "DEFINITIONS"}}},
         {'C', 6, "97.5  Station license required", 11, {{1, 30, "STATION LICENSE REQUIRED"}}},
         {'D', 7, "97.7  Control operator required", 15, {{1, 29, "CONTROL OPERATOR REQUIRED"}}},
         {'E', 8, "97.9  Operator license", 16, {{1, 33, "OPERATOR LICENSE"}}},
         {'F', 9, "97.11 Stations aboard ships or aircraft", 17, {{1, 27, "STATIONS ABOARD SHIPS OR AIRCRAFT"}}},
         {'G', 10, "97.13 Restrictions on the station location", 18, {{1, 24, "RESTRICTIONS ON THE STATION LOCATION"}}},
         {'H', 11, "97.15 Station antenna structures", 19, {{1, 28, "STATION ANTENNA STRUCTURES"}}},
         {'I', 12, "97.17 Application for new license", 21, {{1, 28, "APPLICATION FOR NEW LICENSE"}}},
         {'J',
          13,
          "97.19 Application for renewed or modified license",
          22,
          {{1, 20, "APPLICATION FOR RENEWED OR MODIFIED LICENSE"}}},
         {'K', 14, "97.21 Mailing address and station location", 24, {{1, 23, "MAILING ADDRESS AND STATION LOCATION"}}},
         {'L', 15, "97.23 License term", 25, {{1, 35, "LICENSE TERM"}}},
         {'M', 16, "97.25 FCC modification of station license", 26, {{1, 24, "FCC MODIFICATION OF STATION LICENSE"}}},
         {'N', 17, "97.27 Replacement license", 27, {{1, 31, "REPLACEMENT LICENSE"}}}},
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
};

INSTANTIATE_TEST_SUITE_P(Shared, Program, ::testing::Values(&facts), programName);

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
// A defined term in brackets; a definition goes on after 6 or 7 blanks.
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
      {Intro, 3, 5, "The rules"},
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
      {Entry, 4, 5, "[AMATEUR OPERATOR]"},
      {Entry, 6, 7, "[AMATEUR RADIO SERVICE]"},
      {Entry, 8, 9, "[AMATEUR - SATELLITE - SERVICE]"},
      {Entry, 10, 12, "[AMATEUR SERVICE]"},
      {EntryMore, 13, 13},
      {Entry, 14, 15, "[AMATEUR STATION]"},
      {Entry, 16, 18, "[AUTOMATIC CONTROL]"},
      {Entry, 19, 21, "[BANDWIDTH]"}}},
    {3,
     21,
     {{Entry, 1, 3, "[BEACON]"},
      {Entry, 4, 5, "[BROADCASTING]"},
      {Entry, 6, 7, "[CONTROL OPERATOR]"},
      {Entry, 8, 9, "[CONTROL POINT]"},
      {Entry, 10, 10, "[CSCE]"},
      {Entry, 11, 13, "[EARTH STATION]"},
      {EntryMore, 14, 14},
      {Entry, 15, 15, "[EIC]"},
      {Entry, 16, 18, "[EXTERNAL RF POWER AMPLIFIER]"},
      {Entry, 19, 21, "[EXTERNAL RF POWER AMPLIFIER KIT]"}}},
    {4,
     21,
     {{Entry, 1, 1, "[FAA]"},
      {Entry, 2, 2, "[FCC]"},
      {Entry, 3, 5, "[FREQUENCY COORDINATOR]"},
      {EntryMore, 6, 7},
      {Entry, 8, 10, "[HARMFUL INTERFERENCE]"},
      {EntryMore, 11, 11},
      {Entry, 12, 13, "[INDICATOR]"},
      {Entry, 14, 15, "[INFORMATION BULLETIN]"},
      {Entry, 16, 18, "[INTERNATIONAL MORSE CODE]"},
      {Entry, 19, 19, "[ITU]"},
      {Entry, 20, 21, "[LINE A]"}}},
    {5,
     21,
     {{EntryMore, 1, 1},
      {EntryMore, 2, 4},
      {EntryMore, 5, 7},
      {EntryMore, 8, 8},
      {Entry, 9, 11, "[LOCAL CONTROL]"},
      {Entry, 12, 14, "[NATIONAL RADIO QUIET ZONE]"},
      {Entry, 15, 16, "[QUESTION POOL]"},
      {Entry, 17, 18, "[QUESTION SET]"},
      {Entry, 19, 20, "[RADIO REGULATIONS]"},
      {Entry, 21, 21, "[RACES]"}}},
    {6,
     21,
     {{EntryMore, 1, 2},
      {Entry, 3, 5, "[REMOTE CONTROL]"},
      {Entry, 6, 7, "[REPEATER]"},
      {Entry, 8, 9, "[SPACE STATION]"},
      {Entry, 10, 12, "[SPURIOUS EMISSION]"},
      {Entry, 13, 14, "[TELECOMMAND STATION]"},
      {Entry, 15, 16, "[THIRD PARTY COMMUNICATIONS]"},
      {Entry, 17, 17, "[VE]"},
      {Entry, 18, 18, "[VEC]"},
      {Empty, 19, 19},
      {SubHeading, 20, 20},
      {Entry, 21, 21, "[EHF]"}}},
    {7,
     21,
     {{Entry, 1, 1, "[HF]"},
      {Entry, 2, 2, "[Hz]"},
      {Entry, 3, 3, "[m]"},
      {Entry, 4, 4, "[MF]"},
      {Entry, 5, 7, "[PEP]"},
      {Entry, 8, 8, "[RF]"},
      {Entry, 9, 9, "[SHF]"},
      {Entry, 10, 10, "[UHF]"},
      {Entry, 11, 11, "[VHF]"},
      {Entry, 12, 12, "[W]"},
      {Empty, 13, 13},
      {SubHeading, 14, 14},
      {Entry, 15, 17, "[CW]"},
      {Entry, 18, 20, "[DATA]"},
      {EntryMore, 21, 21}}},
    {8,
     18,
     {{Entry, 1, 3, "[IMAGE]"},
      {EntryMore, 4, 4},
      {Entry, 5, 7, "[MCW]"},
      {Entry, 8, 10, "[PHONE]"},
      {EntryMore, 11, 13},
      {EntryMore, 14, 15},
      {Entry, 16, 18, "[PULSE]"}}},
    {9,
     21,
     {{Entry, 1, 3, "[RTTY]"},
      {EntryMore, 4, 4},
      {Entry, 5, 7, "[SS]"},
      {EntryMore, 8, 8},
      {Entry, 9, 11, "[TEST]"},
      {EntryMore, 12, 12},
      {Empty, 13, 13},
      {SubHeading, 14, 14},
      {Empty, 15, 15},
      {Entry, 16, 18, "[PHYSICIAN]"},
      {Entry, 19, 21, "[SPACE TELEMETRY]"}}},
    {10, 4, {{Entry, 1, 2, "[TELECOMMAND]"}, {Entry, 3, 4, "[TELEMETRY]"}}},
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
      {Intro, 3, 5, "When transmitting"},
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
      {LetteredMore, 6, 6, "by "},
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
    {24,
     10,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {IntroIndented, 3, 5, "Each application"},
      {IntroMore, 6, 8},
      {IntroMore, 9, 10}}},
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
    {27, 8, {{Heading, 1, 1}, {Empty, 2, 2}, {IntroIndented, 3, 5, "Each licensee"}, {IntroMore, 6, 8}}},
};

// A body line may end in a row it only pads.
TEST(Vardeka, ThePageTableGivesEveryPageInChainOrderAndWhereItsLinesStand) { expectPageTable(viewer, layouts, true); }

TEST(Vardeka, PagesUseTheirRowsOnly) {
  for (const Layout& layout : layouts) {
    SCOPED_TRACE("page " + std::to_string(layout.page));
    const Screen s = pageScreen(viewer, layout.page);
    EXPECT_TRUE(showsPage(viewer, s, layout.page));
    for (int row = 1; row <= 21; ++row) {
      bool empty = row > layout.lastRow;
      for (const PageLine& line : layout.lines)
        empty = empty || (line.shape.what == LineShape::Empty && line.first == row);
      if (empty) {
        EXPECT_TRUE(rowBlank(s, row)) << "row " << row;
      }
    }
    // The last body line ends on the last row used; where a section's words
    // end before its rows do, that row may hold only the line's padding.
    EXPECT_EQ(printedLines(viewer, layout.page).back().lastRow, layout.lastRow);
  }
}

TEST(Vardeka, PageTwentyEndsBesideItsFooterOnRowTwentyTwo) {
  const Screen s = pageScreen(viewer, 20);
  EXPECT_EQ(rowText(s, 22), blanks(9) + "(1985) for details.)" + blanks(9) + "[END]" + blanks(37));
  for (int column = 10; column <= 29; ++column) EXPECT_EQ(colour(s, 22, column), 7) << column;
  EXPECT_EQ(colour(s, 22, 39), 4);
  EXPECT_EQ(colour(s, 22, 40), 7);
  EXPECT_EQ(colour(s, 22, 43), 4);
}

TEST(Vardeka, PageTwentyThreeHoldsOneBodyLineOfTwoRows) {
  const std::vector<PrintedLine> printed = printedLines(viewer, 23);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].firstRow, 1);
  EXPECT_EQ(printed[0].lastRow, 2);
  const Screen s = pageScreen(viewer, 23);
  for (int row = 3; row <= 21; ++row) EXPECT_TRUE(rowBlank(s, row)) << row;
  EXPECT_EQ(text(s, 22, 39, 5), "[END]");
}

// Continuing pages print their first line in the white the browse prompt
// leaves.
TEST(Vardeka, ContinuingPagesSetNoColourBeforeTheirFirstLine) {
  for (int page = 1; page <= facts.pageCount; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const auto steps = viewer.pages[static_cast<std::size_t>(page - 1)].displaySteps;
    ASSERT_FALSE(steps.empty());
    if (sectionOpenedBy(facts, page)) continue;
    EXPECT_EQ(steps[0].kind, StepKind::PrintLine);
    // The definition pages set green and white for their sub-headings only.
    if (page > 10) {
      for (const DisplayStep& step : steps) EXPECT_NE(step.kind, StepKind::SetColour);
    }
  }
}

TEST(Vardeka, SubHeadingsOfTheDefinitionsInGreen) {
  struct Case {
    int page;
    int row;
    int leading;
    std::string_view text;
    bool emptyLineBefore;
  };
  const Case cases[] = {
      {2, 2, 17, "The definitions of terms used in Part 97 are:", false},
      {6, 20, 12, "The definitions of technical symbols used in this Part are:", true},
      {7, 14, 7, "The following terms are used in this Part to indicate emission types:", true},
      {9, 14, 13, "NOTE!! Update to the definitions of terms used in Part 97", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page));
    const Screen s = pageScreen(viewer, c.page);
    const int length = static_cast<int>(c.text.size());
    EXPECT_EQ(rowText(s, c.row), blanks(c.leading) + std::string(c.text) + blanks(80 - c.leading - length));
    for (int column = c.leading + 1; column <= c.leading + length; ++column)
      if (text(s, c.row, column, 1) != " ") {
        EXPECT_EQ(colour(s, c.row, column), 2) << column;
      }
    // SetColour 2, (an empty line,) the sub-heading, SetColour 7.
    const auto steps = viewer.pages[static_cast<std::size_t>(c.page - 1)].displaySteps;
    std::size_t at = 0;
    while (at < steps.size() && !(steps[at].kind == StepKind::PrintLine && steps[at].text.ends_with(c.text))) ++at;
    ASSERT_LT(at, steps.size());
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

struct Term {
  int row;
  std::string_view term;
};

struct TermPage {
  int page;
  std::vector<Term> terms;
};

const TermPage termPages[] = {
    {2,
     {{4, "[AMATEUR OPERATOR]"},
      {6, "[AMATEUR RADIO SERVICE]"},
      {8, "[AMATEUR - SATELLITE - SERVICE]"},
      {10, "[AMATEUR SERVICE]"},
      {14, "[AMATEUR STATION]"},
      {16, "[AUTOMATIC CONTROL]"},
      {19, "[BANDWIDTH]"}}},
    {3,
     {{1, "[BEACON]"},
      {4, "[BROADCASTING]"},
      {6, "[CONTROL OPERATOR]"},
      {8, "[CONTROL POINT]"},
      {10, "[CSCE]"},
      {11, "[EARTH STATION]"},
      {15, "[EIC]"},
      {16, "[EXTERNAL RF POWER AMPLIFIER]"},
      {19, "[EXTERNAL RF POWER AMPLIFIER KIT]"}}},
    {4,
     {{1, "[FAA]"},
      {2, "[FCC]"},
      {3, "[FREQUENCY COORDINATOR]"},
      {8, "[HARMFUL INTERFERENCE]"},
      {12, "[INDICATOR]"},
      {14, "[INFORMATION BULLETIN]"},
      {16, "[INTERNATIONAL MORSE CODE]"},
      {19, "[ITU]"},
      {20, "[LINE A]"}}},
    {5,
     {{9, "[LOCAL CONTROL]"},
      {12, "[NATIONAL RADIO QUIET ZONE]"},
      {15, "[QUESTION POOL]"},
      {17, "[QUESTION SET]"},
      {19, "[RADIO REGULATIONS]"},
      {21, "[RACES]"}}},
    {6,
     {{3, "[REMOTE CONTROL]"},
      {6, "[REPEATER]"},
      {8, "[SPACE STATION]"},
      {10, "[SPURIOUS EMISSION]"},
      {13, "[TELECOMMAND STATION]"},
      {15, "[THIRD PARTY COMMUNICATIONS]"},
      {17, "[VE]"},
      {18, "[VEC]"},
      {21, "[EHF]"}}},
    {7,
     {{1, "[HF]"},
      {2, "[Hz]"},
      {3, "[m]"},
      {4, "[MF]"},
      {5, "[PEP]"},
      {8, "[RF]"},
      {9, "[SHF]"},
      {10, "[UHF]"},
      {11, "[VHF]"},
      {12, "[W]"},
      {15, "[CW]"},
      {18, "[DATA]"}}},
    {8, {{1, "[IMAGE]"}, {5, "[MCW]"}, {8, "[PHONE]"}, {16, "[PULSE]"}}},
    {9, {{1, "[RTTY]"}, {5, "[SS]"}, {9, "[TEST]"}, {16, "[PHYSICIAN]"}, {19, "[SPACE TELEMETRY]"}}},
    {10, {{1, "[TELECOMMAND]"}, {3, "[TELEMETRY]"}}},
};

TEST(Vardeka, EveryDefinedTermIsOverprintedInGreenOverItsOwnEntry) {
  std::size_t total = 0;
  for (const TermPage& p : termPages) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    const std::vector<DisplayStep> over = overprints(viewer, p.page);
    ASSERT_EQ(over.size(), p.terms.size());
    total += over.size();
    // The overprints come last, after every body line.
    const auto steps = viewer.pages[static_cast<std::size_t>(p.page - 1)].displaySteps;
    for (std::size_t i = 0; i < over.size(); ++i)
      EXPECT_EQ(steps[steps.size() - over.size() + i].kind, StepKind::Overprint);
    const Screen s = pageScreen(viewer, p.page);
    for (std::size_t i = 0; i < over.size(); ++i) {
      const Term& t = p.terms[i];
      SCOPED_TRACE(std::string(t.term));
      EXPECT_EQ(over[i].row, t.row);
      EXPECT_EQ(over[i].column, 4);
      EXPECT_EQ(over[i].colour, 2);
      EXPECT_EQ(over[i].text, t.term);
      const int length = static_cast<int>(t.term.size());
      EXPECT_EQ(text(s, t.row, 1, 3 + length + 1), "   " + std::string(t.term) + " ");
      for (int column = 4; column < 4 + length; ++column) EXPECT_EQ(colour(s, t.row, column), 2) << column;
      EXPECT_EQ(colour(s, t.row, 4 + length), 7);
      EXPECT_EQ(colour(s, t.row, 4 + length + 1), 7);
    }
  }
  EXPECT_EQ(total, 63u);
  for (int page = 11; page <= facts.pageCount; ++page) EXPECT_TRUE(overprints(viewer, page).empty()) << page;
}

TEST(Vardeka, BodyTextOfTheDefinitionPagesIsWhite) {
  for (const TermPage& p : termPages) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    const Screen s = pageScreen(viewer, p.page);
    for (int row = 1; row <= 21; ++row) {
      int green = 0;
      for (const Term& t : p.terms)
        if (t.row == row) green = static_cast<int>(t.term.size());
      for (int column = 1; column <= 80; ++column) {
        if (text(s, row, column, 1) == " " || (column >= 4 && column < 4 + green)) continue;
        const bool heading = p.page == 2 && row == 1;
        const bool subHeading = (p.page == 2 && row == 2) || (p.page == 6 && row == 20) || (p.page == 7 && row == 14) ||
                                (p.page == 9 && row == 14);
        EXPECT_EQ(colour(s, row, column), heading ? 4 : subHeading ? 2 : 7) << row << "," << column;
      }
    }
  }
}

// A composed line prints a piece inline, one step per section sign, then
// its closing piece as a line.
TEST(Vardeka, ComposedLinesWithSectionSigns) {
  struct Case {
    int page;
    int row;  // the row of the signs
    std::size_t firstPieceLength;
    int signs;
    int signColumn;
    std::string_view closing;
    std::string_view shown;  // the row from the last character of the first piece on
  };
  const Case cases[] = {
      {18, 6, 12, 2, 13, "1.1305-1,1319 of the FCC Rules.", " \025\0251.1305-1,1319 "},
      {18, 10, 48, 2, 49, " 97.121 of this part.", " \025\025 97.121 "},
      {18, 12, 99, 2, 20, " 0.121(c) the FCC Rules.", " \025\025 0.121(c) "},
      {26, 18, 179, 1, 20, " 316.", " \025 316."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page) + " row " + std::to_string(c.row));
    const auto steps = viewer.pages[static_cast<std::size_t>(c.page - 1)].displaySteps;
    std::size_t at = 0;
    while (at < steps.size() && !(steps[at].kind == StepKind::PrintLine && steps[at].text == c.closing)) ++at;
    ASSERT_LT(at, steps.size());
    ASSERT_GE(at, static_cast<std::size_t>(c.signs) + 1);
    for (int k = 1; k <= c.signs; ++k) {
      EXPECT_EQ(steps[at - static_cast<std::size_t>(k)].kind, StepKind::PrintInline);
      EXPECT_EQ(steps[at - static_cast<std::size_t>(k)].text, sign);
    }
    const DisplayStep& first = steps[at - static_cast<std::size_t>(c.signs) - 1];
    EXPECT_EQ(first.kind, StepKind::PrintInline);
    EXPECT_EQ(first.text.size(), c.firstPieceLength);

    const Screen s = pageScreen(viewer, c.page);
    EXPECT_EQ(text(s, c.row, c.signColumn - 1, static_cast<int>(c.shown.size())), c.shown);
    for (int k = 0; k < c.signs; ++k) EXPECT_EQ(colour(s, c.row, c.signColumn + k), 7);
  }
  // Only these pages print section signs.
  for (int page = 1; page <= facts.pageCount; ++page) {
    if (page == 18 || page == 26) continue;
    for (const DisplayStep& step : viewer.pages[static_cast<std::size_t>(page - 1)].displaySteps)
      EXPECT_EQ(step.text.find('\025'), std::string_view::npos) << "page " << page;
  }
}

TEST(Vardeka, ComposedLinesBeginAsThePagesGiveThem) {
  const Screen g = pageScreen(viewer, 18);
  EXPECT_EQ(text(g, 6, 1, 12), blanks(9) + "by ");
  EXPECT_EQ(text(g, 10, 37, 12), "pursuant to ");
  EXPECT_EQ(text(g, 12, 1, 19), blanks(9) + "listed in ");
  const Screen m = pageScreen(viewer, 26);
  EXPECT_EQ(text(m, 18, 1, 25), blanks(9) + "47 U.S.C. \025 316.");
}

}  // namespace
}  // namespace vardek::testing
