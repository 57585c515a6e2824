#pragma once
// The reset button of the challenge screen: every piece placed since the last reset goes back to the
// tray and its cells are free again. Free of charge; the round keeps the list of placed pieces.
#include "core/Singleton.h"
#include "engine/Button.h"
#include "engine/Ref.h"

namespace Level {

class ResetBtnController : public MonoSingleton<ResetBtnController> {
  public:
    engine::Ref<engine::Button> resetBtn;

    void OnResetClick();

  protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Level
