#pragma once
// The "board" section of a scripted run's dump: what the player sees of the Arcade board, with every
// position in layout units of the root surface (origin at its centre, y up), the units that scripted
// presses and moves use. Null when no board scene is loaded.
#include <nlohmann/json.hpp>

nlohmann::json BoardDump();
