#pragma once
// The sound manager's layout, as an editor would lay it out, and its place in every scene: each
// scene gets an object "SoundManager"; the first one of the run becomes the persistent manager and
// later copies remove themselves. Also the dump's "audio" section.
void RegisterSoundContent();

inline constexpr const char* kSoundManagerTemplate = "Prefabs/SoundManager";
