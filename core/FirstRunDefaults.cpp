#include "core/FirstRunDefaults.h"

#include "core/Keys.h"
#include "engine/Device.h"

namespace Core {

bool FirstRunDefaults::Apply() {
    const bool first = Keys::IsFirstGame.Get() == 1;
    if (first) {
        // A value already there was earned before this first visit (a board opened directly, or a
        // crash before the flag was stored): a default never writes over it.
        const auto startAt = [](const EngineIntKey& key, int32_t value) {
            if (!key.IsStored()) key.Set(value);
        };
        startAt(Keys::PlayLevelId, 1);
        startAt(Keys::NextLevelId, 1);
        startAt(Keys::HintCount, 3);
        startAt(Keys::HigherScore, 0);
        startAt(Keys::NeedGuide, 0);
        startAt(Keys::GameTime, 0);
        startAt(Keys::LockChallenge, 1);
        startAt(Keys::ChallengeCount, 0);
        const engine::LocalDateTime today = engine::Clock::Now();
        startAt(Keys::Year, today.year);
        startAt(Keys::Month, today.month);
        startAt(Keys::Day, today.day);
        Keys::IsFirstGame.Set(0);
    }
    Keys::IsFirstGame.Set(0);
    Keys::NeedGuide.Set(0);
    return first;
}

}  // namespace Core
