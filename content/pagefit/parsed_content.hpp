#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_model.hpp"

namespace pagefit {

// A display step as the prose fitter makes it, owning its text.
struct Step {
  vardek::StepKind kind{};
  int row = 0;
  int column = 0;
  int colour = 0;
  std::string text;
  float number = 0;
};

// Where a step came from in the .content file, and whether it may wrap
// inside a word (a `raw` record may).
struct StepSource {
  int line = 0;
  bool raw = false;
};

// The steps of the prompt or of one page, each with its source.
struct StepList {
  std::vector<vardek::DisplayStep> steps;
  std::vector<StepSource> sources;
  int line = 0;  // of the statement that opened the list
};

// A .content file read into the content model itself: `content` is the very
// ViewerContent the program will hold, its texts and lists kept here. Built
// in place and never moved, since `content` points into it.
class ParsedContent {
 public:
  ParsedContent() = default;
  ParsedContent(const ParsedContent&) = delete;
  ParsedContent& operator=(const ParsedContent&) = delete;

  // A view of `text` that lasts as long as this object.
  std::string_view keep(std::string text) { return texts_.emplace_back(std::move(text)); }

  // Points the lists of `content` at what was read; call once reading is
  // done and nothing more is added.
  void finish();

  vardek::ViewerContent content;
  std::vector<vardek::MenuEntry> entries;
  std::vector<int> entryLines;
  StepList prompt;
  std::deque<StepList> pageSteps;
  std::vector<vardek::Page> pages;

 private:
  std::deque<std::string> texts_;
};

// One refusal, with where it comes from.
struct Problem {
  int sourceLine = 0;
  int page = 0;      // 0 outside the pages
  int bodyLine = 0;  // which line of the page, counted by the lines it prints; 0 outside the pages
  std::string message;
};

}  // namespace pagefit
