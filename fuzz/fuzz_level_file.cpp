// The level-file reader over any text: it must never crash, and a level it accepts must write back
// to a text that reads as the same level.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "challenge/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Level::LevelRead read = Level::LevelFile::Read("Levels/level_fuzz", text);
    if (!read.level) return 0;
    const std::string written = Level::LevelFile::Write(*read.level);
    const Level::LevelRead again = Level::LevelFile::Read("Levels/level_fuzz", written);
    if (!again.level || Level::LevelFile::Write(*again.level) != written) std::abort();
    return 0;
}
