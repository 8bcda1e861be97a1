/*
 * Builds each rules page as one string and returns it. rulesPage goes from a viewer's menu to its
 * sections, through putPage to the pages of each, and through putBlock to their blocks, all
 * appending to the same string. head and foot open and close the document, for the index as well.
 * The links that addressOf in web/address.cpp makes lead to the ids written here, so both take the
 * page prefix and file suffix from web/site_names.hpp.
 */
#include "tools/rulespages/rules_html.hpp"

#include <cstddef>
#include <string_view>

#include "engine/section.hpp"
#include "tools/rulespages/html_text.hpp"
#include "tools/rulespages/page_blocks.hpp"
#include "web/site_names.hpp"

namespace vardek::rules {

namespace {

// Where the suite's page and its icon lie, seen from the rules pages.
constexpr std::string_view suitePage = "../index.html";
constexpr std::string_view suiteIcon = "../icon.svg";

// Cuts blanks off both ends; an empty or all-blank text gives an empty view. For "  Part B " first
// is 2 and the last non-blank is at 7, so 7 - 2 + 1 = 6 characters remain. The result points into
// the argument's characters and must not outlive them.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string subpartName(const ViewerContent& viewer) {
  return std::string(trimmed(viewer.titleRow.subpartWord)) + " " + viewer.titleRow.subpartLetter;
}

// The title goes in as it stands, so a caller passes program text through htmlText first. The body
// is left open for foot to close.
std::string head(std::string_view title) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<link rel=\"icon\" href=\"" +
         std::string(suiteIcon) + "\" type=\"image/svg+xml\">\n<title>" + std::string(title) +
         "</title>\n<link rel=\"stylesheet\" href=\"rules.css\">\n</head>\n<body>\n";
}

constexpr std::string_view foot = "</body>\n</html>\n";

void putBlock(std::string& html, const Block& block) {
  const std::string text = htmlText(block.text);
  switch (block.kind) {
    case BlockKind::Heading:
      html += "<h3>" + text + "</h3>\n";
      break;
    case BlockKind::Paragraph:
      html += "<p>" + text + "</p>\n";
      break;
    // A table keeps its columns and scrolls inside itself where the
    // window is narrower than its rows.
    case BlockKind::Preformatted:
      // The tabindex lets the keyboard focus the table, so that the arrow keys can scroll it.
      html += "<pre tabindex=\"0\">" + text + "</pre>\n";
      break;
  }
}

void putPage(std::string& html, const ViewerContent& viewer, int page) {
  const std::string number = std::to_string(page);
  // The link holds what startAddressed takes apart: for page 12 of VARDEKB it ends in
  // "#VARDEKB/12".
  html += "<div class=\"page\" id=\"" + std::string(web::pageIdPrefix) + number +
          "\">\n<p class=\"screen\"><a href=\"" + std::string(suitePage) + "#" + std::string(viewer.programName) +
          web::placeSeparator + number + "\">Page " + number + " on the screen</a></p>\n";
  for (const Block& block : pageBlocks(viewer, page)) putBlock(html, block);
  html += "</div>\n";
}

}  // namespace

std::string rulesPageName(const ViewerContent& viewer) {
  return std::string(viewer.programName) + std::string(web::rulesPageSuffix);
}

std::string rulesPage(const ViewerContent& viewer) {
  const std::string program = htmlText(viewer.programName);
  const std::string title = htmlText(trimmed(viewer.titleRow.subpartTitle));
  const std::string subpart = htmlText(subpartName(viewer));
  std::string html = head(subpart + ": " + title + " (" + program + ")");
  // web::rulesIndex is the index page's file name, not the function rulesIndex below.
  html += "<header>\n<nav aria-label=\"Site\"><a href=\"" + std::string(suitePage) + "\">The viewers</a> <a href=\"" +
          std::string(web::rulesIndex) + "\">All subparts</a></nav>\n<h1><span class=\"subpart\">" + subpart +
          "</span> " + title + "</h1>\n<p>Sections " + htmlText(sectionRange(viewer)) + " as " + program +
          " shows them. <a href=\"" + std::string(suitePage) + "#" + program + "\">Run " + program +
          "</a></p>\n</header>\n";
  html += "<nav aria-label=\"Sections\">\n<ol>\n";
  for (const MenuEntry& entry : viewer.menuEntries)
    html += "<li><a href=\"#" + htmlText(sectionNumber(entry)) + "\">" + htmlText(sectionName(entry)) + "</a></li>\n";
  html += "</ol>\n</nav>\n<main>\n";
  for (std::size_t i = 0; i < viewer.menuEntries.size(); ++i) {
    const MenuEntry& entry = viewer.menuEntries[i];
    // One past the section's last page. With six pages and entries starting at 1 and 4, end is 4
    // and then 7, which gives pages 1 to 3 and 4 to 6. This relies on the entries being in page
    // order; of two that start on the same page, the first gets a heading and no pages.
    const int end = i + 1 < viewer.menuEntries.size() ? viewer.menuEntries[i + 1].firstPage
                                                      : static_cast<int>(viewer.pages.size()) + 1;
    // The list of sections above links to this id, and the section takes its label from it, so all
    // of them are made from sectionNumber.
    html += "<section aria-labelledby=\"" + htmlText(sectionNumber(entry)) + "\">\n<h2 id=\"" +
            htmlText(sectionNumber(entry)) + "\">" + htmlText(sectionName(entry)) + "</h2>\n";
    for (int page = entry.firstPage; page < end; ++page) putPage(html, viewer, page);
    html += "</section>\n";
  }
  html += "</main>\n";
  return html + std::string(foot);
}

std::string rulesIndex(std::span<const ViewerContent* const> viewers) {
  std::string html = head("The rules as text");
  html += "<header>\n<nav aria-label=\"Site\"><a href=\"" + std::string(suitePage) +
          "\">The viewers</a></nav>\n<h1>The rules as text</h1>\n</header>\n<main>\n"
          "<p>Each viewer's pages as one page of text, to read, search and copy in the browser.</p>\n<ul>\n";
  for (const ViewerContent* viewer : viewers)
    html += "<li><a href=\"" + htmlText(rulesPageName(*viewer)) + "\">" + htmlText(subpartName(*viewer)) + ": " +
            htmlText(trimmed(viewer->titleRow.subpartTitle)) + "</a>, sections " + htmlText(sectionRange(*viewer)) +
            " (" + htmlText(viewer->programName) + ")</li>\n";
  html += "</ul>\n</main>\n";
  return html + std::string(foot);
}

}  // namespace vardek::rules
