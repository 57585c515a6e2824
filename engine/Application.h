#pragma once
// Facts about the running application that the game may read or set.
#include <string>

namespace engine {

class Application {
  public:
    static int targetFrameRate();
    static void targetFrameRate(int fps);  // the desktop window paces itself to this
    static const std::string& version();   // the application version text

    // Asks the run to end after the current frame (the exit prompt's Yes). The request belongs to
    // the world that is running, so a fresh world starts without one.
    static void Quit();
    static bool quitRequested();
};

}  // namespace engine
