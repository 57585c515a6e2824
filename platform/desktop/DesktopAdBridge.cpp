/*
 * Answers the game's ad bridge calls with a timed fill and the placeholder video. The method
 * lambdas share one Placements record: loadAd puts an id into loading and, a moment later, moves
 * it to loaded, while showAd plays only a loaded id and takes it out again. Results go back
 * through Post as messages to the bridge object, not as return values.
 */
#include "platform/desktop/DesktopAdBridge.h"

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "platform/MessageTargets.h"
#include "platform/desktop/DesktopAds.h"
#include "platform/desktop/DesktopClass.h"
#include "platform/desktop/DesktopStandIn.h"
#include "platform/desktop/PlaceholderVideo.h"

namespace desktop {

namespace {
// Each view id fills after a moment; a shown video empties it until it is loaded again. The answers
// are the bridge's messages, in the order the phone's layer sends them.
struct Placements {
    std::set<int32_t> loading, loaded;
};

void Post(float seconds, const char* method, std::string argument = {}) {
    DesktopStandIn::Get().PostLater(seconds, std::string(MessageTargets::kAdBridge), method,
                                    std::move(argument));
}
}  // namespace

std::unique_ptr<engine::JavaClass> MakeDesktopAdBridge() {
    using engine::JavaArgs;
    // Each lambda holds a copy of this pointer, so the sets live as long as the class or a pending
    // fill still needs them.
    auto placements = std::make_shared<Placements>();
    auto isLoaded = [placements](const JavaArgs& a) {
        return Answer{placements->loaded.contains(IntArg(a, 0))};
    };
    return std::make_unique<DesktopClass>(
        "adbridge.TesselAdBridge",
        std::map<std::string, Method, std::less<>>{
            {"logMsg",
             [](const JavaArgs& a) {
                 engine::Log::Info("[platform] " + TextArg(a, 0));
                 return Answer{};
             }},
            {"loadAd",
             [placements](const JavaArgs& a) {
                 const int32_t id = IntArg(a, 0);
                 if (!engine::World::Exists() || placements->loaded.contains(id) ||
                     placements->loading.contains(id))
                     return Answer{};
                 placements->loading.insert(id);
                 DesktopStandIn::Get().RunLater(DesktopAds::kFillSeconds, [placements, id] {
                     placements->loading.erase(id);
                     placements->loaded.insert(id);
                     Post(0, "OnAdLoaded", std::to_string(id));
                 });
                 return Answer{};
             }},
            {"showAd",
             [placements](const JavaArgs& a) {
                 const int32_t id = IntArg(a, 0);
                 if (!engine::World::Exists() || !placements->loaded.contains(id)) return Answer{};
                 const bool started =
                     PlaceholderVideo::Play("Sponsored", PlaceholderVideo::kRewardedSeconds, [id](bool) {
                         const std::string view = std::to_string(id);
                         Post(0, "OnAdRewarded", view);
                         Post(0, "OnAdClosed", view);
                         Post(0, "OnVideoClosed");
                     });
                 // The fill is spent only when the video really started; if Play returns false,
                 // the id stays loaded and can be shown again.
                 if (started) {
                     placements->loaded.erase(id);
                     Post(0, "OnVideoShown");
                 }
                 return Answer{};
             }},
            {"isAdLoaded", isLoaded},
            {"isAdLoadedWhenShow", isLoaded},
            {"isLoadAdOnVideoClose", [](const JavaArgs&) { return Answer{true}; }},
            {"getTransferFlowAds", [](const JavaArgs&) { return Answer{std::optional<std::string>("")}; }},
        });
}

}  // namespace desktop
