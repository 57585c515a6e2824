#pragma once
// The challenge piece: the shared draggable piece with the challenge's own press, drag and release.
// Dragged, it asks LevelController for the preview; let go, for the drop; pressed while it lies on
// the board, it is lifted off first, so its cells are free again before it lands anywhere. A hint
// copy (isHint) is a half-transparent picture of where a piece belongs and takes no input.
//
// It keeps no board state of its own: which cells it covers and whether it waits in the tray live
// in the controller's ChallengeRound under pieceIndex, so the picture and the rules cannot disagree.
#include <cstddef>
#include <cstdint>

#include "board/WidgetBase.h"

namespace Level::Scene {

class Widget : public WidgetBase {
  public:
    int32_t woodRowIndex = 0;     // solution row of the centre cell
    int32_t woodColumnIndex = 0;  // solution column of the centre cell
    bool isHint = false;
    // The piece's handle in the controller's round (its column in the level file).
    size_t pieceIndex = 0;
    // Set on every piece of the guide level until the hint shows where it goes: the guide leads the
    // player piece by piece, so a locked piece ignores presses (a one-finger press does not unlock it).
    bool guideLock = false;

    void SetWoodIndex(int32_t row, int32_t column) {
        woodRowIndex = row;
        woodColumnIndex = column;
    }
    void Init(int32_t id, float boxWidth) override;
    void DownCallBack() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // Becomes a hint copy that swings into `position` (board container coordinates) in 1 s.
    void HintMove(engine::Vec2 position);
    // Back to the tray home with the return tween; the reset button's round has freed the cells.
    void ResetBtnAction() { ResetPosition(); }
    // Challenge pieces wear one theme's wood whatever board was played before: the tray looks show
    // that theme's variant and the blocks its face.
    void WearTheme(int32_t theme);
    // The piece was lifted into the drag layer and is following the finger.
    bool IsHeld() const;
};

}  // namespace Level::Scene
