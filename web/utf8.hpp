#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vardek::web {

// The browser hands its texts over in UTF-8: a key's value, a paste, the
// address. One walker reads them all.

// The character of `text` that starts at `at`, with `at` moved past it.
// Empty where the bytes there are no whole character: `at` then moves past
// the lead byte and any continuation bytes after it, so that a walk always
// ends.
std::optional<char32_t> nextCharacter(std::string_view text, std::size_t& at);

// The Unicode character that a UTF-8 text of exactly one character holds;
// empty for any other text.
std::optional<char32_t> onlyCharacter(std::string_view text);

// Writes `character` in UTF-8 to `out`, which has room for 4 bytes; the
// number of bytes written.
std::size_t putUtf8(char32_t character, char* out);

}  // namespace vardek::web
