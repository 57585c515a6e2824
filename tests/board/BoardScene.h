#pragma once
// A theme scene played headless, for the board's scene tests: a fresh world with the board's content
// and the four theme scenes and the sound manager registered, an in-memory settings store, a seeded random
// source and a data folder of its own. Helpers drag a waiting piece onto a cell the way a player would: press
// on the piece, wait for it to lift, move the finger so that the piece's anchor is over the cell, let go.
#include <gtest/gtest.h>

#include <string>

#include "board/BurloBlock.h"
#include "board/BurloWidget.h"
#include "board/MainGameController.h"
#include "board/PlacementRules.h"
#include "board/Wood.h"
#include "content/BoardContent.h"
#include "content/DialogTemplates.h"
#include "content/LayerLinks.h"
#include "content/SoundContent.h"
#include "content/ThemeScene.h"
#include "core/ObjectPool.h"
#include "engine/Device.h"
#include "engine/Harness.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "screens/Dialog.h"
#include "screens/MainController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

class BoardScene : public ::testing::Test {
  protected:
    BoardScene() {
        engine::Resources::SetAssetRoots({BP_GENERATED_ASSETS, BP_SOURCE_ASSETS});
        engine::StoredSettings::OpenInMemory();
        engine::DataFolder::Set(data.path());
        MainController::Playmode = MainController::PlayMode::Arcade;
        MainController::LevelNum = 0;
        MainController::TotalTarget = 0;
        RegisterBoardContent();
        RegisterDialogContent();
        ConnectLayers();
        RegisterThemeScenes();
        RegisterSoundContent();
        Dialog::ClearAllDialogs();
        Dialog::dialogCloseCallBack = engine::Event<>();
    }
    ~BoardScene() override {
        Dialog::ClearAllDialogs();
        Dialog::dialogCloseCallBack = engine::Event<>();
        // Leave the process-wide mode statics as the next test expects to find them.
        MainController::Playmode = MainController::PlayMode::Arcade;
        MainController::LevelNum = 0;
        MainController::TotalTarget = 0;
    }

    // Loads the theme scene and lets its tray slide in.
    MainGameController& Load(int theme, uint64_t seed = 1) {
        engine::Random::Seed(seed);
        engine::SceneManager::LoadScene(theme);
        h.StepSeconds(0.6f);
        MainGameController* board = MainGameController::Instance();
        EXPECT_NE(board, nullptr);
        return *board;
    }

    MainGameController& board() { return *MainGameController::Instance(); }
    BurloWidget& Waiting(size_t index) { return *board().widgets.at(index); }

    // Presses the piece and waits until it has lifted; returns the anchor's offset from the finger.
    engine::Vec2 PickUp(BurloWidget& piece) {
        const engine::Vec2 finger = engine::Harness::PositionOf(*piece.gameObject());
        h.Press(finger);
        h.StepSeconds(0.15f);
        return piece.AnchorPosition() - finger;
    }
    // Drags the piece so that its anchor ends at `anchor` (canvas units) and lets go there.
    void DropAnchorAt(BurloWidget& piece, engine::Vec2 anchor) {
        const engine::Vec2 offset = PickUp(piece);
        h.MoveTo(anchor - offset);
        h.Release();
    }
    void DropOnCell(BurloWidget& piece, CellCoord cell) { DropAnchorAt(piece, board().CellPosition(cell)); }
    void Settle() { h.StepSeconds(0.5f); }

    // The tray holds exactly these pieces (slots from the left), at rest.
    void GiveTray(std::vector<int> ids) {
        MainGameController& b = board();
        for (auto& w : b.widgets)
            if (w) w->Remove();
        b.widgets.clear();
        h.StepFrames(1);
        for (size_t slot = 0; slot < ids.size(); ++slot)
            b.widgets.emplace_back(b.CreatNewWidget(ids[slot], static_cast<int>(slot), b.gameModel, 0));
        h.StepSeconds(0.5f);
    }

    // Blocks lying on these cells, as if pieces had landed there (counts and cell states included).
    void Fill(const std::vector<CellCoord>& cells) {
        MainGameController& b = board();
        for (const CellCoord c : cells) {
            engine::GameObject* object = ObjectPool::Instance().GetObj("block");
            auto* block = object->GetComponent<BurloBlock>();
            object->SetParent(b.woodParentRect.Get(), false);
            object->rectTransform().localPosition(b.grid.CellCentre(c));
            block->rowNum = c.row;
            block->columnNum = c.column;
            b.allBlock.emplace_back(block);
            b.allWood[b.grid.Index(c)]->type = WoodType::Full;
        }
        CommitPlacement(b.grid, cells);
    }
    static std::vector<CellCoord> Row(int r, int from, int to) {
        std::vector<CellCoord> cells;
        for (int c = from; c <= to; ++c)
            cells.push_back({r, c});
        return cells;
    }
    static std::vector<CellCoord> Column(int c, int from, int to) {
        std::vector<CellCoord> cells;
        for (int r = from; r <= to; ++r)
            cells.push_back({r, c});
        return cells;
    }

    TempFolder data;
    LogCapture log;
    engine::Harness h;
};
