#pragma once
// Level files: JSON text resources "Levels/level_N" (N = 0 for the guide, 1-50 for the daily levels),
// a document with the members "allWoodPosition" and "allWidget" (others are ignored).
//
// Read never throws: a missing file, text that is not JSON, a member of the wrong type and every
// broken level rule come back as an error naming the file and what is wrong, so the caller logs it and
// recovers. Write produces the one text levelgen commits, byte-stable: "allWoodPosition" first, then
// "allWidget"; two-space indent; one board row or one piece array per line, numbers separated by ", ";
// "\n" line ends and a final newline.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "challenge/Level.h"

namespace Level {

struct LevelRead {
    std::optional<Level> level;  // set when the file is a playable level
    std::string error;           // otherwise: "level file Levels/level_7: row 3 has 6 cells, expected 5"
};

class LevelFile {
  public:
    // "Levels/level_" + N, the resource path the game loads.
    static std::string ResourcePath(int32_t levelId);
    // Where that resource lies under an assets folder: <assets>/Levels/level_N.json.
    static std::filesystem::path PathIn(const std::filesystem::path& assets, int32_t levelId);

    // text is nullopt when the resource does not exist.
    static LevelRead Read(std::string_view resourcePath, std::optional<std::string_view> text);
    // Reads a level from an assets folder on disk, the way the resource loader would.
    static LevelRead Load(const std::filesystem::path& assets, int32_t levelId);

    static std::string Write(const Level& level);
};

}  // namespace Level
