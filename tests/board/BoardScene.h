#pragma once
// A theme scene played headless, for the board's scene tests: a fresh world with the board's content
// and the four theme scenes registered, an in-memory settings store, a seeded random source and a
// data folder of its own. Helpers drag a waiting piece onto a cell the way a player would: press on
// the piece, wait for it to lift, move the finger so that the piece's anchor is over the cell, let go.
#include <gtest/gtest.h>

#include <string>

#include "board/BurloWidget.h"
#include "board/MainGameController.h"
#include "board/Wood.h"
#include "content/BoardContent.h"
#include "content/DialogTemplates.h"
#include "content/ThemeScene.h"
#include "engine/Device.h"
#include "engine/Harness.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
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
        RegisterThemeScenes();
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
    // Fills cells without pieces: a landing on the board through the board's own rules.
    void Settle() { h.StepSeconds(0.5f); }

    TempFolder data;
    LogCapture log;
    engine::Harness h;
};
