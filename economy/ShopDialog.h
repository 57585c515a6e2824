#pragma once
// The shop: the four coin packs as rows that start a purchase, the balance, and a row that offers
// coins for a video. It stays open until the player closes it (its close button or the back key),
// and each real close is reported once as "store_close". While it is open a confirmed purchase
// refreshes the balance and rains five coins; the balance also follows every other change (the
// video's coins arrive through the wallet).
//
// Rows are made from the row template under iapItemsParent, top to bottom, their buy buttons named
// "Buy1" to "Buy4" in the packs' order, and the video row follows them; its button is "BuyVideo".
#include <cstdint>
#include <functional>

#include "core/AppEvent.h"
#include "economy/ShopDialogContext.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "screens/DialogT.h"

class ShopDialog : public DialogT<ShopDialogContext> {
  public:
    static ShopDialog* ShowDialog(std::function<void(int32_t)> closeCallBack);

    engine::Ref<engine::GameObject> iapItemsParent;
    const engine::Template* rowTemplate = nullptr;
    engine::Ref<engine::GameObject> adItem;
    engine::Ref<engine::Button> videoButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> coinText;
    const engine::Template* coinPre = nullptr;
    float rowTop = 0;        // local y of the first row's centre in iapItemsParent
    float rowSpacing = 200;  // between row centres

    using Dialog::Show;
    void Show() override;
    bool HandleBackEvent() override;

    void OnCloseButtonPressed();
    void OnVideoClick();
    void CoinAnim();

    static constexpr int kRainCoins = 5;
    static constexpr float kCoinInterval = 0.1f;
    static constexpr float kCoinFlightSeconds = 0.6f;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void LoadPurchaseProps();
    void OnPaymentSucceed(Core::Events::AppEvent& evt);
    void UpdateCoinText(int32_t balance);
    void DropCoin(int left);

    bool listening_ = false;
    bool closed_ = false;
};
