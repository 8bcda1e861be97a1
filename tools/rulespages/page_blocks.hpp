#pragma once

#include <string>
#include <vector>

#include "content/content_model.hpp"

namespace vardek::rules {

// A page of a viewer as it reads, top to bottom, for the rules as text.
enum class BlockKind {
  Heading,       // a line all in the heading colour, apart from any table
  Paragraph,     // body lines of one paragraph, their rows joined as the find reads them
  Preformatted,  // a table: its rows as the screen shows them, each ended by a new line
};

struct Block {
  BlockKind kind{};
  std::string text;  // code page 437
};

// The blocks of page `page` (from 1) of `viewer`, read from the cells its
// steps leave on the screen. Where one line ends and the next begins comes
// from the steps; a body line that goes on at the hanging indent of the
// paragraph above, without a label such as "(B)", continues it.
std::vector<Block> pageBlocks(const ViewerContent& viewer, int page);

}  // namespace vardek::rules
