#pragma once
// One square of a piece, and of the board once its piece has landed. Blocks are pooled: a block
// leaves the board by falling off the screen (spinning, in a wide jump) and then goes back to the
// pool under its template's name ("block", "Heartblock", "Tajblock"), to be taken again by the next
// piece. While it is being removed (`isDestroied`) it ignores further clearing announcements, which
// is what makes a block at the crossing of a cleared row and column act only once.
//
// A tap on a block lying on the board is a power-up's target (BlockClick): with one armed and paid
// for, the block and those the power-up reaches break and fall like cleared ones, counting towards the
// level's hearts and crowns but giving no score. A tap on a block of a waiting piece does nothing.
//
// The scene gives it: the drop shadow as its first child, the face image as its last child, and
// on heart and crown blocks the four theme marks as the face's children.
#include <array>
#include <cstdint>
#include <vector>

#include "board/EliminateHandler.h"
#include "economy/PowerUp.h"
#include "engine/ClipPlayer.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Sequence.h"

class BurloBlock : public engine::Behaviour, public IEliminateHandler, public engine::IPointerClickHandler {
  public:
    enum class BlockTypes : int32_t { IsTaaj = 0, IsHeart = 1, Normal = 2 };

    static constexpr float START_SCALE = 0.6f;  // the tray's scale factor
    static constexpr float END_SCALE = 1.0f;

    float endScale = 1;
    int32_t colorId = 0;
    int32_t rowNum = 0;          // in a piece: relative to its anchor cell; on the board: the board row
    int32_t columnNum = 0;       // likewise for the column
    engine::Vec2 startPosition;  // in the piece's moving part, while the piece waits in the tray
    engine::Vec2 endPosition;    // in the piece's moving part, at board size
    bool isDestroied = false;
    engine::Sequence moveSequence;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::GameObject> shadowObject;
    engine::Ref<engine::ClipPlayer> animator;
    BlockTypes ObjectType = BlockTypes::Normal;
    std::array<const engine::Sprite*, 4> ThemeBlockSprites{};
    std::array<const engine::Sprite*, 4> MoveTargetSprite{};
    std::vector<engine::Ref<BurloBlock>> MyList;  // the power-ups' work list
    const engine::Template* HeartObj = nullptr;
    const engine::Template* TaajObj = nullptr;

    void ResetLocation(int32_t newCentreXNum, int32_t newCentreYNum);
    void SetStartPosition(engine::Vec2 position);
    void SetScale(float scale);
    void OpenShadow();
    void CLoseShadow();
    void KillSequence();
    void ShowBurloBlock();      // the piece was picked up
    void BackShowBurloBlock();  // the piece went back to the tray
    void OnPlace();             // the piece landed
    void OnEliminate(const WidgetInfo& info) override;
    void Reset();  // swept away by a new game
    // A tap: breaks with the player's armed power-up, which it uses up.
    void BlockClick();
    // Breaks with the given power-up as if it were armed, leaving the player's armed one alone (the
    // lose dialog's continue bombs).
    void BlockClick(PowerUp powerUp);
    // The block lies on the board (a landed piece's, not yet broken or cleared).
    bool OnBoard() const;
    void OnPointerClick(engine::PointerEventData& eventData) override;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void StartFall();
    void Fall();
    void SendIconToTarget();
    void LeaveBoard();
    void Break();  // one block a power-up reached
};
