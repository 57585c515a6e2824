#pragma once
// The reset button of the challenge screen: every piece placed since the last reset goes back to the
// tray and its cells are free again. Free of charge; the round keeps the list of placed pieces.
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Level {

class ResetBtnController : public engine::Behaviour {
  public:
    static ResetBtnController* instance() { return instance_.Get(); }

    engine::Ref<engine::Button> resetBtn;

    void OnResetClick();

  protected:
    void Awake() override { instance_ = engine::Ref<ResetBtnController>(this); }
    void Start() override;
    void OnDestroy() override;

  private:
    static inline engine::Ref<ResetBtnController> instance_;
};

}  // namespace Level
