#pragma once
// The "audio" section of a scripted run's dump, so scripts and tests can hear the game:
//   music    the name of the track on the music's main source, null when none
//   volume   that source's volume (0 to 1, before muting)
//   muted    whether the music is muted (the "Music" switch)
//   cues     the effects played since the previous dump, oldest first
//   cuesDropped  how many older ones did not fit the record (only when some did not)
// Null when no sound manager exists.
#include <nlohmann/json.hpp>

nlohmann::json AudioDump();
