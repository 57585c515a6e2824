#pragma once
// Records a run as a play script, so that `--script` replays it to the same state: the seed and
// the first scene, then every input in the frame it reached the game, with the frames between
// inputs as waits, and a final `dump -`.
//
// A window minimised (and restored) is written as `minimise` where it happened, between two
// frames, so a replay pauses the board where the live run did.
//
// A script gives each input a frame of its own, so the recorder holds the live input back and
// lets one through per frame (consecutive moves of the finger merge into the last one): the
// live run then sees exactly the frames the replay will. Points are stored in layout units, so
// a window of any size replays on a headless run's canvas. Only finger 0 (the mouse, or the first
// finger) can be written in a script; other fingers are dropped from the live run as well.
//
// The file is rewritten (atomically) at most once a second while input comes, and at the end, so
// a run that crashes still leaves its recording up to the crash.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>

#include "engine/EventSystem.h"

namespace engine {

class World;

class InputRecorder {
  public:
    InputRecorder(World& world, std::filesystem::path file, uint64_t seed, const std::string& scene);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Before each frame that runs: lets one held input into the world and writes its line.
    void BeforeFrame(double realNow);
    // After the last frame: the trailing wait and `dump -`, and the file. False (logged) when the
    // file cannot be written.
    bool Finish();

    const std::string& text() const { return text_; }

  private:
    void Capture(const InputEvent& input);
    void Minimised();
    void Write(const std::string& line);
    void FlushIdle();
    bool Save();

    World& world_;
    std::filesystem::path file_;
    std::string text_;
    std::deque<InputEvent> held_;  // positions already in layout units
    long long idleFrames_ = 0;
    // Where the line of the input let in this frame starts in text_, or npos for an idle frame.
    size_t frameLine_ = std::string::npos;
    bool droppedFinger_ = false;
    bool dirty_ = false;
    double lastSave_ = 0;
};

}  // namespace engine
