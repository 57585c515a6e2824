#pragma once
// The modal waiting dialog of a purchase: opened when the player presses buy, closed when the store
// answers (or the payment controller stops waiting). At most one is open through StartLoading; the
// back key never closes it, and its dimmer takes every touch, so nothing else can be pressed meanwhile.
#include "engine/Ref.h"
#include "screens/Dialog.h"

class LoadingDialog : public Dialog {
  public:
    static inline engine::Ref<LoadingDialog> loadingPanel;

    static LoadingDialog* StartLoading();
    static void EndLoading(bool atOnce);
    static bool IsLoading() { return static_cast<bool>(loadingPanel); }

    bool HandleBackEvent() override { return true; }
    bool isOpenSoundOn() override { return false; }
    bool isCloseSoundOn() override { return false; }
};
