#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_model.hpp"

namespace pagefit {

// Where a step came from in the .content file: the statement's line, which
// line of its page the step prints on (counted by the lines the page prints,
// from 1), and whether it may wrap inside a word (a `raw` record may).
struct StepSource {
  int line = 0;
  int bodyLine = 0;
  bool raw = false;
};

struct SourcedStep {
  vardek::DisplayStep step;
  StepSource source;
};

// The steps of the prompt or of one page, each with its source.
struct StepList {
  std::vector<SourcedStep> steps;
  int line = 0;          // of the statement that opened the list
  int printedLines = 0;  // the PrintLine steps so far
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
  int returnLine = 0;  // of the return statement; 0 where there is none
  StepList prompt;
  std::deque<StepList> pageSteps;
  std::vector<vardek::Page> pages;

 private:
  std::deque<std::string> texts_;
  std::deque<std::vector<vardek::DisplayStep>> drawn_;  // the steps of each list, as the content holds them
};

// One refusal, with where it comes from.
struct Problem {
  int sourceLine = 0;
  int page = 0;      // 0 outside the pages
  int bodyLine = 0;  // which line of the page, counted by the lines it prints; 0 outside the pages
  std::string message;
};

}  // namespace pagefit
