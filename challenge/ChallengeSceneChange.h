#pragma once
// Where the challenge's end-of-puzzle dialogs lead: home ("Main") or the challenge scene ("Game"),
// which opens on the next puzzle of the day. The dialogs play their own button cue.
#include <string_view>

namespace Level {

inline constexpr std::string_view kHomeSceneName = "Main";
inline constexpr std::string_view kChallengeSceneName = "Game";

void LeaveFor(std::string_view scene);

}  // namespace Level
