#include "screens/TipPanel.h"

#include "core/Keys.h"
#include "engine/ClickBindings.h"
#include "engine/Tweens.h"

namespace {

constexpr engine::ClickBinding<TipPanel> kClicks[] = {
    {&TipPanel::okBtn, &TipPanel::OnOkClick},
    {&TipPanel::dontDisplayBtn, &TipPanel::OnDontDisplayClick},
    {&TipPanel::closeBtn, &TipPanel::PlayCloseAnim}};

}  // namespace

void TipPanel::OnEnable() {
    engine::Bind(*this, kClicks);
    OnOpen();
}

void TipPanel::OnDestroy() {
    engine::Unbind(*this, kClicks);
}

void TipPanel::OnOpen() {
    if (tipText)
        tipText->text(gameType == GameType::Challenge ? "It costs 60 gold pieces to hint."
                                                      : "It costs 60 gold pieces to reset three blocks.");
    PlayOpenAnim();
}

void TipPanel::PlayOpenAnim() {
    if (!frameImage) return;
    frameImage->rectTransform().localScale(0);
    engine::Tweens::Scale(frameImage->rectTransform(), 1, kPopSeconds);
}

// One close at a time: the panel's buttons all end in it, and a second press must not start another.
void TipPanel::PlayCloseAnim() {
    if (closing_) return;
    closing_ = true;
    if (!frameImage) {
        engine::Destroy(gameObject());
        return;
    }
    engine::Ref<TipPanel> self(this);
    engine::Tweens::Scale(frameImage->rectTransform(), 0, kPopSeconds).OnComplete([self] {
        if (self) engine::Destroy(self->gameObject());
    });
}

void TipPanel::OnOkClick() {
    if (closing_) return;
    if (paidAction) paidAction();
    PlayCloseAnim();
}

void TipPanel::OnDontDisplayClick() {
    if (closing_) return;
    (gameType == GameType::Challenge ? Core::Keys::ChallengeGameRefreshDontTip
                                     : Core::Keys::MainGameRefreshDontTip)
        .Set(1);
    PlayCloseAnim();
}
