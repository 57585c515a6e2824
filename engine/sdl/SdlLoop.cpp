#include "engine/sdl/SdlLoop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/DrawList.h"
#include "engine/FrameStats.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/sdl/PictureDecoder.h"
#include "engine/sdl/RendererChoice.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/WindowState.h"

namespace engine::sdl {
namespace {

// An offscreen window is a fixed portrait size: big enough to judge a screenshot, cheap to save.
constexpr int kOffscreenWidth = 720, kOffscreenHeight = 1280;

void RunLog(bool on, const std::string& line) {
    if (on) std::fprintf(stderr, "[run] %s\n", line.c_str());
}

}  // namespace

struct SdlLoop::Impl {
    SdlOptions options;
    bool sdlStarted = false, audioStarted = false;
    PictureDecoder decoder;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderer> drawer;
    std::unique_ptr<SdlInput> input;
    WindowState windowState;
    DrawList list;
    std::string scene;  // the world's scene, as SceneChanged last heard
    std::optional<std::filesystem::path> screenshot;
    bool presentedOnce = false;
    bool resumed = false;        // the window came back from being minimised
    bool windowDamaged = false;  // the window lost its pixels (uncovered, resized): draw them all again
    FrameStats stats;
    double drawSeconds = 0;  // the draw of the frame being run

    void DrawFrame(World& world);
    void SaveScreenshot(const std::filesystem::path& file);
};

SdlLoop::SdlLoop(SdlOptions options) {
    if (options.offscreen) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // SDL's first start looks for D-Bus, and with no session bus to find, forks to launch one. A
    // child forked while another thread holds the allocator's lock can hang before it runs the
    // launcher (the sanitizers' allocator does), and the game would wait for it forever. So SDL
    // starts while this is the only thread: before the picture decoder's workers exist.
    const bool started = SDL_InitSubSystem(0) == 0;
    impl_ = std::make_unique<Impl>();
    impl_->options = options;
    impl_->sdlStarted = started;
}

SdlLoop::~SdlLoop() {
    Impl& s = *impl_;
    Resources::SetPicturePreparer(nullptr);
    Resources::SetCoveredReadiness(nullptr);
    s.drawer.reset();
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    // An open sound device is left to the process's end: closing it waits for its buffers to
    // drain, which would only delay the exit (the mixer was silenced by its backend already).
    if (s.audioStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    else if (s.sdlStarted)
        SDL_Quit();
}

bool SdlLoop::Open() {
    Impl& s = *impl_;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive as fingers, not as a mouse too
    // Offscreen there is no GPU to spare the CPU: the software renderer draws with exact-size
    // pictures and keeps far less than Mesa's GL (SDL_RENDER_DRIVER still overrides).
    // Nor should the window's pixels go through a GL texture: SDL would otherwise load Mesa to show
    // the software renderer's surface, which costs ~90 MB and a core's worth of llvmpipe threads.
    if (s.options.offscreen) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    s.sdlStarted = true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("video cannot start: ") + SDL_GetError() +
                   " (no display? try --offscreen or --headless)");
        return false;
    }

