#pragma once
// Shortcuts that turn a sound's name into its resource path and hand it to the AudioController:
// effects live under "Sounds/Effect/", music under "Sounds/Music/". Safe when there is no
// controller (nothing plays).
#include <string_view>

namespace SoundConstants {
inline constexpr std::string_view BLOCK_DRAP = "block_drop";  // the old blocks fall off at a new game
}

class SoundHelper {
  public:
    // An interface sound, when GameOptions allows them.
    static void PlaySound(std::string_view name);
    // An effect, when the settings window's music switch ("MusicState", 0 on) and the player's
    // sound switch ("Sound", 1 on) are both on.
    static void PlaySoundEffect(std::string_view name);
    // From the controller's cache when it holds the clip, else from its path; faded in at volume 1.
    static void PlayBackgroundMusic(std::string_view name);
    static void ChangeBackgroundMusic(std::string_view name);
};
