// VARDEKD, the first half of subpart D: the title row and menu, the rows of
// the 23 pages and their footers, the six band tables and the emission table
// cell by cell, the lines with a section sign, and where every key leads.
#include <gtest/gtest.h>

#include <map>
#include <set>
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

// layouts, bandRows and emissionRows are all read while facts is built, and globals are
// initialised in the order they stand here. A table moved below facts would still be empty at that
// point.
const ViewerContent& viewer = content::vardekd;
// Octal 25, hexadecimal 15, which the DOS code page 437 draws as the section sign. It is a
// std::string so that it can be joined to literals with +, as in "See " + sign + " 97.307 (f)".
const std::string sign = "\025";

using enum EndThen;

// What each line of a page is, and how a body line starts.
constexpr LineShape Heading{LineShape::AtItsColumn};  // a section heading
// The loop in facts picks out lines of this shape as the blank rows of their page.
constexpr LineShape Empty{LineShape::Empty};
// One line per row: table header, band or emission rows, group headings.
constexpr LineShape Table{LineShape::OneRowEach};
// The first row is indented by 5 and the wrapped rows go back to the left margin, so IntroMore,
// which carries the text on, has no indent at all.
constexpr LineShape Intro{LineShape::Indented, {5, 0}};      // a section's introduction
constexpr LineShape IntroMore{LineShape::Indented, {0, 0}};  // a further body line of an introduction
// "(A)" to "(Q)" and the captions of the band tables.
constexpr LineShape Lettered{LineShape::Indented, {5, 9}};
// Both indents equal the wrapped indent of Lettered, since the text goes on from the body line
// before.
constexpr LineShape LetteredMore{LineShape::Indented, {9, 9}};  // a further body line of a lettered paragraph
constexpr LineShape Item{LineShape::Indented, {9, 13}};         // "(1)" to "(9)"
// "(10)" is one character longer than "(9)" and starts one column earlier, so both labels end in
// column 12: 8 + 4 and 9 + 3. The wrapped rows stay at 13, which lets ItemMore serve both shapes.
constexpr LineShape BigItem{LineShape::Indented, {8, 13}};      // "(10)" to "(12)"
constexpr LineShape ItemMore{LineShape::Indented, {13, 13}};    // a further body line of an item

// There is no first row to give, because each of these pages starts on row 1; the loop in facts
// passes 1 for it.
struct Layout {
  int page;
  int lastRow;  // rows 1 to lastRow are used
  std::vector<PageLine> lines;
};

