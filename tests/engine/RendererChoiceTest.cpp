// A window draws with OpenGL only where a GPU runs it: the device folder says whether there is
// one, and a GL that names a CPU rasteriser is not taken for one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/sdl/RendererChoice.h"
#include "tests/support/TempFolder.h"

using namespace engine::sdl;
namespace fs = std::filesystem;

// Decides two things about drawing with OpenGL: whether a device folder shows a GPU, and whether a
// GL renderer string names a CPU rasteriser. Both tests are tables run row by row. The first lays
// out each folder in a temporary place and passes its root to HasGpuDevice, so the machine's own
// devices play no part; the second needs only the strings.
TEST(RendererChoice, ADeviceFolderHasAGpuOnlyWithARenderNodeOrNvidiasDevice) {
    struct Case {
        const char* what;
        // An entry ending in '/' becomes a folder, and one without it a file with its parent
        // folders, so {"dri/"} gives an empty dri while {} gives no dri at all.
        std::vector<const char*> files;  // created under the device folder
        bool gpu;
    };
    const Case cases[] = {
        {"no dri folder", {}, false},
        {"an empty dri folder", {"dri/"}, false},
        {"a display-only card (firmware framebuffer)", {"dri/card0"}, false},
        {"a card with its render node", {"dri/card0", "dri/renderD128"}, true},
        {"a second GPU's render node only", {"dri/renderD129"}, true},
        {"NVIDIA's driver", {"nvidia0", "nvidiactl"}, true},
        {"only NVIDIA's control device", {"nvidiactl"}, false},
    };
    for (const Case& c : cases) {
        // A new folder for each row: nvidia0 left over from one row would make the next, with
        // nvidiactl alone, look like a GPU.
        TempFolder devices;
        const fs::path& root = devices.path();
        for (std::string file : c.files) {
            if (file.back() == '/') {
                fs::create_directories(root / file);
                continue;
            }
            fs::create_directories((root / file).parent_path());
            // These are plain files, not device nodes, so the rows hold only if HasGpuDevice goes
            // by names and not by file type.
            std::ofstream(root / file).put('\n');
        }
        EXPECT_EQ(HasGpuDevice(root), c.gpu) << c.what;
    }
    EXPECT_FALSE(HasGpuDevice(TempFolder().path() / "missing")) << "a device folder that is not there";
}

TEST(RendererChoice, TellsCpuRasterisersFromGpus) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // "LLVM" alone must not count as software: the AMD row holds "LLVM 15.0.6" and is a GPU. An
    // empty name is not taken for software either.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 software rasterizer", true},
        {"Microsoft Basic Render Driver", true},
        {"Apple Software Renderer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (Intel(R) UHD Graphics)", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSoftwareRasterizer(c.glRenderer), c.software) << c.glRenderer;
}
