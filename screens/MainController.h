#pragma once
// The home screen "Main": the mode the board scenes read (the process-wide statics), and the screen's
// controller. The start button opens the level map, a level button loads its level's board, the
// arcade button the board of the player's progress, the challenge button enters the daily challenge
// (or shows why not) and its bar fills with today's finished challenges; the coin plank shows the
// balance.
//
// The map's 56 buttons open up to the highest level reached ("MyLevelNum", taken as 1-56 whatever is
// stored); the reached one wears its theme's picture, and opening the map scrolls it until that
// button is level with the map's origin. Every scene change goes through the curtain.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Slider.h"
#include "engine/Text.h"

class MainController : public engine::Behaviour {
  public:
    enum class PlayMode : int32_t { Level = 0, Arcade = 1 };

    // A board scene entered directly (scripts, tests) plays Arcade.
    static inline PlayMode Playmode = PlayMode::Arcade;
    static inline int32_t LevelNum = 0;     // the level chosen in Levels mode, 1-based; 0 until chosen
    static inline int32_t TotalTarget = 0;  // hearts and crowns to break in that level; 0 in Arcade

    static constexpr int32_t kLevelCount = 56;
    static constexpr int32_t kScrollFromLevel = 8;  // with 7 or fewer reached the map stays put
    static constexpr float kScrollShare = 0.01f;    // of the distance, per frame at most

    static MainController* Instance() { return instance_.Get(); }

    // The highest level reached, as the map shows it: the stored "MyLevelNum" within 1-56.
    static int32_t ReachedLevel();

    // Set by the scene.
    engine::Ref<engine::Button> startButton, challengeButton, settingBtn, coinBtn;
    engine::Ref<engine::Slider> challengeSlider;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::GameObject> SettingPanel;
    engine::Ref<engine::GameObject> LevelScreen;
    std::vector<int32_t> TargetArray;  // the target of level i at index i - 1
    std::vector<engine::Ref<engine::Button>> LevelBtns;
    std::array<const engine::Sprite*, 4> ReachedLevelBtnSprite{};
    engine::Ref<engine::GameObject> ScrollObject;
    // The daily challenge's rules live above the screens, so the scene connects them: what the
    // challenge button does, and the bar's raise per step from the start stars to today's count.
    std::function<void()> challengeEntry;
    std::function<float(int32_t startStars, int32_t count)> challengeBarStep;
    // What the coin plank opens (the shop, once there is one).
    std::function<void()> onCoinClick;

    float Yvalue = 0;
    engine::Vec2 TargetPos{};
    bool IsGo = false;

    void UpdateCoin(int32_t val);
    void InitChallengeButton();
    void PlayChallenge();
    void OnSettingClick();
    void SettingPanelCloseClick();
    void Play();
    void ArcadeBtnClick();
    void LevelBtnCLick(int32_t num);
    void OnShopClick();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void InitLevelButtons();
    void StepChallengeBar(int32_t step, float rise, int32_t count);
    int32_t TargetOf(int32_t level) const;

    static inline engine::Ref<MainController> instance_;
};