// A Table entry covers a whole run of one-row lines, whose cells are listed in bandRows and
// emissionRows. On page 1 rows 10-22 are the five header rows 10-14 and the eight band rows and
// headings 15-22. A table may run over a page end: page 2 ends with the header of table (B), and
// its first rows open page 3.
const Layout layouts[] = {
    {1,
     22,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Intro, 3, 5},
      {IntroMore, 6, 6},
      {Empty, 7, 7},
      {Lettered, 8, 9, "(A)"},
      {Table, 10, 22}}},
    {2, 22, {{Table, 1, 15}, {Lettered, 16, 17, "(B)"}, {Table, 18, 22}}},
    {3, 21, {{Table, 1, 12}, {Lettered, 13, 14, "(C)"}, {Table, 15, 21}}},
    {4, 21, {{Table, 1, 12}, {Lettered, 13, 14, "(D)"}, {Table, 15, 21}}},
    {5, 22, {{Table, 1, 13}, {Lettered, 14, 16, "(E)"}, {LetteredMore, 17, 17}, {Table, 18, 22}}},
    {6, 16, {{Table, 1, 5}, {Lettered, 6, 7, "(F)"}, {Table, 8, 16}}},
    {7,
     21,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Intro, 3, 4},
      {IntroMore, 5, 5},
      {IntroMore, 6, 8},
      {IntroMore, 9, 9},
      {IntroMore, 10, 10},
      {Lettered, 11, 13, "(A)"},
      {LetteredMore, 14, 16},
      {Lettered, 17, 19, "(B)"},
      {LetteredMore, 20, 21}}},
    {8,
     21,
     {{LetteredMore, 1, 1},
      {Lettered, 2, 4, "(C)"},
      {LetteredMore, 5, 6},
      {Lettered, 7, 9, "(D)"},
      {LetteredMore, 10, 11},
      {Lettered, 12, 14, "(E)"},
      {LetteredMore, 15, 16},
      {Lettered, 17, 17, "(F)"},
      {Item, 18, 19, "(1)"},
      {Item, 20, 21, "(2)"}}},
    {9,
     21,
     {{ItemMore, 1, 2},
      {ItemMore, 3, 5},
      {Item, 6, 6, "(3)"},
      {ItemMore, 7, 9},
      {ItemMore, 10, 12},
      {ItemMore, 13, 15},
      {ItemMore, 16, 17},
      {Item, 18, 20, "(4)"},
      {ItemMore, 21, 21}}},
    {10,
     21,
     {{ItemMore, 1, 1},
      {Lettered, 2, 2, "(G)"},
      {Item, 3, 5, "(1)"},
      {ItemMore, 6, 8},
      {ItemMore, 9, 11},
      {Item, 12, 14, "(2)"},
      {ItemMore, 15, 16},
      {Lettered, 17, 19, "(H)"},
      {LetteredMore, 20, 21}}},
    {11,
     21,
     {{Lettered, 1, 3, "(I)"},
      {Lettered, 4, 4, "(J)"},
      {Item, 5, 7, "(1)"},
      {ItemMore, 8, 10},
      {ItemMore, 11, 12},
      {Item, 13, 15, "(2)"},
      {ItemMore, 16, 18},
      {ItemMore, 19, 19},
      {Lettered, 20, 21, "(K)"}}},
    {12,
     21,
     {{LetteredMore, 1, 3},
      {LetteredMore, 4, 6},
      {Lettered, 7, 7, "(L)"},
      {Item, 8, 9, "(1)"},
      {Item, 10, 12, "(2)"},
      {Item, 13, 15, "(3)"},
      {ItemMore, 16, 16},
      {Item, 17, 19, "(4)"},
      {ItemMore, 20, 20},
      {Lettered, 21, 21, "(M)"}}},
    {13,
     21,
     {{Item, 1, 3, "(1)"},
      {Item, 4, 6, "(2)"},
      {ItemMore, 7, 8},
      {Item, 9, 11, "(3)"},
      {Item, 12, 14, "(4)"},
      {ItemMore, 15, 15},
      {Item, 16, 18, "(5)"},
      {ItemMore, 19, 21}}},
    {14,
     20,
     {{ItemMore, 1, 1},
      {Lettered, 2, 2, "(N)"},
      {Item, 3, 5, "(1)"},
      {ItemMore, 6, 8},
      {ItemMore, 9, 9},
      {Item, 10, 12, "(2)"},
      {Lettered, 13, 15, "(O)"},
      {Lettered, 16, 18, "(P)"},
      {LetteredMore, 19, 20}}},
    {15, 3, {{Lettered, 1, 3, "(Q)"}}},
    {16,
     21,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Lettered, 3, 4, "(A)"},
      {Lettered, 5, 7, "(B)"},
      {LetteredMore, 8, 8},
      {Lettered, 9, 11, "(C)"},
      {Table, 12, 21}}},
    {17, 21, {{Table, 1, 21}}},
    {18, 21, {{Table, 1, 21}}},
    {19, 13, {{Table, 1, 13}}},
    {20,
     22,
     {{Heading, 1, 1},
      {Empty, 2, 2},
      {Lettered, 3, 5, "(A)"},
      {Lettered, 6, 8, "(B)"},
      {LetteredMore, 9, 9},
      {Lettered, 10, 12, "(C)"},
      {LetteredMore, 13, 15},
      {Lettered, 16, 18, "(D)"},
      {LetteredMore, 19, 21},
      {LetteredMore, 22, 22}}},
    {21,
     21,
     {{Lettered, 1, 3, "(E)"},
      {LetteredMore, 4, 6},
      {LetteredMore, 7, 9},
      {Lettered, 10, 11, "(F)"},
      {Item, 12, 13, "(1)"},
      {Item, 14, 16, "(2)"},
      {ItemMore, 17, 18},
      {Item, 19, 20, "(3)"},
      {ItemMore, 21, 21}}},
    {22,
     21,
     {{ItemMore, 1, 1},
      {Item, 2, 3, "(4)"},
      {ItemMore, 4, 5},
      {Item, 6, 7, "(5)"},
      {ItemMore, 8, 10},
      {ItemMore, 11, 11},
      {Item, 12, 13, "(6)"},
      {ItemMore, 14, 15},
      {ItemMore, 16, 16},
      {ItemMore, 17, 17},
      {Item, 18, 19, "(7)"},
      {ItemMore, 20, 20},
      {ItemMore, 21, 21}}},
    {23,
     14,
     {{Item, 1, 3, "(8)"},
      {Item, 4, 6, "(9)"},
      {BigItem, 7, 9, "(10)"},
      {BigItem, 10, 12, "(11)"},
      {ItemMore, 13, 13},
      {BigItem, 14, 14, "(12)"}}},
};

// Checks which rows each printed line takes and how it is indented. What the table rows say is
// left to the cell by cell tests below.
TEST(Vardekd, ThePageTableGivesEveryPageInChainOrderAndWhereItsLinesStand) { expectPageTable(viewer, layouts); }

// A band row or group heading of the frequency tables, as the page table
// gives it; a heading has only its text.
struct BandRow {
  int page;
  int row;
  // The leading blank counts: bandLine places a wavelength in column 2, while a heading is placed
  // in column 1 and its own blank brings the first letter to column 2.
  std::string_view wavelength;  // or the group heading, with its leading blank
  std::string_view region1 = {};
  std::string_view region2 = {};
  std::string_view region3 = {};
  std::string_view sharing = {};
  // Region 2 is the field to ask, as it is filled in each band row. sharing would not do, because
  // a band such as 20 m has none and would pass for a heading.
  bool heading() const { return region2.empty(); }
};

