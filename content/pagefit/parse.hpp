#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "content/pagefit/parsed_content.hpp"

namespace pagefit {

// Reads a .content file into its content, fitting every body line; what it
// refuses goes to `problems`.
std::unique_ptr<ParsedContent> parseContent(std::string_view source, std::vector<Problem>& problems);

}  // namespace pagefit
