#pragma once

#include <string>
#include <string_view>

#include "tools/pagefit/content_spec.hpp"

namespace pagefit {

// The C++ source that defines `vardek::content::<name>` as a constant
// ViewerContent holding `spec`.
std::string emitContent(const ContentSpec& spec, std::string_view name, std::string_view sourcePath);

}  // namespace pagefit
