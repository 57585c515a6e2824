/*
 * Asks before a paid action and runs it on OK. The result of Offer settles who acts: true leaves
 * the action to the panel, false to the caller. Enabling a copy binds its buttons, sets its text
 * and pops the frame in; the buttons and the back key all end in PlayCloseAnim, which shrinks the
 * frame and then destroys the copy.
 */
#include "screens/TipPanel.h"

#include <string>

#include "core/Keys.h"
#include "engine/ClickBindings.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/Wiring.h"

namespace {

constexpr engine::ClickBinding<TipPanel> kClicks[] = {
    {&TipPanel::okBtn, &TipPanel::OnOkClick},
    {&TipPanel::dontDisplayBtn, &TipPanel::OnDontDisplayClick},
    {&TipPanel::closeBtn, &TipPanel::PlayCloseAnim}};

const Core::EngineIntKey& DontTipKey(TipPanel::GameType type) {
    return type == TipPanel::GameType::Challenge ? Core::Keys::ChallengeGameRefreshDontTip
                                                 : Core::Keys::MainGameRefreshDontTip;
}

}  // namespace

bool TipPanel::Offer(GameType type) {
    // Just the value 1 silences the panel; an unset choice or another number still asks.
    if (DontTipKey(type).Get() == 1) return false;
    const std::string_view path = type == GameType::Challenge ? kChallengeTemplate : kMainGameTemplate;
    if (!engine::Instantiate(engine::Resources::LoadTemplate(path), nullptr)) {
        engine::Wiring::Mistake(
            "no tip panel template \"" + std::string(path) + "\"; the action goes ahead unasked",
            "register it in content/DialogTemplates.cpp");
        return false;
    }
    return true;
}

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
    // Starting from 0 gives the tween its full way to 1 and keeps the frame from flashing up at
    // full size first.
    frameImage->rectTransform().localScale(0);
    engine::Tweens::Scale(frameImage->rectTransform(), 1, kPopSeconds);
}

// One close at a time: the panel's buttons all end in it, and a second press must not start another.
void TipPanel::PlayCloseAnim() {
    if (closing_) return;
    closing_ = true;
    // Without a frame there is no tween whose end could remove the panel, so it goes at once.
    if (!frameImage) {
        engine::Destroy(gameObject());
        return;
    }
    // The panel can be destroyed while the tween runs, by a scene change for instance, so the
    // callback tests a Ref instead of using a bare this.
    engine::Ref<TipPanel> self(this);
    engine::Tweens::Scale(frameImage->rectTransform(), 0, kPopSeconds).OnComplete([self] {
        if (self) engine::Destroy(self->gameObject());
    });
}

void TipPanel::OnOkClick() {
    // The check in PlayCloseAnim would come too late here: a second OK during the 0.2 s shrink
    // would already have run the paid action again.
    if (closing_) return;
    if (paidAction) paidAction();
    PlayCloseAnim();
}

void TipPanel::OnDontDisplayClick() {
    if (closing_) return;
    // The action itself is not run. Each game type has its own key, so silencing the challenge's
    // panel leaves the arcade board's panel asking.
    DontTipKey(gameType).Set(1);
    PlayCloseAnim();
}

// Back returns true even during the shrink, when PlayCloseAnim does nothing; other keys return
// false.
bool TipPanel::OnKey(engine::Key key) {
    if (key != engine::Key::Back) return false;
    PlayCloseAnim();
    return true;
}
