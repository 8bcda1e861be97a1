#pragma once

#include <memory>
#include <string>

#include "console/backend.hpp"

namespace vardek::terminal {

// The console on the terminal the program was started from. Null when that
// terminal cannot be used; `problem` then says why and the terminal is left
// as it was.
std::unique_ptr<Backend> openTerminal(std::string& problem);

}  // namespace vardek::terminal
