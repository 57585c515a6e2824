/*
 * Runs the home screen: the coin count, the level buttons, the map's scroll to the reached level,
 * the challenge bar and the presses that start a game. Awake fills the coin text and opens the
 * level buttons; Start sets up the challenge bar and works out the scroll target, which Update
 * approaches only while IsGo is set. A press on a level or on arcade first records the mode and
 * target, then asks LoadSceneUtil for the board of the matching theme.
 */
#include "screens/MainController.h"

#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "core/Keys.h"
#include "core/UserData.h"
#include "engine/Log.h"
#include "engine/Routines.h"
#include "screens/GameController.h"
#include "screens/LoadSceneUtil.h"
#include "screens/SceneNames.h"

namespace {
// 20 steps of 0.08 s make the bar's rise last about 1.6 s.
constexpr int32_t kBarSteps = 20;
constexpr float kBarStepSeconds = 0.08f;
constexpr int32_t kChallengesPerDay = 3;
}  // namespace

// The stored number is clamped, so a value below 1 or past the last level still names a real
// level.
int32_t MainController::ReachedLevel() {
    return std::clamp(Core::Keys::MyLevelNum.Get(), 1, kLevelCount);
}

void MainController::Awake() {
    instance_ = engine::Ref<MainController>(this);
    IsGo = false;
    // The event subscribed to in OnEnable reports later changes; the starting amount has to be
    // written here.
    UpdateCoin(UserData::Money());
    TotalTarget = 0;
    if (static_cast<int32_t>(TargetArray.size()) < kLevelCount)
        engine::Log::Error("MainController: the level-target table has " +
                           std::to_string(TargetArray.size()) + " entries, expected " +
                           std::to_string(kLevelCount) + "; the missing levels take the last target");
    InitLevelButtons();
}

// Level i (1-based) can be pressed when i <= the reached level; its last child is the lock mark.
void MainController::InitLevelButtons() {
    const int32_t reached = ReachedLevel();
    for (int32_t i = 0; i < static_cast<int32_t>(LevelBtns.size()); ++i) {
        engine::Button* button = LevelBtns[i].Get();
        if (!button) continue;
        // i counts from 0, so with level 3 reached the indices 0, 1 and 2 (levels 1 to 3) open and
        // index 3 stays locked.
        const bool open = i < reached;
        button->interactable(open);
        engine::GameObject* object = button->gameObject();
        if (object->childCount() > 0) object->GetChild(object->childCount() - 1)->SetActive(!open);
    }
    // The reached level's button wears its theme's picture: grass on the button itself, the others
    // on its first child.
    const int32_t index = reached - 1;
    if (index >= static_cast<int32_t>(LevelBtns.size()) || !LevelBtns[index]) return;
    engine::GameObject* button = LevelBtns[index]->gameObject();
    // The sprite table is indexed by the theme scene's build index less one, so the order of the
    // build list and the order of ReachedLevelBtnSprite must agree.
    const int theme = SceneNames::BuildIndexOf(SceneNames::ThemeOfLevel(reached)) - 1;
    engine::GameObject* holder = theme == 0 || button->childCount() == 0 ? button : button->GetChild(0);
    if (auto* image = holder->GetComponent<engine::Image>(); image && ReachedLevelBtnSprite[theme]) {
        image->sprite(ReachedLevelBtnSprite[theme]);
        image->alpha(1);
    }
}

// Each listener added here is removed in OnDisable, so switching the object off and on does not
// make one press count twice.
void MainController::OnEnable() {
    if (startButton) startButton->onClick.AddListener(this, &MainController::Play);
    if (challengeButton) challengeButton->onClick.AddListener(this, &MainController::PlayChallenge);
    if (coinBtn) coinBtn->onClick.AddListener(this, &MainController::OnShopClick);
    UserData::MoneyChengeEvt.Add({this, &MainController::UpdateCoin});
}

void MainController::OnDisable() {
    if (startButton) startButton->onClick.RemoveListener(this, &MainController::Play);
    if (challengeButton) challengeButton->onClick.RemoveListener(this, &MainController::PlayChallenge);
    if (coinBtn) coinBtn->onClick.RemoveListener(this, &MainController::OnShopClick);
    UserData::MoneyChengeEvt.Remove({this, &MainController::UpdateCoin});
}

void MainController::OnDestroy() {
    UserData::MoneyChengeEvt.Remove({this, &MainController::UpdateCoin});
}

void MainController::Start() {
    InitChallengeButton();
    // With fewer buttons than levels the last button stands in for the reached one; an empty list
    // gives index -1 and no target.
    const int32_t index = std::min(ReachedLevel(), static_cast<int32_t>(LevelBtns.size())) - 1;
    if (index < 0 || !LevelBtns[index] || !ScrollObject) return;
    Yvalue = LevelBtns[index]->rectTransform().position().y;
    // Moving the map by minus the button's height brings that button to y 0: a button at 900 on a
    // map at 0 gives a target of -900.
    TargetPos = ScrollObject->rectTransform().position() - engine::Vec2{0, Yvalue};
}

