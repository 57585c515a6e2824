#pragma once
// The challenge scene "Game" played headless, for the challenge's scene tests: a fresh world with the
// board, dialog and challenge content, the real level files, an in-memory settings store and a data
// folder of its own. "Main" is a bare stand-in that counts its loads, so leaving for home can be
// seen. Helpers drag a piece to a cell the way a player would: press on the piece where it is drawn,
// wait for it to lift, move the finger so that the piece's centre cell is over the cell, let go.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/BurloBlock.h"
#include "challenge/LevelController.h"
#include "challenge/Widget.h"
#include "content/BoardContent.h"
#include "content/ChallengeScene.h"
#include "content/ChallengeTemplates.h"
#include "content/DialogTemplates.h"
#include "content/LayerLinks.h"
#include "content/SoundContent.h"
#include "core/Keys.h"
#include "engine/Canvas.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "platform/AndroidAPI.h"
#include "platform/Reg.h"
#include "screens/Dialog.h"
#include "screens/SceneNames.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingPlatform.h"
#include "tests/support/TempFolder.h"

class ChallengeScene : public ::testing::Test {
  protected:
    ChallengeScene() {
        engine::Resources::SetAssetRoots({BP_GENERATED_ASSETS, BP_SOURCE_ASSETS});
        engine::StoredSettings::OpenInMemory();
        engine::DataFolder::Set(data.path());
        Core::Reg::SetPlatformAPI(&platform);
        RegisterBoardContent();
        RegisterDialogContent();
        ConnectLayers();
        RegisterChallengeTemplates();
        RegisterSoundContent();
        Dialog::ClearAllDialogs();
        Dialog::dialogCloseCallBack = engine::Event<>();
        engine::SceneManager::Register(0, "Main", [this](engine::Scene&) {
            ++*homeLoads;
            engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        });
        engine::SceneManager::Register(SceneNames::BuildIndexOf(SceneNames::Game),
                                       std::string(SceneNames::Game), BuildChallengeScene);
    }
    ~ChallengeScene() override {
        Core::Reg::SetPlatformAPI(nullptr);
        Dialog::ClearAllDialogs();
        Dialog::dialogCloseCallBack = engine::Event<>();
    }

    // Opens the challenge scene and lets the first frames run (the tray laid out, a guide hint moving).
    Level::LevelController* Open() {
        engine::SceneManager::LoadScene(SceneNames::Game);
        h.StepSeconds(0.3f);
        return Level::LevelController::Instance();
    }
    // The daily level `levelId`, the guide already done.
    Level::LevelController& OpenDaily(int levelId) {
        Core::Keys::IsFirstPlayChallenge.Set(1);
        Core::Keys::PlayLevelId.Set(levelId);
        Level::LevelController* controller = Open();
        EXPECT_NE(controller, nullptr);
        EXPECT_EQ(controller->levelId, levelId);
        return *controller;
    }

    Level::LevelController& controller() { return *Level::LevelController::Instance(); }
    Level::Scene::Widget& Piece(size_t index) { return *controller().widgets.at(index); }

    // The centre of a board cell in canvas units.
    engine::Vec2 CellPosition(Level::Cell cell) {
        const Level::ChallengeRound& round = *controller().round();
        const auto index = round.board().IndexOf(cell);
        EXPECT_TRUE(index.has_value());
        return controller().BoardPosition() + round.board().allWood()[index.value_or(0)].position;
    }
    // Where a player presses the piece: on its square in the tray; on one of its blocks once it lies
    // on the board, where the blocks stand clear of the piece's root (they floated above the finger).
    engine::Vec2 PressPoint(Level::Scene::Widget& piece) {
        const bool onBoard = controller().round()->pieces().at(piece.pieceIndex).onBoard();
        return onBoard && !piece.blocks.empty() && piece.blocks.front()
                   ? engine::Harness::PositionOf(*piece.blocks.front()->gameObject())
                   : engine::Harness::PositionOf(*piece.gameObject());
    }
    // Presses the piece and waits until it has lifted; returns its drop point's offset from the finger.
    engine::Vec2 PickUp(Level::Scene::Widget& piece) {
        const engine::Vec2 finger = PressPoint(piece);
        h.Press(finger);
        h.StepSeconds(0.15f);
        return piece.AnchorPosition() - finger;
    }
    // Drags the piece so that its drop point ends at `point` (canvas units) and lets go there.
    void DropAt(Level::Scene::Widget& piece, engine::Vec2 point) {
        const engine::Vec2 offset = PickUp(piece);
        h.MoveTo(point - offset);
        h.Release();
    }
    void DropOnCell(Level::Scene::Widget& piece, Level::Cell cell) { DropAt(piece, CellPosition(cell)); }
    void DropAtSolution(size_t index) {
        Level::Scene::Widget& piece = Piece(index);
        DropOnCell(piece, {piece.woodRowIndex, piece.woodColumnIndex});
    }
    void Settle() { h.StepSeconds(0.4f); }

    TempFolder data;
    LogCapture log;
    RecordingPlatform platform;
    engine::Harness h;
    std::shared_ptr<int> homeLoads = std::make_shared<int>(0);
};
