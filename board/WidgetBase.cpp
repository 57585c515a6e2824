/*
 * Moves a tray piece through its life under a pointer: Init measures the shape and records its
 * home, a press lifts it into the canvas and builds its shadow, drags move its root, and
 * ResetPosition sends it home. The root follows the finger while a moving child carries the
 * visible blocks above it, so positions on the board are worked out from both offsets. Init must
 * run first, since the later steps rely on the canvas, cell width and home it stores.
 */
#include "board/WidgetBase.h"

#include <algorithm>

#include "board/BurloBlock.h"
#include "board/WidgetShadow.h"
#include "engine/Tweens.h"

namespace {
constexpr float kPickUpSeconds = 0.1f;
constexpr float kReturnSeconds = 0.2f;
constexpr float kSlideSeconds = 0.1f;
constexpr float kLiftCells = 2;  // the blocks float this many cells above the finger, plus half the piece
}  // namespace

void WidgetBase::Init(int32_t widgetId, float width) {
    id = widgetId;
    boxWidth = width;
    engine::GameObject* top = gameObject()->root();
    canvas = top && top->name() == "Canvas" ? top : engine::GameObject::FindInScenes("Canvas");
    config = &WidgetData::Instance().Shape(id);
    if (!group) group = gameObject()->GetComponent<engine::CanvasGroup>();
    showSequence = engine::Sequence::Create();
    const ShapeGeometry geometry(*config);
    boxWidthCount = geometry.width;
    boxHighCount = geometry.height;
    centreXIndex = geometry.centreX;
    centreYIndex = geometry.centreY;
    // An odd side has a cell at its middle, so the offset is 0; an even side has a cell border
    // there, so the anchor cell lies half a cell right or down. With 80-unit cells, a piece 4 wide
    // and 3 high gets (40, 0).
    boxCentrePosition = {boxWidthCount % 2 == 0 ? boxWidth * 0.5f : 0.0f,
                         boxHighCount % 2 == 0 ? -boxWidth * 0.5f : 0.0f};
    // Parent, position and rotation are recorded as they are now, so the piece must already sit in
    // its tray slot when Init runs.
    oldParentTransform = gameObject()->parent();
    oldPosition = rectTransform().localPosition();
    rotation = rectTransform().localRotation();
    widgetShadowPre = engine::Resources::LoadTemplate("BurloWidgets/WidgetShadow");
    blockShadowPre = engine::Resources::LoadTemplate("BurloWidgets/BlockShadow");
}

// The inverse of AnchorPosition: the root position that puts the anchor cell on the given point
// while the moving child keeps its current offset.
engine::Vec2 WidgetBase::RootTargetFor(engine::Vec2 anchorPosition) const {
    const engine::Vec2 moving =
        moveChildRectTransform ? moveChildRectTransform->rectTransform().localPosition() : engine::Vec2{};
    return anchorPosition - boxCentrePosition - moving;
}

engine::Vec2 WidgetBase::AnchorPosition() const {
    const engine::Vec2 moving =
        moveChildRectTransform ? moveChildRectTransform->rectTransform().localPosition() : engine::Vec2{};
    return rectTransform().localPosition() + moving + boxCentrePosition;
}

void WidgetBase::SetPosition(engine::GameObject& parent, engine::Vec2 position) {
    gameObject()->SetParent(&parent);
    rectTransform().localPosition(RootTargetFor(position));
}

// The target is worked out once, after the reparenting, in the new parent's coordinates. The
// moving child must be at rest by then, or its further movement would shift where the piece ends
// up.
void WidgetBase::SetPositionAction(engine::GameObject& parent, engine::Vec2 position,
                                   std::function<void()> onComplete) {
    gameObject()->SetParent(&parent);
    engine::Tweens::MoveLocal(rectTransform(), RootTargetFor(position), kSlideSeconds)
        .OnComplete(std::move(onComplete));
}

// Stops the sequence and the separate tweens on both the root and the moving child, so an old
// animation cannot pull against the next one.
void WidgetBase::KillSequence() {
    showSequence.Kill();
    engine::Tweens::Kill(*gameObject(), true);
    if (moveChildRectTransform) engine::Tweens::Kill(*moveChildRectTransform, true);
}

// The parent is restored before the move starts because oldPosition is local to it. The still
// picture returns only when the root has arrived; until then the moving child stays visible.
void WidgetBase::ResetPosition() {
    KillSequence();
    if (oldParentTransform) gameObject()->SetParent(oldParentTransform.Get());
    showSequence = engine::Sequence::Create();
    if (moveChildRectTransform)
        showSequence.Append(
            engine::Tweens::MoveLocal(moveChildRectTransform->rectTransform(), {0, 0}, kReturnSeconds));
    showSequence.Join(
        engine::Tweens::MoveLocal(rectTransform(), oldPosition, kReturnSeconds).OnComplete([this] {
            if (staticChildRectTransform) staticChildRectTransform->SetActive(true);
            if (moveChildRectTransform) moveChildRectTransform->SetActive(false);
        }));
    for (auto& block : blocks)
        if (block) block->BackShowBurloBlock();
}

