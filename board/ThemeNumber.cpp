/*
 * Maps the active scene's build index to a theme, with 0 or 5 falling back to 1, and a theme to
 * its board size.
 */
#include "board/ThemeNumber.h"

#include "engine/Scene.h"

int32_t ThemeNumber() {
    const int index = engine::SceneManager::GetActiveScene().buildIndex();
    return index >= 1 && index <= 4 ? index : 1;
}

GameModel ModelOfTheme(int32_t theme) {
    return theme == 1 || theme == 3 ? GameModel::Eight : GameModel::Ten;
}
