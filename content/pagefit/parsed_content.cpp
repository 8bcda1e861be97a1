#include "content/pagefit/parsed_content.hpp"

namespace pagefit {

void ParsedContent::finish() {
  for (std::size_t i = 0; i < pages.size(); ++i) pages[i].displaySteps = pageSteps[i].steps;
  content.menuEntries = entries;
  content.menuPrompt = prompt.steps;
  content.pages = pages;
}

}  // namespace pagefit
