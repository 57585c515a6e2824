#pragma once
// The board's panel for a purchase the balance cannot pay (a power-up, the refresh, the turn): close
// it, or watch a rewarded video for 100 coins, which then fly to the balance.
#include <cstdint>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Resources.h"

class CoinsNotEnough : public engine::Behaviour {
  public:
    static inline engine::Ref<CoinsNotEnough> _instance;
    static constexpr int32_t kVideoCoins = 100;
    static constexpr int kFlyingCoins = 5;

    engine::Ref<engine::Button> CloseBtn;
    engine::Ref<engine::Button> VideoBtn;
    // The coins that fly from the video button to the balance (with CoinAnim), and where they fly
    // from under; either may be absent.
    const engine::Template* coinPre = nullptr;
    engine::Ref<engine::GameObject> coinParent;

    void CloseBtnClick();
    void VideoBtnClick();
    void rewardAfterVideo();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void FlyCoins();
};
