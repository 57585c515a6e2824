/*
 * Builds the callbacks through which keyboard play reads the challenge: the pieces it may pick,
 * the places of the figure's cells, and whether a piece fits where it is now. Each one looks up
 * the LevelController when called instead of capturing it, so the returned board keeps no pointer
 * to a controller that may have gone. With no controller they answer with an empty list or false.
 */
#include "challenge/ChallengeKeyboard.h"

#include "challenge/LevelController.h"
#include "challenge/Widget.h"

namespace Level {

KeyboardBoard ChallengeKeyboardBoard() {
    KeyboardBoard board;
    board.tray = [] {
        std::vector<WidgetBase*> pieces;
        LevelController* controller = LevelController::Instance();
        if (!controller || !controller->AcceptsInput()) return pieces;
        for (Scene::Widget* piece : controller->allWidget())
            if (piece && !piece->isHint && !piece->guideLock) pieces.push_back(piece);
        return pieces;
    };
    // The figure's cells, from the board container into the canvas the lifted pieces move in.
    board.cells = [] {
        std::vector<engine::Vec2> cells;
        LevelController* controller = LevelController::Instance();
        if (!controller || !controller->round() || !controller->woodParentTransform) return cells;
        const engine::GameObject& container = *controller->woodParentTransform;
        const engine::GameObject* layer = container.parent();
        for (const BoardWood& wood : controller->round()->board().allWood()) {
            // Skipping these cells means a position in the result is not an allWood index.
            if (wood.type == Scene::WoodType::Out) continue;
            const engine::Vec2 world = container.rectTransform().TransformPoint(wood.position);
            // If the container has no parent, the world position is used as it is.
            engine::Vec2 local = world;
            if (layer) layer->rectTransform().InverseTransformPoint(world, local);
            cells.push_back(local);
        }
        return cells;
    };
    board.fits = [](WidgetBase& base) {
        LevelController* controller = LevelController::Instance();
        auto* piece = dynamic_cast<Scene::Widget*>(&base);
        if (!controller || !controller->round() || !piece) return false;
        const ChallengeRound& round = *controller->round();
        // The piece object carries only an index into the round's list, so it is checked before it
        // is used.
        if (piece->pieceIndex >= round.pieces().size()) return false;
        const int32_t id = round.pieces()[piece->pieceIndex].id;
        const auto target =
            round.board().GetHintWood(id, piece->AnchorPosition(), controller->BoardPosition());
        // The covered cells are collected only because CanCombined asks for them, then thrown
        // away; the test changes nothing on the board.
        std::vector<size_t> covered;
        return target && round.board().CanCombined(id, *target, covered);
    };
    return board;
}

}  // namespace Level