// The cells are compared character for character, so the units keep the spelling shown on the
// screen, "Mhz" and "MHZ" included. A region without the band is written "----" and not left
// empty, since bandLine chooses the column by that text.
const BandRow bandRows[] = {
    {1, 15, " VHF (very high frequency)"},
    {1, 16, "6 m", "----", "50-54 MHz", "50-54 MHz", "A"},
    {1, 17, "2 m", "144-146 MHz", "144-148 MHz", "144-148 MHz", "A"},
    {1, 18, "1.25 m", "----", "220-225 MHz", "----", "A, B, E"},
    {1, 19, " UHF (ultra high frequency)"},
    {1, 20, "70 cm", "430-440 MHz", "420-450 MHz", "430-440 MHz", "A, B, F"},
    {1, 21, "33 cm", "----", "902-928 MHz", "----", "A, B, G"},
    {1, 22, " UHF (ultra high frequency)"},
    {2, 1, "23 cm", "1240-1300 MHz", "1240-1300 MHz", "1240-1300 MHz", "J"},
    {2, 2, "13 cm", "2300-2310 MHz", "2300-2310 MHz", "2300-2310 MHz", "A, B, J"},
    {2, 3, "13 cm", "2390-2450 MHz", "2390-2450 MHz", "2390-2450 Mhz", "A, B, J"},
    {2, 4, " SHF (super high frequency)"},
    {2, 5, "9 cm", "----", "3.3-3.5 GHz", "3.3-3.5 GHz", "A, B, K, L"},
    {2, 6, "5 cm", "5.650-5.850 GHz", "5.650-5.925 GHz", "5.650-5.850 GHz", "A, B, M"},
    {2, 7, "3 cm", "10.00-10.50 GHz", "10.00-10.50 GHz", "10.00-10.50 GHz", "B, C, I, N"},
    {2, 8, "1.2 cm", "24.00-24.25 GHz", "24.00-24.25 GHz", "24.00-24.25 GHz", "A, B, I, O"},
    {2, 9, " EHF (extremely high frequency)"},
    {2, 10, "6 mm", "47.0-47.2 GHz", "47.0-47.2 GHz", "47.0-47.2 GHz", ""},
    {2, 11, "4 mm", "75.5-81.0 GHz", "75.5-81.0 GHz", "75.5-81.0 GHz", "B, C, H"},
    {2, 12, "2.5 mm", "119.98-120.02 GHz", "119.98-120.02 GHz", "119.98-120.02 GHz", "K, P"},
    {2, 13, "2 mm", "142-149 GHz", "142-149 GHz", "142-149 GHz", "B, C, H, K"},
    {2, 14, "1 mm", "241-250 GHz", "241-250 GHz", "241-250 GHz", "B, C, H, Q"},
    {2, 15, "----", "above 300 GHz", "above 300 GHz", "above 300 GHz", "K"},
    {3, 1, " MF (medium frequency)"},
    {3, 2, "160 m", "1810-1850 KHz", "1800-2000 KHz", "1800-2000 KHz", "A, B, C"},
    {3, 3, " HF (high frequency)"},
    {3, 4, "80 m", "3.50-3.75 MHz", "3.50-3.75 MHz", "3.50-3.75 MHz", "A"},
    {3, 5, "75 m", "3.75-3.80 MHz", "3.75-4.00 MHz", "3.75-3.90 MHz", "A"},
    {3, 6, "40 m", "7.0-7.1 MHz", "7.0-7.3 MHz", "7.0-7.1 MHz", "A"},
    {3, 7, "30 m", "10.10-10.15 MHz", "10.10-10.15 MHZ", "10.10-10.15 MHz", "D"},
    {3, 8, "20 m", "14.00-14.35 MHZ", "14.00-14.35 MHz", "14.00-14.35 MHz", ""},
    {3, 9, "17 m", "18.068-18.168 MHz", "18.068-18.168 MHz", "18.068-18.168 MHz", ""},
    {3, 10, "15 m", "21.00-21.45 MHz", "21.00-21.45 MHz", "21.00-21.45 MHz", ""},
    {3, 11, "12 m", "24.89-24.99 MHz", "24.89-24.99 MHz", "24.89-24.99 MHz", ""},
    {3, 12, "10 m", "28.0-29.7 MHz", "28.0-29.7 MHz", "28.0-29.7 MHz", ""},
    {3, 20, " MF (medium frequency)"},
    {3, 21, "160 m", "1810-1850 KHz", "1800-2000 KHz", "1800-2000 KHz", "A, B, C"},
    {4, 1, " HF (high frequency)"},
    {4, 2, "80 m", "3.525-3.750 MHz", "3.525-3.750 MHz", "3.525-3.750 MHz", "A"},
    {4, 3, "75 m", "3.775-3.800 MHz", "3.775-4.000 MHz", "3.775-3.900 MHz", "A"},
    {4, 4, "40 m", "7.025-7.100 MHz", "7.025-7.300 MHz", "7.025-7.100 MHz", "A"},
    {4, 5, "30 m", "10.10-10.15 MHz", "10.10-10.15 MHz", "10.10-10.15 MHz", "D"},
    {4, 6, "20 m", "14.025-14.150 MHz", "14.025-14.150 MHz", "14.025-14.150 MHz", ""},
    {4, 7, "20 m", "14.175-14.350 MHz", "14.175-14.350 MHz", "14.175-14.350 MHz", ""},
    {4, 8, "17 m", "18.068-18.168 MHz", "18.068-18.168 MHz", "18.068-18.168 MHz", ""},
    {4, 9, "15 m", "21.025-21.200 MHz", "21.025-21.200 MHz", "21.025-21.200 MHz", ""},
    {4, 10, "15 m", "21.225-21.450 MHz", "21.225-21.450 MHz", "21.225-21.450 MHz", ""},
    {4, 11, "12 m", "24.89-24.99 MHz", "24.89-24.99 MHz", "24.89-24.99 MHz", ""},
    {4, 12, "10 m", "28.0-29.7 MHz", "28.0-29.7 MHz", "28.0-29.7 MHz", ""},
    {4, 20, " MF (medium frequency)"},
    {4, 21, "160 m", "1810-1850 KHz", "1800-2000 KHz", "1800-2000 KHz", "A, B, C"},
    {5, 1, " HF (high frequency)"},
    {5, 2, "80 m", "3.525-3.750 MHz", "3.525-3.750 MHz", "3.525-3.750 MHz", "A"},
    {5, 3, "75 m", "----", "3.85-4.00 MHz", "3.85-3.90 MHz", "A"},
    {5, 4, "40 m", "7.025-7.100 MHz", "7.025-7.150 MHz", "7.025-7.100 MHz", "A"},
    {5, 5, "40 m", "----", "7.225-7.300 MHz", "----", "A"},
    {5, 6, "30 m", "10.10-10.15 MHz", "10.10-10.15 MHz", "10.10-10.15 MHz", "D"},
    {5, 7, "20 m", "14.025-14.150 MHz", "14.025-14.150 MHz", "14.025-14.150 MHz", ""},
    {5, 8, "20 m", "14.225-14.350 MHz", "14.225-14.350 MHz", "14.225-14.350 MHz", ""},
    {5, 9, "17 m", "18.068-18.168 MHz", "18.068-18.168 MHz", "18.068-18.168 MHz", ""},
    {5, 10, "15 m", "21.025-21.200 MHz", "21.025-21.200 MHz", "21.025-21.200 MHz", ""},
    {5, 11, "15 m", "21.30-21.45 MHz", "21.30-21.45 MHz", "21.30-21.45 MHz", ""},
    {5, 12, "12 m", "24.89-24.99 MHz", "24.89-24.99 MHz", "24.89-24.99 MHz", ""},
    {5, 13, "10 m", "28.0-29.7 MHz", "28.0-29.7 MHz", "28.0-29.7 MHz", ""},
    {6, 1, " HF (high frequency)"},
    {6, 2, "80 m", "3.675-3.725 MHz", "3.675-3.725 MHz", "3.675-3.725 MHz", "A"},
    {6, 3, "40 m", "7.050-7.075 MHz", "7.10-7.15 MHz", "7.050-7.075 MHz", "A"},
    {6, 4, "15 m", "21.10-21.20 MHz", "21.10-21.20 MHz", "21.10-21.20 MHz", ""},
    {6, 5, "10 m", "28.1-28.5 MHz", "28.1-28.5 MHz", "28.1-28.5 MHz", ""},
    {6, 13, " VHF (very high frequency)"},
    {6, 14, "1.25 m", "----", "222.10-223.91 MHz", "----", "A, B, E"},
    {6, 15, " UHF (ultra high frequency)"},
    {6, 16, "23 cm", "1270-1295 MHz", "1270-1295 MHz", "1270-1295 MHz", "I"},
};

