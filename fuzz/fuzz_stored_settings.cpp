// Any bytes as the settings database file: opening it either reads it or sets it aside, and every
// typed read of what it holds gives a value or the fallback, never a crash. The first input byte
// picks whether a write follows, so the write path after a set-aside is covered too.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Log.h"
#include "engine/StoredSettings.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path folder = [] {
        engine::Log::SetSink([](std::string_view, std::string_view) {});
        const fs::path made = fs::temp_directory_path() / ("bp-fuzz-settings-" + std::to_string(::getpid()));
        fs::create_directories(made);
        return made;
    }();
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "settings.sqlite";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::StoredSettings::OpenFile(file);
    for (const auto& entry : engine::StoredSettings::All()) {
        const int32_t number = engine::StoredSettings::GetInt(entry.key, -7);
        const std::string text = engine::StoredSettings::GetString(entry.key, "fallback");
        if (entry.isInt ? number != entry.intValue : text != entry.stringValue) std::abort();
    }
    (void)engine::StoredSettings::GetInt("Money", 100);
    (void)engine::StoredSettings::GetString("Coin");
    if (size > 0 && (data[0] & 1)) {
        engine::StoredSettings::SetInt("Money", static_cast<int32_t>(size));
        if (engine::StoredSettings::GetInt("Money") != static_cast<int32_t>(size)) std::abort();
    }
    engine::StoredSettings::Close();
    return 0;
}
