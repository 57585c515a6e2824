#pragma once
// The way from a finished game back to the home screen, shared by every end-of-game dialog. The home
// screen is not built yet, so until it is, going home reloads the current board scene: the player
// lands on a fresh board, which is where the home screen's play button would take them anyway.
namespace HomeScreen {

void Load();

}  // namespace HomeScreen
