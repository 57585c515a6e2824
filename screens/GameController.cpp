/*
 * Returns the live holder, or makes one on a new object first.
 */
#include "screens/GameController.h"

#include "engine/GameObject.h"

GameController& GameController::Acquire() {
    if (GameController* live = Instance()) return *live;
    return *engine::GameObject::Create("GameController")->AddComponent<GameController>();
}