void WidgetBase::DownCallBack() {
    KillSequence();
    if (canvas) gameObject()->SetParent(canvas.Get());
    if (staticChildRectTransform) staticChildRectTransform->SetActive(false);
    if (moveChildRectTransform) {
        moveChildRectTransform->SetActive(true);
        engine::RectTransform& moving = moveChildRectTransform->rectTransform();
        // For a moving child 240 high and 80-unit cells the lift is 120 + 160 = 280.
        const float lift = moving.size().y * 0.5f + kLiftCells * boxWidth;
        showSequence = engine::Sequence::Create();
        showSequence.Append(
            engine::Tweens::MoveLocal(moving, {dragOffset.x, dragOffset.y + lift}, kPickUpSeconds));
    }
    for (auto& block : blocks)
        if (block) block->ShowBurloBlock();
    // Until here dragOffset is the pressed point inside the piece, which the tween target above
    // needs; from here it is what OnDrag adds to the finger. The root sits at finger minus point
    // and the child at point plus lift, so the child ends at finger plus lift wherever the piece
    // was gripped.
    dragOffset = -dragOffset;
}

// A press with a second finger down lifts nothing. dragOffset has to be set before DownCallBack,
// which reads it for the lift and then negates it.
void WidgetBase::OnPointerDown(engine::PointerEventData& eventData) {
    lockDrag = eventData.touchCount > 1;
    if (lockDrag) return;
    engine::Vec2 point;
    if (!rectTransform().ScreenPointToLocalPoint(eventData.position, point)) return;
    dragOffset = point;
    DownCallBack();
    CreateShadow();
}

void WidgetBase::OnDrag(engine::PointerEventData& eventData) {
    if (!canvas) return;
    engine::Vec2 point;
    if (!canvas->rectTransform().ScreenPointToLocalPoint(eventData.position, point)) return;
    // The point is in canvas coordinates, which fit because DownCallBack made the canvas the
    // piece's parent.
    rectTransform().localPosition(point + dragOffset);
}

// Any earlier shadow goes first, so the piece owns at most one. A missing template or holder just
// leaves it without a shadow.
void WidgetBase::CreateShadow() {
    DestroyShadow();
    engine::GameObject* holder = engine::GameObject::FindInScenes("WidgetShadows");
    if (!widgetShadowPre || !holder) return;
    engine::GameObject* copy = engine::Instantiate(widgetShadowPre, holder);
    if (!copy) return;
    auto* shadow = copy->GetComponent<WidgetShadow>();
    if (!shadow) return;
    // Stored before the cells are built, so DestroyShadow can still remove the shadow if the
    // method returns early below.
    mainShadow = shadow;
    copy->rectTransform().position(rectTransform().position());
    shadow->Init(id, boxWidth);
    copy->rectTransform().sizeDelta(rectTransform().sizeDelta());
    if (!blockShadowPre || copy->childCount() == 0) return;
    engine::GameObject* blockHolder = copy->GetChild(0);
    for (auto& block : blocks) {
        if (!block) continue;
        engine::GameObject* cell = engine::Instantiate(blockShadowPre, blockHolder);
        if (!cell) continue;
        cell->rectTransform().localScale(block->endScale);
        // Rows count downwards while y grows upwards, hence the minus: row 2, column 1 with
        // 80-unit cells gives (80, -160) before the centre offset.
        cell->rectTransform().localPosition(engine::Vec2{boxWidth * static_cast<float>(block->columnNum),
                                                         -boxWidth * static_cast<float>(block->rowNum)} +
                                            boxCentrePosition);
    }
}

void WidgetBase::DestroyShadow() {
    if (mainShadow) engine::Destroy(mainShadow->gameObject());
    mainShadow = nullptr;
}

// Adding a block again changes nothing; the list keeps the order of first adding.
void WidgetBase::AddBlockList(BurloBlock* block) {
    if (std::find(blocks.begin(), blocks.end(), engine::Ref<BurloBlock>(block)) == blocks.end())
        blocks.emplace_back(block);
}

void WidgetBase::CloseShadow() {
    for (auto& block : blocks)
        if (block) block->CLoseShadow();
}

void WidgetBase::SetAlpha(float alpha) {
    if (group) group->alpha(alpha);
}

void WidgetBase::StopTakingTouches() {
    if (group) group->blocksRaycasts(false);
}
