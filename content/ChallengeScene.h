#pragma once
// The challenge scene "Game" (build position 5): the daily shape-filling puzzle, or the guide level
// until it was finished once. From the top: the back button, the title and the coin balance; the
// reset and hint buttons; the board with its outlined figure; the tray of pieces in two rows.
#include "engine/Scene.h"

void BuildChallengeScene(engine::Scene& scene);

// The tray's width: its four columns of pieces stand at -3/8 to 3/8 of it. The level generator
// lays its trays out with it too, to keep the pieces apart.
inline constexpr float kChallengeTrayWidth = 1000;
