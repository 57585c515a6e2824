#pragma once
// The draggable piece: the arcade piece, the challenge piece and the landing preview derive from it.
//
// A piece has two parts under its root: the static part, the small tray look shown while it waits,
// and the moving part, which holds its blocks at board size and is shown while it is dragged. Picked
// up, the piece moves to the root surface and its blocks float above the finger (half the moving
// part's height plus two cells), so the finger never hides what is being placed; let go, it either
// belongs to the board or slides back to its tray place. A press with more than one finger locks the
// drag: it neither moves, previews nor lands.
#include <cstdint>
#include <functional>
#include <vector>

#include "board/WidgetData.h"
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Sequence.h"

class BurloBlock;
class WidgetShadow;

class WidgetBase : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
  public:
    int32_t id = 0;
    engine::Ref<engine::GameObject> staticChildRectTransform;
    engine::Ref<engine::GameObject> moveChildRectTransform;
    const WidgetShape* config = nullptr;
    int32_t centreXIndex = 0, centreYIndex = 0;
    engine::Vec2 boxCentrePosition;  // the anchor cell's centre, from the moving part's centre
    int32_t boxWidthCount = 0, boxHighCount = 0;
    std::vector<engine::Ref<BurloBlock>> blocks;  // in building order
    const engine::Template* widgetShadowPre = nullptr;
    const engine::Template* blockShadowPre = nullptr;
    engine::Ref<WidgetShadow> mainShadow;
    engine::Ref<engine::CanvasGroup> group;
    float boxWidth = 94;
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> oldParentTransform;
    engine::Vec2 oldPosition;
    float rotation = 0;
    engine::Vec2 dragOffset;
    bool lockDrag = false;
    engine::Sequence showSequence;

    virtual void Init(int32_t id, float boxWidth);
    virtual void SetOldPos(engine::Vec2 pos) { oldPosition = pos; }
    // Puts the root under parent so that the anchor cell's centre lies on position, at once.
    virtual void SetPosition(engine::GameObject& parent, engine::Vec2 position);
    // The same in 0.1 s, then onComplete.
    virtual void SetPositionAction(engine::GameObject& parent, engine::Vec2 position,
                                   std::function<void()> onComplete);
    virtual void ResetPosition();
    virtual void DownCallBack();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& /*eventData*/) override {}

    void KillSequence();
    void CreateShadow();
    void AddBlockList(BurloBlock* block);
    void CloseShadow();
    void SetAlpha(float alpha);
    void SetLockDrag(bool lock) { lockDrag = lock; }
    // Touches no longer reach the piece: it is sliding onto the board or shrinking away, and a
    // press then would pull it out of that animation.
    void StopTakingTouches();

    // The anchor cell's centre in the coordinates of the root's parent.
    engine::Vec2 AnchorPosition() const;
    void DestroyShadow();

  protected:
    engine::Vec2 RootTargetFor(engine::Vec2 anchorPosition) const;
};
