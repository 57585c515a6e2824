#include "app/GameRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "challenge/LevelController.h"
#include "content/Content.h"
#include "content/LevelStart.h"
#include "content/SceneFlow.h"
#include "content/StorageNotice.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/FrameStats.h"
#include "engine/Harness.h"
#include "engine/InputRecorder.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ScriptDump.h"
#include "engine/ScriptRunner.h"
#include "engine/ScriptSource.h"
#include "engine/StoredSettings.h"
#include "engine/World.h"
#include "engine/sdl/SdlLoop.h"
#include "platform/desktop/DesktopInterop.h"
#include "screens/SceneNames.h"
#include "testsupport/ArcadeBot.h"
#include "testsupport/StateDumps.h"

namespace app {
namespace {

void RunLog(const std::string& line) {
    std::fprintf(stderr, "[run] %s\n", line.c_str());
}

std::filesystem::path ExecutablePath(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self;
    return argv0 ? std::filesystem::absolute(argv0, ec) : std::filesystem::path{};
}

std::unique_ptr<engine::ScriptSource> OpenScript(const RunOptions& o) {
    if (o.script == "-") {
        // Headless, the clock waits for each command; a window keeps drawing while commands come.
        if (o.mode == Mode::Headless) return std::make_unique<engine::StreamScriptSource>(std::cin);
        return std::make_unique<engine::BackgroundScriptSource>(std::cin);
    }
    auto text = engine::files::ReadAll(o.script);
    if (!text) return nullptr;
    return std::make_unique<engine::TextScriptSource>(*text);
}

// When the run is over: the bounds, the script's quit or end, or, for a headless or offscreen run
// with nothing to do, after one frame. A window without bounds runs until it is closed.
class RunControl {
  public:
    RunControl(const RunOptions& o, engine::ScriptRunner* runner, engine::InputRecorder* recorder)
        : o_(o), runner_(runner), recorder_(recorder) {}

    bool BeforeFrame(float lastFrameSeconds) {
        elapsed_ += lastFrameSeconds;
        if (engine::Application::quitRequested()) return false;  // the player chose to leave
        if (o_.frames && frames_ >= *o_.frames) return false;
        if (o_.seconds && elapsed_ >= *o_.seconds - 1e-6) return false;
        if (runner_) {
            runner_->BeforeFrame(lastFrameSeconds);
            if (runner_->quitRequested()) return false;
            if (runner_->finished() && o_.mode != Mode::Window && !o_.frames && !o_.seconds) return false;
        } else if (o_.mode != Mode::Window && !o_.frames && !o_.seconds && frames_ >= 1) {
            return false;
        }
        if (recorder_) recorder_->BeforeFrame(RealSeconds());
        ++frames_;
        return true;
    }
    int frames() const { return frames_; }
    double elapsed() const { return elapsed_; }

  private:
    double RealSeconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    }

