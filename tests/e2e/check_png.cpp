// Checks screenshots the way a first look would: each is a picture of the expected size with many
// colours (not a blank or a flat fill), and, with --differ, consecutive pictures differ visibly.
//   bp_check_png --size 720x1280 [--differ] a.png b.png ...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr size_t kMinColours = 2000;       // a real frame of wood, art and text has tens of thousands
constexpr double kMinChangedShare = 0.05;  // of the pixels, for two pictures to count as different
constexpr int kChangeThreshold = 48;       // summed channel difference that a viewer would notice

SDL_Surface* LoadRgba(const char* file) {
    SDL_Surface* loaded = IMG_Load(file);
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

const Uint8* Pixel(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
}

size_t DistinctColours(const SDL_Surface* s) {
    std::set<Uint32> colours;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Uint8* p = Pixel(s, x, y);
            colours.insert(static_cast<Uint32>(p[0]) << 16 | static_cast<Uint32>(p[1]) << 8 | p[2]);
        }
    return colours.size();
}

double ChangedShare(const SDL_Surface* a, const SDL_Surface* b) {
    size_t changed = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const Uint8* p = Pixel(a, x, y);
            const Uint8* q = Pixel(b, x, y);
            const int d = std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
            changed += d > kChangeThreshold ? 1 : 0;
        }
    return static_cast<double>(changed) / (static_cast<double>(a->w) * a->h);
}

}  // namespace

int main(int argc, char** argv) {
    int width = 0, height = 0;
    bool differ = false;
    std::vector<const char*> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) width = height = 0;
        } else if (std::strcmp(argv[i], "--differ") == 0) {
            differ = true;
        } else {
            files.push_back(argv[i]);
        }
    }
    if (files.empty() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: bp_check_png --size WxH [--differ] FILE...\n");
        return 2;
    }
    int failures = 0;
    std::vector<SDL_Surface*> pictures;
    for (const char* file : files) {
        SDL_Surface* s = LoadRgba(file);
        if (!s) {
            std::printf("FAIL %s: cannot be read (%s)\n", file, IMG_GetError());
            ++failures;
            continue;
        }
        pictures.push_back(s);
        const size_t colours = DistinctColours(s);
        const bool sized = s->w == width && s->h == height;
        std::printf("%s %s: %dx%d, %zu colours\n", sized && colours >= kMinColours ? "ok  " : "FAIL", file,
                    s->w, s->h, colours);
        failures += sized && colours >= kMinColours ? 0 : 1;
    }
    if (differ && failures == 0)
        for (size_t i = 1; i < pictures.size(); ++i) {
            const double share = ChangedShare(pictures[i - 1], pictures[i]);
            const bool ok = share >= kMinChangedShare;
            std::printf("%s %s -> %s: %.1f %% of the pixels changed\n", ok ? "ok  " : "FAIL", files[i - 1],
                        files[i], share * 100);
            failures += ok ? 0 : 1;
        }
    for (SDL_Surface* s : pictures)
        SDL_FreeSurface(s);
    std::printf("%d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