// The columns of a band row: Region 1 moves one column left from page 4
// on, and a "----" field stands further right than a value.
std::string bandLine(const BandRow& b) {
  // Tables that begin a page up to 3 and those from page 4 on use different columns for Region 1:
  // a value goes from 15 to 14, while the dashes go from 17 to 18.
  const bool early = b.page <= 3;
  // Each call to placed takes the line so far and sets one more cell at a column counted from 1.
  // The result is as wide as a screen row, which lets the caller compare it with rowText.
  std::string line = placed("", 2, b.wavelength);
  line = placed(line, b.region1 == "----" ? (early ? 17 : 18) : (early ? 15 : 14), b.region1);
  line = placed(line, 33, b.region2);
  // Dashes in Region 3 stand in column 54 on page 1 and in 55 on the other pages; a value starts
  // in 51. For 1.25 m this gives 54 on page 1 and 55 on page 6.
  line = placed(line, b.region3 == "----" ? (b.page == 1 ? 54 : 55) : 51, b.region3);
  // An empty sharing cell leaves the columns from 70 on blank, as in the 20 m rows.
  if (!b.sharing.empty()) line = placed(line, 70, b.sharing);
  return line;
}

// Band rows are compared over their full width against bandLine; headings are compared over their
// left part and by colour.
TEST(Vardekd, BandRowsAndGroupHeadingsCellByCell) {
  // Keeps the drawn screens by page number, so a page is walked to and drawn once although many
  // table rows refer to it.
  std::map<int, Screen> screens;
  for (const BandRow& b : bandRows) {
    // Names the row in a failure message, for instance "2.5 9 cm" for page 2, row 5.
    SCOPED_TRACE(std::to_string(b.page) + "." + std::to_string(b.row) + " " + std::string(b.wavelength));
    if (!screens.contains(b.page)) screens[b.page] = pageScreen(viewer, b.page);
    const Screen& s = screens[b.page];
    if (b.heading()) {
      const std::string expected = placed("", 1, b.wavelength);
      // Stops at column 35 because the heading on page 1 stands on row 22, where the footer
      // "[CONTINUED]" begins in column 36. Comparing the full row would fail there.
      EXPECT_EQ(text(s, b.row, 1, 35), expected.substr(0, 35));
      // Column 2 holds the first letter after the heading's leading blank. 4 is the red of the
      // group headings, 7 in the other branch the white of the band rows.
      EXPECT_EQ(colour(s, b.row, 2), 4);
    } else {
      EXPECT_EQ(rowText(s, b.row), bandLine(b));
      EXPECT_EQ(colour(s, b.row, 2), 7);
    }
  }
}

