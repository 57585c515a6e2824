#include "engine/InputRecorder.h"

#include <cmath>
#include <cstdio>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"

namespace engine {
namespace {

// Long idle stretches are written as several waits, each far below a script's longest wait.
constexpr long long kFramesPerWaitLine = 60 * 60;
constexpr double kSaveIntervalSeconds = 1;

// Three decimals of a layout unit: far finer than a pixel, and what the replay will read back.
float Rounded(float v) {
    return std::round(v * 1000.0f) / 1000.0f;
}

// Fixed decimals without the trailing zeros.
std::string Number(double v, int decimals = 3) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    std::string s = text;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

}  // namespace

InputRecorder::InputRecorder(World& world, std::filesystem::path file, uint64_t seed,
                             const std::string& scene)
    : world_(world), file_(std::move(file)) {
    text_ = "# Block Puzzle recording. Replay: blockpuzzle --headless --script FILE\n";
    text_ += "# (with a copy of the data folder the run started from, when it was not fresh)\n";
    Write("seed " + std::to_string(seed));
    Write("scene " + scene);
    world_.events().SetCapture([this](const InputEvent& input) { Capture(input); });
    world_.SetPauseObserver([this](bool paused) {
        if (paused) Minimised();
    });
    Save();
}

InputRecorder::~InputRecorder() {
    world_.events().SetCapture(nullptr);
    world_.SetPauseObserver(nullptr);
}

void InputRecorder::Minimised() {
    // The window went away after this frame's input was let in and before the frame runs. A
    // script's `minimise` runs between frames too, in the same place when it is written before
    // this frame's input line, or, in an idle frame, after a wait one frame shorter.
    const std::string line = "minimise\n";
    if (frameLine_ != std::string::npos) {
        text_.insert(frameLine_, line);
        frameLine_ += line.size();
        dirty_ = true;
        return;
    }
    --idleFrames_;
    FlushIdle();
    Write("minimise");
    ++idleFrames_;
}

void InputRecorder::Capture(const InputEvent& raw) {
    InputEvent input = raw;
    if (input.kind != InputEvent::Kind::Key) {
        if (input.pointerId != 0) {
            if (!droppedFinger_)
                Log::Warn("recording: only the first finger is recorded; others are ignored");
            droppedFinger_ = true;
            return;
        }
        const Vec2 layout = Screen::ToLayout(input.position);
        input.position = {Rounded(layout.x), Rounded(layout.y)};
        if (input.kind == InputEvent::Kind::Move && !held_.empty() &&
            held_.back().kind == InputEvent::Kind::Move) {
            held_.back() = input;
            return;
        }
    }
    held_.push_back(input);
}

void InputRecorder::BeforeFrame(double realNow) {
    frameLine_ = std::string::npos;
    if (held_.empty()) {
        ++idleFrames_;
    } else {
        InputEvent input = held_.front();
        held_.pop_front();
        FlushIdle();
        frameLine_ = text_.size();
        const std::string at = Number(input.position.x) + " " + Number(input.position.y);
        switch (input.kind) {
            case InputEvent::Kind::Down:
                Write("press " + at);
                break;
            case InputEvent::Kind::Move:
                Write("move " + at);
                break;
            case InputEvent::Kind::Up:
                Write("release");
                break;
            case InputEvent::Kind::Key:
                Write(std::string("key ") + KeyName(input.key));
                break;
            case InputEvent::Kind::Scroll:
                Write("wheel " + at + " " + Number(input.scroll));
                break;
        }
        if (input.kind != InputEvent::Kind::Key) input.position = Screen::ToScreen(input.position);
        world_.events().Inject(input);
    }
    if (dirty_ && realNow - lastSave_ >= kSaveIntervalSeconds) {
        lastSave_ = realNow;
        Save();
    }
}

void InputRecorder::FlushIdle() {
    // A frame without input right after an input's own frame is what a wait counts.
    while (idleFrames_ > 0) {
        const long long frames = std::min(idleFrames_, kFramesPerWaitLine);
        // Seven decimals: a script's wait ends on the frame within 1e-4 s.
        Write("wait " + Number(static_cast<double>(frames) / 60.0, 7));
        idleFrames_ -= frames;
    }
}

bool InputRecorder::Finish() {
    world_.events().SetCapture(nullptr);
    world_.SetPauseObserver(nullptr);
    FlushIdle();
    Write("dump -");
    return Save();
}

void InputRecorder::Write(const std::string& line) {
    text_ += line;
    text_ += '\n';
    dirty_ = true;
}

bool InputRecorder::Save() {
    dirty_ = false;
    if (files::WriteAtomic(file_, text_)) return true;
    Log::Error("recording: cannot write \"" + file_.string() + "\"");
    return false;
}

}  // namespace engine
