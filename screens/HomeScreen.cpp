/*
 * Goes home by loading the active scene again by name.
 */
#include "screens/HomeScreen.h"

#include "engine/Scene.h"

namespace HomeScreen {

void Load() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}

}  // namespace HomeScreen
