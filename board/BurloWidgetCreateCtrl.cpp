/*
 * Turns a catalogue id into a draggable piece, and hands out single blocks for a board that is
 * being filled directly. A piece has two parts built side by side from the same shape grid: the
 * moving part receives pooled BurloBlock objects, the static part receives freshly instantiated
 * tray looks. Both are laid out around the piece's anchor cell, and one of them is hidden before
 * the piece is returned. In the Levels mode the builder also advances the heart and crown counters
 * in AllTextManager, so building a piece changes the level's state.
 */
#include "board/BurloWidgetCreateCtrl.h"

#include <string>

#include "board/AllTextManager.h"
#include "board/BurloBlock.h"
#include "board/WidgetBase.h"
#include "board/WidgetData.h"
#include "core/ObjectPool.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Wiring.h"
#include "screens/MainController.h"

namespace {

// The numbers reach nothing but the log line in PickSpecialKind.
enum class SpecialKind { Heart = 0, Crown = 1, None = 3 };

// Which special block the next piece may carry in the Levels mode (the top-left cell only).
SpecialKind PickSpecialKind(const AllTextManager& state, int32_t target) {
    // These count blocks already handed out, not blocks cleared, so a kind stops appearing once
    // its target number has been generated. A target of 0 yields None.
    const bool heartsDone = state.HeartBlockGenerateNum >= target;
    const bool crownsDone = state.TaajBlockGenerateNum >= target;
    SpecialKind kind = SpecialKind::None;
    if (heartsDone && crownsDone)
        kind = SpecialKind::None;
    else if (heartsDone)
        kind = SpecialKind::Crown;
    else if (crownsDone)
        kind = SpecialKind::Heart;
    else
        kind = engine::Random::Range(0, 2) == 0 ? SpecialKind::Heart : SpecialKind::Crown;
    engine::Log::Info("Number" + std::to_string(static_cast<int>(kind)));
    return kind;
}

// In the middle slot, a cell open on both sides or on neither gets the plain look. The outer slots
// use one look each and ignore the open sides.
const char* LookName(WidgetLocationType location, bool leftOpen, bool rightOpen) {
    switch (location) {
        case WidgetLocationType::Mid:
            if (leftOpen == rightOpen) return "MidWidget";
            return rightOpen ? "MidRightWidget" : "MidLeftWidget";
        case WidgetLocationType::Left:
            return "LeftWidget";
        default:
            return "RightWidget";
    }
}

// Cells outside the shape count as empty, so callers may ask about neighbours beyond an edge. The
// bounds tests must stay ahead of the indexing.
bool Filled(const WidgetShape& shape, int32_t row, int32_t column) {
    if (row < 0 || column < 0 || row >= static_cast<int32_t>(shape.size())) return false;
    const auto& cells = shape[static_cast<size_t>(row)];
    return column < static_cast<int32_t>(cells.size()) && cells[static_cast<size_t>(column)] != 0;
}

}  // namespace