// The map moves toward its target by a share of the whole distance each frame, from whichever side,
// and stops exactly on it.
void MainController::Update() {
    if (!IsGo || !ScrollObject) return;
    // The request is dropped, not kept, so the map does not start moving later by itself.
    if (ReachedLevel() < kScrollFromLevel) {
        IsGo = false;
        return;
    }
    engine::RectTransform& map = ScrollObject->rectTransform();
    const engine::Vec2 at = map.position();
    // The step comes from the whole distance, not the remaining one, so the speed is constant.
    // With Yvalue 900 and a share of 0.1 the map would move 90 a frame.
    const float stepMax = std::abs(Yvalue) * kScrollShare;
    const float dy = TargetPos.y - at.y;
    // The last step lands on the target instead of overshooting and swinging back. A zero step,
    // when the button is already at y 0, would otherwise never finish.
    if (std::abs(dy) <= stepMax || stepMax <= 0) {
        map.position({at.x, TargetPos.y});
        IsGo = false;
        return;
    }
    map.position({at.x, at.y + (dy > 0 ? stepMax : -stepMax)});
}

void MainController::UpdateCoin(int32_t val) {
    if (coinText) coinText->text(std::to_string(val));
}

void MainController::InitChallengeButton() {
    if (!challengeSlider) return;
    // While the challenge is locked the bar has nothing to count: it would stand empty and
    // unexplained under the button, whose lock dialog says what opens it.
    const bool locked = Core::Keys::LockChallenge.Get() == 1;
    challengeSlider->gameObject()->SetActive(!locked);
    if (locked) return;
    GameController& stars = GameController::Acquire();
    const int32_t count = Core::Keys::ChallengeCount.Get();
    // The bar starts from the earlier count, for example 1 star of 3 as a third, and climbs to
    // today's count from there.
    challengeSlider->value(static_cast<float>(stars.startChallengeStars) / kChallengesPerDay);
    const float rise = challengeBarStep ? challengeBarStep(stars.startChallengeStars, count) : 0;
    // An unset challengeBarStep gives a rise of 0: the bar then stands still until the final step
    // sets the day's count.
    StepChallengeBar(0, rise, count);
}

void MainController::StepChallengeBar(int32_t step, float rise, int32_t count) {
    // The end value is written outright, so rounding in the 20 added rises does not show. The
    // counters go back to 0 only now, once the bar has finished.
    if (step == kBarSteps) {
        if (challengeSlider) challengeSlider->value(static_cast<float>(count) / kChallengesPerDay);
        GameController& stars = GameController::Acquire();
        stars.startChallengeStars = 0;
        stars.endChallengeStars = 0;
        return;
    }
    // Each step schedules the next one, so one timer is pending at a time.
    engine::Routines::After(*this, kBarStepSeconds, [this, step, rise, count] {
        if (challengeSlider) challengeSlider->value(challengeSlider->value() + rise);
        StepChallengeBar(step + 1, rise, count);
    });
}

void MainController::PlayChallenge() {
    if (challengeEntry) challengeEntry();
}

void MainController::OnSettingClick() {
    if (SettingPanel) SettingPanel->SetActive(true);
    SoundManager::NormalButtonClick();
}

void MainController::SettingPanelCloseClick() {
    if (SettingPanel) SettingPanel->SetActive(false);
    SoundManager::NormalButtonClick();
}

// Starts the map's scroll and shows the level screen; no scene loads until a level button is
// pressed.
void MainController::Play() {
    IsGo = true;
    SoundManager::PlayButtonClick();
    if (LevelScreen) LevelScreen->SetActive(true);
    Playmode = PlayMode::Level;
}

// A level past the end of a short table takes the last entry: with 2 targets, level 3 has index 2,
// which is capped to 1. An empty table gives 0.
int32_t MainController::TargetOf(int32_t level) const {
    if (TargetArray.empty()) return 0;
    const size_t index = static_cast<size_t>(std::clamp(level, 1, kLevelCount) - 1);
    return TargetArray[std::min(index, TargetArray.size() - 1)];
}

void MainController::LevelBtnCLick(int32_t num) {
    // Checked before anything is written, because LoadScene would ignore the request but the mode
    // and target would already have changed under the running load.
    if (LoadSceneUtil::IsLoading()) return;  // a second press behind the curtain changes nothing
    SoundManager::NormalButtonClick();
    Playmode = PlayMode::Level;
    LevelNum = std::clamp(num, 1, kLevelCount);
    TotalTarget = TargetOf(LevelNum);
    // Comes last: without a live curtain utility the load is requested at once, so the choices
    // must be in place by then.
    LoadSceneUtil::LoadScene(SceneNames::ThemeOfLevel(LevelNum));
}

// Arcade plays on the board of the player's progress, as the level buttons choose theirs.
void MainController::ArcadeBtnClick() {
    if (LoadSceneUtil::IsLoading()) return;
    SoundManager::PlayButtonClick();
    Playmode = PlayMode::Arcade;
    // Clears the target an earlier level press may have left; LevelNum is not touched.
    TotalTarget = 0;
    LoadSceneUtil::LoadScene(SceneNames::ThemeOfLevel(ReachedLevel()));
}

void MainController::OnShopClick() {
    SoundManager::NormalButtonClick();
    if (onCoinClick) onCoinClick();
}
