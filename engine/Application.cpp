#include "engine/Application.h"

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

const std::string& Application::version() {
    static const std::string text = "1.0.0";
    return text;
}

}  // namespace engine
