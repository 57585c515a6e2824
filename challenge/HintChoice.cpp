/*
 * Walks the tray in order and settles on the first piece not hinted, even when its cell is off the
 * board; an empty or fully hinted tray gives a choice with nothing set.
 */
#include "challenge/HintChoice.h"

namespace Level {

HintChoice ChooseHint(const ChallengeBoard& board, std::span<const HintCandidate> tray) {
    HintChoice choice;
    for (size_t i = 0; i < tray.size(); ++i) {
        if (tray[i].hinted) continue;
        choice.piece = i;
        choice.wood = board.IndexOf(tray[i].solution);
        if (!choice.wood)
            choice.problem = "hint: piece id " + std::to_string(tray[i].id) + " belongs at (" +
                             std::to_string(tray[i].solution.row) + ", " +
                             std::to_string(tray[i].solution.column) + "), which is not a cell of the board";
        return choice;
    }
    return choice;
}

}  // namespace Level
