/*
 * Finds sprite files, turns them into RGBA32 surfaces and composites them onto a target. A loaded
 * surface can go straight to either drawing routine; the nine-slice one cuts it into views and
 * sends each through the plain scaler, so the blending happens in one place. The slicing
 * arithmetic relies on the four-byte pixels that the loader's conversion produces.
 */
#include "tools/artpreview/Sprites.h"

#include <SDL_image.h>

#include <filesystem>

namespace artpreview {

SDL_Surface* LoadSprite(const AssetFolders& folders, const std::string& path, int width, int height,
                        std::string& problem) {
    // The extension is the outer loop, so a .png in the source folder wins over an .svg in the
    // generated one. The first file that exists settles the search: if it fails to load, no other
    // candidate is tried.
    for (const char* extension : {".png", ".svg"})
        for (const std::string& folder : {folders.generated, folders.source}) {
            const std::string file = folder + "/" + path + extension;
            if (!std::filesystem::exists(file)) continue;
            SDL_Surface* loaded = nullptr;
            if (std::string(extension) == ".svg") {
                SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
                loaded = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
                // The SVG loader leaves the stream open, so it is closed here whether or not
                // decoding worked.
                if (rw) SDL_RWclose(rw);
            } else {
                loaded = IMG_Load(file.c_str());
            }
            if (!loaded) {
                problem = file + ": " + SDL_GetError();
                return nullptr;
            }
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
            return rgba;
        }
    problem = path + ": no .png or .svg in " + folders.generated + " or " + folders.source;
    return nullptr;
}

void DrawScaled(SDL_Surface* target, SDL_Surface* sprite, SDL_Rect where) {
    if (where.w <= 0 || where.h <= 0) return;
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, where.w, where.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!scaled) return;
    if (sprite->w == where.w && sprite->h == where.h) {
        // With blending off this is a plain copy, alpha included; the only blend is the final blit
        // to the target.
        SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(sprite, nullptr, scaled, nullptr);
    } else {
        SDL_SoftStretchLinear(sprite, nullptr, scaled, nullptr);
    }
    SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(scaled, nullptr, target, &where);
    SDL_FreeSurface(scaled);
}

void DrawNineSlice(SDL_Surface* target, SDL_Surface* sprite, SDL_Rect where, int border, double scale) {
    // Border 64 at scale 0.75 gives d = 48, so a 700-wide rectangle at x = 190 is cut at 238 and
    // 842.
    const int b = border, d = static_cast<int>(border * scale);
    const int sx[] = {0, b, sprite->w - b, sprite->w}, sy[] = {0, b, sprite->h - b, sprite->h};
    const int dx[] = {where.x, where.x + d, where.x + where.w - d, where.x + where.w};
    const int dy[] = {where.y, where.y + d, where.y + where.h - d, where.y + where.h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            // A view of one ninth of the sprite, sharing its pixels.
            auto* pixels = static_cast<Uint8*>(sprite->pixels) + sy[row] * sprite->pitch + sx[col] * 4;
            SDL_Surface* part =
                SDL_CreateRGBSurfaceWithFormatFrom(pixels, sx[col + 1] - sx[col], sy[row + 1] - sy[row], 32,
                                                   sprite->pitch, SDL_PIXELFORMAT_RGBA32);
            if (!part) continue;
            DrawScaled(target, part, {dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]});
            // Frees only the view; the pixels still belong to the sprite.
            SDL_FreeSurface(part);
        }
}

}  // namespace artpreview
