/*
 * Keeps the frame rate for the whole process, but the quit request in the current world's state.
 */
#include "engine/Application.h"

#include "engine/WorldState.h"

namespace engine {
namespace {
int frameRate = 60;
}

int Application::targetFrameRate() {
    return frameRate;
}
void Application::targetFrameRate(int fps) {
    frameRate = fps > 0 ? fps : 60;
}

void Application::Quit() {
    CurrentState().quitRequested = true;
}
bool Application::quitRequested() {
    // Without a world there is no state to ask, so the answer is false.
    return World::Exists() && CurrentState().quitRequested;
}

const std::string& Application::version() {
    static const std::string text = "1.0.0";
    return text;
}

}  // namespace engine