    // Offscreen: a fixed size. A window: where the player left it (WindowState), sharp on high-DPI
    // screens since the canvas is drawn at the drawable's own pixels.
    WindowPlacement placement{
        {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kOffscreenWidth, kOffscreenHeight}};
    if (!s.options.offscreen) placement = s.windowState.Open();
    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (s.options.offscreen ? 0 : SDL_WINDOW_SHOWN);
    const WindowRect& r = placement.rect;
    s.window = SDL_CreateWindow("Block Puzzle", r.x, r.y, r.width, r.height, flags);
    if (!s.window) {
        Log::Error(std::string("the window cannot open: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(s.window, kWindowMinWidth, kWindowMinHeight);
    if (placement.fullscreen) s.windowState.SetFullscreen(s.window, true);
    std::string softwareBecause;
    if (s.options.offscreen) {
        s.renderer = SDL_CreateRenderer(s.window, -1, 0);
    } else {
        WindowRenderer chosen = CreateWindowRenderer(s.window);
        s.renderer = chosen.renderer;
        softwareBecause = std::move(chosen.why);
    }
    if (!s.renderer) {
        Log::Error(std::string("no renderer for the window: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
    if (TTF_Init() != 0) Log::Warn(std::string("text cannot start: ") + TTF_GetError());
    s.drawer = std::make_unique<SdlRenderer>(s.renderer, &s.decoder);
    // A scene loaded behind a loading screen has its pictures decoded there, not on its first frame.
    Resources::SetPicturePreparer([&s](const Sprite& sprite) { s.drawer->sprites().Prepare(sprite); });
    // A scene change's curtain stays up until the scene behind it is ready to be seen.
    Resources::SetCoveredReadiness([&s] { return s.drawer->unseenReady(); });
    s.input =
        std::make_unique<SdlInput>(s.window, s.renderer, s.options.offscreen ? nullptr : &s.windowState);
    s.input->UpdateScreenSize();

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(s.renderer, &info);
    RunLog(s.options.log, std::string("video ") + SDL_GetCurrentVideoDriver() + ", renderer " + info.name +
                              (softwareBecause.empty() ? "" : " (" + softwareBecause + ")") + ", audio " +
                              (s.audioStarted ? SDL_GetCurrentAudioDriver() : "none"));
    return true;
}

void SdlLoop::StartAudio(World& world) {
    Impl& s = *impl_;
    s.audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    s.sdlStarted = true;  // SDL_Quit undoes any part of SDL that started
    if (!s.audioStarted) {
        Log::Warn(std::string("audio cannot start: ") + SDL_GetError() + "; playing silently");
        return;
    }
    if (auto backend = SdlAudioBackend::Open()) world.audio().SetBackend(std::move(backend));
}

void SdlLoop::Prefetch(const std::vector<std::filesystem::path>& files) {
    impl_->decoder.Prefetch(files);
}

void SdlLoop::PrefetchAhead(const std::vector<std::filesystem::path>& files) {
    Impl& s = *impl_;
    std::vector<std::filesystem::path> needed;
    for (const auto& file : files)
        if (!s.drawer || s.drawer->sprites().WouldDecode(file)) needed.push_back(file);
    s.decoder.Prefetch(needed);
}

void SdlLoop::SceneChanged(const std::string& scene) {
    // The same scene built again (the next puzzle) draws the same pictures: they stay.
    if (impl_->drawer && scene != impl_->scene) impl_->drawer->SceneChanged();
    impl_->scene = scene;
}

void SdlLoop::Prefetch(World& world) {
    std::vector<std::filesystem::path> files;
    Impl& s = *impl_;
    s.list.Build(world);
    for (const DrawCommand& cmd : s.list.commands())
        if (cmd.sprite && !cmd.sprite->file.empty() &&
            std::find(files.begin(), files.end(), cmd.sprite->file) == files.end())
            files.push_back(cmd.sprite->file);
    s.decoder.Prefetch(files);
}

void SdlLoop::Impl::DrawFrame(World& world) {
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) return;  // nothing to see; save the work
    const Uint64 drawStart = SDL_GetPerformanceCounter();
    list.Build(world);
    // An unchanged frame leaves the window as it is: a still screen then costs next to nothing.
    const bool drew = drawer->Draw(list, screenshot.has_value() || windowDamaged);
    windowDamaged = false;
    if (screenshot) {
        SaveScreenshot(*screenshot);
        screenshot.reset();
    }
    if (drew) SDL_RenderPresent(renderer);
    drawer->EndFrame();
    drawSeconds = static_cast<double>(SDL_GetPerformanceCounter() - drawStart) /
                  static_cast<double>(SDL_GetPerformanceFrequency());
    if (!presentedOnce) {
        presentedOnce = true;
        const auto elapsed = std::chrono::steady_clock::now() - options.started;
        RunLog(options.log, "first frame presented after " +
                                std::to_string(std::chrono::duration<double, std::milli>(elapsed).count()) +
                                " ms");
    }
}

void SdlLoop::Impl::SaveScreenshot(const std::filesystem::path& file) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
        Log::Error(std::string("screenshot: ") + SDL_GetError());
        return;
    }
    // Written beside the target and renamed, so a reader never sees half a picture.
    const std::filesystem::path partial = file.string() + ".partial";
    const bool read =
        SDL_RenderReadPixels(renderer, nullptr, shot->format->format, shot->pixels, shot->pitch) == 0;
    const bool saved = read && IMG_SavePNG(shot, partial.string().c_str()) == 0;
    SDL_FreeSurface(shot);
    std::error_code ec;
    if (saved) std::filesystem::rename(partial, file, ec);
    if (!saved || ec) {
        std::filesystem::remove(partial, ec);
        Log::Error("screenshot " + file.string() +
                   " could not be saved: " + (read ? IMG_GetError() : SDL_GetError()));
    }
}

bool SdlLoop::RequestScreenshot(const std::filesystem::path& file) {
    if (!impl_->renderer) return false;
    impl_->screenshot = file;
    return true;
}

void SdlLoop::Run(World& world, const std::function<bool(float)>& beforeFrame) {
    Impl& s = *impl_;
    s.input->UpdateScreenSize();  // a fresh world assumes a window of the canvas's size
    world.SetDrawHook([&s, &world] { s.DrawFrame(world); });
    RunFrames(s, world, beforeFrame);
    world.SetDrawHook(nullptr);
    if (!s.options.offscreen) s.windowState.Save();
    if (s.options.log && s.stats.frames() > 0) {
        RunLog(true, s.stats.Summary());
        RunLog(true, s.stats.Split());
        RunLog(true, s.stats.Slowest(FrameStats::kSlowestListed));
    }
}

bool SdlLoop::WaitWhileMinimised(Impl& s, World& world) {
    if (!(SDL_GetWindowFlags(s.window) & SDL_WINDOW_MINIMIZED)) return true;
    s.resumed = true;
    // The sound stops too: mixing music nobody hears is work, and the game is paused under its
    // pause window anyway. (No-op when no sound device is open.)
    SDL_PauseAudio(1);
    bool open = true;
    while (open && (SDL_GetWindowFlags(s.window) & SDL_WINDOW_MINIMIZED)) {
        SDL_Event e;
        if (!SDL_WaitEvent(&e)) break;
        open = s.input->Handle(e, world);
    }
    SDL_PauseAudio(0);
    return open;
}

void SdlLoop::RunFrames(Impl& s, World& world, const std::function<bool(float)>& beforeFrame) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 lastStart = 0;
    double deadline = 0;  // seconds on the performance clock when the next frame may start
    float lastFrame = 0;
    while (beforeFrame(lastFrame)) {
        // The pacing of the frame before waits until a next frame is known to come, so the run
        // ends as soon as its last frame is done.
        if (deadline > 0) {
            const double now = SDL_GetPerformanceCounter() / ticksPerSecond;
            if (deadline > now) SDL_Delay(static_cast<Uint32>((deadline - now) * 1000));
        }
        const Uint64 start = SDL_GetPerformanceCounter();
        bool open = true;
        for (SDL_Event e; SDL_PollEvent(&e);) {
            if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                              e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                              e.window.event == SDL_WINDOWEVENT_RESTORED))
                s.windowDamaged = true;
            open = s.input->Handle(e, world) && open;
        }
        if (!open) return;
        if (!s.options.offscreen) {
            // Minimised, the game waits for the window to come back without stepping or drawing,
            // and the time away is not a frame.
            if (!WaitWhileMinimised(s, world)) return;
            if (s.resumed) lastStart = 0;
            s.resumed = false;
            s.windowState.Track(s.window);
        }
        const float frame = lastStart && !s.options.fixedStep
                                ? static_cast<float>((start - lastStart) / ticksPerSecond)
                                : World::kFrameSeconds;
        lastStart = start;
        s.drawSeconds = 0;
        // A scene change builds the new scene while the old one still exists, so a new scene is
        // never at the old one's address.
        const Scene* before = &SceneManager::GetActiveScene();
        const std::string beforeName = before->name();
        world.Step(frame);
        lastFrame = frame;
        const double work = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerSecond;
        const Scene& after = SceneManager::GetActiveScene();
        s.stats.Add(std::max(0.0, work - s.drawSeconds), s.drawSeconds,
                    &after == before ? beforeName : beforeName + " -> " + after.name());
        if (Screen::neverSleep() && SDL_IsScreenSaverEnabled()) SDL_DisableScreenSaver();

        // Pace to the target rate on a running deadline, so the average is exact even though a
        // sleep is only good to a millisecond; after a stall the deadline starts afresh.
        const double budget = 1.0 / Application::targetFrameRate();
        const double now = SDL_GetPerformanceCounter() / ticksPerSecond;
        deadline = (deadline == 0 || now > deadline + budget) ? now + budget : deadline + budget;
    }
}

}  // namespace engine::sdl
