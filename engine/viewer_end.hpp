#pragma once

#include <string_view>

namespace vardek {

// The name of the master program the viewers return to.
inline constexpr std::string_view masterProgram = "MENU";

// How a run of the engine ends: with control handed over to the master
// program, which whoever runs the engine then starts in its place, or with
// the keyboard input gone, so that no key will ever come.
struct ViewerEnd {
  enum class Kind { HandOver, InputEnded };
  Kind kind = Kind::HandOver;
  std::string_view program;  // for Kind::HandOver: masterProgram

  static constexpr ViewerEnd handOver() { return {Kind::HandOver, masterProgram}; }
  static constexpr ViewerEnd inputEnded() { return {Kind::InputEnded, {}}; }
  friend constexpr bool operator==(const ViewerEnd&, const ViewerEnd&) = default;
};

}  // namespace vardek
