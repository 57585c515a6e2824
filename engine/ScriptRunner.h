#pragma once
// Plays a script against the world, in game order. The frame loop calls BeforeFrame once before
// each frame with the seconds the last frame took (0 the first time); the runner carries out
// commands until one needs frames to pass, and queues its input for that frame's input phase:
//   tap     press, one frame, release, one frame (so the next command sees the click's effect)
//   press, move, release, key, scene: one frame each
//   seed    reseeds the random source at once
//   drag    press, then a move every frame along the line for SECONDS, then release
//   wait    frames until SECONDS of frame time have passed
//   screenshot  asks the loop for the next drawn frame, then one frame; unavailable without a
//               picture (headless), reported and skipped
//   dump, quit  at once
// A bad line, or an object that is not there when its command runs, is reported with its line
// number through the log and skipped; nothing in a script can end the run but quit or its end.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "engine/Math.h"
#include "engine/ScriptCommand.h"
#include "engine/ScriptSource.h"

namespace engine {

class World;

class ScriptRunner {
  public:
    // Saves the next drawn frame to a PNG file; returns false when the run draws no pictures.
    using ScreenshotRequest = std::function<bool(const std::filesystem::path&)>;

    // Dumps to "-" go to out, one line each, flushed at once.
    ScriptRunner(World& world, std::unique_ptr<ScriptSource> source, std::ostream& out,
                 ScreenshotRequest screenshot = nullptr);

    // The seed and scene lines at the top of the script say how the run starts (a recording
    // begins with them). Call once, before the first scene loads; the first other line is kept
    // for BeforeFrame.
    struct Start {
        std::optional<uint64_t> seed;
        std::optional<std::string> scene;
    };
    Start ReadStart();

    void BeforeFrame(float lastFrameSeconds);

    bool quitRequested() const { return quit_; }
    bool finished() const { return quit_ || (ended_ && !Busy()); }
    static bool IsSceneInBuild(const std::string& name);
    int badLines() const { return badLines_; }

  private:
    bool Busy() const { return framesToSkip_ > 0 || waitLeft_ > 0 || drag_ || releaseAfterFrame_; }
    ScriptSource::Status NextLine(std::string& text);
    void Run(const ScriptCommand& cmd);
    std::optional<Vec2> Resolve(const ScriptTarget& target, int line);
    void Down(Vec2 layout);
    void MoveTo(Vec2 layout);
    void Up();
    void Report(int line, const std::string& problem);
    void Dump(const ScriptCommand& cmd);

    World& world_;
    std::unique_ptr<ScriptSource> source_;
    std::ostream& out_;
    ScreenshotRequest screenshot_;
    int lineNumber_ = 0;
    int badLines_ = 0;
    bool ended_ = false;
    bool quit_ = false;

    std::optional<std::string> heldLine_;  // read by ReadStart, not run yet

    int framesToSkip_ = 0;
    double waitLeft_ = 0;             // double: a recording's long waits must end on their exact frame
    bool releaseAfterFrame_ = false;  // a tap's second half
    struct Drag {
        Vec2 from, to;
        float seconds = 0, elapsed = 0;
    };
    std::optional<Drag> drag_;
    Vec2 finger_;  // layout point where finger 0 last was
};

}  // namespace engine
