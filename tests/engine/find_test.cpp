// Finding a phrase as a person reads the pages, and the sections the pages
// found belong to.
#include "engine/find.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "console/screen.hpp"
#include "content/contents.hpp"
#include "engine/section.hpp"
#include "tests/support/fixtures.hpp"
#include "tests/support/page_walk.hpp"

namespace vardek {
namespace {

// `text` and blanks up to one screen row, so that the console wraps what
// follows to the next row.
std::string row(std::string_view text) {
  std::string padded(text);
  padded.resize(screenColumns, ' ');
  return padded;
}

const std::string sign(sectionSign);

// Pages whose rows the console breaks where the test needs them: after a
// hyphen that belongs to the word, after one that breaks a word, after one
// in a range of numbers and before an empty row; between two words; in a
// table's runs of blanks; and numbers cited in the ways the rules cite them.
const std::string hyphened = row("     (A) A service for the purpose of self-") + "         training, and the oper-";
const std::string broken = "         ation of the station in the way the words of a phrase run across the";
const std::string across =
    row("     (B) The words that follow each other") + "         across a row break, as 97.901 says.";
const std::string cites =
    row("Cites " + sign + " 97.3(a), " + sign + " 97.301, " + sign + "97.309(b) and " + sign + " 97.9 (b).") +
    row("Band  2 m       144-") + "146 MHz, then oper-";
const DisplayStep page1[] = {step::setColour(4), step::printLine("  CRAFTED HEADING"), step::setColour(7),
                             step::printLine(hyphened), step::printLine(broken)};
const DisplayStep page2[] = {step::printLine(""), step::printLine(across)};
const DisplayStep page3[] = {step::printLine(cites), step::printLine(""), step::printLine("ation after an empty row.")};
// Code 255 shows as a blank, as on the PC.
const DisplayStep page4[] = {step::printLine("Its own\xFF\xFFpage, after 97.900.")};
const Page pages[] = {
    {page1, PageFooter::Continued}, {page2, PageFooter::End}, {page3, PageFooter::Continued}, {page4, PageFooter::End}};
const MenuEntry entries[] = {{'A', 4, "97.900  Crafted", "rows", 1}, {'B', 5, "97.901 Numbers", {}, 3}};
const ViewerContent crafted = [] {
  ViewerContent content = testing::fixtureContent();
  content.programName = "CRAFTED";
  content.menuEntries = entries;
  content.pages = pages;
  return content;
}();
const ViewerContent* const craftedOnly[] = {&crafted};

// A viewer of one page: each of `rows` printed on a row of its own ("" an
// empty row), or, with `inLine`, one after another with nothing between,
// so that a row of 80 characters fills its row.
class OnePage {
 public:
  explicit OnePage(std::vector<std::string> rows, bool inLine = false) : rows_(std::move(rows)) {
    for (const std::string& text : rows_) steps_.push_back(inLine ? step::printInline(text) : step::printLine(text));
    page_[0] = {steps_, PageFooter::End};
    content_ = crafted;
    content_.menuEntries = std::span(entries).first(1);
    content_.pages = page_;
  }
  OnePage(const OnePage&) = delete;
  OnePage& operator=(const OnePage&) = delete;

  [[nodiscard]] bool holds(std::string_view phrase) const {
    const ViewerContent* const viewer[] = {&content_};
    return !findPages(viewer, phrase).empty();
  }

