#include "board/AllTextManager.h"

#include <algorithm>
#include <string>

#include "audio/SoundManager.h"
#include "board/MainGameController.h"
#include "engine/ClickBindings.h"
#include "engine/Log.h"
#include "screens/MainController.h"

namespace {

constexpr engine::ClickBinding<AllTextManager> kClicks[] = {
    {&AllTextManager::HammerButton, &AllTextManager::HammerPowerClick},
    {&AllTextManager::DirectionButton, &AllTextManager::DirectionPowerClick},
    {&AllTextManager::BombButton, &AllTextManager::BombPowerClick}};

}  // namespace

void AllTextManager::Awake() {
    IsStarted = false;
    IsRotate = false;
    iswinSound = false;
    won_ = false;
}

void AllTextManager::OnEnable() {
    engine::Bind(*this, kClicks);
}

void AllTextManager::OnDisable() {
    engine::Unbind(*this, kClicks);
}

void AllTextManager::Start() {
    const bool levels = MainController::Playmode == MainController::PlayMode::Level;
    if (ArcadeTarget) ArcadeTarget->SetActive(!levels);
    if (LevelsTarget) LevelsTarget->SetActive(levels);
    ShowTargets();
}

void AllTextManager::Restart() {
    IsStarted = false;
    IsRotate = false;
    won_ = false;
    HeartBlockGenerateNum = TaajBlockGenerateNum = 0;
    HeartBlockBrokenNum = TaajBlockBrokenNum = 0;
}

int32_t AllTextManager::HeartsLeft() const {
    return std::max(0, MainController::TotalTarget - HeartBlockBrokenNum);
}

int32_t AllTextManager::CrownsLeft() const {
    return std::max(0, MainController::TotalTarget - TaajBlockBrokenNum);
}

bool AllTextManager::TargetReached() const {
    const int32_t target = MainController::TotalTarget;
    return target > 0 && HeartBlockBrokenNum >= target && TaajBlockBrokenNum >= target;
}

bool AllTextManager::CheckWin() {
    const int32_t target = MainController::TotalTarget;
    if (!IsStarted && HeartBlockBrokenNum < target && TaajBlockBrokenNum < target) IsStarted = true;
    if (won_ || !TargetReached()) return false;
    engine::Log::Info("WIn");
    IsStarted = false;
    won_ = true;
    if (MainGameController* board = MainGameController::Instance()) board->StopForWin();
    if (!iswinSound) {
        iswinSound = true;
        SoundManager::WinButtonClick();
    }
    if (onLevelWon) onLevelWon();
    return true;
}

void AllTextManager::Update() {
    CheckWin();
    ShowTargets();
    ShowPowerUpBar();
}

void AllTextManager::ShowTargets() {
    if (TopHeartNumText) TopHeartNumText->text(std::to_string(HeartsLeft()));
    if (TopTaajNumText) TopTaajNumText->text(std::to_string(CrownsLeft()));
}
