#pragma once
// Board positions the end, turn and Levels tests start from, on top of the theme-scene fixture:
// a board full but for chosen cells, a special (heart or crown) block lying on a cell, the game-over
// reports the board sends, and a count of frames until something happens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "board/AllTextManager.h"
#include "core/ObjectPool.h"
#include "platform/AndroidAPI.h"
#include "platform/Reg.h"
#include "tests/board/BoardScene.h"
#include "tests/support/RecordingPlatform.h"

class BoardSetups : public BoardScene {
  protected:
    BoardSetups() { Core::Reg::SetPlatformAPI(&reports); }
    ~BoardSetups() override {
        Core::Reg::SetPlatformAPI(nullptr);
        AllTextManager::IsRotate = false;
    }

    // Every cell full except these; the free cells must leave a gap in every row and column, or the
    // full lines would stand on the board uncleared.
    void FillAllBut(const std::vector<CellCoord>& free) {
        std::vector<CellCoord> cells;
        for (int r = 0; r < board().levelWidth; ++r)
            for (int c = 0; c < board().levelWidth; ++c)
                if (std::find(free.begin(), free.end(), CellCoord{r, c}) == free.end())
                    cells.push_back({r, c});
        Fill(cells);
    }

    // A block taken from the pool under `pooled` ("Heartblock", "Tajblock") lying on the cell.
    BurloBlock& PutBlock(CellCoord cell, const char* pooled) {
        MainGameController& b = board();
        engine::GameObject* object = ObjectPool::Instance().GetObj(pooled);
        auto* block = object->GetComponent<BurloBlock>();
        object->SetParent(b.woodParentRect.Get(), false);
        object->rectTransform().localPosition(b.grid.CellCentre(cell));
        block->rowNum = cell.row;
        block->columnNum = cell.column;
        b.allBlock.emplace_back(block);
        b.allWood[b.grid.Index(cell)]->type = WoodType::Full;
        CommitPlacement(b.grid, std::span<const CellCoord>(&cell, 1));
        return *block;
    }

    // Drops the piece on the cell and steps until it has landed; false if the board refused it.
    bool LandOn(BurloWidget& piece, CellCoord cell) {
        DropOnCell(piece, cell);
        if (!board().PlacementInProgress()) return false;
        for (int frame = 0; frame < 30; ++frame) {
            if (!board().PlacementInProgress()) return true;
            h.StepFrames(1);
        }
        return false;
    }

    // Frames stepped until done() holds (checked before each step), or -1 after `limit` frames.
    int FramesUntil(const std::function<bool()>& done, int limit = 600) {
        for (int frame = 0; frame <= limit; ++frame) {
            if (done()) return frame;
            h.StepFrames(1);
        }
        return -1;
    }

    // The end step has run: the first end of a game opens the offer and sets backLifeNum.
    bool EndStepRan() { return board().backLifeNum == 1; }

    // Heart and crown blocks among the waiting pieces.
    std::pair<int, int> SpecialBlocksInTray() {
        int hearts = 0, crowns = 0;
        for (auto& widget : board().widgets) {
            if (!widget) continue;
            for (auto& block : widget->blocks) {
                hearts += block->ObjectType == BurloBlock::BlockTypes::IsHeart ? 1 : 0;
                crowns += block->ObjectType == BurloBlock::BlockTypes::IsTaaj ? 1 : 0;
            }
        }
        return {hearts, crowns};
    }

    RecordingPlatform reports;
};
