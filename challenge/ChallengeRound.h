#pragma once
// One play of a challenge level as plain data: the board, the pieces with the cells they cover, which
// of them wait in the tray (`allWidget`, in its changing order), which were hinted, which the reset
// button will send home, and whether the level is finished.
//
// LevelController, the pieces and the reset button keep their objects in step with this; every rule
// of a drop, a pick-up, a reset, a hint and the finish lives here, so it is tested without a screen.
// A finished level is finished once: from the last drop on, pieces can be neither lifted nor dropped
// (input stops) and DoneLevel pays and counts a single time, whatever arrives in the 0.2 s between.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "challenge/ChallengeBoard.h"
#include "challenge/DailyChallenge.h"
#include "challenge/HintChoice.h"
#include "challenge/Level.h"

namespace Level {

struct RoundPiece {
    int32_t id = 0;
    Cell solution;                   // woodRowIndex, woodColumnIndex
    std::vector<size_t> coverWoods;  // allWood indices while it lies on the board, else empty
    // The allWood index under its centre cell while it lies on the board: where the piece is drawn.
    // Not always one of coverWoods, since a shape's centre cell may be a gap of the shape.
    std::optional<size_t> anchorWood;
    bool hinted = false;  // in allHintWidget
    bool onBoard() const { return !coverWoods.empty(); }
};

class ChallengeRound {
  public:
    static constexpr int32_t kHintCost = 60;

    enum class DropResult { Refused, Placed, LevelCompleted, GuideCompleted };

    // A level FindLevelProblem accepts; levelId 0 with isGuideState for the guide.
    ChallengeRound(Level level, int32_t levelId, bool isGuideState);

    const Level& level() const { return level_; }
    const ChallengeBoard& board() const { return board_; }
    int32_t levelId() const { return levelId_; }
    bool isGuideState() const { return isGuideState_; }
    // Pieces in level-file order; the index is the piece's handle for every call below.
    const std::vector<RoundPiece>& pieces() const { return pieces_; }
    // The pieces not on the board, in `allWidget` order (a piece lifted from the board goes last).
    const std::vector<size_t>& allWidget() const { return allWidget_; }
    // The pieces the reset button will send home, in the order they were placed.
    const std::vector<size_t>& onGridWidgetList() const { return onGridWidgetList_; }
    // The last piece lay down: input has stopped.
    bool IsCompleted() const { return completed_; }
    bool AcceptsInput() const { return !completed_; }

    // Pick-up of a piece lying on the board (`DownCallBack`): frees its cells and puts it back into
    // allWidget. False when input has stopped or the piece is not on the board.
    bool Lift(size_t piece);
    // Drop (`CombineWidget`) at a drop point, in the coordinates of the board container's parent.
    DropResult Drop(size_t piece, engine::Vec2 point, engine::Vec2 boardPosition);
    // `RemoveWidget`: frees the piece's cells and returns it to the end of allWidget; a piece already
    // there is logged ("allWidget Add widget error ...") and left where it is.
    void RemoveWidget(size_t piece);
    // The reset button: RemoveWidget for every listed piece in list order, then the list is emptied.
    // Returns the pieces to send home. Does nothing once the level is completed.
    std::vector<size_t> ResetPieces();

    // `Hint`: the first tray piece not hinted yet, with its solution cell. Outside the guide it costs
    // 60 coins, taken only after the cell was found, and is refused below 60. nullopt when nothing
    // was hinted (the reason is logged).
    std::optional<HintChoice> Hint();
    // Every piece in the tray has been hinted: the hint button goes off for the level.
    bool AllTrayPiecesHinted() const;

    // `DoneLevel`, 0.2 s after a daily level's last drop: pays and counts the challenge the first
    // time; nullopt on any later call, before completion, and for the guide.
    std::optional<DailyChallenge::Finish> DoneLevel();

    std::string Describe(size_t piece) const;  // "Widget 3 (id 7)" for the log

  private:
    bool InTray(size_t piece) const;

    Level level_;
    ChallengeBoard board_;
    int32_t levelId_ = 0;
    bool isGuideState_ = false;
    std::vector<RoundPiece> pieces_;
    std::vector<size_t> allWidget_;
    std::vector<size_t> onGridWidgetList_;
    bool completed_ = false;
    bool paid_ = false;
};

}  // namespace Level
