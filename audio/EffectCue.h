#pragma once
// A cue of the "Sounds/Effect/" folder ("button", "lose"), played when the player's "Sound" switch is
// on. This stands in for the sound manager's cue operations until that manager exists: each cue has
// its own source on one object that survives scene changes, so a cue pressed twice restarts rather
// than overlapping, as the manager's sources do. When the manager lands, this becomes a call into it.
#include <string_view>

namespace EffectCue {

inline constexpr std::string_view Button = "button";  // an ordinary button click
inline constexpr std::string_view Lose = "lose";      // the lose dialog appears

void Play(std::string_view clipName);

}  // namespace EffectCue
