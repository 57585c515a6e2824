#include "testsupport/BoardDump.h"

#include "board/BurloBlock.h"
#include "board/BurloWidget.h"
#include "board/MainGameController.h"
#include "board/Wood.h"
#include "core/UserData.h"

namespace {

nlohmann::json Point(engine::Vec2 p) {
    return nlohmann::json::array({p.x, p.y});
}

}  // namespace

nlohmann::json BoardDump() {
    const MainGameController* board = MainGameController::Instance();
    if (!board) return nullptr;
    const int32_t w = board->levelWidth;
    nlohmann::json cells = nlohmann::json::array();
    nlohmann::json centres = nlohmann::json::array();
    for (int32_t r = 0; r < w; ++r) {
        nlohmann::json cellRow = nlohmann::json::array();
        nlohmann::json centreRow = nlohmann::json::array();
        for (int32_t c = 0; c < w; ++c) {
            const size_t index = board->grid.Index({r, c});
            cellRow.push_back(static_cast<int32_t>(board->grid.cells[index]));
            const Wood* wood = index < board->allWood.size() ? board->allWood[index].Get() : nullptr;
            centreRow.push_back(wood ? Point(wood->rectTransform().position()) : nullptr);
        }
        cells.push_back(std::move(cellRow));
        centres.push_back(std::move(centreRow));
    }
    nlohmann::json blocks = nlohmann::json::array();
    for (const auto& block : board->allBlock) {
        if (!block) continue;
        blocks.push_back({{"row", block->rowNum},
                          {"column", block->columnNum},
                          {"colorId", block->colorId},
                          {"type", static_cast<int32_t>(block->ObjectType)}});
    }
    nlohmann::json tray = nlohmann::json::array();
    nlohmann::json held = nullptr;
    for (const auto& widget : board->widgets) {
        if (!widget) continue;
        tray.push_back({{"id", widget->id},
                        {"slot", widget->posIndex},
                        {"position", Point(widget->rectTransform().position())}});
        const bool lifted = widget->canvas && widget->gameObject()->parent() == widget->canvas.Get();
        if (lifted) {
            const engine::RectTransform* parent = widget->rectTransform().parent();
            const engine::Vec2 anchor =
                parent ? parent->TransformPoint(widget->AnchorPosition()) : widget->AnchorPosition();
            held = {{"id", widget->id}, {"anchor", Point(anchor)}};
        }
    }
    return {{"size", w},
            {"cells", std::move(cells)},
            {"centres", std::move(centres)},
            {"blocks", std::move(blocks)},
            {"tray", std::move(tray)},
            {"held", std::move(held)},
            {"score", board->score},
            {"higherScore", board->breakHigherScore ? board->score : board->higherScore},
            {"curState", static_cast<int32_t>(board->curState)},
            {"coins", UserData::Money()}};
}
