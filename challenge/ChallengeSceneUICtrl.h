#pragma once
// The frame of the challenge board: the coin balance, the back button, the shop's coin button and
// the hint button. It sits on the scene's "Canvas".
//
// The hint button is pressable only while a hint can be given and paid for: at 60 coins or more, or
// below when a shop can be opened to buy them. Until the shop exists the coin button is hidden, so no
// button on this screen ever does nothing. The back key does what the back button does, once any
// open dialog has had the key.
#include <cstdint>

#include "core/Singleton.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace Level {

class ChallengeSceneUICtrl : public MonoSingleton<ChallengeSceneUICtrl> {
  public:
    static constexpr int32_t kHintCost = 60;

    bool canHint = true;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Button> hintBtn;
    engine::Ref<engine::Button> coinBtn;

    void UpdateCoinText(int32_t val);
    void OnBackBtnClick();
    void OnShopClick();
    void SetHintBtnInteractable(bool b);
    void OnHintClick();

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    static bool ShopAvailable();
};

}  // namespace Level
