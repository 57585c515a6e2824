#pragma once
// The game's scenes by name, in build order: the build list is registered from kBuildList, and
// every scene change names its scene with these constants, so a misspelt scene cannot compile.
// Positions 1 and 3 are the 8 x 8 boards; the order is part of the game's rules.
#include <array>
#include <string_view>

namespace SceneNames {

inline constexpr std::string_view Main = "Main";
inline constexpr std::string_view GrassTheme = "GrassTheme";
inline constexpr std::string_view SandTheme = "SandTheme";
inline constexpr std::string_view IceTheme = "IceTheme";
inline constexpr std::string_view SpaceTheme = "SpaceTheme";
inline constexpr std::string_view Game = "Game";  // the daily challenge
inline constexpr std::string_view PlayScene = "PlayScene";

inline constexpr std::array<std::string_view, 7> kBuildList = {Main,       GrassTheme, SandTheme, IceTheme,
                                                               SpaceTheme, Game,       PlayScene};
// The four board scenes, by theme number 1-4 at index theme - 1.
inline constexpr std::array<std::string_view, 4> kThemes = {GrassTheme, SandTheme, IceTheme, SpaceTheme};

// Build position of a scene of the list; -1 for a name that is not in it.
constexpr int BuildIndexOf(std::string_view name) {
    for (size_t i = 0; i < kBuildList.size(); ++i)
        if (kBuildList[i] == name) return static_cast<int>(i);
    return -1;
}

// The board scene a level plays in: 1-15 grass, 16-30 sand, 31-45 ice, 46 and on space. Levels
// below 1 are taken as level 1.
constexpr std::string_view ThemeOfLevel(int level) {
    if (level <= 15) return GrassTheme;
    if (level <= 30) return SandTheme;
    if (level <= 45) return IceTheme;
    return SpaceTheme;
}

}  // namespace SceneNames
