#include "board/AllTextManager.h"

void AllTextManager::Awake() {
    IsStarted = false;
    IsRotate = false;
}

void AllTextManager::Restart() {
    IsStarted = false;
    IsRotate = false;
    HeartBlockGenerateNum = TaajBlockGenerateNum = 0;
    HeartBlockBrokenNum = TaajBlockBrokenNum = 0;
}
