#pragma once
// Starting a numbered level from outside the home screen (the command line's --level): the mode
// statics the board scenes read are set as the level map sets them, and the level's theme scene is
// returned for the caller to load.
#include <cstdint>
#include <string_view>

namespace content {

std::string_view EnterLevel(int32_t level);

}  // namespace content