// The same five-row header before each of the six band tables.
TEST(Vardekd, BandTableHeaderBeforeEveryTable) {
  struct Header {
    int page;
    int row;
  };
  // Page and row of the green rule that opens each header; the other four rows are reached as row
  // + 1 to row + 4. The same six pairs stand in the loop over rules in facts, so a moved table has
  // to be changed in both places.
  const Header headers[] = {{1, 10}, {2, 18}, {3, 15}, {4, 15}, {5, 18}, {6, 8}};
  // Nested calls work from the inside out: "Wavelength" is set in an empty line first and
  // "Sharing" last. The three "ITU" cells stand two columns to the right of the "Region" cells
  // below them, 19 over 17, 37 over 35 and 55 over 53.
  const std::string titles =
      placed(placed(placed(placed(placed("", 2, "Wavelength"), 19, "ITU"), 37, "ITU"), 55, "ITU"), 67, "Sharing");
  const std::string regions =
      placed(placed(placed(placed(placed("", 2, "band"), 17, "Region 1"), 35, "Region 2"), 53, "Region 3"), 67,
             "requirements");
  for (const Header& h : headers) {
    SCOPED_TRACE("page " + std::to_string(h.page));
    const Screen s = pageScreen(viewer, h.page);
    // The rule is 79 dashes wide and leaves column 80 blank, so the row compares equal only with
    // the extra blank at its end.
    EXPECT_EQ(rowText(s, h.row), std::string(79, '-') + " ");
    for (int column = 1; column <= 79; ++column) EXPECT_EQ(colour(s, h.row, column), 2) << column;
    EXPECT_EQ(rowText(s, h.row + 1), titles);
    EXPECT_EQ(rowText(s, h.row + 2), regions);
    // "See " takes columns 67 to 70, which puts the two signs in 71 and 72. That agrees with the
    // entries for the band tables in facts.signs, such as page 1, row 13, column 71, two signs.
    EXPECT_EQ(rowText(s, h.row + 3), placed("", 67, "See " + sign + sign + " 97.303"));
    // On row 22 the footer covers its columns of the row.
    const std::string word = placed("", 67, "paragraph");
    // The headers on pages 2 and 5 start on row 18, so their fifth row is 22, which they share
    // with the footer. On the other pages the word stands alone in its row.
    EXPECT_EQ(rowText(s, h.row + 4), h.row + 4 == 22 ? placed(word, 36, "[CONTINUED]") : word);
    // Each of the four text rows has a word that starts in column 67, so this one column is enough
    // to check the colour of them all.
    for (int row = h.row + 1; row <= h.row + 4; ++row) EXPECT_EQ(colour(s, row, 67), 7) << row;
  }
}

// The header's ten steps, the same before every table (on row 22 too):
// green rule, white titles, the sign twice on its own, "paragraph" after 66
// blanks.
TEST(Vardekd, BandTableHeaderSteps) {
  // 66 blanks bring "See " to column 67. The blanks belong to the printed text, so the header
  // depends on no cursor placement of its own.
  const std::string seeAt67 = blanks(66) + "See ";
  for (int page = 1; page <= 6; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    // Pages are counted from 1 and the vector from 0. This test reads the steps themselves, not
    // the screen, because the screen cannot show how a row was split into prints.
    const auto steps = viewer.pages[static_cast<std::size_t>(page - 1)].displaySteps;
    // Looks for the print of 79 dashes, the one fixed point from which the other steps are
    // counted. If it is not there, at ends up equal to the number of steps.
    std::size_t at = 0;
    while (at < steps.size() && !(steps[at].kind == StepKind::PrintLine && steps[at].text == std::string(79, '-')))
      ++at;
    // steps[at - 1] is read next; with at 0 the unsigned subtraction would wrap around to a huge
    // index.
    ASSERT_GE(at, 1u);
    // Covers two cases: a header cut short before its last step, and a rule that was never found,
    // where at + 8 is past the end as well. Nothing below may index steps before this check.
    ASSERT_LT(at + 8, steps.size());
    EXPECT_EQ(steps[at - 1].kind, StepKind::SetColour);
    EXPECT_EQ(steps[at - 1].colour, 2);
    EXPECT_EQ(steps[at + 1].kind, StepKind::SetColour);
    EXPECT_EQ(steps[at + 1].colour, 7);
    // "Sharing" starts in column 67 and has 7 letters, so the text ends in column 73 with no
    // blanks after it.
    EXPECT_EQ(steps[at + 2].text.size(), 73u);
    // 66 columns before "requirements" and its 12 letters make 78.
    EXPECT_EQ(steps[at + 3].text.size(), 78u);
    // Printed inline so that the cursor stays on the row and the signs follow directly after "See
    // ".
    EXPECT_EQ(steps[at + 4].kind, StepKind::PrintInline);
    EXPECT_EQ(steps[at + 4].text, seeAt67);
    // The two signs are two steps of one character each. A single step with both would draw the
    // same screen but fail here.
    for (std::size_t k : {at + 5, at + 6}) {
      EXPECT_EQ(steps[k].kind, StepKind::PrintInline);
      EXPECT_EQ(steps[k].text, sign);
    }
    // The number closes the row that the three inline prints began.
    EXPECT_EQ(steps[at + 7].kind, StepKind::PrintLine);
    EXPECT_EQ(steps[at + 7].text, " 97.303");
    EXPECT_EQ(steps[at + 8].kind, StepKind::PrintLine);
    EXPECT_EQ(steps[at + 8].text, blanks(66) + "paragraph");
  }
}

