/*
 * Scales a popup's panel up when it is enabled and down again before the popup is destroyed. The
 * button and the back key both go through OnButtonClick into Close, where closing_ is set once and
 * not cleared, so later presses do nothing. With no frame there is nothing to shrink and the popup
 * is destroyed at once.
 */
#include "challenge/ChallengeDialog.h"

#include <string>

#include "audio/SoundManager.h"
#include "core/Keys.h"
#include "engine/ClickBindings.h"
#include "engine/Tweens.h"

namespace {

constexpr engine::ClickBinding<ChallengeDialog> kClicks[] = {
    {&ChallengeDialog::button, &ChallengeDialog::OnButtonClick}};

}  // namespace

void ChallengeDialog::OnEnable() {
    if (!frame) return;
    frame->rectTransform().localScale(0);
    engine::Tweens::Scale(frame->rectTransform(), 1, kScaleSeconds).SetEase(engine::Ease::OutBack);
}

void ChallengeDialog::Start() {
    engine::Bind(*this, kClicks);
    if (scoreText) scoreText->text(std::to_string(Core::Keys::HigherScore.Get()));
}

void ChallengeDialog::OnButtonClick() {
    if (closing_) return;
    SoundManager::NormalButtonClick();
    Close();
}

bool ChallengeDialog::OnKey(engine::Key key) {
    if (key != engine::Key::Back) return false;
    // The key counts as handled even while the popup is already closing and the click does
    // nothing.
    OnButtonClick();
    return true;
}

void ChallengeDialog::Close() {
    if (closing_) return;
    closing_ = true;
    if (!frame) {
        engine::Destroy(gameObject());
        return;
    }
    // The opening pop may still be running; it must not fight the shrink.
    engine::Tweens::Kill(*frame);
    // The callback looks the popup up again through a Ref, because it may be gone when the 0.2 s
    // shrink ends.
    engine::Ref<engine::GameObject> popup(gameObject());
    engine::Tweens::Scale(frame->rectTransform(), 0, kScaleSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete([popup] {
            if (engine::GameObject* object = popup.Get()) engine::Destroy(object);
        });
}
