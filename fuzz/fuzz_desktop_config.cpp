// The desktop layer's remote configuration file, and the test configuration text it hands to the
// game, read the way the game reads it. Nothing in the file may stop either reader.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/TestHelper.h"
#include "platform/desktop/DesktopConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = desktop::ParseDesktopConfig(text);
    // The test configuration goes on as text; the game reads its board model from it.
    const auto document = nlohmann::json::parse(read.config.testConfig, nullptr, false);
    if (!document.is_discarded() && document.is_object())
        if (auto member = document.find("game_model"); member != document.end())
            (void)TestHelper::IntegerValue(*member);
    return 0;
}
