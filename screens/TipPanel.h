#pragma once
// The panel that explains a paid action (60 coins) before doing it: OK does it, "don't show again"
// stores the choice, close just goes. It pops its frame in when it becomes active and shrinks it
// away before removing itself, so each showing needs a new copy. The paid action itself belongs to
// the board it is shown on; each board's template connects it.
//
// The boards ask once: `Offer` shows the panel for a paid action unless the player chose not to be
// asked again, in which case the board goes ahead at once. The back key closes the panel like its
// close button.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"

class TipPanel : public engine::Behaviour, public engine::IKeyHandler {
  public:
    enum class GameType : int32_t { MainGame = 0, Challenge = 1 };

    static constexpr float kPopSeconds = 0.2f;
    static constexpr std::string_view kMainGameTemplate = "Dialog/TipPanel";
    static constexpr std::string_view kChallengeTemplate = "Dialog/ChallengeTipPanel";

    // Opens the panel before the paid action of `type`; false when the player chose not to be asked
    // again (or no panel can be made), so the caller does the action itself.
    static bool Offer(GameType type);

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
    bool OnKey(engine::Key key) override;

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  private:
    bool closing_ = false;
};
