/*
 * Builds the full list by letting each painter group append in turn.
 */
#include "tools/artgen/Catalogue.h"

namespace artgen {

std::vector<Artwork> Catalogue() {
    std::vector<Artwork> list;
    AddPieceArt(list);
    AddWoodworkArt(list);
    AddBackdropArt(list);
    AddEffectArt(list);
    return list;
}

}  // namespace artgen
