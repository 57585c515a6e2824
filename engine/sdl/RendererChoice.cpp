#include "engine/sdl/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

namespace engine::sdl {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, from the OpenGL registry
using GlGetString = const unsigned char* (*)(unsigned);

std::string Lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The GL_RENDERER of the context SDL's OpenGL renderer has just made current, or empty.
std::string CurrentGlRenderer() {
    auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return {};
    const unsigned char* name = getString(kGlRenderer);
    return name ? reinterpret_cast<const char*>(name) : "";
}

SDL_Renderer* CreateSoftware(SDL_Window* window) {
    // The software renderer's pixels go to the window through the window system directly, not
    // through a GL texture (which would load the very OpenGL this avoids).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

bool HasGpuDevice(const std::filesystem::path& devices) {
    std::error_code ec;
    if (std::filesystem::exists(devices / "nvidia0", ec)) return true;
    for (std::filesystem::directory_iterator it(devices / "dri", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with("renderD")) return true;
    return false;
}

bool IsSoftwareRasterizer(std::string_view glRenderer) {
    // Mesa's llvmpipe, softpipe and swrast ("Software Rasterizer"), and the Windows and macOS
    // fallbacks a remote or virtual session ends up on.
    static constexpr std::array<std::string_view, 5> kSoftware = {
        "llvmpipe", "softpipe", "software rasterizer", "microsoft basic render", "apple software renderer"};
    const std::string name = Lowered(glRenderer);
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&name](std::string_view s) { return name.find(s) != std::string::npos; });
}

WindowRenderer CreateWindowRenderer(SDL_Window* window) {
    const bool driverChosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
#ifdef __linux__
    if (!driverChosen && !HasGpuDevice("/dev")) return {CreateSoftware(window), "no GPU"};
#endif
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return {CreateSoftware(window), std::string("no GPU renderer: ") + SDL_GetError()};
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (driverChosen || !std::string_view(info.name).starts_with("opengl")) return {renderer, ""};
    const std::string gl = CurrentGlRenderer();
    if (!IsSoftwareRasterizer(gl)) return {renderer, ""};
    SDL_DestroyRenderer(renderer);
    return {CreateSoftware(window), "OpenGL is " + gl + ", a rasteriser on the CPU"};
}

}  // namespace engine::sdl
