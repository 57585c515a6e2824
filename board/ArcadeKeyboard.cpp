/*
 * Builds the callbacks through which keyboard play reads the arcade board: tray, cells and fit
 * test. Each asks for the current MainGameController when called and reports no pieces, no cells
 * or no fit when there is none.
 */
#include "board/ArcadeKeyboard.h"

#include "board/BurloWidget.h"
#include "board/MainGameController.h"
#include "board/Wood.h"

KeyboardBoard ArcadeKeyboardBoard() {
    KeyboardBoard board;
    // The controller is looked up on each call: the callbacks outlive no scene, but they need not
    // hold on to it either.
    board.tray = [] {
        std::vector<WidgetBase*> slots(3, nullptr);
        MainGameController* game = MainGameController::Instance();
        if (!game || game->curState != GameState::None) return slots;
        for (const auto& widget : game->widgets) {
            // The keyboard offers only pieces that would also take a touch: a piece without a
            // group counts, one whose group blocks no raycasts does not.
            const bool takesTouches = widget && (!widget->group || widget->group->blocksRaycasts());
            if (takesTouches && widget->posIndex >= 0 && widget->posIndex < 3 && widget->isActiveAndEnabled())
                slots[static_cast<size_t>(widget->posIndex)] = widget.Get();
        }
        return slots;
    };
    board.cells = [] {
        std::vector<engine::Vec2> cells;
        if (MainGameController* game = MainGameController::Instance())
            for (int32_t row = 0; row < game->levelWidth; ++row)
                for (int32_t column = 0; column < game->levelWidth; ++column)
                    cells.push_back(game->CellPosition({row, column}));
        return cells;
    };
    board.fits = [](WidgetBase& piece) {
        MainGameController* game = MainGameController::Instance();
        if (!game) return false;
        // The test uses where the piece stands at the time of the call; a null cell means no fit.
        const Wood* cell = game->GetHintWood(piece, piece.AnchorPosition());
        return cell && game->CanCombine(piece, *cell, nullptr);
    };
    return board;
}
