// Page browsing: footers, the browse prompt, and where D, U and Q lead.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fixtures.hpp"
#include "tests/support/page_walk.hpp"
#include "tests/support/viewer_run.hpp"

namespace vardek {
namespace {

using namespace std::string_literals;
using testing::colour;
using testing::fixtureContent;
using testing::run;
using testing::text;

// The fixture's pages, told apart by their first text.
std::string pageShown(const Screen& s) {
  const std::string top = testing::rowText(s, 1) + testing::rowText(s, 2);
  if (top.find("FIRST SECTION") != std::string::npos) return "page 1";
  if (top.find("SECOND SECTION") != std::string::npos) return "page 2";
  if (top.find("Continued in the colour") != std::string::npos) return "page 3";
  if (top.find("THIRD SECTION") != std::string::npos) return "page 4";
  if (text(s, 1, 1, 1) == "\xC9") return "menu";
  if (top.find("END OF FIXTURE PROVISIONS") != std::string::npos) return "end";
  return "?";
}

TEST(PageBrowser, KeysLeadWhereTheChainGoes) {
  struct Case {
    std::vector<std::string> keys;
    std::string shown;
  };
  const Case cases[] = {
      {{"a", "u"}, "menu"},                                 // U on page 1
      {{"a", "U"}, "menu"},        {{"b", "u"}, "page 1"},  // U across a section border
      {{"c", "U"}, "page 3"},      {{"a", "d"}, "page 2"},  // D across a section border
      {{"b", "D"}, "page 3"},      {{"c", "d"}, "end"},     // D on the last page
      {{"b", "d", "q"}, "menu"},   {{"c", "Q"}, "menu"},   {{"a", "d", "d", "d"}, "page 4"},
      {{"b", "q", "b"}, "page 2"},  // a letter opens its section at its first page again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::keysTrace(c.keys));
    const testing::Outcome o = run(fixtureContent(), c.keys);
    EXPECT_EQ(pageShown(o.screen), c.shown);
    EXPECT_EQ(o.beeps, 0);
  }
}

TEST(PageBrowser, QOnAPageShowsTheWholeMenuScreen) {
  EXPECT_EQ(testing::visible(run(fixtureContent(), {"b", "d", "q"}).screen),
            testing::visible(testing::menuScreen(fixtureContent())));
}

TEST(PageBrowser, ARefusedKeyKeepsThePageNumber) {
  // D after it leads to page 3.
  EXPECT_EQ(pageShown(run(fixtureContent(), {"b", "\0Q"s, "d"}).screen), "page 3");
}

TEST(PageBrowser, KeysTypedAheadMoveOnePagePerKey) {
  const testing::Outcome o = run(fixtureContent(), {"a", "D", "D", "D"});
  ASSERT_EQ(o.screens.size(), 4u);
  EXPECT_EQ(pageShown(o.screens[1]), "page 1");
  EXPECT_EQ(pageShown(o.screens[2]), "page 2");
  EXPECT_EQ(pageShown(o.screens[3]), "page 3");
  EXPECT_EQ(pageShown(o.screen), "page 4");
}

TEST(PageBrowser, FootersAndTheBrowsePrompt) {
  struct Piece {
    int row;
    int column;
    std::string text;
    int colour;
  };
  const Piece continued[] = {{22, 36, "[", 4}, {22, 37, "CONTINUED", 7}, {22, 46, "]", 4}};
  const Piece end[] = {{22, 39, "[", 4}, {22, 40, "END", 7}, {22, 43, "]", 4}};
  const Piece prompt[] = {{23, 16, "To browse", 7},   {23, 26, "D", 4}, {23, 28, "to page down", 7},   {23, 41, "U", 4},
                          {23, 42, " to page up", 7}, {23, 54, "Q", 4}, {23, 55, " return to menu", 7}};
  const Screen page2 = run(fixtureContent(), {"b"}).screen;  // ends in a green highlight
  const Screen page1 = run(fixtureContent(), {"a"}).screen;
  auto check = [](const Screen& s, std::span<const Piece> pieces) {
    for (const Piece& p : pieces) {
      EXPECT_EQ(text(s, p.row, p.column, static_cast<int>(p.text.size())), p.text) << p.row << "," << p.column;
      for (int c = p.column; c < p.column + static_cast<int>(p.text.size()); ++c) {
        if (p.text[static_cast<std::size_t>(c - p.column)] == ' ') continue;
        EXPECT_EQ(colour(s, p.row, c), p.colour) << c;
      }
    }
  };
  check(page2, continued);
  check(page2, prompt);
  check(page1, end);
  check(page1, prompt);
  EXPECT_EQ(testing::rowText(page1, 23),
            std::string(15, ' ') + "To browse D to page down U to page up Q return to menu" + std::string(11, ' '));
}

TEST(PageBrowser, AContinuationPagePrintsInTheWhiteTheBrowsePromptLeaves) {
  // Page 2 ends with a green overprint; page 3 sets no colour of its own.
  const Screen page3 = run(fixtureContent(), {"b", "d"}).screen;
  EXPECT_EQ(colour(page3, 1, 6), 7);
}

TEST(PageBrowser, TextOnRow22StandsBesideTheFooter) {
  const Screen page3 = run(fixtureContent(), {"b", "d"}).screen;
  EXPECT_EQ(text(page3, 22, 1, 18), "Beside the footer.");
  EXPECT_EQ(text(page3, 22, 39, 5), "[END]");
}

TEST(PageBrowser, ABodyLineOfThreeRowsAndTheLineAfterIt) {
  const Screen page1 = run(fixtureContent(), {"a"}).screen;
  EXPECT_EQ(text(page1, 4, 1, 8), "     (A)");
  EXPECT_EQ(text(page1, 5, 1, 15), "         breaks");
  EXPECT_EQ(text(page1, 6, 1, 21), "         nine blanks ");
  EXPECT_EQ(text(page1, 7, 1, 23), "     The line after it.");
}

}  // namespace
}  // namespace vardek
