#include "engine/hand_over.hpp"

namespace vardek {

ViewerEnd endForHandOver(Console& console, const ViewerContent& content) {
  if (content.clearBeforeHandOver) console.clearScreen();
  console.show();
  return ViewerEnd::handOver();
}

}  // namespace vardek
