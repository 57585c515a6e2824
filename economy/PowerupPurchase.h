#pragma once
// The offer on the board when the armed power-up has run out: three of it for coins, or one for a
// rewarded video. Buying sets the stock rather than adding to it; with too few coins the armed
// power-up is dropped and the not-enough-coins panel takes over. The power-up stays armed after a
// purchase or a video, so the next tap on a block uses it.
#include "core/Singleton.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Text.h"

class PowerupPurchase : public engine::Behaviour {
  public:
    static inline engine::Ref<PowerupPurchase> instance;

    engine::Ref<engine::Image> PowerObjImg;
    engine::Ref<engine::Text> CoinAmount;
    const engine::Sprite* HammerImg = nullptr;
    const engine::Sprite* DirrectionImg = nullptr;
    const engine::Sprite* BombImg = nullptr;
    engine::Ref<engine::Button> BuyBtn;
    engine::Ref<engine::Button> VideoBtn;
    engine::Ref<engine::Button> CloseBtn;
    // Where too few coins lead (the board's not-enough-coins panel).
    engine::Ref<engine::GameObject> CoinsNotEnoughPanel;

    void PurchseBtnClick();
    void PurchasepowerVideo();
    void afrerRewaredPurchase();
    void CLoseBtnclick();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void ShowCoinsNotEnough();
};
