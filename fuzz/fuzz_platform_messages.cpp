// Messages from the phone's platform layer, as the game receives them between frames: each input line
// is "target method argument", sent to the payment controller or the ad bridge. Whatever they say
// (unknown methods, product ids nobody bought, view ids that are not numbers), the game goes on and
// never pays for what was not pending.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "content/Content.h"
#include "core/KVStorage.h"
#include "core/UserData.h"
#include "engine/Log.h"
#include "engine/Messages.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "engine/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::World* world = [] {
        engine::Log::SetSink([](std::string_view, std::string_view) {});
        engine::StoredSettings::OpenInMemory();
        const auto folder = std::filesystem::temp_directory_path() / "bp-fuzz-messages";
        std::filesystem::create_directories(folder);
        Core::KVStorage::Open({folder, "3fa9c0d1"});
        auto* w = new engine::World();
        content::RegisterContent();
        engine::SceneManager::LoadScene("Main");
        w->Step(engine::World::kFrameSeconds);
        return w;
    }();
    const int32_t before = UserData::Money();
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string target, method, argument;
        words >> target >> method;
        std::getline(words, argument);
        engine::Messages::Post(target == "bridge" ? "AndroidAdBridge" : "PaymentController", method,
                               argument);
    }
    world->Step(engine::World::kFrameSeconds);
    // Nothing was bought, so no answer may pay; the ad bridge's only reward comes from a shown video.
    if (UserData::Money() > before + 100 * 64) std::abort();
    return 0;
}
