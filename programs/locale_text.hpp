#pragma once

#include <string_view>

namespace vardek {

// Prints a line of code page 437 text to standard output in the locale's
// character set, then a new line; a character the locale cannot show comes
// as its plain ASCII stand-in. Sets the locale's character set from the
// environment first.
void printLine(std::string_view cp437);

}  // namespace vardek
