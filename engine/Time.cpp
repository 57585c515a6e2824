/*
 * Reads the clock values straight from the current world state on each call; the only write is to
 * the time scale.
 */
#include "engine/Time.h"

#include <algorithm>

#include "engine/WorldState.h"

namespace engine {

float Time::deltaTime() {
    return CurrentState().deltaTime;
}
float Time::unscaledDeltaTime() {
    return CurrentState().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(CurrentState().time);
}
float Time::unscaledTime() {
    return static_cast<float>(CurrentState().unscaledTime);
}
float Time::timeScale() {
    return CurrentState().timeScale;
}
void Time::timeScale(float scale) {
    // NaN ends up as 0 too: the comparison with it fails, so std::max returns its first argument.
    CurrentState().timeScale = std::max(0.0f, scale);
}
int Time::frameCount() {
    return CurrentState().frameCount;
}

}  // namespace engine
