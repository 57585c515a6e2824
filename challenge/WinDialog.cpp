/*
 * Runs the win dialog in two modes, chosen anew at each step by IsLevelWin from the active scene.
 * The buttons are bound while the dialog is enabled, and a press must first get past FirstPress,
 * which lets one through. For a level, Next stores the progress, advances the shared
 * MainController level and target, and hands over to FlyCoin, which pays in steps and loads the
 * scene last; Back pays in one sum and leaves at once.
 */
#include "challenge/WinDialog.h"

#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "board/ImageGold.h"
#include "challenge/DailyChallenge.h"
#include "core/Keys.h"
#include "core/UserData.h"
#include "engine/ClickBindings.h"
#include "engine/Log.h"
#include "engine/Routines.h"
#include "engine/Scene.h"
#include "screens/DialogUtil.h"
#include "screens/LoadSceneUtil.h"
#include "screens/MainController.h"
#include "screens/SceneNames.h"

namespace {

constexpr engine::ClickBinding<WinDialog> kClicks[] = {{&WinDialog::nextButton, &WinDialog::Next},
                                                       {&WinDialog::homeButton, &WinDialog::Back},
                                                       {&WinDialog::closeButton, &WinDialog::Back}};

}  // namespace

void WinDialog::ShowDialog(int32_t money) {
    DialogUtil::ShowDialogWithContext<WinDialogContext>("WinDialog", WinDialogContext(money));
}

// The test is a range of build indices, so any scene numbered from GrassTheme to SpaceTheme counts
// as a board.
bool WinDialog::IsLevelWin() {
    const int index = engine::SceneManager::GetActiveScene().buildIndex();
    return index >= SceneNames::BuildIndexOf(SceneNames::GrassTheme) &&
           index <= SceneNames::BuildIndexOf(SceneNames::SpaceTheme);
}

void WinDialog::Awake() {
    if (!IsLevelWin()) return;
    if (TitleText) TitleText->text("Level " + std::to_string(MainController::LevelNum) + "\nCompleted");
    // With 40 targets, level 40 hides Next; an empty table hides it too.
    const bool lastLevel = MainController::LevelNum >= static_cast<int32_t>(levelTargets.size());
    if (nextButton && lastLevel) nextButton->gameObject()->SetActive(false);
}

void WinDialog::Show() {
    Dialog::Show();
    const int32_t shown = IsLevelWin() ? kLevelReward : dialogContext.money;
    if (coinCountText) coinCountText->text("+" + std::to_string(shown));
}

bool WinDialog::FirstPress() {
    if (pressed_) return false;
    // The flag is needed besides the disabled buttons, because the back key reaches Back without a
    // button.
    pressed_ = true;
    for (auto* button : {&nextButton, &homeButton, &closeButton})
        if (*button) (*button)->interactable(false);
    return true;
}

// The stored level only ever rises: replaying level 3 with 10 stored leaves 10. The cap keeps it
// on the map: with 40 targets, winning level 40 gives min(41, 40) = 40.
void WinDialog::UnlockNextLevel() {
    const int32_t last = std::max<int32_t>(1, static_cast<int32_t>(levelTargets.size()));
    const int32_t next = std::min(MainController::LevelNum + 1, last);
    if (Core::Keys::MyLevelNum.Get() < next) Core::Keys::MyLevelNum.Set(next);
}

void WinDialog::Next() {
    if (!FirstPress()) return;
    SoundManager::NormalButtonClick();
    if (!IsLevelWin()) {
        const bool moreToday = Core::Keys::ChallengeCount.Get() < Level::DailyChallenge::kChallengesPerDay;
        LoadSceneUtil::LoadScene(moreToday ? SceneNames::Game : SceneNames::Main);
        return;
    }
    engine::Log::Info("Lll1" + std::to_string(MainController::LevelNum));
    UnlockNextLevel();
    // Must follow UnlockNextLevel, which adds the 1 itself; the other way round a level would be
    // skipped. FlyCoin later picks the theme scene from this new number.
    ++MainController::LevelNum;
    engine::Log::Info("Lll2" + std::to_string(MainController::LevelNum));
    // Levels count from 1 and the table from 0: after winning level 6, LevelNum is 7 and the
    // target is levelTargets[6]. Past the table the target is 0.
    const size_t index = static_cast<size_t>(std::max(1, MainController::LevelNum) - 1);
    MainController::TotalTarget = index < levelTargets.size() ? levelTargets[index] : 0;
    FlyCoin(0);
}

// Ten coins at a time, each followed 0.1 s later by a coin flying from Next to the counter; a second
// after the fifth the next level's board loads.
void WinDialog::FlyCoin(int index) {
    // Each step pays 50 / 5 = 10 before its delay, so the sum doesn't depend on a coin picture
    // being created. The steps start at 0 to 0.4 s, and the load follows at about 1.5 s.
    UserData::AddMoney(kLevelReward / kCoinCount);
    engine::Routines::After(*this, kCoinInterval, [this, index] {
        if (engine::GameObject* coin = engine::Instantiate(coinPre, gameObject())) {
            coin->rectTransform().localScale(1.0f);
            if (nextButton) coin->rectTransform().position(nextButton->rectTransform().position());
            if (auto* flight = coin->GetComponent<ImageGold>()) {
                if (targetpos) flight->SetTargetPosition(targetpos->rectTransform().position());
                flight->Move();
            }
        }
        if (index + 1 < kCoinCount) {
            FlyCoin(index + 1);
            return;
        }
        engine::Routines::After(*this, kLoadAfterCoins, [] {
            LoadSceneUtil::LoadScene(SceneNames::ThemeOfLevel(MainController::LevelNum));
        });
    });
}

void WinDialog::Back() {
    if (!FirstPress()) return;
    SoundManager::NormalButtonClick();
    if (IsLevelWin()) {
        UnlockNextLevel();
        // Paid in one sum, since the scene change below leaves no time for the coin steps.
        UserData::AddMoney(kLevelReward);
    }
    LoadSceneUtil::LoadScene(SceneNames::Main);
}

bool WinDialog::HandleBackEvent() {
    Back();
    return true;
}

void WinDialog::OnEnable() {
    // A won level has had its fanfare on the board, the moment the target was reached.
    if (!IsLevelWin()) SoundManager::WinButtonClick();
    engine::Bind(*this, kClicks);
}

void WinDialog::OnDisable() {
    engine::Unbind(*this, kClicks);
}
