/*
 * Sells the armed power-up for coins or a rewarded video, asking afresh which one is armed on each
 * update, buy press and reward. The coin path settles at once and closes the panel; the video path
 * registers a callback and leaves the panel open until that callback or the close button runs.
 * Both write the stock the power-up table points to.
 */
#include "economy/PowerupPurchase.h"

#include <optional>
#include <string>

#include "audio/SoundManager.h"
#include "core/UserData.h"
#include "economy/PowerUp.h"
#include "economy/RewardedVideoAdScene.h"
#include "engine/ClickBindings.h"

namespace {

constexpr engine::ClickBinding<PowerupPurchase> kClicks[] = {
    {&PowerupPurchase::BuyBtn, &PowerupPurchase::PurchseBtnClick},
    {&PowerupPurchase::VideoBtn, &PowerupPurchase::PurchasepowerVideo},
    {&PowerupPurchase::CloseBtn, &PowerupPurchase::CLoseBtnclick}};

constexpr const char* kRewardTag = "Purchase";

}  // namespace

void PowerupPurchase::Awake() {
    instance = this;
}

void PowerupPurchase::OnEnable() {
    engine::Bind(*this, kClicks);
    Update();  // the first frame shown already names the right power-up and price
}

void PowerupPurchase::OnDisable() {
    engine::Unbind(*this, kClicks);
}

void PowerupPurchase::Update() {
    const std::optional<PowerUp> armed = ArmedPowerUp::Now();
    if (!armed) return;
    const engine::Sprite* sprites[] = {HammerImg, DirrectionImg, BombImg};
    if (PowerObjImg) PowerObjImg->sprite(sprites[static_cast<size_t>(*armed)]);
    if (CoinAmount) CoinAmount->text(std::to_string(InfoOf(*armed).price));
}

void PowerupPurchase::PurchseBtnClick() {
    SoundManager::NormalButtonClick();
    const std::optional<PowerUp> armed = ArmedPowerUp::Now();
    // Having exactly the price is enough: a hammer costs 200, so 200 coins buy it and 199 do not.
    // With nothing armed the else branch runs too.
    if (armed && UserData::Money() >= InfoOf(*armed).price) {
        UserData::ReduceMoney(InfoOf(*armed).price);
        InfoOf(*armed).stock->Set(kBoughtCount);
    } else {
        ArmedPowerUp::ClearAll();
        ShowCoinsNotEnough();
    }
    gameObject()->SetActive(false);
}

void PowerupPurchase::PurchasepowerVideo() {
    SoundManager::NormalButtonClick();
    // The reward is registered before the video is requested under the same tag, because closing
    // the video looks it up by that tag.
    RewardedVideoAdScene::SetReward(kRewardTag, engine::Ref<engine::Component>(this),
                                    [this] { afrerRewaredPurchase(); });
    RewardedVideoAdScene::Get().RequestVideo(kRewardTag);
}

void PowerupPurchase::afrerRewaredPurchase() {
    // Read again here, since the armed power-up may have changed while the video played.
    if (const std::optional<PowerUp> armed = ArmedPowerUp::Now()) {
        InfoOf(*armed).stock->Set(kVideoCount);
    } else {
        ArmedPowerUp::ClearAll();
        ShowCoinsNotEnough();
    }
    gameObject()->SetActive(false);
}

void PowerupPurchase::CLoseBtnclick() {
    SoundManager::NormalButtonClick();
    ArmedPowerUp::ClearAll();
    gameObject()->SetActive(false);
}

void PowerupPurchase::ShowCoinsNotEnough() {
    if (CoinsNotEnoughPanel) CoinsNotEnoughPanel->SetActive(true);
}
