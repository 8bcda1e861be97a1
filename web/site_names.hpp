#pragma once

#include <string_view>

namespace vardek::web {

// How the web site names its places, for the suite's page and for the
// rules pages, which link to each other.

// Between a program's name and its page or section in the suite's
// address: "index.html#VARDEKB/12".
inline constexpr char placeSeparator = '/';

// The rules pages, in a folder beside the suite's page: one per viewer,
// named after it, and their index.
inline constexpr std::string_view rulesFolder = "rules/";
inline constexpr std::string_view rulesPageSuffix = ".html";
inline constexpr std::string_view rulesIndex = "index.html";

// A page's id in its viewer's rules page: "page-12".
inline constexpr std::string_view pageIdPrefix = "page-";

}  // namespace vardek::web
