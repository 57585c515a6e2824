/*
 * Turns a round and the optional screen geometry into one JSON object without changing either. The
 * board's flat cell list is rebuilt into rows, and the pieces are walked by index so that the tray
 * list and the screen's spans can be matched to them. The day's count and the coins come from the
 * saved key and the user data, not from the round.
 */
#include "challenge/ChallengeDump.h"

#include <algorithm>

#include "core/Keys.h"
#include "core/UserData.h"

namespace Level {

namespace {
const char* TypeName(Scene::WoodType type) {
    switch (type) {
        case Scene::WoodType::Empty:
            return "Empty";
        case Scene::WoodType::Full:
            return "Full";
        case Scene::WoodType::Block:
            return "Block";
        case Scene::WoodType::Out:
            return "Out";
    }
    // Reached by a value that matches none of the cases, which is then reported as Out.
    return "Out";
}
nlohmann::json Box(const engine::Rect& r) {
    // Corner and size, not two corners: a rect from (10, 20) to (40, 60) gives [10, 20, 30, 40].
    return {r.min.x, r.min.y, r.size().x, r.size().y};
}
}  // namespace

nlohmann::json ChallengeDump(const ChallengeRound& round, const ChallengeScreenView& screen) {
    const ChallengeBoard& board = round.board();
    nlohmann::json types = nlohmann::json::array();
    for (const BoardWood& wood : board.allWood()) {
        // Column 0 opens a new row, so allWood has to run row by row with each row starting at
        // column 0; types.back() needs that first row to exist.
        if (wood.cell.column == 0) types.push_back(nlohmann::json::array());
        types.back().push_back(TypeName(wood.type));
    }
    nlohmann::json pieces = nlohmann::json::array();
    for (size_t i = 0; i < round.pieces().size(); ++i) {
        const RoundPiece& piece = round.pieces()[i];
        nlohmann::json covered = nlohmann::json::array();
        for (size_t wood : piece.coverWoods) {
            const Cell cell = board.allWood()[wood].cell;
            covered.push_back({cell.row, cell.column});
        }
        // The tray holds piece indices, not ids, so the search below compares against i.
        const auto& tray = round.allWidget();
        nlohmann::json entry = {{"id", piece.id},
                                {"inTray", std::find(tray.begin(), tray.end(), i) != tray.end()},
                                {"onBoard", piece.onBoard()},
                                {"coverWoods", covered},
                                {"solution", {piece.solution.row, piece.solution.column}},
                                {"hinted", piece.hinted}};
        // With empty spans the keys are left out altogether rather than written as null.
        if (i < screen.trayRects.size()) entry["rect"] = Box(screen.trayRects[i]);
        if (i < screen.anchors.size()) entry["anchor"] = {screen.anchors[i].x, screen.anchors[i].y};
        pieces.push_back(std::move(entry));
    }
    nlohmann::json figure = {{"codes", round.level().allWoodPosition}, {"types", types}};
    if (screen.figureRect) figure["rect"] = Box(*screen.figureRect);
    return {{"levelId", round.levelId()},
            {"isGuideState", round.isGuideState()},
            {"completed", round.IsCompleted()},
            {"figure", figure},
            {"pieces", pieces},
            {"challengeCount", Core::Keys::ChallengeCount.Get()},
            {"coins", UserData::Money()}};
}

}  // namespace Level