// An emission row or group heading; "/" marks where an entry's types go on
// to a second line, which holds the dots and the standards.
struct EmissionRow {
  // An entry that runs over two lines is listed under its first row; the test works out where the
  // second one stands.
  int page;
  int row;
  std::string_view wavelength;  // or the group heading, with its two leading blanks
  // Empty for a group heading, and that is how both the test and the loop in facts tell a heading
  // from an entry.
  std::string_view frequencies = {};
  std::string_view types = {};
  std::string_view standards = {};
};

// Row numbers skip one after each split entry: on page 17 the one on row 19 also takes row 20, so
// the next stands on 21. That one ends on page 18, row 1, which is why page 18 is listed from row
// 2. The standards keep their blanks and commas as drawn, for example "3 , 9" and "3,".
const EmissionRow emissionRows[] = {
    {16, 16, "  MF (medium frequency)"},
    {16, 17, "160 m", "Entire band", "Phone, Image, Rtty, Data", "1, 2, 3"},
    {16, 18, "  HF (high frequency)"},
    {16, 19, "80 m", "Entire band", "RTTY, Data", "3 , 9"},
    {16, 20, "75 m", "Entire band", "Phone, Image", "1 , 2"},
    {16, 21, "40 m", "7.000-7.100 MHZ", "Rtty, Data", "3 , 9"},
    {17, 1, "40 m", "7.075-7.100 MHZ", "Phone, Image", "1, 2, 9, 11"},
    {17, 2, "40 m", "7.100-7.150 MHz", "Rtty, Data", "3, 9"},
    {17, 3, "40 m", "7.150-7.300 MHz", "Phone, Image", "1, 2"},
    {17, 4, "30 m", "Entire band", "Rtty, Data", "3"},
    {17, 5, "20 m", "14.00-14.15 MHz", "Rtty, Data", "3"},
    {17, 6, "20 m", "14.15-14.35 Mhz", "Phone, Image", "1, 2"},
    {17, 7, "17 m", "18.068-18.110 MHz", "Rtty, Data", "3,"},
    {17, 8, "17 m", "18.110-18.168 MHz", "Phone, Image", "1, 2"},
    {17, 9, "15 m", "21.0-21.2 MHz", "Rtty, Data", "3, 9"},
    {17, 10, "15 m", "21.20-21.45 MHz", "Phone, Image", "1, 2"},
    {17, 11, "12 m", "24.89-24.93 MHz", "Rtty, Data", "3"},
    {17, 12, "12 m", "24.93-24.99 MHz", "Phone, Image", "1, 2"},
    {17, 13, "10 m", "28.0-28.3 MHz", "Rtty, Data", "4,"},
    {17, 14, "10 m", "28.3-28.5 MHz", "Phone, Image", "1, 2, 10"},
    {17, 15, "10 m", "28.5-29.0 MHz", "Phone, Image", "1, 2"},
    {17, 16, "10 m", "29.0-29.7 MHz", "Phone, Image", "2"},
    {17, 17, "  VHF (very high frequency)"},
    {17, 18, "6 m", "50.1-51.0 MHz", "MCW, Phone, Image, Rtty, Data", "2, 5"},
    {17, 19, "6 m", "51.0-54.0 MHz", "MCW, Phone, Image, Rtty / Data, Test", "2, 5, 8"},
    {17, 21, "2 m", "144.1-148.0 MHz", "MCW, Phone, Image, Rtty / Data, Test", "2, 5, 8"},
    {18, 2, "1.25 m", "Entire band", "MCW, Phone, Image, Rtty / Data, Test", "2, 6, 8"},
    {18, 4, "  UHF (ultra high frequency)"},
    {18, 5, "70 cm", "Entire band", "MCW, Phone, Image, Rtty / Data, Test, SS", "6, 8"},
    {18, 7, "33 cm", "Entire band", "MCW, Phone, Image, Rtty / Data, Test, SS, Pulse", "7, 8, 12"},
    {18, 9, "23 cm", "Entire band", "MCW, Phone, Image, Rtty / Data, SS, Test", "7, 8, 12"},
    {18, 11, "13 cm", "Entire band", "MCW, Phone, Image, Rtty / Data, Test, SS, Pulse", "7, 8, 12"},
    {18, 13, "  SHF (super high frequency)"},
    {18, 14, "9 cm", "Entire band", "MCW, Phone, Image, Rtty / Data, Test, SS, Pulse", "7, 8, 12"},
    {18, 16, "5 cm", "Entire band", "MCW, Phone, Image, Rtty / Data, Test, SS, Pulse", "7, 8, 12"},
    {18, 18, "3 cm", "Entire band", "MCW, Phone, Image, Rtty / Data, Test, SS", "7, 8, 12"},
    {18, 20, "1.2 cm", "Entire band", "MCW, Phone, Image, Rtty / Data, Test, SS, Pulse", "7, 8, 12"},
    {19, 1, "  EHF (extremely high frequency)"},
    {19, 2, "6 mm", "Entire band", "MCW, Phone, Image, Rtty / Data, Test, SS, Pulse", "7, 8, 12"},
    {19, 4, "4 mm", "Entire band", "MCW, Phone, Image, Rtty / Data, Test, SS, Pulse", "7, 8, 12"},
    {19, 6, "2.5 mm", "Entire band", "MCW, Phone, Image, Rtty / Data, Test, SS, Pulse", "7, 8, 12"},
    {19, 8, "2 mm", "Entire band", "MCW, Phone, Image, Rtty / Data, Test, SS, Pulse", "7, 8, 12"},
    {19, 10, "1 mm", "Entire band", "MCW, Phone, Image, Rtty / Data, Test, SS, Pulse", "7, 8, 12"},
    {19, 12, "-----", "Above 300 GHz", "MCW, Phone, Image, Rtty / Data, Test, SS, Pulse", "7, 8, 12"},
};

