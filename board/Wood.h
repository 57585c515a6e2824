#pragma once
// One board cell as a scene object: its place on the board and its state. The arcade board keeps the
// authoritative states in its grid and mirrors them here; challenge boards use the outline pieces.
#include <cstdint>

#include "board/EliminateHandler.h"
#include "board/WoodTypes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class Wood : public engine::Behaviour, public IEliminateHandler {
  public:
    float woodWidth = 118;
    int32_t rowNum = 0;
    int32_t columnNum = 0;
    WoodType type = WoodType::Empty;
    engine::Ref<engine::GameObject> leftFrame, rightFrame, topFrame, bottomFrame;

    // Sizes the cell width x width under parent, its centre at position x width / 2 (position is in
    // half-cell units).
    void InitPosition(engine::GameObject& parent, engine::Vec2 position, float width);
    // Challenge boards: the cell's place and its grain from the sprite table.
    void SetLocation(int32_t row, int32_t column);
    void OnEliminate(const WidgetInfo& info) override;
    void Reset() { type = WoodType::Empty; }
};
