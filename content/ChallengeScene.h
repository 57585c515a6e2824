#pragma once
// The challenge scene "Game" (build position 5): the daily shape-filling puzzle, or the guide level
// until it was finished once. From the top: the back button, the title and the coin balance; the
// reset and hint buttons; the board with its outlined figure; the tray of pieces in two rows.
#include "engine/Scene.h"

void BuildChallengeScene(engine::Scene& scene);
