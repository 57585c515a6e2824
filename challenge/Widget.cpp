#include "challenge/Widget.h"

#include "audio/SoundManager.h"
#include "board/BurloBlock.h"
#include "challenge/ChallengeGuideCtrl.h"
#include "challenge/LevelController.h"
#include "core/Keys.h"
#include "engine/Tweens.h"

namespace Level::Scene {

namespace {
constexpr float kHintMoveSeconds = 1.0f;
constexpr float kHintAlpha = 0.5f;

ChallengeGuideCtrl* Guide() {
    LevelController* controller = LevelController::Instance();
    return controller ? controller->challengeGuideCtrl.Get() : nullptr;
}
}  // namespace

void Widget::Init(int32_t widgetId, float width) {
    WidgetBase::Init(widgetId, width);
    // Locked while the guide is played. The stored flag says so in the day's flow; a level opened by
    // number (`--challenge N`) on an install that has not finished the guide is no guide, so the
    // round being built decides when there is one.
    const LevelController* controller = LevelController::Instance();
    guideLock = controller && controller->round() ? controller->isGuideState()
                                                  : Core::Keys::IsFirstPlayChallenge.Get() == 0;
    SetLockDrag(guideLock);
}

void Widget::WearTheme(int32_t theme) {
    if (theme < 1 || theme > 4) return;
    const auto variant = static_cast<size_t>(theme - 1);
    // Each tray look ends with the four theme variants; side shadows may come before them.
    if (staticChildRectTransform)
        for (size_t k = 0; k < staticChildRectTransform->childCount(); ++k) {
            engine::GameObject* look = staticChildRectTransform->GetChild(k);
            if (look->childCount() >= 4) look->GetChild(look->childCount() - 4 + variant)->SetActive(true);
        }
    for (auto& block : blocks)
        if (block && block->bgImage && block->ThemeBlockSprites[variant])
            block->bgImage->sprite(block->ThemeBlockSprites[variant]);
}

bool Widget::IsHeld() const {
    return canvas && gameObject()->parent() == canvas.Get();
}

void Widget::OnPointerDown(engine::PointerEventData& eventData) {
    LevelController* controller = LevelController::Instance();
    if (isHint || guideLock || !controller || !controller->AcceptsInput()) return;
    WidgetBase::OnPointerDown(eventData);
}

void Widget::DownCallBack() {
    SoundManager::BlockPickUpButtonClick();
    WidgetBase::DownCallBack();
    if (LevelController* controller = LevelController::Instance()) controller->RemoveWidget(*this);
    if (ChallengeGuideCtrl* guide = Guide()) guide->PauseGuide();
}

void Widget::OnDrag(engine::PointerEventData& eventData) {
    if (isHint || lockDrag || guideLock || !IsHeld()) return;
    WidgetBase::OnDrag(eventData);
    if (LevelController* controller = LevelController::Instance())
        controller->CombineWidgetShadow(*this, AnchorPosition(), mainShadow.Get());
}

void Widget::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (ChallengeGuideCtrl* guide = Guide()) guide->ContinueGuide();
    if (isHint || lockDrag || guideLock) return;
    // A press that was refused (input stopped, no point of the piece) never lifted it.
    if (!IsHeld()) return;
    KillSequence();
    SoundManager::BlockPutButtonClick();
    LevelController* controller = LevelController::Instance();
    if (controller && controller->CombineWidget(*this, AnchorPosition()))
        CloseShadow();
    else
        ResetPosition();
    DestroyShadow();
}

void Widget::HintMove(engine::Vec2 position) {
    isHint = true;
    SetAlpha(kHintAlpha);
    StopTakingTouches();
    engine::Tweens::MoveLocal(rectTransform(), position - boxCentrePosition, kHintMoveSeconds);
    engine::Tweens::RotateZ(rectTransform(), rotation, kHintMoveSeconds);
}

}  // namespace Level::Scene
