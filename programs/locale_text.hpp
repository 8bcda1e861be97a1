#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vardek {

// Prints a line of code page 437 text to standard output in the locale's
// character set, then a new line; a character the locale cannot show comes
// as its plain ASCII stand-in. Sets the locale's character set from the
// environment first.
void printLine(std::string_view cp437);

// Text in the locale's character set, as a command line gives it, in code
// page 437, as the pages are.
struct Cp437Text {
  std::string text;
  bool whole = true;  // false when it holds a character code page 437 has not
};

// Empty when `text` is not valid in the locale's character set. Sets the
// locale's character set from the environment first.
std::optional<Cp437Text> cp437FromLocale(std::string_view text);

// The name of the locale's character set, "UTF-8", as the locale gives it.
std::string localeCharset();

}  // namespace vardek
