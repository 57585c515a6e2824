#pragma once
// What the arcade board loads by path: the cell, block and piece templates, the tray looks and side
// shadows, the landing preview and its block, the clearing-preview holder and the light over the
// blocks it lifts, the landing's "+N", praise and new-best words, the flying heart and crown
// icons, the blocks' spin clips and the sprite table "SpritesVars". Sprites are chosen for the theme
// of the scene being built when a template is copied.
void RegisterBoardContent();

// Path of the board cell template the theme scenes give their board.
inline constexpr const char* kBoardCellTemplate = "BurloWidgets/Wood";

// The light laid over each block of a line the hovering piece would clear.
inline constexpr const char* kClearGlowTemplate = "BurloWidgets/ClearGlow";
// The words a landing shows (PlacementFeedback).
inline constexpr const char* kScorePopupTemplate = "Effects/ScorePopup";
inline constexpr const char* kPraiseTemplate = "Effects/Praise";
inline constexpr const char* kNewBestTemplate = "Effects/NewBest";
