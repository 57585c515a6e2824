#include "testsupport/StateDumps.h"

#include "board/LevelDump.h"
#include "challenge/ChallengeDump.h"
#include "challenge/LevelController.h"
#include "economy/AdsDump.h"
#include "economy/WalletDump.h"
#include "engine/ScriptDump.h"
#include "testsupport/BoardDump.h"

namespace testsupport {
namespace {

// The piece in hand (by mouse or keyboard) and the figure cell its centre cell is over, which is
// where it would go if let go now: {"piece": index, "cell": [row, column] or null}, or null.
nlohmann::json HeldChallengePiece(const Level::LevelController& controller) {
    const Level::ChallengeRound& round = *controller.round();
    for (const auto& widget : controller.widgets) {
        if (!widget || !widget->IsHeld() || widget->pieceIndex >= round.pieces().size()) continue;
        const auto wood = round.board().GetHintWood(round.pieces()[widget->pieceIndex].id,
                                                    widget->AnchorPosition(), controller.BoardPosition());
        nlohmann::json cell = nullptr;
        if (wood)
            cell = {round.board().allWood()[*wood].cell.row, round.board().allWood()[*wood].cell.column};
        return {{"piece", widget->pieceIndex}, {"cell", std::move(cell)}};
    }
    return nullptr;
}

nlohmann::json ChallengeSection() {
    const Level::LevelController* controller = Level::LevelController::Instance();
    if (!controller || !controller->round()) return nullptr;
    const std::vector<engine::Rect> trayRects = controller->TrayRects();
    const std::vector<engine::Vec2> anchors = controller->AnchorPositions();
    nlohmann::json dump = Level::ChallengeDump(
        *controller->round(),
        {.trayRects = trayRects, .anchors = anchors, .figureRect = controller->FigureRect()});
    dump["held"] = HeldChallengePiece(*controller);
    return dump;
}

}  // namespace

void RegisterStateDumps() {
    engine::ScriptDump::AddSection("board", BoardDump);
    engine::ScriptDump::AddSection("level", LevelDump);
    engine::ScriptDump::AddSection("challenge", ChallengeSection);
    engine::ScriptDump::AddSection("wallet", WalletDump);
    engine::ScriptDump::AddSection("ads", AdsDump);
}

}  // namespace testsupport
