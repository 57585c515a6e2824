#pragma once
// Every picture artgen renders, named by the resource path the game loads it by ("Sprites/Themes/
// Grass/Block" becomes <out>/Sprites/Themes/Grass/Block.png). The list is the single source for the
// build rule, for `artgen --list` and for the preview, so nothing is rendered that is not listed.
#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/Image.h"

namespace artgen {

struct Artwork {
    std::string path;  // resource path, no extension
    std::function<Image()> paint;
};

std::vector<Artwork> Catalogue();

// The painters, grouped by what they draw; each adds its pictures to the list.
void AddPieceArt(std::vector<Artwork>& list);     // blocks, cells, tray looks, marks, shadows
void AddWoodworkArt(std::vector<Artwork>& list);  // board, frames, wooden buttons, emblems
void AddBackdropArt(std::vector<Artwork>& list);  // full-screen scene backdrops
void AddEffectArt(std::vector<Artwork>& list);    // pixel, particle

}  // namespace artgen
