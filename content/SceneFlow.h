#pragma once
// What every scene of the game holds before its own content: the loader of the process-wide objects
// (the scene curtain, the challenge star holder, the purchase and ad objects), so a run started on any scene
// can change scenes; and the clean-up every scene change needs (the dialog stack and the object pool belong
// to the scene that goes).
#include <string_view>

namespace content {

// Call first in every scene builder of the game.
void AddPersistentObjects();
// Call once per world (RegisterContent does).
void RegisterSceneChangeCleanup();
// Loads the run's first scene. The home screen starts the platform and stores the first run's
// values itself; any other first scene gets that same start-up before it is built.
void LoadFirstScene(std::string_view scene);

}  // namespace content
