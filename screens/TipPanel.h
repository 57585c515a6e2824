#pragma once
// The panel that explains a paid action (60 coins) before doing it: OK does it, "don't show again"
// stores the choice, close just goes. It pops its frame in when it becomes active and shrinks it
// away before removing itself, so each showing needs a new copy. The paid action itself belongs to
// the board it is shown on; the scene's template connects it. No screen offers the panel yet.
#include <cstdint>
#include <functional>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class TipPanel : public engine::Behaviour {
  public:
    enum class GameType : int32_t { MainGame = 0, Challenge = 1 };

    static constexpr float kPopSeconds = 0.2f;

    engine::Ref<engine::Text> tipText;
    GameType gameType = GameType::MainGame;
    engine::Ref<engine::Button> okBtn, dontDisplayBtn, closeBtn;
    engine::Ref<engine::GameObject> frameImage;
    // The paid action: the challenge's hint, or new pieces for 60 coins on the arcade board.
    std::function<void()> paidAction;

    void OnOpen();
    void PlayOpenAnim();
    void PlayCloseAnim();
    void OnOkClick();
    void OnDontDisplayClick();

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  private:
    bool closing_ = false;
};
