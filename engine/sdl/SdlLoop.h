#pragma once
// The desktop run: SDL video, audio and text, one portrait window (or an offscreen one), and the
// frame loop that feeds input to the world, steps it and presents what it drew. Nothing outside
// engine/sdl/ sees SDL; the app only chooses the mode and says when to stop.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace engine::sdl {

struct SdlOptions {
    bool offscreen = false;  // SDL's offscreen video and dummy audio: no display or sound card needed
    bool log = false;        // report drivers and the time to the first frame on standard error
    // Every frame is 1/60 s of game time whatever it really took, as in a headless run: a script
    // then plays, and a recording replays, frame for frame the same.
    bool fixedStep = false;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();  // for that time
};

class SdlLoop {
  public:
    explicit SdlLoop(SdlOptions options);
    ~SdlLoop();
    SdlLoop(const SdlLoop&) = delete;
    SdlLoop& operator=(const SdlLoop&) = delete;

    // The start, in this order (the first scene is built between the audio and the video):
    // Makes the world play through the mixer (when a sound device opens; else it stays silent).
    // Call before the first scene loads, since changing the audio backend stops every source. The
    // world must be destroyed before this loop, because its audio backend uses the loop's SDL.
    void StartAudio(World& world);
    // Starts loading these picture files, before anything else needs the main thread.
    void Prefetch(const std::vector<std::filesystem::path>& files);
    // Starts loading the pictures the world shows now, while Open brings up the video.
    void Prefetch(World& world);
    // Starts loading these picture files for a scene on its way, those the window does not hold already.
    void PrefetchAhead(const std::vector<std::filesystem::path>& files);
    // The world now shows this scene, just built: when it is another scene than before, the
    // pictures only the scene before drew are let go as the next frame begins.
    void SceneChanged(const std::string& scene);
    // Starts SDL's video and opens the window; false (logged) when there is no video at all.
    bool Open();

    // Runs frames until beforeFrame returns false or the window is closed, drawing each frame into
    // the window. beforeFrame gets the seconds the last frame took (0 before the first) and runs
    // before that frame's input is read. Frames are paced to Application::targetFrameRate (and to
    // vsync in a window drawn by a GPU).
    void Run(World& world, const std::function<bool(float lastFrameSeconds)>& beforeFrame);

    // The next presented frame is also saved as a PNG.
    bool RequestScreenshot(const std::filesystem::path& file);

  private:
    struct Impl;
    static void RunFrames(Impl& s, World& world, const std::function<bool(float)>& beforeFrame);
    // Blocks on the event queue while the window is minimised; false when it asks the run to end.
    static bool WaitWhileMinimised(Impl& s, World& world);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
