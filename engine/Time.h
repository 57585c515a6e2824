#pragma once
// Frame time. Game time follows timeScale (0 stops it); real time does not. In headless runs the
// caller steps a virtual clock, so tests control time exactly.
namespace engine {

class Time {
  public:
    static float deltaTime();          // game seconds of this frame (scaled)
    static float unscaledDeltaTime();  // real seconds of this frame
    static float time();               // game seconds since start
    static float unscaledTime();       // real seconds since start
    static float realtimeSinceStartup() { return unscaledTime(); }
    static float timeScale();
    static void timeScale(float scale);  // negative values are taken as 0
    static int frameCount();
};

}  // namespace engine
