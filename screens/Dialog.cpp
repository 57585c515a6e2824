#include "screens/Dialog.h"

#include <algorithm>
#include <utility>

#include "core/Timer.h"
#include "engine/Tweens.h"

using engine::Tweens::Fade;
using engine::Tweens::MoveLocalY;

void Dialog::Show() {
    Show(nullptr);
}

void Dialog::Show(Action onComplete) {
    Show(std::move(onComplete), 0);
}

// The engine has no cameras or render layers: the dialog's own Canvas, with its sort order from the
// template, is already the layer it draws on.
void Dialog::Show(Action onComplete, float delay) {
    dialogs.emplace_back(this);
    OpenSound();
    showSequence = engine::Sequence::Create();
    if (frameImage)
        showSequence.Insert(0, MoveLocalY(frameImage->rectTransform(), kShownFrameY, kFrameSlideSeconds)
                                   .SetEase(engine::Ease::OutQuart));
    if (background) {
        background->gameObject()->SetActive(true);
        Fade(*background, kShownBackgroundAlpha, kBackgroundFadeSeconds);
    }
    if (!onComplete) return;
    if (delay > 0)
        Timer::Schedule(delay, std::move(onComplete), *this);  // dropped if the dialog goes first
    else
        onComplete();
}

// Base dialogs open and close silently; dialogs with a cue override these.
void Dialog::OpenSound() {}
void Dialog::CloseSound() {}

void Dialog::Close() {
    Close(nullptr);
}

void Dialog::Close(Action onComplete) {
    showSequence = engine::Sequence::Create();
    if (frameImage)
        showSequence.Insert(0, MoveLocalY(frameImage->rectTransform(), kClosedFrameY, kFrameSlideSeconds)
                                   .SetEase(engine::Ease::OutQuart));
    // The end of the dimmer's fade ends the dialog. A template without a dimmer still closes on
    // the same beat, timed by a plain tween tied to the dialog.
    engine::Tween fade;
    if (background) {
        background->gameObject()->SetActive(true);
        fade = Fade(*background, 0, kBackgroundFadeSeconds);
    } else {
        fade = engine::Tweens::Float(0, 0, kBackgroundFadeSeconds, [](float) {}).SetTarget(*gameObject());
    }
    CloseSound();
    engine::Ref<Dialog> self(this);
    fade.OnComplete([self, onComplete = std::move(onComplete)] {
        if (Dialog* dialog = self.Get()) dialog->FinishClose(onComplete);
    });
}

void Dialog::FinishClose(const Action& onComplete) {
    // Two closes started in the same frame end in the same frame; only the first one counts.
    if (gameObject()->destroyPending()) return;
    const bool stacked =
        std::any_of(dialogs.begin(), dialogs.end(), [this](const auto& d) { return d == this; });
    while (stacked && !dialogs.empty()) {
        const bool isThis = dialogs.back() == this;
        dialogs.pop_back();
        if (isThis) break;
    }
    if (onComplete) onComplete();
    DropDestroyedFromTop();
    if (dialogs.empty()) {
        // Taken out before running, so an action that opens and closes another dialog, or adds a
        // callback of its own, is kept for that dialog rather than dropped with this batch.
        engine::Event<> due = std::move(dialogCloseCallBack);
        dialogCloseCallBack = engine::Event<>();
        due.Invoke();
    }
    engine::Destroy(gameObject());
}

bool Dialog::HandleBackEvent() {
    return false;
}
bool Dialog::isOpenSoundOn() {
    return true;
}
bool Dialog::isCloseSoundOn() {
    return true;
}
float Dialog::BgAlpha() {
    return 0.4f;
}
float Dialog::AppearTime() {
    return 0.25f;
}

void Dialog::FadeIn() {
    if (background) Fade(*background, 0.75f, 0.75f);
}

void Dialog::DropDestroyedFromTop() {
    while (!dialogs.empty() && !dialogs.back())
        dialogs.pop_back();
}

bool Dialog::TryCloseDialog() {
    DropDestroyedFromTop();
    if (dialogs.empty()) return false;
    Dialog* top = dialogs.back().Get();
    if (!top->HandleBackEvent()) {
        dialogs.pop_back();
        top->Close();
    }
    return true;
}

void Dialog::AppendCloseCallBack(Action callBack) {
    if (!callBack) return;
    if (HasDialogShowing())
        dialogCloseCallBack.AddListener(std::move(callBack));
    else
        callBack();
}

bool Dialog::CheckDialogShowing(std::string_view dialogName) {
    return std::any_of(dialogs.begin(), dialogs.end(), [dialogName](const engine::Ref<Dialog>& d) {
        return d && d->gameObject()->name().find(dialogName) != std::string::npos;
    });
}

bool Dialog::HasDialogShowing() {
    return !dialogs.empty();
}

void Dialog::CloseDialog(std::string_view dialogName) {
    const std::vector<engine::Ref<Dialog>> shown = dialogs;  // a dialog's Close may touch the stack
    for (const auto& d : shown)
        if (d && d->gameObject()->name().find(dialogName) != std::string::npos) d->Close();
}

void Dialog::CloseAllDialogs() {
    const std::vector<engine::Ref<Dialog>> shown = dialogs;
    for (const auto& d : shown)
        if (d) d->Close();
    dialogs.clear();
}

void Dialog::ClearAllDialogs() {
    dialogs.clear();
    dialogCloseCallBack = engine::Event<>();
}
