#pragma once
// Loads sprites exactly as the game will: the generated folder before the source folder, `.png`
// before `.svg`, and an SVG rasterised by SDL_image at the size it is drawn.
#include <SDL.h>

#include <string>

namespace artpreview {

struct AssetFolders {
    std::string generated;
    std::string source;
};

// An RGBA32 surface of the sprite at `path`, SVGs rasterised at width x height pixels; nullptr
// (with the reason in `problem`) when it cannot be found or read. The caller frees it.
SDL_Surface* LoadSprite(const AssetFolders& folders, const std::string& path, int width, int height,
                        std::string& problem);

// Draws `sprite` scaled (smoothly) into `target` at the rectangle, blending by alpha.
void DrawScaled(SDL_Surface* target, SDL_Surface* sprite, SDL_Rect where);

// Draws `sprite` as a 9-slice: corners of `border` source pixels kept at `border` * scale, edges
// and middle stretched to fill the rectangle.
void DrawNineSlice(SDL_Surface* target, SDL_Surface* sprite, SDL_Rect where, int border, double scale);

}  // namespace artpreview