WidgetBase* BurloWidgetCreateCtrl::CreateWidget(int32_t id, engine::GameObject* parent,
                                                WidgetLocationType location, bool isChallenge, bool isGuide,
                                                bool isEight) {
    if (id < 1 || id > WidgetData::kPieceCount) {
        engine::Log::Error("CreateWidget: no piece with id " + std::to_string(id));
        return nullptr;
    }
    // An eight board shares the challenge cell size and block scale, but the template below
    // depends on isChallenge alone. Scale and pitch belong together: 94 * 1.25 = 117.5, close to
    // the 118 pitch.
    const bool large = isChallenge || isEight;
    const float b = static_cast<float>(large ? challengeBoxWidth : defaultEndBoxWidth);
    const float blockScale = large ? defaultChallengeScale : 1.0f;

    const engine::Template* tpl =
        engine::Resources::LoadTemplate(isChallenge ? "BurloWidgets/Widget" : "BurloWidgets/BurloWidget");
    engine::GameObject* object = engine::Instantiate(tpl, parent);
    if (!object) return nullptr;
    auto* widget = object->GetComponent<WidgetBase>();
    if (!widget || !widget->staticChildRectTransform || !widget->moveChildRectTransform) {
        engine::Wiring::Mistake("CreateWidget: the piece template has no piece with its two parts",
                                "build both parts in content/BoardContent.cpp");
        engine::Destroy(object);
        return nullptr;
    }
    // Must precede the reads of config and the box counts below.
    widget->Init(id, b);

    // The square does not depend on the shape: with b = 94 the side is 94 * 4.5 * 0.6 = 253.8.
    const float c = b * 4.5f * startBoxScale;
    object->rectTransform().sizeDelta({c, c});
    widget->staticChildRectTransform->rectTransform().sizeDelta({c, c});
    object->rectTransform().localPosition({0, 0});

    const WidgetShape& shape = *widget->config;
    const int32_t w = widget->boxWidthCount;
    const int32_t h = widget->boxHighCount;
    const float half = static_cast<float>(startBoxWidth) / 2;
    // An even side has no middle cell, so half a cell re-centres it. With w = 2 the column numbers
    // are -1 and 0, giving x = -56 + 28 = -28 and 0 + 28 = 28. The y offset is negative because
    // rows count downwards while y grows upwards.
    const engine::Vec2 trayOffset{w % 2 == 0 ? half : 0.0f, h % 2 == 0 ? -half : 0.0f};
    const engine::Vec2 boardOffset{w % 2 == 0 ? b / 2 : 0.0f, h % 2 == 0 ? -b / 2 : 0.0f};
    const float pitch = static_cast<float>(startBoxWidth);

    AllTextManager* levelState = AllTextManager::Instance();
    const bool levels = levelState && MainController::Playmode == MainController::PlayMode::Level;
    const int32_t target = MainController::TotalTarget;
    // Drawn once per piece, before the loop. If the shape's top-left cell is empty, the piece
    // carries no special block and neither counter moves.
    const SpecialKind kind = levels ? PickSpecialKind(*levelState, target) : SpecialKind::None;

    for (int32_t i = h - 1; i >= 0; --i) {
        for (int32_t step = 0; step < w; ++step) {
            // The right slot is filled from right to left, the others from left to right; with the
            // bottom row first, this fixes the sibling order of the looks and the order of the
            // block list.
            const int32_t j = location == WidgetLocationType::Right ? w - 1 - step : step;
            if (!Filled(shape, i, j)) continue;
            const bool bottom = i == h - 1;
            // A cell with a filled neighbour directly below keeps its drop shadow closed.
            const bool wantShadow = bottom || !Filled(shape, i + 1, j);

            const char* pooled = "block";
            if (levels && i == 0 && j == 0) {
                if (kind == SpecialKind::Heart && levelState->HeartBlockGenerateNum < target) {
                    pooled = "Heartblock";
                    ++levelState->HeartBlockGenerateNum;
                } else if (kind == SpecialKind::Crown && levelState->TaajBlockGenerateNum < target) {
                    pooled = "Tajblock";
                    ++levelState->TaajBlockGenerateNum;
                }
            }
            engine::GameObject* blockObject = ObjectPool::Instance().GetObj(pooled);
            auto* block = blockObject ? blockObject->GetComponent<BurloBlock>() : nullptr;
            if (!block) {
                engine::Wiring::Mistake(
                    std::string("CreateWidget: the pooled object ") + pooled + " is no block",
                    "give the template a BurloBlock in content/BoardContent.cpp");
                continue;
            }
            // A pooled block may still carry the state of its last use, so its parent, transform
            // and flags are all set again here.
            blockObject->SetParent(widget->moveChildRectTransform.Get(), false);
            blockObject->rectTransform().localPosition({0, 0});
            blockObject->rectTransform().localRotation(0);
            blockObject->rectTransform().localScale(1.0f);

            block->columnNum = j - w / 2;
            block->rowNum = i - h / 2;
            block->colorId = WidgetData::ColorId(id);
            // A block left marked as destroyed would ignore clearing announcements once it landed.
            block->isDestroied = false;
            if (block->bgImage) block->bgImage->raycastTarget(true);
            const engine::Vec2 relative{static_cast<float>(block->columnNum),
                                        -static_cast<float>(block->rowNum)};
            // Example with w = 3 and b = 94: columns -1, 0 and 1 land at x = -94, 0 and 94.
            block->endPosition = relative * b + boardOffset;
            block->SetScale(blockScale);
            // A guide piece starts at its board layout, since its moving part is the one shown.
            block->SetStartPosition(isGuide ? block->endPosition : relative * pitch + trayOffset);
            if (wantShadow)
                block->OpenShadow();
            else
                block->CLoseShadow();
            widget->AddBlockList(block);

            const bool leftOpen = j == 0 || !Filled(shape, i, j - 1);
            const bool rightOpen = j == w - 1 || !Filled(shape, i, j + 1);
            const std::string look =
                std::string("BurloWidgets/3DWidget/") + LookName(location, leftOpen, rightOpen);
            engine::GameObject* cellLook = engine::Instantiate(engine::Resources::LoadTemplate(look),
                                                               widget->staticChildRectTransform.Get());
            // Without a look the block itself stays in the piece.
            if (!cellLook) continue;
            cellLook->rectTransform().localScale(startBoxScale);
            cellLook->rectTransform().localPosition(relative * pitch + trayOffset);
            if (bottom) {
                const auto addSide = [&](const char* path, engine::Vec2 at) {
                    engine::GameObject* side =
                        engine::Instantiate(engine::Resources::LoadTemplate(path), cellLook);
                    if (!side) return;
                    // Placed ahead of the look's existing children in sibling order.
                    side->SetSiblingIndex(0);
                    side->rectTransform().localPosition(at);
                };
                if (leftOpen) addSide("BurloWidgets/3DWidget/LeftShadow", {-94, -18});
                if (rightOpen) addSide("BurloWidgets/3DWidget/RightShadow", {94, -18});
            }
        }
    }
    // Exactly one part stays active: the moving one for a guide, the static one for a piece
    // waiting in the tray.
    if (isGuide)
        widget->staticChildRectTransform->SetActive(false);
    else
        widget->moveChildRectTransform->SetActive(false);
    return widget;
}

// Leaves the row, column, colour and position untouched, so the caller must set them; a recycled
// block may still hold those of its previous piece.
BurloBlock* BurloWidgetCreateCtrl::CreateBoardBlock(engine::GameObject* board, bool isEight) {
    engine::GameObject* blockObject = ObjectPool::Instance().GetObj("block");
    auto* block = blockObject ? blockObject->GetComponent<BurloBlock>() : nullptr;
    if (!block) {
        engine::Wiring::Mistake("CreateBoardBlock: the pooled object block is no block",
                                "give the template a BurloBlock in content/BoardContent.cpp");
        return nullptr;
    }
    blockObject->SetParent(board, false);
    blockObject->rectTransform().localRotation(0);
    block->isDestroied = false;
    if (block->bgImage) block->bgImage->raycastTarget(true);
    block->SetScale(isEight ? defaultChallengeScale : 1.0f);
    return block;
}
