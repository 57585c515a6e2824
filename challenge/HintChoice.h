#pragma once
// Which piece the challenge hint shows, and where it belongs: the first tray piece (in `allWidget`
// order) not hinted yet, and the board cell of its solution place. The cell is looked up before
// anything is charged, so a hint that could not be shown never costs coins.
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "challenge/ChallengeBoard.h"

namespace Level {

struct HintCandidate {
    int32_t id = 0;
    Cell solution;  // woodRowIndex, woodColumnIndex
    bool hinted = false;
};

struct HintChoice {
    std::optional<size_t> piece;  // index into the candidates; none: "nothing need hint"
    std::optional<size_t> wood;   // allWood index of the solution cell; none: the hint cannot be shown
    std::string problem;          // when a piece was chosen but its cell is not on the board
};

HintChoice ChooseHint(const ChallengeBoard& board, std::span<const HintCandidate> tray);

}  // namespace Level