 private:
  std::vector<std::string> rows_;
  std::vector<DisplayStep> steps_;
  Page page_[1];
  ViewerContent content_;
};

using Hits = std::vector<std::pair<std::string, int>>;

Hits hitsOf(std::span<const ViewerContent* const> viewers, std::string_view phrase) {
  Hits hits;
  for (const FoundPage& found : findPages(viewers, phrase)) hits.emplace_back(found.viewer->programName, found.page);
  return hits;
}

// The seven viewers: what a phrase must find first, and pages it must not
// find.
TEST(Find, PhrasesAndTheFirstPagesTheyFind) {
  struct Case {
    std::string phrase;
    Hits first;  // the first pages found, in this order
    Hits never;
  };
  Hits of973;
  for (int page = 2; page <= 10; ++page) of973.emplace_back("VARDEKA", page);
  const Hits of97301 = {{"VARDEKD", 1}, {"VARDEKD", 2}, {"VARDEKD", 3}, {"VARDEKD", 7}, {"VARDEKD", 16}};
  const Case cases[] = {
      {"97.119", {{"VARDEKB", 15}, {"VARDEKB", 16}, {"VARDEKB", 17}}, {{"VARDEKB", 14}, {"VARDEKB", 18}}},
      {sign + " 97.119", {{"VARDEKB", 15}, {"VARDEKB", 16}, {"VARDEKB", 17}}, {{"VARDEKB", 14}}},
      {sign + sign + "97.119", {{"VARDEKB", 15}}, {}},
      {"97.3", of973, of97301},  // 97.301 is no 97.3
      {"97.3(a)", {{"VARDEKA", 2}}, of97301},
      {"  97.3 (a) ", {{"VARDEKA", 2}}, of97301},
      {sign + sign + " 97.303", {{"VARDEKD", 7}}, {}},
      {"97.101", {{"VARDEKB", 1}}, {{"VARDEKA", 27}}},                    // a section's first page is page 1
      {"97.527", {{"VARDEKG", 21}, {"VARDEKG", 22}}, {{"VARDEKG", 20}}},  // ... and its last page the last one
      {"97.999", {}, {}},                                                 // no viewer holds it
      {"THIRD-PARTY COMMUNICATIONS", {{"VARDEKB", 12}}, {}},              // a heading
      // A title as the menu lists it, with its number or without.
      {"station identification", {{"VARDEKB", 15}, {"VARDEKB", 16}, {"VARDEKB", 17}, {"VARDEKA", 4}}, {}},
      {"Station licensee responsibilities", {{"VARDEKB", 2}}, {{"VARDEKB", 3}}},
      {"97.103  station licensee responsibilities", {{"VARDEKB", 2}}, {{"VARDEKB", 3}}},
      {"Type acceptance of RF extrnal power amplifier", {{"VARDEKE", 9}, {"VARDEKE", 10}}, {}},  // two lines
      {"station licensee", {{"VARDEKA", 19}}, {}},                                // part of a title: as any phrase
      {"telementry", {{"VARDEKC", 12}}, {}},                                      // case
      {"station   in  distress", {{"VARDEKF", 4}}, {}},                           // runs of blanks
      {"2 m 144-146 MHz", {{"VARDEKD", 1}}, {}},                                  // a table's runs of blanks
      {"self-training", {{"VARDEKA", 2}}, {}},                                    // the hyphen of the word
      {"United States to allow amateur", {{"VARDEKB", 12}}, {}},                  // across rows
      {"transmitting international", {{"VARDEKB", 12}}, {}},                      // ... after a row's blanks
      {"emission types", {{"VARDEKA", 7}, {"VARDEKD", 16}, {"VARDEKE", 3}}, {}},  // three programs
      {"no such words in any rule", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    const Hits found = hitsOf(content::all(), c.phrase);
    ASSERT_GE(found.size(), c.first.size());
    EXPECT_EQ(Hits(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(c.first.size())), c.first);
    if (c.first.empty()) {
      EXPECT_TRUE(found.empty());
    }
    for (const auto& page : c.never) EXPECT_EQ(std::find(found.begin(), found.end(), page), found.end());
  }
}

// The crafted pages: exactly the pages a phrase finds there, as the page's
// rows, blanks and numbers vary.
TEST(Find, PagesReadAsAPersonReadsThem) {
  struct Case {
    std::string phrase;
    std::vector<int> pages;
  };
  const Case cases[] = {
      {"crafted heading", {1}},                 // case
      {"purpose of self-training, and", {1}},   // a hyphen at a row's end
      {"selftraining", {1}},                    // ... or without it
      {"the operation of the station", {1}},    // a word broken at a row's end
      {"the oper-ation", {1}},                  // ... with its hyphen
      {"follow each other across a row", {2}},  // a row break
      {"  FOLLOW\teach   other  ", {2}},        // blanks around and within
      {"the across", {}},                       // rows kept in order
      {"heading (a) a", {1}},                   // a heading joined to the rows after it
      {"the  ", {1, 2, 3}},                     // one hit per page
      {"2 m 144-146 MHz", {3}},                 // a run of blanks in a table, a range across rows
      {"144146", {}},                           // a hyphen after a digit stays
      {"144- 146", {}},                         // ... and joins the rows
      {"operation after", {}},                  // a hyphen before an empty row stays
      {"oper- ation after", {3}},               // ... and the rows are apart
      {"oper ation after", {}},                 //
      {"its own page", {4}},                    // cells that show as blanks
      {"97.3", {3}},                            // a citation of a paragraph cites its section
      {"97.30", {}},                            // numbers whole: not in 97.301
      {"7.3", {}},                              // ... nor in 97.3
      {"301", {}},                              // ... nor the end of 97.301
      {"97", {}},                               // ... nor its start
      {sign + "97.3(a)", {3}},                  // a blank after the sign, or none
      {sign + " 97.309 (b)", {3}},              // ... and before a paragraph
      {"97.9(b)", {3}},                         //
      {"97.9 b", {}},                           //
      {"97.901", {3, 4, 2}},                    // a section's own pages, then the page that cites it
      {sign + " 97.901", {3, 4, 2}},            //
      {"97.900", {1, 2, 4}},                    //
      {"97.901(a)", {3, 4}},                    // no page cites the paragraph
      {"97.902", {}},                           // no such section
      {"   ", {}},                              // a blank phrase
      {sign, {3}},                              // the sign alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    Hits want;
    for (const int page : c.pages) want.emplace_back("CRAFTED", page);
    EXPECT_EQ(hitsOf(craftedOnly, c.phrase), want);
  }
}

// How a page's rows are joined, and its numbers read, as the rows and the
// page vary.
TEST(Find, RowsAndNumbersAsTheyFallOnAPage) {
  struct Case {
    std::vector<std::string> rows;
    std::string phrase;
    bool found;
  };
  const Case cases[] = {
      // A hyphen at a row's end after a letter breaks a word, at either end
      // of the alphabet and in either case.
      {{"the letter a-", "b here"}, "ab here", true},
      {{"the letter a-", "b here"}, "a-b here", true},
      {{"the letter z-", "b"}, "zb", true},
      {{"THE LETTER A-", "B"}, "ab", true},
      {{"THE LETTER Z-", "B"}, "zb", true},
      {{"a-", "b"}, "ab", true},  // a row of two characters first on the page
      {{"word 9x-", "y"}, "9xy", true},
      // After a digit it is a range's: kept, and the rows joined.
      {{"from 0-", "9 MHz"}, "0-9 mhz", true},
      {{"from 0-", "9 MHz"}, "09 mhz", false},
      {{"from 9-", "0 MHz"}, "9-0", true},
      {{"from 9-", "0 MHz"}, "90", false},
      {{"word x9-", "10"}, "x9-10", true},
      {{"word x9-", "10"}, "x910", false},
      {{"144-", "146 MHz", "next"}, "mhz next", true},  // the next row break is a blank again
      // After anything else it is the text's own, and a blank follows.
      {{"word (a)-", "b"}, "(a)- b", true},
      {{"word (a)-", "b"}, "(a)-b", false},
      // Rows of one character.
      {{"X", "marks the spot"}, "x marks", true},
      {{"The list ends with", "X", "and goes on."}, "with x and", true},
      {{"ZONE"}, "zone", true},
      // Numbers at the page's ends, and a point after one.
      {{"597.3 starts this page"}, "97.3", false},
      {{"597.3 starts this page"}, "597.3", true},
      {{"2.5 starts this page"}, "5", false},
      {{"2.5 starts this page"}, "2.5", true},
      {{"this page ends in 97.3"}, "97", false},
      {{"this page ends in 97.3"}, "97.3", true},
      {{"this page ends in 144.5"}, "144", false},
      {{"cites 97.3."}, "97.3", true},
      {{"cites 97.3.5"}, "97.3", false},
      // A run of one character: a match may start one after a start that
      // failed.
      {{"Data.....1, 2"}, "..1, 2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase + " in " + testing::keysTrace(c.rows));
    EXPECT_EQ(OnePage(c.rows).holds(c.phrase), c.found);
  }
  // Row 22, beside the footer, is a row of the page too.
  std::vector<std::string> rows(21, "");
  rows.emplace_back("Beside the footer.");
  EXPECT_TRUE(OnePage(rows).holds("beside the footer"));
  // Every cell of every row: 80 characters on each of the 22 rows.
  std::vector<std::string> full;
  for (int number = 1; number <= 22; ++number) {
    const std::string digits = (number < 10 ? "0" : "") + std::to_string(number);
    std::string text = "row" + digits;
    text.resize(screenColumns - 5, 'x');
    full.push_back(text + "end" + digits);
  }
  const OnePage fullPage(full, true);
  EXPECT_TRUE(fullPage.holds("end21 row22"));
  EXPECT_TRUE(fullPage.holds("end22"));
}

TEST(Find, SectionPhrases) {
  const std::pair<std::string, std::string> named[] = {
      {"97.3", "97.3"},
      {" 97.119 ", "97.119"},
      {sign + " 97.3", "97.3"},
      {sign + sign + "97.303", "97.303"},
      {"97.3(a)(1)", "97.3"},
      {"97.9 (b) (1)", "97.9"},
      {"97.3(A)", "97.3"},
      {sign + "97.3(a)", "97.3"},
      {sign + sign + " 97.303 (b)", "97.303"},
  };
  for (const auto& [phrase, number] : named) EXPECT_EQ(sectionPhrase(phrase), number) << phrase;
  const std::string none[] = {"",       sign,     "97",     "97.",          ".3",         "97.3.1", "97.3(",
                              "97.3()", "97.3(a", "97.3 a", "section 97.3", "97.3(a) of", "x97.3",  "97.3" + sign};
  for (const std::string& phrase : none) EXPECT_EQ(sectionPhrase(phrase), std::nullopt) << phrase;
}

TEST(Find, APageFoundKnowsItsSectionAndTheWordsAroundTheMatch) {
  const std::vector<FoundPage> found = findPages(craftedOnly, "oper-ation");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(sectionName(*found[0].section), "97.900 Crafted rows");
  EXPECT_FALSE(found[0].ofSection);
  EXPECT_EQ(found[0].text.substr(found[0].at, found[0].length), "oper-ation");
  EXPECT_EQ(wordsAround(found[0], 200), found[0].text);
  const std::vector<FoundPage> own = findPages(craftedOnly, "97.901");
  ASSERT_EQ(own.size(), 3u);
  EXPECT_EQ(sectionName(*own[0].section), "97.901 Numbers");
  EXPECT_TRUE(own[0].ofSection && own[1].ofSection && !own[2].ofSection);
  EXPECT_EQ(own[2].text.substr(own[2].at, own[2].length), "97.901");
  // The text as it is read: blanks as one, cells that show blank as blanks.
  EXPECT_EQ(own[1].text, "Its own page, after 97.900.");
  EXPECT_EQ(findPages(craftedOnly, "across a row")[0].text,
            "(B) The words that follow each other across a row break, as 97.901 says.");
}

// The words shown around a match: as many before it as after it, whole,
// within the width.
TEST(Find, TheWordsAroundAMatchAreCentredOnIt) {
  const std::string text =
      "The control operator must ensure the immediate proper operation of the station, regardless "
      "of the type of control.";
  struct Case {
    std::string match;  // its first place in the text
    std::size_t width;
    std::string words;
    std::string in{};  // the page's text when not `text`
  };
  const Case cases[] = {
      {"proper", 30, "...the immediate proper..."},        // in the middle
      {"proper", 32, "...immediate proper operation..."},  // the side that has less first
      {"proper", 40, "...the immediate proper operation of..."},
      {"ensure the", 34, "...must ensure the immediate..."},
      {"mmediate", 30, "...the immediate proper..."},              // inside a word
      {"operation of the sta", 30, "...operation of the sta..."},  // ending inside a word too long
      {"The", 24, "The control..."},                               // at the start: the room after it
      {"control.", 24, "...type of control."},                     // at the end: the room before it
      {"he", 24, "The control..."},                                // a word's end near the start
      {"control operator must ensure", 20, "...control..."},       // longer than the room: its start
      {"", 24, "The control..."},
      {"control", 17, "The control..."},                                           // a word before that just fits
      {"mmediate prope", 22, "...immediate proper..."},                            // the match's words just fit
      {"control operator mus", 26, "...control operator..."},                      // a match as long as the room
      {"he control operator must", 20, "...he control..."},                        // ... from a word's second character
      {"Supercalifragilistic", 16, "Supercalif...", "Supercalifragilistic word"},  // no blank to cut at // no match:
                                                                                   // the page's first words
      {text, 200, text},                                                           // all of it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.match);
    const std::string& page = c.in.empty() ? text : c.in;
    const std::size_t at = page.find(c.match);
    ASSERT_NE(at, std::string::npos);
    const FoundPage found{&crafted, 1, &entries[0], page, at, c.match.size()};
    const std::string words = wordsAround(found, c.width);
    EXPECT_EQ(words, c.words);
    EXPECT_LE(words.size(), c.width);
  }
}

TEST(Find, SectionsAsTheMenusListThem) {
  const ViewerContent& b = content::vardekb;
  const MenuEntry* entry = sectionNumbered(b, "97.115");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(&sectionOf(b, entry->firstPage), entry);
  EXPECT_EQ(sectionOf(b, entry->firstPage - 1).firstPage < entry->firstPage, true);
  EXPECT_EQ(sectionNumbered(b, "97.11"), nullptr);
  EXPECT_EQ(sectionNumbered(b, "97.1"), nullptr);
  EXPECT_EQ(sectionRange(b), "97.101 to 97.121");
  EXPECT_EQ(sectionName(*sectionNumbered(content::vardeka, "97.1")).substr(0, 5), "97.1 ");
}

}  // namespace
}  // namespace vardek
