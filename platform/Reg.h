#pragma once
// The game-wide registry: the one event dispatcher (purchase outcomes travel through it), the
// platform service and the names that reach the app's Android layer. Set up on first use, the
// dispatcher before the platform service; both live as long as the process.
#include <string>
#include <string_view>

#include "core/EventDispatcher.h"
#include "platform/IPlatformAPI.h"

namespace Core {

class Reg {
  public:
    static Events::EventDispatcher& EventDispatcher();
    static IPlatformAPI& PlatformAPI();
    // Tests put a recording platform in place; nullptr restores the real one.
    static void SetPlatformAPI(IPlatformAPI* api);

    static constexpr std::string_view PackageName = "com.tarnwick.puzzle.block";
    // The web API base address; no part of the game calls it, so it only needs to be well formed.
    static constexpr std::string_view Domain = "https://localhost/";

    static inline bool IsNOAdFree = false;
    static inline bool isShowFreeCoinsDialog = false;
    static bool IsNoAd() { return false; }

    static std::string GetJavaClassName(std::string_view className);
    static std::string GetUrl(std::string_view path);
};

}  // namespace Core
