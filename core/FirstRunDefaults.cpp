#include "core/FirstRunDefaults.h"

#include "core/Keys.h"
#include "engine/Device.h"

namespace Core {

bool FirstRunDefaults::Apply() {
    const bool first = Keys::IsFirstGame.Get() == 1;
    if (first) {
        Keys::PlayLevelId.Set(1);
        Keys::NextLevelId.Set(1);
        Keys::HintCount.Set(3);
        Keys::HigherScore.Set(0);
        Keys::NeedGuide.Set(0);
        Keys::GameTime.Set(0);
        Keys::LockChallenge.Set(1);
        Keys::ChallengeCount.Set(0);
        const engine::LocalDateTime today = engine::Clock::Now();
        Keys::Year.Set(today.year);
        Keys::Month.Set(today.month);
        Keys::Day.Set(today.day);
        Keys::IsFirstGame.Set(0);
    }
    Keys::IsFirstGame.Set(0);
    Keys::NeedGuide.Set(0);
    return first;
}

}  // namespace Core
