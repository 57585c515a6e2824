/*
 * Drives the not-enough-coins panel, whose two buttons are bound while it is enabled. A press on
 * the video button registers a reward and then requests the video. When the reward comes, the
 * coins are credited, the flying coins start and the panel hides itself.
 */
#include "economy/CoinsNotEnough.h"

#include "audio/SoundManager.h"
#include "core/UserData.h"
#include "economy/CoinAnim.h"
#include "economy/RewardedVideoAdScene.h"
#include "engine/ClickBindings.h"

namespace {

constexpr engine::ClickBinding<CoinsNotEnough> kClicks[] = {
    {&CoinsNotEnough::CloseBtn, &CoinsNotEnough::CloseBtnClick},
    {&CoinsNotEnough::VideoBtn, &CoinsNotEnough::VideoBtnClick}};

constexpr const char* kRewardTag = "coinNotEnough";
constexpr float kCoinSpread = 40;  // the flying coins start side by side, not on one spot

}  // namespace

void CoinsNotEnough::Start() {
    _instance = this;
}

void CoinsNotEnough::OnEnable() {
    engine::Bind(*this, kClicks);
}

void CoinsNotEnough::OnDisable() {
    engine::Unbind(*this, kClicks);
}

void CoinsNotEnough::CloseBtnClick() {
    SoundManager::NormalButtonClick();
    gameObject()->SetActive(false);
}

void CoinsNotEnough::VideoBtnClick() {
    SoundManager::NormalButtonClick();
    // The reward is registered first and under the same tag as the request, so it is in place
    // whenever the video ends.
    RewardedVideoAdScene::SetReward(kRewardTag, engine::Ref<engine::Component>(this),
                                    [this] { rewardAfterVideo(); });
    RewardedVideoAdScene::Get().RequestVideo(kRewardTag);
}

void CoinsNotEnough::rewardAfterVideo() {
    // The balance grows before the animation, because FlyCoins may return early and must not
    // decide the payment.
    UserData::AddMoney(kVideoCoins);
    FlyCoins();
    gameObject()->SetActive(false);
}

void CoinsNotEnough::FlyCoins() {
    if (!coinPre || !coinParent || !VideoBtn) return;
    const engine::Vec2 from = VideoBtn->rectTransform().position();
    for (int i = 0; i < kFlyingCoins; ++i) {
        engine::GameObject* coin = engine::Instantiate(coinPre, coinParent.Get());
        if (!coin) return;
        // Five coins give factors -2 to 2, so offsets of -80, -40, 0, 40 and 80 around the button.
        // The 2 belongs to kFlyingCoins being 5; another count would sit off centre.
        coin->rectTransform().position(from + engine::Vec2{(static_cast<float>(i) - 2) * kCoinSpread, 0});
        coin->AddComponent<CoinAnim>();
    }
}
