#pragma once

#include "content/content_model.hpp"

namespace vardek {

// A viewer's main: answers its command line, or runs the viewer on the
// terminal it was started from and then starts the program it hands over
// to in its place. Returns only when it does not hand over: the exit status
// to end with.
int runViewerProgram(int argc, char** argv, const ViewerContent& content);

// Runs the viewer on the terminal, as runViewerProgram does with no
// arguments, or from page `startPage` (from 1) as --page does.
int runInTerminal(const ViewerContent& content, int startPage = 0);

}  // namespace vardek
