/*
 * Builds a fresh list on each call, cues before music; no sound is synthesised until an entry's
 * `make` runs.
 */
#include "tools/soundgen/Catalogue.h"

namespace soundgen {

std::vector<Recording> Catalogue() {
    std::vector<Recording> list;
    AddCues(list);
    AddMusic(list);
    return list;
}

}  // namespace soundgen
