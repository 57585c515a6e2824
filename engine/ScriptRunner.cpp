/*
 * Plays a script into a running world, one step before each frame. BeforeFrame first finishes what
 * an earlier command began (a frame to let pass, a release, a drag, a wait) and reads on only when
 * nothing is pending; Run then carries out commands until one needs a frame. ReadStart can take
 * the leading seed and scene lines beforehand. Pointer commands share finger_, and problems go
 * through Report, which logs them and lets the script continue.
 */
#include "engine/ScriptRunner.h"

#include <algorithm>

#include "engine/EventSystem.h"
#include "engine/Files.h"
#include "engine/Harness.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ScriptDump.h"
#include "engine/World.h"

namespace engine {
namespace {
// Frame times are sums of floats; a wait that is this close to done is done.
constexpr double kTimeSlack = 1e-4;
}  // namespace

ScriptRunner::ScriptRunner(World& world, std::unique_ptr<ScriptSource> source, std::ostream& out,
                           ScreenshotRequest screenshot)
    : world_(world), source_(std::move(source)), out_(out), screenshot_(std::move(screenshot)) {}

// The line ReadStart put back comes first. Only a real line is counted, so polls answered NotYet
// do not shift the numbers in reports.
ScriptSource::Status ScriptRunner::NextLine(std::string& text) {
    if (heldLine_) {
        text = std::move(*heldLine_);
        heldLine_.reset();
        ++lineNumber_;
        return ScriptSource::Status::Line;
    }
    const ScriptSource::Status status = source_->Next(text);
    if (status == ScriptSource::Status::Line) ++lineNumber_;
    return status;
}

// Reads source_ directly rather than through NextLine, so it belongs before the first BeforeFrame
// and runs once: a second call could overwrite the held line. When seed or scene is repeated, the
// last one wins. NotYet ends the loop too; a seed or scene line that comes later runs as an
// ordinary command.
ScriptRunner::Start ScriptRunner::ReadStart() {
    Start start;
    std::string text;
    while (source_->Next(text) == ScriptSource::Status::Line) {
        ++lineNumber_;
        const ParsedScriptLine parsed = ParseScriptLine(text, lineNumber_);
        const ScriptCommand* cmd = parsed.command ? &*parsed.command : nullptr;
        if (cmd && cmd->kind == ScriptCommand::Kind::Seed) {
            start.seed = cmd->seed;
        } else if (cmd && cmd->kind == ScriptCommand::Kind::Scene) {
            start.scene = cmd->argument;
        } else if (cmd || !parsed.error.empty()) {
            // A bad line is held as well, so it is reported once, when BeforeFrame parses it
            // again. For "seed 7" then "tap Play" the count goes 1, 2, back to 1, and NextLine
            // makes it 2.
            heldLine_ = std::move(text);
            --lineNumber_;  // counted again when it runs
            break;
        }
    }
    return start;
}

void ScriptRunner::BeforeFrame(float lastFrameSeconds) {
    if (quit_) return;
    // A count of 1 drops to 0 and this call goes on, since one frame has run since the command.
    if (framesToSkip_ > 0 && --framesToSkip_ > 0) return;
    // A tap presses before frame 1, releases here before frame 2, and the next line is read before
    // frame 3, so press and release each get a frame of their own.
    if (releaseAfterFrame_) {
        releaseAfterFrame_ = false;
        Up();
        framesToSkip_ = 1;
        return;
    }
    if (drag_) {
        drag_->elapsed += lastFrameSeconds;
        // A drag of zero seconds skips the division and reaches its end in one move.
        const float t = drag_->seconds <= 0 ? 1 : std::min(1.0f, drag_->elapsed / drag_->seconds);
        MoveTo(Vec2::Lerp(drag_->from, drag_->to, t));
        if (t >= 1 - kTimeSlack) {
            drag_.reset();
            releaseAfterFrame_ = true;
        }
        return;
    }
    if (waitLeft_ > 0) {
        waitLeft_ -= lastFrameSeconds;
        if (waitLeft_ > kTimeSlack) return;
        waitLeft_ = 0;
    }
    while (!quit_ && !ended_ && !Busy()) {
        std::string text;
        const ScriptSource::Status status = NextLine(text);
        if (status == ScriptSource::Status::NotYet) return;
        if (status == ScriptSource::Status::End) {
            ended_ = true;
            return;
        }
        ParsedScriptLine parsed = ParseScriptLine(text, lineNumber_);
        if (!parsed.error.empty()) Report(lineNumber_, parsed.error);
        if (parsed.command) Run(*parsed.command);
    }
}

void ScriptRunner::Run(const ScriptCommand& cmd) {
    using Kind = ScriptCommand::Kind;
    switch (cmd.kind) {
        case Kind::Wait:
            waitLeft_ = cmd.seconds;
            break;
        case Kind::Tap:
            if (auto at = Resolve({cmd.argument, std::nullopt}, cmd.line)) {
                Down(*at);
                framesToSkip_ = 1;
                releaseAfterFrame_ = true;
            }
            break;
        case Kind::Press:
            Down(cmd.point);
            framesToSkip_ = 1;
            break;
        case Kind::Move:
            MoveTo(cmd.point);
            framesToSkip_ = 1;
            break;
        case Kind::Release:
            Up();
            framesToSkip_ = 1;
            break;
        case Kind::Wheel:
            world_.events().Scroll(Screen::ToScreen(cmd.point), cmd.notches);
            framesToSkip_ = 1;
            break;
        case Kind::Drag: {
            // Both ends are looked up before the press: two unknown names give two reports, and a
            // failed drag leaves no finger down. The points are fixed here; an object that moves
            // later is not followed.
            auto from = Resolve(cmd.from, cmd.line);
            auto to = Resolve(cmd.to, cmd.line);
            if (!from || !to) break;
            Down(*from);
            framesToSkip_ = 1;
            drag_ = Drag{*from, *to, cmd.seconds, 0};
            break;
        }
        case Kind::Key:
            world_.events().KeyDown(cmd.key);
            framesToSkip_ = 1;
            break;
        case Kind::Seed:
            Random::Seed(cmd.seed);
            break;
        case Kind::Scene:
            // LoadScene only logs an unknown name, so this check is what makes it count in
            // badLines_.
            if (!IsSceneInBuild(cmd.argument)) {
                Report(cmd.line, "there is no scene \"" + cmd.argument + "\"");
                break;
            }
            SceneManager::LoadScene(cmd.argument);
            framesToSkip_ = 1;
            break;
        case Kind::Screenshot:
            if (!screenshot_ || !screenshot_(cmd.argument)) {
                Report(cmd.line, "screenshot is unavailable in a headless run (use --offscreen)");
                break;
            }
            framesToSkip_ = 1;
            break;
        case Kind::Dump:
            Dump(cmd);
            break;
        case Kind::Minimise:
            // Between two frames, as a window's minimise and restore reach the game: no frame of
            // its own, so a recording's next input still comes in the frame it came live.
            world_.NotifyPause(true);
            world_.NotifyPause(false);
            break;
        case Kind::Quit:
            quit_ = true;
            break;
    }
}

bool ScriptRunner::IsSceneInBuild(const std::string& name) {
    for (int i = 0; i < SceneManager::sceneCountInBuildSettings(); ++i)
        if (SceneManager::NameOfBuildIndex(i) == name) return true;
    return false;
}

std::optional<Vec2> ScriptRunner::Resolve(const ScriptTarget& target, int line) {
    if (target.point) return target.point;
    if (auto at = Harness::PositionOf(target.object)) return at;
    Report(line, "no active object named \"" + target.object + "\"");
    return std::nullopt;
}

void ScriptRunner::Down(Vec2 layout) {
    finger_ = layout;
    world_.events().PointerDown(0, Screen::ToScreen(layout));
}

void ScriptRunner::MoveTo(Vec2 layout) {
    finger_ = layout;
    world_.events().PointerMove(0, Screen::ToScreen(layout));
}

// finger_ is in layout units and converted only now, so a Resize between press and release keeps
// the same layout point.
void ScriptRunner::Up() {
    world_.events().PointerUp(0, Screen::ToScreen(finger_));
}

void ScriptRunner::Report(int line, const std::string& problem) {
    ++badLines_;
    Log::Warn("script line " + std::to_string(line) + ": " + Log::Printable(problem) + "; skipped");
}

void ScriptRunner::Dump(const ScriptCommand& cmd) {
    const nlohmann::json dump = ScriptDump::Make(world_);
    if (cmd.argument == "-") {
        out_ << ScriptDump::ToText(dump, -1) << '\n';
        // Flushed at once, so a program reading the output can act on this dump while the run goes
        // on.
        out_.flush();
        return;
    }
    if (!files::WriteAtomic(cmd.argument, ScriptDump::ToText(dump, 2) + "\n"))
        Report(cmd.line, "could not write the dump to \"" + cmd.argument + "\"");
}

}  // namespace engine