    const RunOptions& o_;
    engine::ScriptRunner* runner_;
    engine::InputRecorder* recorder_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    int frames_ = 0;
    double elapsed_ = 0;
};

// The Arcade bot's run: N games on a board scene, each game's score and placements on standard
// output, then the placements per second; a broken board invariant ends the run with an error.
int PlayAutoplay(const RunOptions& o, engine::World& world) {
    const std::string scene = o.scene == "Main" ? "SandTheme" : o.scene;
    const bool levels = o.level.has_value();
    if (std::find(SceneNames::kThemes.begin(), SceneNames::kThemes.end(), scene) ==
        SceneNames::kThemes.end()) {
        engine::Log::Error(
            "--autoplay plays on a board scene (GrassTheme, SandTheme, IceTheme, SpaceTheme), not \"" +
            scene + "\"");
        return 2;
    }
    engine::Log::Enabled(false);  // the game's own lines would drown the report
    engine::Harness harness(world);
    const AutoplayReport report = RunAutoplay(
        harness, *o.autoplay, o.seed.value_or(1), scene, [levels](int index, const AutoplayGame& game) {
            if (levels)
                std::printf("game %d: %s, score %d, placements %d\n", index + 1, game.won ? "won" : "lost",
                            game.score, game.placements);
            else
                std::printf("game %d: score %d, placements %d\n", index + 1, game.score, game.placements);
        });
    if (levels)
        std::printf("level %d: %d of %zu games won, win rate %.0f %%\n", *o.level, report.Wins(),
                    report.games.size(), 100 * report.WinRate());
    std::printf("%lld placements in %.2f s: %.0f placements per second\n",
                static_cast<long long>(report.placements), report.seconds, report.PlacementsPerSecond());
    if (report.error) {
        std::fprintf(stderr, "autoplay stopped: %s\n", report.error->c_str());
        return 1;
    }
    return 0;
}

// The scene's backdrop, the largest picture it decodes, when it is a PNG.
std::vector<std::filesystem::path> BackdropFile(std::string_view scene) {
    const engine::Sprite* backdrop = engine::Resources::LoadSprite(content::BackdropOf(scene));
    if (backdrop && backdrop->file.extension() == ".png") return {backdrop->file};
    return {};
}

// The pictures a scene on its way decodes longest: its backdrop and the pictures beside it (a
// theme's board, blocks and cells).
std::vector<std::filesystem::path> PicturesAhead(std::string_view scene) {
    std::vector<std::filesystem::path> files = BackdropFile(scene);
    const std::string backdrop = content::BackdropOf(scene);
    for (const std::string& path :
         engine::Resources::SpritePathsUnder(backdrop.substr(0, backdrop.rfind('/')))) {
        const engine::Sprite* sprite = engine::Resources::LoadSprite(path);
        if (sprite && sprite->file.extension() == ".png" &&
            std::find(files.begin(), files.end(), sprite->file) == files.end())
            files.push_back(sprite->file);
    }
    return files;
}

}  // namespace

