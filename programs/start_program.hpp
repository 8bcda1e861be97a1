#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vardek {

// Why a program could not start, with the exit status a shell gives for
// that: 127 when there is no such program, 126 when there is one that
// cannot be run.
struct StartFailure {
  int status = 127;
  std::string reason;  // "not found on PATH", "permission denied", ...
};

// Replaces the running program by `program`, looked up on PATH and started
// with `arguments` (none, as the hand-over starts MENU, or "--page" and a
// number). Returns only when it cannot be started.
StartFailure startProgram(std::string_view program, std::span<const std::string> arguments = {});

// Looks `program` up on PATH as startProgram would: empty when a file of
// that name that may be run is found, else the failure a start would give.
std::optional<StartFailure> cannotStart(std::string_view program);

}  // namespace vardek
