#pragma once
// TEMPORARY: the stand-in for the scenes that have no builder of their own yet. It shows the
// scene's backdrop, the title, the scene's name and a button for each other scene, and plays the
// scene's music, so the window, the renderer, input and audio have something real to work on.
// As the home ("Main") it already does the home screen's start-up (HomeStart) and its challenge
// button honours the daily rules: the lock popup, the challenge scene, or the popup of a finished day.
// Each screen's own builder replaces it in the build list when it lands.
namespace engine {
class Scene;
}

namespace content {

void BuildPlaceholderScene(engine::Scene& scene);

}  // namespace content
