#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Log.h"

namespace platform {

// The Android layer and the ad SDK are other components: whatever they throw is logged under the
// caller's name for them and answered with the operation's fallback, so no failure on their side
// reaches the player.
template <class R, class Call>
R GuardedCall(std::string_view component, std::string_view method, R fallback, Call&& call) {
    try {
        return std::forward<Call>(call)();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(component) + " call " + std::string(method) + " failed: " + e.what());
    } catch (...) {
        engine::Log::Error(std::string(component) + " call " + std::string(method) + " failed");
    }
    return fallback;
}

}  // namespace platform
