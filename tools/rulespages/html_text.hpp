#pragma once

#include <string>
#include <string_view>

namespace vardek::rules {

// A code page 437 text as HTML text in UTF-8: each character as the PC
// shows it (code 21 the section sign), with &, <, >, " and ' escaped.
std::string htmlText(std::string_view cp437);

}  // namespace vardek::rules
