#pragma once
// Board cell state and outline sides. They belong to the challenge's scene classes and are shared
// with the arcade board, which uses them unqualified.
#include <cstdint>

namespace Level::Scene {
enum class WoodType : int32_t { Empty = 0, Full = 1, Block = 2, Out = 3 };
enum class FrameType : int32_t { left = 0, rigth = 1, top = 2, bottom = 3 };
}  // namespace Level::Scene

using Level::Scene::FrameType;
using Level::Scene::WoodType;
