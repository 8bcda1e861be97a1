#pragma once

#include <string_view>
#include <vector>

#include "tools/pagefit/content_spec.hpp"

namespace pagefit {

// Reads a .content file into its content, fitting every body line; what it
// refuses goes to `problems`.
ContentSpec parseContent(std::string_view source, std::vector<Problem>& problems);

}  // namespace pagefit
