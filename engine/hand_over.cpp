#include "engine/hand_over.hpp"

namespace vardek {

void handOverTo(Console& console, std::string_view program) { console.handOver(program); }

void handOverToMaster(Console& console, const ViewerContent& content) {
  if (content.clearBeforeHandOver) console.clearScreen();
  handOverTo(console, masterProgram);
}

}  // namespace vardek
