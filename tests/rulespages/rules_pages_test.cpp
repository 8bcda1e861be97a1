// The rules pages of a small viewer made by the build from a .content file:
// how its pages read, and the HTML around them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_model.hpp"
#include "tools/rulespages/html_text.hpp"
#include "tools/rulespages/page_blocks.hpp"
#include "tools/rulespages/rules_html.hpp"

namespace vardek::content {
extern const ViewerContent rulesfix;
}

namespace vardek::rules {
namespace {

using Kind = BlockKind;

struct PageCase {
  int page;
  std::vector<Block> blocks;
};

TEST(RulesPages, PagesReadAsHeadingsParagraphsAndTables) {
  const PageCase cases[] = {
      {1,
       {{Kind::Heading, "SCOPE"},
        // Two body lines, the second in lower case; "non-" ends a row.
        {Kind::Paragraph,
         "The rules in this part apply to each amateur station and to a station non-Government in kind, "
         "wherever it stands."},
        // A body line at the hanging indent goes on with the paragraph...
        {Kind::Paragraph,
         "(A) A station must not send <codes> & \"ciphers\" that hide the meaning of a message. "
         "Each such message is refused."},
        // ...one with a label does not, nor one at another indent.
        {Kind::Paragraph, "(1) An item under (A)."},
        {Kind::Paragraph, "Another paragraph."}}},
      // A page holds its own words only, even where they go on from the page before.
      {2, {{Kind::Paragraph, "a continuation on the next page."}}},
      {3,
       {{Kind::Heading, "TABLES"},
        {Kind::Paragraph, "(A) The bands of \025 1.3 are:"},
        // Table rows keep their columns, less the blanks before all of them.
        {Kind::Preformatted, "Band              Range\n6 m               50-54 MHz\n\n2 m               144-148 MHz\n"},
        {Kind::Paragraph, "(B) After the table."}}},
  };
  for (const PageCase& c : cases) {
    const std::vector<Block> blocks = pageBlocks(content::rulesfix, c.page);
    ASSERT_EQ(blocks.size(), c.blocks.size()) << "page " << c.page;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      EXPECT_EQ(blocks[i].kind, c.blocks[i].kind) << "page " << c.page << " block " << i;
      EXPECT_EQ(blocks[i].text, c.blocks[i].text) << "page " << c.page << " block " << i;
    }
  }
}

TEST(RulesPages, CodePage437BecomesEscapedUtf8) {
  const std::array<std::pair<std::string_view, std::string_view>, 5> cases = {{
      {"\025 97.3", "\u00a7 97.3"},
      {"<a & b>", "&lt;a &amp; b&gt;"},
      {"\"quoted\" 'so'", "&quot;quoted&quot; &#39;so&#39;"},
      {"caf\x82", "caf\u00e9"},
      {"\xdb\xcd", "\u2588\u2550"},
  }};
  for (const auto& [cp437, html] : cases) EXPECT_EQ(htmlText(cp437), html) << cp437;
}

TEST(RulesPages, PageHoldsSectionsPagesAndLinks) {
  const std::string html = rulesPage(content::rulesfix);
  const std::string_view held[] = {
      "<html lang=\"en\">",
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
      "<link rel=\"stylesheet\" href=\"rules.css\">",
      "<h1><span class=\"subpart\">SUBPART R</span> RULES &amp; &lt;TEXT&gt;</h1>",
      "<a href=\"../index.html\">",
      "<a href=\"index.html\">",
      "<a href=\"#1.1\">1.1 Scope &amp; &quot;terms&quot;</a>",
      "<h2 id=\"1.1\">1.1 Scope &amp; &quot;terms&quot;</h2>",
      "<h2 id=\"1.3\">1.3 Tables &lt;and&gt; signs</h2>",
      "<div class=\"page\" id=\"page-3\">",
      "<a href=\"../index.html#RULESFIX/3\">",
      "<p>(A) A station must not send &lt;codes&gt; &amp; &quot;ciphers&quot; that hide",
      "<p>(A) The bands of \u00a7 1.3 are:</p>",
      "<pre tabindex=\"0\">Band              Range\n6 m ",
  };
  for (const std::string_view text : held) EXPECT_NE(html.find(text), std::string::npos) << text;
  // Landmarks, each once, in reading order.
  std::size_t at = 0;
  for (const std::string_view landmark : {"<header>", "<nav aria-label=\"Sections\">", "<main>", "</main>"}) {
    const std::size_t found = html.find(landmark);
    ASSERT_NE(found, std::string::npos) << landmark;
    EXPECT_GE(found, at) << landmark;
    EXPECT_EQ(html.find(landmark, found + 1), std::string::npos) << landmark;
    at = found;
  }
  // Every page once, in its section.
  for (const std::string_view page : {"id=\"page-1\"", "id=\"page-2\"", "id=\"page-3\""})
    EXPECT_NE(html.find(page), std::string::npos) << page;
  EXPECT_LT(html.find("id=\"page-2\""), html.find("id=\"1.3\""));
  EXPECT_GT(html.find("id=\"page-3\""), html.find("id=\"1.3\""));
}

TEST(RulesPages, IndexListsEveryViewer) {
  const ViewerContent* const viewers[] = {&content::rulesfix};
  const std::string html = rulesIndex(viewers);
  EXPECT_EQ(rulesPageName(content::rulesfix), "RULESFIX.html");
  EXPECT_NE(html.find("<a href=\"RULESFIX.html\">SUBPART R: RULES &amp; &lt;TEXT&gt;</a>"), std::string::npos);
  EXPECT_NE(html.find("sections 1.1 to 1.3"), std::string::npos);
  EXPECT_NE(html.find("<a href=\"../index.html\">"), std::string::npos);
}

}  // namespace
}  // namespace vardek::rules
