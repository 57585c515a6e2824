#pragma once
// The script dump's "level" section: the level played, its target, the hearts and crowns still to
// break, whether it is won, the power-up stocks and the armed power-up; null off a board scene.
#include <nlohmann/json.hpp>

nlohmann::json LevelDump();
