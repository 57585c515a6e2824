#pragma once
// What the arcade board loads by path: the cell, block and piece templates, the tray looks and side
// shadows, the landing preview and its block, the clearing-preview holder, the flying heart and crown
// icons, the blocks' spin clips and the sprite table "SpritesVars". Sprites are chosen for the theme
// of the scene being built when a template is copied.
void RegisterBoardContent();

// Path of the board cell template the theme scenes give their board.
inline constexpr const char* kBoardCellTemplate = "BurloWidgets/Wood";
