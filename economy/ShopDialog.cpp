/*
 * Opens the shop, fills it with one row per coin pack and keeps its balance text current. Show
 * makes sure the payment controller exists, then draws the balance, builds the rows and starts
 * listening for PAYMENT_SUCCEED; OnDestroy stops that. The wallet's change event is followed only
 * between OnEnable and OnDisable. A successful purchase passes through OnPaymentSucceed, which
 * rereads the balance, tells the opener and starts the coin rain, while the video row goes through
 * AppRewardAd instead.
 */
#include "economy/ShopDialog.h"

#include <string>

#include "core/MultiValue.h"
#include "platform/Reg.h"
#include "core/UserData.h"
#include "economy/AppRewardAd.h"
#include "economy/CoinPacks.h"
#include "economy/IapRow.h"
#include "economy/PaymentController.h"
#include "economy/RewardedVideoAdScene.h"
#include "engine/ClickBindings.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routines.h"
#include "engine/Tweens.h"
#include "screens/DialogUtil.h"

using Core::Events::AppEventType;
using Core::Events::EventListener;

namespace {
constexpr engine::ClickBinding<ShopDialog> kClicks[] = {
    {&ShopDialog::closeButton, &ShopDialog::OnCloseButtonPressed},
    {&ShopDialog::videoButton, &ShopDialog::OnVideoClick}};
}

// Null when DialogUtil returns null or a dialog of another type.
ShopDialog* ShopDialog::ShowDialog(std::function<void(int32_t)> closeCallBack) {
    auto* shop = DialogUtil::ShowDialogWithContext<ShopDialogContext>(
        "ShopDialog", ShopDialogContext(std::move(closeCallBack)));
    return dynamic_cast<ShopDialog*>(shop);
}

void ShopDialog::Show() {
    // The purchase flow's process objects listen before the shop does, so a success has paid its
    // coins by the time the shop refreshes.
    PaymentController::Get();
    Dialog::Show();
    UpdateCoinText(UserData::Money());
    LoadPurchaseProps();
}

void ShopDialog::LoadPurchaseProps() {
    if (!iapItemsParent || !rowTemplate) {
        engine::Log::Warn("the shop has no row template or row parent; it lists nothing");
        return;
    }
    int index = 0;
    for (const PayableUnit& pack : CoinPacks::ShopList()) {
        engine::GameObject* row = engine::Instantiate(rowTemplate, iapItemsParent.Get());
        if (!row) continue;
        // Counts only rows really made, so a failed one leaves no gap. With rowTop 0 and
        // rowSpacing 200, four rows sit at 0, -200, -400 and -600, and the video row, placed from
        // the final index, at -800.
        ++index;
        row->name("IapRow" + std::to_string(index));
        row->rectTransform().anchoredPosition({0, rowTop - (index - 1) * rowSpacing});
        if (auto* iap = row->GetComponent<IapRow>()) {
            iap->Fill(pack);
            if (iap->buyButton) iap->buyButton->gameObject()->name("Buy" + std::to_string(index));
        }
    }
    if (adItem) {
        adItem->SetParent(iapItemsParent.Get(), false);
        adItem->SetAsLastSibling();
        adItem->rectTransform().anchoredPosition({0, rowTop - index * rowSpacing});
    }
    // Should Show run again, the flag keeps one purchase from being handled twice; it also tells
    // OnDestroy whether there is a listener to remove.
    if (!listening_) {
        Core::Reg::EventDispatcher().AddEventListener(AppEventType::PAYMENT_SUCCEED,
                                                      EventListener(this, &ShopDialog::OnPaymentSucceed), 0);
        listening_ = true;
    }
}

void ShopDialog::OnDestroy() {
    if (listening_)
        Core::Reg::EventDispatcher().RemoveEventListener(AppEventType::PAYMENT_SUCCEED,
                                                         EventListener(this, &ShopDialog::OnPaymentSucceed));
    Dialog::OnDestroy();
}

void ShopDialog::OnEnable() {
    engine::Bind(*this, kClicks);
    UserData::MoneyChengeEvt.Add(UserData::MoneyEvt(this, &ShopDialog::UpdateCoinText));
}

void ShopDialog::OnDisable() {
    engine::Unbind(*this, kClicks);
    UserData::MoneyChengeEvt.Remove(UserData::MoneyEvt(this, &ShopDialog::UpdateCoinText));
}

void ShopDialog::UpdateCoinText(int32_t balance) {
    if (coinText) coinText->text(std::to_string(balance));
}

bool ShopDialog::HandleBackEvent() {
    OnCloseButtonPressed();  // the back key closes the shop the way its button does, and is counted
    return true;
}

void ShopDialog::OnCloseButtonPressed() {
    if (closed_) return;
    // Set before Close so that a repeated press, or a call made while closing, neither closes nor
    // reports again.
    closed_ = true;
    Close();
    Core::Reg::PlatformAPI().ReportEvent("shop_dialog", "store_close", UserData::GetBasicInfo());
}

void ShopDialog::OnPaymentSucceed(Core::Events::AppEvent& evt) {
    const auto outcome = evt.GetValue<Core::MultiValue<PayableUnit, std::string>>();
    if (!outcome || outcome->v1().Coins() <= 0) return;
    UpdateCoinText(UserData::Money());
    // Despite its name this runs at each purchase, not on closing.
    if (dialogContext.closeCallBack) dialogContext.closeCallBack(outcome->v1().Coins());
    CoinAnim();
}

// The first coin comes after kCoinInterval, then each DropCoin schedules the next with one fewer:
// five coins at about 0.1 to 0.5 seconds, and the call with 0 ends the chain.
void ShopDialog::CoinAnim() {
    engine::Routines::After(*this, kCoinInterval, [this] { DropCoin(kRainCoins); });
}

// Each coin rises from somewhere over the rows into the balance and goes.
void ShopDialog::DropCoin(int left) {
    if (left <= 0) return;
    const engine::Template* coin = coinPre ? coinPre : engine::Resources::LoadTemplate("Dialog/CoinPre");
    engine::GameObject* copy = coin ? engine::Instantiate(coin, gameObject()) : nullptr;
    if (copy && coinText) {
        // With Value() between 0 and 1, x lies in -300 to 300 and y in -500 to -100.
        const float x = (engine::Random::Value() - 0.5f) * 600;
        const float y = -300 + (engine::Random::Value() - 0.5f) * 400;
        copy->rectTransform().localPosition({x, y});
        // The completion callback holds a Ref, not the bare pointer, as the coin may already be
        // gone when the flight ends.
        engine::Tweens::MoveWorld(copy->rectTransform(), coinText->rectTransform().position(),
                                  kCoinFlightSeconds)
            .SetEase(engine::Ease::InQuad)
            .OnComplete([coinRef = engine::Ref<engine::GameObject>(copy)] {
                if (coinRef) engine::Destroy(coinRef.Get());
            });
    }
    engine::Routines::After(*this, kCoinInterval, [this, left] { DropCoin(left - 1); });
}

void ShopDialog::OnVideoClick() {
    // The local shared_ptr keeps the ad alive through this call even if AddCoins is replaced
    // meanwhile.
    const std::shared_ptr<AppRewardAd> coins = AppRewardAd::AddCoins;
    if (coins && coins->IsLoadedWhenShow()) {
        coins->ShowAd();
        return;
    }
    Core::Reg::PlatformAPI().ShowToast(RewardedVideoAdScene::kNotReadyNotice);
    if (coins) coins->LoadAd();
}
