#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "content/pagefit/parsed_content.hpp"

namespace pagefit {

// Reads a .content file into its content, fitting every body line; what it
// refuses goes to `problems`.
std::unique_ptr<ParsedContent> parseContent(std::string_view source, std::vector<Problem>& problems);

// A statement of the format as its usage shows it, e.g. "row R"; the
// statement tables of docs/authoring.md list the same.
struct StatementForm {
  std::string_view keyword;
  std::string_view usage;
};
std::vector<StatementForm> statementForms();

}  // namespace pagefit
