#pragma once
// The game's flags (CLI11). Parse returns the options, or the exit code when the run should end at
// once (--help, or a bad flag, already reported).
#include <variant>

#include "app/RunOptions.h"

namespace app {

std::variant<RunOptions, int> ParseCommandLine(int argc, char** argv);

}  // namespace app
