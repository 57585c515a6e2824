#pragma once
// The power-ups on every board: the bar of three round buttons with their stock badges and armed
// highlights, the three panels they lead to (the unlock notice, the purchase offer and the
// not-enough-coins panel, which the refresh and the turn use too) and the effects a tap plays.
#include "engine/GameObject.h"

class AllTextManager;

// The effect templates "Effects/HammerParticle", "Effects/DirectionParticle", "Effects/BombParticle".
void RegisterPowerUpEffects();
// The bar below the board, between the tray's outer buttons.
void BuildPowerUpBar(engine::GameObject* ui, AllTextManager& levelState);
// The panels, hidden, on the board's canvas, and the effects' layer.
void BuildPowerUpPanels(engine::GameObject* canvas, AllTextManager& levelState);
