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

namespace vardek {
namespace {

// `text` and blanks up to one screen row, so that the console wraps what
// follows to the next row.
std::string row(std::string_view text) {
  std::string padded(text);
  padded.resize(screenColumns, ' ');
  return padded;
}

// Two pages whose rows the console breaks where the test needs them: after
// a hyphen that belongs to the word, after one that breaks a word, and
// between two words.
const std::string hyphened = row("     (A) A service for the purpose of self-") + "         training, and the oper-";
const std::string broken = "         ation of the station in the way the words of a phrase run across the";
const std::string across = row("     (B) The words that follow each other") + "         across a row break.";
const DisplayStep page1[] = {step::setColour(4), step::printLine("  CRAFTED HEADING"), step::setColour(7),
                             step::printLine(hyphened), step::printLine(broken)};
const DisplayStep page2[] = {step::printLine(""), step::printLine(across)};
const Page pages[] = {{page1, PageFooter::Continued}, {page2, PageFooter::End}};
const MenuEntry entries[] = {{'A', 4, "97.900  Crafted", "rows", 1}};
const ViewerContent crafted = [] {
  ViewerContent content = testing::fixtureContent();
  content.programName = "CRAFTED";
  content.menuEntries = entries;
  content.pages = pages;
  return content;
}();

using Hits = std::vector<std::pair<std::string, int>>;

Hits hitsOf(std::span<const ViewerContent* const> viewers, std::string_view phrase) {
  Hits hits;
  for (const FoundPage& found : findPages(viewers, phrase)) hits.emplace_back(found.viewer->programName, found.page);
  return hits;
}

TEST(Find, PhrasesAndThePagesTheyFind) {
  const ViewerContent* const craftedOnly[] = {&crafted};
  struct Case {
    std::string_view phrase;
    Hits pages;  // found among others in the seven viewers; exactly these in the crafted one
    bool seven;
  };
  const Case cases[] = {
      {"THIRD-PARTY COMMUNICATIONS", {{"VARDEKB", 12}}, true},      // a plain heading
      {"telementry", {{"VARDEKC", 12}}, true},                      // case
      {"station   in  distress", {{"VARDEKF", 4}}, true},           // runs of blanks
      {"self-training", {{"VARDEKA", 2}}, true},                    // the hyphen of the word
      {"emission types", {{"VARDEKD", 16}, {"VARDEKE", 3}}, true},  // two programs
      {"no such words in any rule", {}, true},                      // no hit
      {"crafted heading", {{"CRAFTED", 1}}, false},                 // case
      {"purpose of self-training, and", {{"CRAFTED", 1}}, false},   // a hyphen at a row's end
      {"selftraining", {{"CRAFTED", 1}}, false},                    // ... or without it
      {"the operation of the station", {{"CRAFTED", 1}}, false},    // a word broken at a row's end
      {"the oper-ation", {{"CRAFTED", 1}}, false},                  // ... with its hyphen
      {"follow each other across a row", {{"CRAFTED", 2}}, false},  // a row break
      {"  FOLLOW\teach   other  ", {{"CRAFTED", 2}}, false},        // blanks around and within
      {"the across", {}, false},                                    // rows kept in order
      {"heading (a) a", {{"CRAFTED", 1}}, false},                   // a heading joined to the rows after it
      {"the  ", {{"CRAFTED", 1}, {"CRAFTED", 2}}, false},           // one hit per page
      {"   ", {}, false},                                           // a blank phrase
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.phrase));
    if (!c.seven) {
      EXPECT_EQ(hitsOf(craftedOnly, c.phrase), c.pages);
      continue;
    }
    const Hits found = hitsOf(content::all(), c.phrase);
    if (c.pages.empty()) {
      EXPECT_TRUE(found.empty());
    }
    for (const auto& page : c.pages) EXPECT_NE(std::find(found.begin(), found.end(), page), found.end());
  }
}

TEST(Find, APageFoundKnowsItsSectionAndTheWordsAroundTheMatch) {
  const ViewerContent* const craftedOnly[] = {&crafted};
  const std::vector<FoundPage> found = findPages(craftedOnly, "oper-ation");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(sectionName(*found[0].section), "97.900 Crafted rows");
  EXPECT_EQ(found[0].text.substr(found[0].at, found[0].length), "oper-ation");
  EXPECT_EQ(wordsAround(found[0], 200), found[0].text);
  const std::string words = wordsAround(found[0], 30);
  EXPECT_LE(words.size(), 30u);
  EXPECT_NE(words.find("oper-ation"), std::string::npos) << words;
  EXPECT_TRUE(words.starts_with("...") && words.ends_with("...")) << words;
  EXPECT_EQ(words.find("  "), std::string::npos) << words;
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
