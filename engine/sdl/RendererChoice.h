#pragma once
// Which renderer a window draws with. SDL's first choice on Linux is OpenGL; on a machine without a
// GPU that is Mesa's llvmpipe, a GPU emulated on the CPU: a board frame costs it ~16 ms where SDL's
// own software renderer draws the same pixels in well under 1 ms, and it brings ~90 MB and a
// core's worth of threads along. So a window goes to OpenGL only when there is a GPU to run it,
// and an OpenGL that turns out to rasterise in software is dropped for the software renderer.
// The player's SDL_RENDER_DRIVER, when set, is taken as it stands.
#include <filesystem>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace engine::sdl {

// Whether the device folder (/dev) holds a GPU that OpenGL can render on: a DRM render node, or
// NVIDIA's own device. A display-only DRM card (a firmware framebuffer) is no GPU.
bool HasGpuDevice(const std::filesystem::path& devices);

// Whether an OpenGL renderer string (GL_RENDERER) names a rasteriser that runs on the CPU.
bool IsSoftwareRasterizer(std::string_view glRenderer);

struct WindowRenderer {
    SDL_Renderer* renderer = nullptr;
    std::string why;  // for the run log: why the software renderer was chosen, or empty
};

// Makes the window's renderer (vsync'd when it is a GPU's); null renderer when none can be made.
// Call before anything else sets SDL_HINT_FRAMEBUFFER_ACCELERATION.
WindowRenderer CreateWindowRenderer(SDL_Window* window);

}  // namespace engine::sdl
