#include "board/AllTextManager.h"

namespace {
engine::Ref<AllTextManager> instant;
}

AllTextManager* AllTextManager::Instant() {
    return instant.Get();
}

void AllTextManager::Awake() {
    instant = this;
    IsStarted = false;
    IsRotate = false;
}

void AllTextManager::Restart() {
    IsStarted = false;
    IsRotate = false;
    HeartBlockGenerateNum = TaajBlockGenerateNum = 0;
    HeartBlockBrokenNum = TaajBlockBrokenNum = 0;
}
