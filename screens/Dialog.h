#pragma once
// Dialog: the base of every modal window. A dialog is a copy of a template that carries its own
// Canvas, a full-screen dimming `background` and a `frameImage` that slides along its local y. Show
// slides the frame to 0 and dims the background; Close slides it away and fades the dimmer out, and
// when that fade ends the dialog leaves the stack, its completion runs, the close callbacks run if it
// was the last dialog, and the object is destroyed.
//
// The stack and the close callbacks are process-wide and emptied on every scene change (the scene's
// dialogs go with it, and their callbacks must not fire in the next scene); an entry whose object was
// destroyed otherwise is skipped by every operation. Completion actions of Show never wait for the
// animation.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

class Dialog : public engine::Behaviour {
  public:
    using Action = std::function<void()>;

    // Shown and not yet closed, the most recently shown last (the top).
    static inline std::vector<engine::Ref<Dialog>> dialogs;
    // Run once, in the order added, when the last dialog has closed.
    static inline engine::Event<> dialogCloseCallBack;

    engine::Ref<engine::Image> background;       // the full-screen dimmer behind the frame
    engine::Ref<engine::GameObject> frameImage;  // the visible panel, animated along its local y
    engine::Sequence showSequence;               // the latest show or close animation

    virtual void Show();
    virtual void Show(Action onComplete);
    virtual void Show(Action onComplete, float delay);
    virtual void OpenSound();
    virtual void CloseSound();
    virtual void Close();
    virtual void Close(Action onComplete);
    // True keeps the dialog open on the back key.
    virtual bool HandleBackEvent();
    virtual bool isOpenSoundOn();
    virtual bool isCloseSoundOn();
    virtual float BgAlpha();
    virtual float AppearTime();

    void FadeIn();

    // The back key: closes the top dialog unless it handles the key itself. False when none is shown.
    static bool TryCloseDialog();
    static void AppendCloseCallBack(Action callBack);
    // Whether a live dialog in the stack has an object name containing dialogName.
    static bool CheckDialogShowing(std::string_view dialogName);
    static bool HasDialogShowing();
    static void CloseDialog(std::string_view dialogName);
    static void CloseAllDialogs();
    // Forgets the stack and the close callbacks at once, without closing anything.
    static void ClearAllDialogs();

    // Frame and dimmer values of the show and close animations.
    static constexpr float kShownFrameY = 0;
    static constexpr float kClosedFrameY = 1800;
    static constexpr float kFrameSlideSeconds = 0.5f;
    static constexpr float kShownBackgroundAlpha = 0.7f;
    static constexpr float kBackgroundFadeSeconds = 0.3f;

  private:
    void FinishClose(const Action& onComplete);
    static void DropDestroyedFromTop();
};
