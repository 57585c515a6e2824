#pragma once
// The one builder of draggable pieces (arcade tray, challenge tray, hint pieces). From a catalogue id
// it makes the piece, fills its moving part with pooled blocks placed for the tray and for the board,
// chooses in the Levels mode which block carries a heart or a crown, and dresses the static part with
// the tray look: one per-cell piece per block, chosen by the cell's open sides and the tray slot.
#include <cstdint>

#include "board/WidgetLocationType.h"
#include "core/Singleton.h"
#include "engine/GameObject.h"

class BurloBlock;
class WidgetBase;

class BurloWidgetCreateCtrl : public Singleton<BurloWidgetCreateCtrl> {
  public:
    const int32_t startBoxWidth = 56;
    const int32_t defaultEndBoxWidth = 94;
    const int32_t challengeBoxWidth = 118;
    const float startBoxScale = 0.6f;
    const float defaultChallengeScale = 1.25f;

    // The new piece at (0, 0) under parent, initialised, its blocks in `blocks`; nullptr (logged)
    // when the id or the templates are missing.
    WidgetBase* CreateWidget(int32_t id, engine::GameObject* parent, WidgetLocationType location,
                             bool isChallenge, bool isGuide, bool isEight);

    // A plain block lying on a board cell, as a landed piece leaves it: a resumed game's board is
    // built from these. nullptr (logged) when the pool has no block.
    BurloBlock* CreateBoardBlock(engine::GameObject* board, bool isEight);

  private:
    friend Singleton<BurloWidgetCreateCtrl>;
    BurloWidgetCreateCtrl() = default;
};
