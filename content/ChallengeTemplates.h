#pragma once
// What the challenge scene loads by path: the three cell templates ("Challenge/EmptyWood",
// "Challenge/BlockWood", "Challenge/OutWood"), the outline pieces "WoodOutline/Horizontal",
// "WoodOutline/Vertical" and "WoodOutline/Mid", and the guide hand "ChallengeGuideHand" with the
// ring under its fingertip.
void RegisterChallengeTemplates();

inline constexpr const char* kEmptyWoodTemplate = "Challenge/EmptyWood";
inline constexpr const char* kBlockWoodTemplate = "Challenge/BlockWood";
inline constexpr const char* kOutWoodTemplate = "Challenge/OutWood";
