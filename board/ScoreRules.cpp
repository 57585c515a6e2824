/*
 * Pure arithmetic for points and coins, plus the rules for beating and saving the best score.
 */
#include "board/ScoreRules.h"

#include "board/WidgetData.h"

int32_t LinePoints(int32_t lines) {
    // One line pays 10, two pay 30, three pay 60.
    return lines > 0 ? lines * (5 * lines + 5) : 0;
}

int32_t PlacementScore(int32_t blocks, int32_t lines) {
    return blocks + LinePoints(lines);
}

int32_t LineCoins(int32_t lines, bool arcadeMode) {
    return arcadeMode && lines > 0 ? 5 * lines : 0;
}

void BestScoreState::Update(int32_t score) {
    if (!breakHigherScore && higherScore < score) breakHigherScore = true;
}

HigherScoreSave SaveHigherScore(const BestScoreState& best, int32_t score, int32_t lockChallenge) {
    HigherScoreSave save;
    if (best.breakHigherScore) save.higherScore = score;
    // The unlock depends on the score alone, whether or not the best was beaten.
    save.unlockChallenge = lockChallenge == 1 && score >= GameDefine::UNLOCK_CHALLENGE_SCORE;
    return save;
}