int RunGame(const RunOptions& options, const char* argv0) {
    // A numbered level plays in Levels mode on its theme scene, as the level map starts it.
    RunOptions o = options;
    if (o.level) o.scene = std::string(content::EnterLevel(*o.level));
    const auto started = std::chrono::steady_clock::now();
    if (!o.dataDir.empty()) engine::DataFolder::Set(o.dataDir);
    engine::Resources::SetAssetRoots(content::DefaultAssetRoots(ExecutablePath(argv0)));
    // The SDL side outlives the world: the world's audio backend plays through it. The first
    // scene's backdrop, the longest part of the first frame, decodes from here on.
    std::optional<engine::sdl::SdlLoop> sdl;
    if (o.mode != Mode::Headless) {
        sdl.emplace(engine::sdl::SdlOptions{o.mode == Mode::Offscreen, o.log,
                                            !o.script.empty() || !o.record.empty(), started});
        sdl->Prefetch(BackdropFile(o.scene));
    }
    engine::files::RemoveLeftoverTemporaries(engine::DataFolder::Path());
    engine::StoredSettings::OpenFile(engine::DataFolder::Path() / "settings.sqlite");
    // Every way out of the run below stores what is unsaved and folds the journal back in.
    struct CloseSettings {
        ~CloseSettings() { engine::StoredSettings::Close(); }
    } closeSettings;
    const std::string platform =
        o.platform.empty() ? engine::StoredSettings::GetString("Platform", "desktop") : o.platform;
    if (platform != "none") desktop::DesktopInterop::Install(engine::DataFolder::Path());

    engine::World world;
    content::RegisterContent();
    testsupport::RegisterStateDumps();
    // A scene's backdrop and the pictures beside it decode while the curtain closes over the scene
    // before it; what only the scene before drew is let go as the new one is first drawn.
    if (sdl) {
        engine::SceneManager::AddSceneAnnouncedListener(
            [&sdl](std::string_view next) { sdl->PrefetchAhead(PicturesAhead(next)); });
        engine::SceneManager::AddSceneUnloadedListener(
            [&sdl] { sdl->SceneChanged(engine::SceneManager::GetActiveScene().name()); });
    }
    if (!engine::ScriptRunner::IsSceneInBuild(o.scene)) {
        engine::Log::Error("--scene: there is no scene \"" + o.scene +
                           "\" (Main, GrassTheme, SandTheme, IceTheme, SpaceTheme, Game, PlayScene)");
        return 2;
    }
    if (o.autoplay) return PlayAutoplay(o, world);
    if (sdl) sdl->StartAudio(world);

    std::unique_ptr<engine::ScriptRunner> runner;
    if (!o.script.empty()) {
        auto source = OpenScript(o);
        if (!source) {
            engine::Log::Error("--script: cannot read \"" + o.script + "\"");
            return 2;
        }
        engine::ScriptRunner::ScreenshotRequest screenshot;
        if (sdl)
            screenshot = [&sdl](const std::filesystem::path& file) { return sdl->RequestScreenshot(file); };
        runner = std::make_unique<engine::ScriptRunner>(world, std::move(source), std::cout, screenshot);
    }
    if (o.mode != Mode::Window && !runner && !o.frames && !o.seconds)
        RunLog("no --frames, --seconds or --script: running one frame");

    // A script may name its seed and first scene (a recording does); they win over the flags.
    const engine::ScriptRunner::Start start = runner ? runner->ReadStart() : engine::ScriptRunner::Start{};
    const uint64_t seed =
        start.seed.value_or(o.seed.value_or(static_cast<uint64_t>(started.time_since_epoch().count())));
    std::string scene = o.scene;
    if (start.scene && engine::ScriptRunner::IsSceneInBuild(*start.scene))
        scene = *start.scene;
    else if (start.scene)
        engine::Log::Warn("script: there is no scene \"" + *start.scene + "\"; starting in " + scene);
    engine::Random::Seed(seed);
    std::unique_ptr<engine::InputRecorder> recorder;
    if (!o.record.empty()) recorder = std::make_unique<engine::InputRecorder>(world, o.record, seed, scene);

    // The first scene is built by a frame of no length, so the first frame drawn already shows it.
    if (o.challenge) Level::LevelController::levelToOpen = *o.challenge;
    content::LoadFirstScene(scene);
    if (engine::StoredSettings::MemoryOnlyReason()) content::ShowStorageNotice();
    world.Step(0);
    if (sdl) {
        sdl->Prefetch(world);  // the first scene's pictures decode while the video starts
        if (!sdl->Open()) return 1;
    }

    // Each frame: the run control (bounds, then the script's commands, queued as input), then the
    // world's frame in the order World::Step documents (messages, time, input, Start/Update,
    // routines, tweens, LateUpdate, draw, end of frame, destruction, scene change). Headless runs
    // step the virtual clock by exactly 1/60 s; SDL runs step by the measured frame time.
    RunControl control(o, runner.get(), recorder.get());
    auto beforeFrame = [&control](float last) { return control.BeforeFrame(last); };
    if (sdl) {
        sdl->Run(world, beforeFrame);
    } else {
        engine::FrameStats stats;  // headless frames draw nothing: their time is all update
        for (float last = 0; beforeFrame(last); last = engine::World::kFrameSeconds) {
            const auto start = std::chrono::steady_clock::now();
            world.Step(engine::World::kFrameSeconds);
            stats.Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0);
        }
        if (o.log && stats.frames() > 0) {
            RunLog(stats.Summary());
            RunLog(stats.Split());
            RunLog(stats.Slowest(engine::FrameStats::kSlowestListed));
        }
    }
    world.NotifyQuit();
    if (recorder) {
        // The recording ends with `dump -`; the run's own final state goes to standard output
        // too, so a replay's output can be compared with it line for line.
        recorder->Finish();
        std::cout << engine::ScriptDump::ToText(engine::ScriptDump::Make(world), -1) << std::endl;
    }
    if (o.log)
        RunLog("ran " + std::to_string(control.frames()) + " frames, " + std::to_string(control.elapsed()) +
               " s" +
               (runner && runner->badLines() ? ", " + std::to_string(runner->badLines()) + " script problems"
                                             : ""));
    return 0;
}

}  // namespace app
