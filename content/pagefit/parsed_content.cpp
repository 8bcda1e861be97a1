#include "content/pagefit/parsed_content.hpp"

namespace pagefit {

namespace {

std::vector<vardek::DisplayStep> displaySteps(const StepList& list) {
  std::vector<vardek::DisplayStep> steps;
  steps.reserve(list.steps.size());
  for (const SourcedStep& sourced : list.steps) steps.push_back(sourced.step);
  return steps;
}

}  // namespace

void ParsedContent::finish() {
  drawn_.clear();
  for (std::size_t i = 0; i < pages.size(); ++i)
    pages[i].displaySteps = drawn_.emplace_back(displaySteps(pageSteps[i]));
  content.menuEntries = entries;
  content.menuPrompt = drawn_.emplace_back(displaySteps(prompt));
  content.pages = pages;
}

}  // namespace pagefit
