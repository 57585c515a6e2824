#pragma once
// The lose dialog of a finished board game: go home, retry, or continue the game, with the score and,
// in Levels mode, the hearts and crowns still to break. It is opened with a context it does not take,
// so the framework creates it without showing it: it appears at once as laid out and is not on the
// dialog stack.
//
// The two continues clear room on the board with bombs on blocks picked at random: a rewarded video
// gives three, 100 coins give four (with fewer coins the coin prompt opens instead, and nothing is
// taken). A continued dialog is gone for good: the game goes on and may end again later.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/Dialog.h"

class LoseDialog : public MonoSingleton<LoseDialog, Dialog> {
  public:
    static void ShowDialog(int32_t score);

    // What the dialog reads from the board under it and asks of it. The board is a layer above the
    // game-end dialogs, so content/ connects these at start-up; unset, or with no board in the scene
    // (nullopt), the dialog keeps the numbers it has and Retry only closes it.
    struct BrokenTargets {
        int32_t hearts = 0;
        int32_t crowns = 0;
    };
    static inline std::function<std::optional<int32_t>()> BoardScore;
    static inline std::function<std::optional<BrokenTargets>()> BoardBrokenTargets;
    static inline std::function<void()> RetryBoard;
    // Drops this many bombs on the board and plays on; the coin prompt for a continue not paid for.
    static inline std::function<void(int32_t bombs)> ContinueBoard;
    static inline std::function<void()> ShowCoinPrompt;

    static constexpr const char* kVideoRewardTag = "LoseOne";
    static constexpr int32_t kVideoBombs = 3;
    static constexpr int32_t kCoinBombs = 4;
    static constexpr int32_t kContinuePrice = 100;

    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> retryButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> continueVideoButton;
    engine::Ref<engine::Button> continueCoinsButton;
    engine::Ref<engine::Image> HeartImg;
    engine::Ref<engine::Image> TaajImg;
    std::vector<const engine::Sprite*> HeartSprite;  // by scene build index - 1
    std::vector<const engine::Sprite*> TaajSprite;
    engine::Ref<engine::Text> HeartText;
    engine::Ref<engine::Text> TaajText;
    engine::Ref<engine::Text> CoinText;
    engine::Ref<engine::GameObject> ArcadePanel;
    engine::Ref<engine::GameObject> LevelPanel;

    void GoHome();
    void Retry();
    void PlayOnVideoClick();
    void Coin100Click();
    // The video's reward: the continue of three bombs.
    void afterVideoRewardlose();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void ShowModePanel();
    void ContinueGame(int32_t bombs);

    bool continued_ = false;
};
