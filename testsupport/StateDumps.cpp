#include "testsupport/StateDumps.h"

#include "board/LevelDump.h"
#include "challenge/ChallengeDump.h"
#include "challenge/LevelController.h"
#include "economy/AdsDump.h"
#include "economy/WalletDump.h"
#include "engine/ScriptDump.h"
#include "testsupport/BoardDump.h"

namespace testsupport {

void RegisterStateDumps() {
    engine::ScriptDump::AddSection("board", BoardDump);
    engine::ScriptDump::AddSection("level", LevelDump);
    engine::ScriptDump::AddSection("challenge", [] {
        const Level::LevelController* controller = Level::LevelController::Instance();
        if (!controller || !controller->round()) return nlohmann::json();
        const std::vector<engine::Rect> trayRects = controller->TrayRects();
        const std::vector<engine::Vec2> anchors = controller->AnchorPositions();
        return Level::ChallengeDump(
            *controller->round(),
            {.trayRects = trayRects, .anchors = anchors, .figureRect = controller->FigureRect()});
    });
    engine::ScriptDump::AddSection("wallet", WalletDump);
    engine::ScriptDump::AddSection("ads", AdsDump);
}

}  // namespace testsupport
