#pragma once

#include <string>
#include <string_view>

#include "content/content_model.hpp"

namespace pagefit {

// The C++ source that defines `vardek::content::<name>` as a constant
// ViewerContent equal to `content`, every record written with its field
// names. `source` names the file it was made from, as the reader should
// look for it.
std::string emitContent(const vardek::ViewerContent& content, std::string_view name, std::string_view source);

}  // namespace pagefit
