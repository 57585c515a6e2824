/*
 * Keeps the state of one play, in which a piece is either listed in allWidget_ or covering cells
 * of the board. Drop and RemoveWidget move it between the two and update the board's cells in the
 * same step. The drop that empties the tray sets completed_, which stops lifts, drops and resets
 * and opens DoneLevel for its single payment.
 */
#include "challenge/ChallengeRound.h"

#include <algorithm>
#include <utility>

#include "challenge/LevelSequence.h"
#include "core/Keys.h"
#include "core/UserData.h"
#include "engine/Log.h"

namespace Level {

// The board is built from the member level_, since the parameter has been moved from by then. This
// needs level_ to stay declared before board_, as members are initialised in declaration order.
ChallengeRound::ChallengeRound(Level level, int32_t levelId, bool isGuideState)
    : level_(std::move(level)), board_(level_), levelId_(levelId), isGuideState_(isGuideState) {
    const IntRows& widgets = level_.allWidget;
    // The three rows run in parallel: ids, solution rows, solution columns. {{7}, {2}, {4}} gives
    // one piece with id 7 and solution (2, 4); any other number of rows gives no pieces.
    const size_t count = widgets.size() == 3 ? widgets[0].size() : 0;
    for (size_t i = 0; i < count; ++i) {
        pieces_.push_back({widgets[0][i], {widgets[1][i], widgets[2][i]}, {}, std::nullopt, false});
        allWidget_.push_back(i);
    }
}

std::string ChallengeRound::Describe(size_t piece) const {
    const int32_t id = piece < pieces_.size() ? pieces_[piece].id : 0;
    return "Widget " + std::to_string(piece) + " (id " + std::to_string(id) + ")";
}

bool ChallengeRound::InTray(size_t piece) const {
    return std::find(allWidget_.begin(), allWidget_.end(), piece) != allWidget_.end();
}

bool ChallengeRound::Lift(size_t piece) {
    if (completed_ || piece >= pieces_.size() || !pieces_[piece].onBoard()) return false;
    RemoveWidget(piece);
    return true;
}

void ChallengeRound::RemoveWidget(size_t piece) {
    if (piece >= pieces_.size()) return;
    // Emptying coverWoods is what makes onBoard() false; the old list is kept just long enough to
    // free the cells.
    const std::vector<size_t> freed = std::exchange(pieces_[piece].coverWoods, {});
    pieces_[piece].anchorWood.reset();
    board_.Uncover(freed);
    if (InTray(piece))
        engine::Log::Warn("allWidget Add widget error " + Describe(piece));
    else
        allWidget_.push_back(piece);
}

ChallengeRound::DropResult ChallengeRound::Drop(size_t piece, engine::Vec2 point,
                                                engine::Vec2 boardPosition) {
    if (completed_ || piece >= pieces_.size() || pieces_[piece].onBoard()) return DropResult::Refused;
    RoundPiece& widget = pieces_[piece];
    const std::optional<size_t> target = board_.GetHintWood(widget.id, point, boardPosition);
    std::vector<size_t> covered;
    // Both tests come before the first change, so a refused drop leaves the round as it was.
    if (!target || !board_.CanCombined(widget.id, *target, covered)) return DropResult::Refused;

    board_.Cover(covered);
    widget.coverWoods = std::move(covered);
    widget.anchorWood = target;
    const auto inTray = std::find(allWidget_.begin(), allWidget_.end(), piece);
    if (inTray == allWidget_.end())
        engine::Log::Warn("allWidget Remove widget error " + Describe(piece));
    else
        allWidget_.erase(inTray);
    // Lift does not take a piece off this list, so one that is placed, lifted and placed again is
    // still here and keeps its first position.
    if (std::find(onGridWidgetList_.begin(), onGridWidgetList_.end(), piece) == onGridWidgetList_.end())
        onGridWidgetList_.push_back(piece);

    if (!allWidget_.empty()) return DropResult::Placed;
    completed_ = true;
    if (!isGuideState_) return DropResult::LevelCompleted;
    isGuideState_ = false;
    Core::Keys::IsFirstPlayChallenge.Set(1);
    return DropResult::GuideCompleted;
}

std::vector<size_t> ChallengeRound::ResetPieces() {
    if (completed_) return {};
    std::vector<size_t> sent = std::exchange(onGridWidgetList_, {});
    // A piece lifted since it was placed is already in the tray; RemoveWidget logs it and leaves
    // it there.
    for (size_t piece : sent)
        RemoveWidget(piece);
    return sent;
}

std::optional<HintChoice> ChallengeRound::Hint() {
    std::vector<HintCandidate> tray;
    for (size_t piece : allWidget_)
        tray.push_back({pieces_[piece].id, pieces_[piece].solution, pieces_[piece].hinted});
    HintChoice choice = ChooseHint(board_, tray);
    if (!choice.piece) {
        engine::Log::Info("nothing need hint");
        return std::nullopt;
    }
    if (!choice.wood) {
        engine::Log::Warn("level file " + std::to_string(levelId_) + ": " + choice.problem);
        return std::nullopt;
    }
    if (!isGuideState_) {
        // Exactly 60 coins is enough and leaves 0; at 59 the hint is refused and the piece is not
        // marked.
        if (UserData::Money() < kHintCost) {
            engine::Log::Info("money not enough");
            return std::nullopt;
        }
        UserData::ReduceMoney(kHintCost);
    }
    // The choice comes back as a position in the tray and is turned into a piece index here: with
    // allWidget_ {2, 0, 1}, position 0 becomes piece 2.
    choice.piece = allWidget_[*choice.piece];
    pieces_[*choice.piece].hinted = true;
    return choice;
}

bool ChallengeRound::AllTrayPiecesHinted() const {
    // An empty tray also gives true.
    return std::all_of(allWidget_.begin(), allWidget_.end(),
                       [&](size_t piece) { return pieces_[piece].hinted; });
}

std::optional<DailyChallenge::Finish> ChallengeRound::DoneLevel() {
    // The guide is told by its level id, because Drop has already cleared isGuideState_ by the
    // time it is completed.
    if (!completed_ || paid_ || levelId_ == kGuideLevelId) return std::nullopt;
    paid_ = true;
    return DailyChallenge::FinishLevel(levelId_);
}

}  // namespace Level