const ProgramFacts facts = [] {
  // The title pieces adjoin here too: the 30 characters from column 32, their outer blanks
  // included, reach 61 and the closing brace stands in 62. continuedPages leaves out 6, 15, 19 and
  // 23, the last pages of the four sections. An entry in signs gives page, row and column first,
  // then how many signs stand there if there are two.
  ProgramFacts f = {
      .content = &viewer,
      .titleRow = {{18, "\xCD", 2},
                   {19, "{", 2},
                   {20, " SUBPART ", 4},
                   {29, "[", 2},
                   {30, "D", 23},
                   {31, "]", 2},
                   {32, " TECHNICAL STANDARDS PART ONE ", 4},
                   {62, "}", 2},
                   {63, "\xCD", 2}},
      .sections = {{'A', 6, 1, {{1, 27}}}, {'B', 7, 7, {{1, 26}}}, {'C', 8, 16, {{1, 28}}}, {'D', 9, 20, {{1, 33}}}},
      .labelTitleColumn = 32,
      .headingsPlacedByBlanks = false,
      .returnRow = 11,
      .returnLabel = "*** Return to Merivane ***",
      .prompt = PromptShape::OneBoxLine,
      .refusedOnMenu = {"e", "E", "0", "7", "u", "\r", "\x1b", "\0;"s, "\0P"s, "AB"},
      .refusedOnPages = {},
      .pageCount = 23,
      .continuedPages = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 20, 21, 22},
      .endTitle = {2, 25, "END OF TECHNICAL STANDARDS PART ONE"},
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
      // Every citation by section sign: those of the band table headers, then
      // those of the paragraphs.
      .signs = {{1, 13, 71, 2},
                {2, 21, 71, 2},
                {3, 18, 71, 2},
                {4, 18, 71, 2},
                {5, 21, 71, 2},
                {6, 11, 71, 2},
                {7, 5, 1},
                {7, 9, 5, 2},
                {16, 11, 26, 2},
                {16, 13, 68},
                {21, 11, 35},
                {21, 20, 17},
                {22, 3, 17, 1, false},
                {22, 7, 29, 1, false},
                {22, 10, 36},
                {22, 13, 29, 1, false},
                {22, 16, 36},
                {22, 19, 29, 1, false},
                {22, 20, 51}},
      // A group heading on page 1, "paragraph" of a band table header, and the
      // last row of 97.307(D).
      .besideFooter = {{1, 2, 4}, {2, 67}, {5, 67}, {20, 10}},
  };
  for (const Layout& layout : layouts) {
    // The reference stays good while the inner loop adds blanks to this element; the next
    // emplace_back may move it. Page 1 gets rows 2 and 7, page 17 gets none.
    PageRows& rows = f.pageRows.emplace_back(PageRows{layout.page, 1, layout.lastRow});
    for (const PageLine& line : layout.lines)
      if (line.shape.what == LineShape::Empty) rows.blank.push_back(line.first);
  }
  // Group headings in red, the rules of the table headers in green.
  for (const BandRow& b : bandRows)
    if (b.heading()) f.colouredRows.push_back({b.page, b.row, 4});
  // The emission table's headings join those of the band tables in the same list, with page, row
  // and the colour 4.
  for (const EmissionRow& e : emissionRows)
    if (e.frequencies.empty()) f.colouredRows.push_back({e.page, e.row, 4});
  // The six band table rules open their headers, while the one on page 16 closes the header of the
  // emission table on row 15.
  for (const auto& [page, row] : {std::pair{1, 10}, {2, 18}, {3, 15}, {4, 15}, {5, 18}, {6, 8}, {16, 15}})
    f.colouredRows.push_back({page, row, 2});
  // pageRows and colouredRows are derived from the tables above, so a row moved in layouts,
  // bandRows or emissionRows is carried over without a second edit. The rows of the green rules
  // are the exception.
  return f;
}();

