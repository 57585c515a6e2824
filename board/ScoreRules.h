#pragma once
// Points, coins and the best score of the arcade board. A placement is scored on its own: its blocks
// plus n x (5n + 5) for the n lines it clears; there is no combo or streak bonus. Lines pay 5 coins
// each, but only in Arcade: the Levels mode pays for won levels instead.
#include <cstdint>
#include <optional>

int32_t LinePoints(int32_t lines);                      // n x (5n + 5); 0 for n <= 0
int32_t PlacementScore(int32_t blocks, int32_t lines);  // blocks + LinePoints(lines)
int32_t LineCoins(int32_t lines, bool arcadeMode);      // 5 x n in Arcade, 0 in Levels

// The best score of one game: `higherScore` as stored when the game began, and `breakHigherScore`
// once the running score has passed it. Reaching the stored best exactly does not beat it.
struct BestScoreState {
    int32_t higherScore = 0;
    bool breakHigherScore = false;

    // After each placement: sets the flag when the score has passed the stored best (never clears it).
    void Update(int32_t score);
    // The best score the screen shows: the running score once it has beaten the stored one.
    int32_t Shown(int32_t score) const { return breakHigherScore ? score : higherScore; }
};

// What `SaveHigherScore` writes, given the game's state and the stored "LockChallenge" (default 1).
struct HigherScoreSave {
    std::optional<int32_t> higherScore;  // the value for "HigherScore", when it was beaten
    bool unlockChallenge = false;        // store "LockChallenge" = 0 and report the unlock
};
HigherScoreSave SaveHigherScore(const BestScoreState& best, int32_t score, int32_t lockChallenge);
