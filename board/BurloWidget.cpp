#include "board/BurloWidget.h"

#include "audio/SoundManager.h"
#include "board/MainGameController.h"
#include "engine/Log.h"
#include "engine/Tweens.h"

void BurloWidget::DownCallBack() {
    engine::Log::Info("Start");
    SoundManager::BlockPickUpButtonClick();
    WidgetBase::DownCallBack();
}

void BurloWidget::OnDrag(engine::PointerEventData& eventData) {
    if (lockDrag) return;
    WidgetBase::OnDrag(eventData);
    if (MainGameController* board = MainGameController::Instance())
        board->CombineWidgetShadow(*this, AnchorPosition(), mainShadow.Get());
}

void BurloWidget::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    SoundManager::BlockPutButtonClick();
    if (lockDrag) return;
    // A press that could not be turned into a point of the piece never lifted it: there is nothing
    // to land or to send back.
    if (!canvas || gameObject()->parent() != canvas.Get()) return;
    MainGameController* board = MainGameController::Instance();
    if (board && board->CombineWidget(*this, AnchorPosition()))
        CloseShadow();
    else
        ResetPosition();
    DestroyShadow();
}

void BurloWidget::ScaleAndRemove() {
    StopTakingTouches();
    engine::GameObject* self = gameObject();
    engine::Tweens::Scale(rectTransform(), 0, 0.3f).SetEase(engine::Ease::InBack).OnComplete([self] {
        engine::Destroy(self);
    });
}

void BurloWidget::Remove() {
    engine::Destroy(gameObject());
}