// The suite gets the address of facts and reads it while the tests run, long after the lambda has
// finished building it.
INSTANTIATE_TEST_SUITE_P(Shared, Program, ::testing::Values(&facts), programName);

// Types from column 34, dots up to column 65, the standards from column 66.
std::string typesLine(std::string line, std::string_view types, std::string_view standards) {
  // Column 34 is index 33 in the string, which explains the 33 in the next statement.
  line = placed(line, 34, types);
  // Overwrites the blanks after the types with as many dots, so the length of the line does not
  // change. "Rtty, Data" has 10 characters and fills columns 34 to 43; 65 - 33 - 10 gives 22 dots
  // in 44 to 65. types may have at most 32 characters, or the unsigned count would wrap.
  line.replace(33 + types.size(), 65 - 33 - types.size(), 65 - 33 - types.size(), '.');
  return placed(line, 66, standards);
}

// An entry whose types fit on one line is one row of text; a longer one is checked as two rows,
// the second of which may be on the next page.
TEST(Vardekd, EmissionRowsAndGroupHeadingsCellByCell) {
  std::map<int, Screen> screens;
  // Draws a page when it is first asked for and returns a reference into the map. Adding to a
  // std::map does not move its elements, so the screen held in s stays valid when the next page is
  // drawn for an entry that runs over.
  auto screenOf = [&](int page) -> const Screen& {
    if (!screens.contains(page)) screens[page] = pageScreen(viewer, page);
    return screens[page];
  };
  for (const EmissionRow& e : emissionRows) {
    SCOPED_TRACE(std::to_string(e.page) + "." + std::to_string(e.row) + " " + std::string(e.wavelength));
    const Screen& s = screenOf(e.page);
    if (e.frequencies.empty()) {
      EXPECT_EQ(rowText(s, e.row), placed("", 1, e.wavelength));
      // A heading here has two leading blanks, so its first letter is in column 3, not in 2 as in
      // the band tables.
      EXPECT_EQ(colour(s, e.row, 3), 4);
      continue;
    }
    // The part both kinds of entry share: the band in column 3 and its frequencies in column 17.
    const std::string start = placed(placed("", 3, e.wavelength), 17, e.frequencies);
    // Searches for the slash with its blanks. It is a mark in the table and is not expected on the
    // screen.
    const std::size_t slash = e.types.find(" / ");
    if (slash == std::string_view::npos) {
      EXPECT_EQ(rowText(s, e.row), typesLine(start, e.types, e.standards));
      continue;
    }
    // The first line of a split entry stops after its types: no dots and no standards, so the rest
    // of the row must be blank.
    EXPECT_EQ(rowText(s, e.row), placed(start, 34, e.types.substr(0, slash)));
    // The 2 m entry goes on at the top of the next page.
    const bool foot = e.row == 21;
    // Row 21 is the last table row of page 17. The 2 m entry there has its second line on page 18,
    // row 1; other split entries use the row below on the same screen.
    const Screen& next = foot ? screenOf(e.page + 1) : s;
    // slash + 3 steps over the mark, so "MCW, Phone, Image, Rtty / Data, Test" leaves "Data,
    // Test". It starts from an empty line, as the band and the frequencies are not repeated.
    EXPECT_EQ(rowText(next, foot ? 1 : e.row + 1), typesLine("", e.types.substr(slash + 3), e.standards));
  }
}

// This header has four rows, three of titles and then the rule, whereas the band tables begin with
// the rule.
TEST(Vardekd, EmissionTableHeader) {
  const Screen s = pageScreen(viewer, 16);
  EXPECT_EQ(rowText(s, 12), placed(placed(placed(placed("", 3, "Wavelength"), 17, "Frequencies"), 34, "Emission types"),
                                   64, "Standards"));
  EXPECT_EQ(rowText(s, 13), placed(placed(placed("", 3, "band"), 34, "authorized"), 64, "See " + sign + " 97.307 (f)"));
  // "See " from column 64 puts the sign in 68, the place that facts.signs gives for page 16, row
  // 13.
  EXPECT_EQ(text(s, 13, 68, 1), sign);
  EXPECT_EQ(rowText(s, 14), placed("", 64, "Paragraph:"));
  // Again 79 dashes and one blank; the first group heading follows on row 16.
  EXPECT_EQ(rowText(s, 15), std::string(79, '-') + " ");
  for (int column = 1; column <= 79; ++column) EXPECT_EQ(colour(s, 15, column), 2) << column;
}

}  // namespace
}  // namespace vardek::testing
