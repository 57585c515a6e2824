#pragma once
// A coin that flies to the balance and goes: whenever its object becomes active it moves, in 0.2 s,
// to the scene object named "Coin" (the coin counter) and is destroyed when it gets there. With no
// such object it is destroyed at once rather than left standing.
#include "engine/Component.h"

class CoinAnim : public engine::Behaviour {
  public:
    static constexpr float kFlightSeconds = 0.2f;
    static constexpr const char* kTargetName = "Coin";

  protected:
    void OnEnable() override;
};
