/*
 * Returns the live instance if there is one, and otherwise builds a holder that outlasts scene
 * loads.
 */
#include "challenge/GameController.h"

#include "engine/GameObject.h"

GameController& GameController::Acquire() {
    if (GameController* live = Instance()) return *live;
    engine::GameObject* holder = engine::GameObject::Create("GameController");
    engine::DontDestroyOnLoad(holder);
    return *holder->AddComponent<GameController>();
}
