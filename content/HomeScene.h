#pragma once
// The home screen "Main" (build position 0): the title, the start (level map), arcade and daily
// challenge buttons with the challenge's progress bar, the coin plank, the settings panel with the
// sound and music switches, the exit prompt, and the level map of 56 buttons.
#include "engine/Scene.h"

namespace content {

void BuildHomeScene(engine::Scene& scene);

}  // namespace content
