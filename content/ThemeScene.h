#pragma once
// The four board scenes "GrassTheme", "SandTheme", "IceTheme" and "SpaceTheme" (build positions 1-4;
// 1 and 3 play on the 8 x 8 board): backdrop, wooden board panel, the board, the top bar with score,
// best score and coins, the tray of three slots with the refresh button, and the named holders the
// board's pieces and blocks use ("WidgetShadows", "PowerUps", "Targets", "DrapBlockPool").
#include "engine/Scene.h"

void BuildThemeScene(engine::Scene& scene, int theme);
// Registers the four scenes at their build positions.
void RegisterThemeScenes();
