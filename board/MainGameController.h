#pragma once
// The arcade board of one theme scene: the cells, the blocks lying on them, the three waiting pieces,
// the score and the course of a game from the first tray to its end and a new game.
//
// The cell states and the per-row and per-column counts live in `grid`, plain data changed only
// through the board rules (PlacementRules, LineClearing); the `Wood` cells mirror the states for the
// scene. The controller adds what the rules cannot know: blocks and pieces as scene objects, the
// slide of an accepted piece onto the board, the clearing preview, the tray, the game end and the
// save file. A piece accepted but still sliding (0.1 s) reserves its cells, so a second piece dropped
// meanwhile cannot be accepted on them. It never deletes objects itself: pieces and previews are
// destroyed through the engine, blocks go back to the pool after their fall.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "board/BoardGrid.h"
#include "board/GameModel.h"
#include "board/GameState.h"
#include "board/WidgetData.h"
#include "core/Singleton.h"
#include "engine/Component.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Routines.h"

class BurloBlock;
class BurloWidget;
class MainGameUIController;
class PlacementFeedback;
class WidgetBase;
class WidgetShadow;
class Wood;

class MainGameController : public MonoSingleton<MainGameController> {
  public:
    // Shows the dialog of a game that opened the daily challenge. That dialog belongs to the
    // challenge, a layer above the board, so content/ sets this at start-up.
    static inline std::function<void(int32_t score)> ShowChallengeUnlock;

    // Set by the scene before the controller wakes.
    const engine::Template* woodPre = nullptr;       // the cell template InitLevel copies
    engine::Ref<engine::GameObject> woodParentRect;  // the board: parent of every cell and placed block
    engine::Ref<MainGameUIController> mainGameUIController;
    engine::Ref<PlacementFeedback> placementFeedback;  // the "+N", praise and new-best words
    engine::Ref<engine::GameObject> Obj1, Obj2, Obj3;  // the tray slot holders, left to right

    std::vector<engine::Ref<Wood>> allWood;                // row by row from the top, left to right
    std::vector<engine::Ref<BurloWidget>> widgets;         // waiting pieces, in the order they were made
    std::vector<engine::Ref<BurloBlock>> allBlock;         // blocks on the board, in landing order
    std::vector<engine::Ref<BurloBlock>> eliminateBlocks;  // blocks lifted into the clearing preview
    std::array<int32_t, 4> otherWidgetIds = {21, 24, 27, 28};

    GameModel gameModel = GameModel::Ten;
    BoardGrid grid{GameModel::Ten};  // cell states, allRowBlockCount and allColumnBlockCount
    int32_t levelWidth = 10;
    int32_t burloWidth = 94;
    int32_t widgetCount = 19;

    int32_t elinimateCount = 0;
    int32_t score = 0;
    int32_t higherScore = 0;
    bool breakHigherScore = false;
    GameState curState = GameState::None;
    int32_t backLifeNum = 0;
    engine::Ref<engine::GameObject> eliminateParent;
    engine::Ref<Wood> lastWood;

    // Set-up and the tray.
    void InitLevel();
    void InitBottomWidget(float waitTime);
    void RemoveAndAddBottomWidget(float waitTime);
    int32_t GetWidgetId() const;
    BurloWidget* CreatNewWidget(int32_t id, int32_t slot, GameModel model, float waitTime);
    // The turn of the piece in tray slot IndexNum into its successor.
    void ReplaceWidget(int32_t IndexNum);
    // Tray slot 0, 1 or 2 holds a waiting piece (not one that is leaving).
    bool SlotHasWaitingPiece(int32_t slot) const;

    // Placement.
    bool CanCombine(const WidgetBase& widget, const Wood& wood, std::vector<CellCoord>* covered) const;
    Wood* GetHintWood(const WidgetBase& widget, engine::Vec2 position) const;
    // A dragged piece let go with its anchor cell's centre at position (the board parent's
    // coordinates): true when the board took it.
    bool CombineWidget(BurloWidget& widget, engine::Vec2 position);
    void RemoveBlock(BurloBlock& block);
    // A broken block's cell is empty again: its state, and its row's and column's counts.
    void ReleaseCell(CellCoord cell);

    // The landing preview and the clearing preview.
    bool CombineWidgetShadow(WidgetBase& widget, engine::Vec2 position, WidgetShadow* widgetShadow);
    void CheckElinimateShadow(const std::vector<int32_t>& rowList, const std::vector<int32_t>& colList);
    void ClearEliminateBlocks();

    // Clearing, scoring and the best score.
    bool CheckRowClown();
    void SaveHigherScore(bool& unlockChallenge);

    // The end of a game and a new one.
    bool CheckGameEnd() const;
    void GameEnd(float delayTime);
    void ShowGameEnd();
    void ReportGameOver() const;
    // A game end counting down (its delayed step) is called off; the game's state is left alone.
    void CancelPendingEnd();
    void ResetGame();
    // The lose dialog's continue: bombs on blocks picked at random (fewer when the board empties
    // first), whatever power-up the player has armed, then the game is played on; its next end goes
    // straight to the lose dialog.
    void ContinueWithBombs(int32_t bombs);
    // The level's target is reached: no end of the game is pending any more, and the tray takes no
    // more touches, while the win dialog is up.
    void StopForWin();

    // The save file: the game in progress is written, a game that is over empties it.
    void SaveOrClearGame(engine::files::Durability durability = engine::files::Durability::Disk);
    void SaveGame(engine::files::Durability durability);
    // The player leaves the board for the home screen: the game is kept and the best score stored.
    void SaveBeforeLeaving();

    // An accepted piece is still sliding onto the board.
    bool PlacementInProgress() const { return !sliding_.empty(); }
    // Where each block of allBlock lies, in allBlock order.
    std::vector<CellCoord> BlockCells() const;
    // The layout position of a cell's centre in the board parent's (the root surface's) coordinates.
    engine::Vec2 CellPosition(CellCoord cell) const;

  protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

  private:
    struct SlidingPiece {
        engine::Ref<BurloWidget> widget;
        std::vector<CellCoord> covered;
    };

    void Landing(BurloWidget* widget, CellCoord cell, std::vector<CellCoord> covered);
    // The piece's blocks on the board, scored and stored; false when the landing won the level.
    bool LandPiece(BurloWidget& widget, CellCoord cell, const std::vector<CellCoord>& covered);
    // The Arcade game saved for this board, laid out again; false when there is none to resume.
    bool ResumeSavedGame();
    void StoreBeatenBest();
    std::vector<CellCoord> ReservedCells() const;
    std::vector<int32_t> WaitingIds() const;
    engine::Vec2 BoardPosition() const;
    Wood* WoodAt(CellCoord cell) const;
    void ShowScore();
    void RefreshTrayLooks();
    void EndGameAfterDelay();
    bool SlotHoldsPiece(const engine::GameObject* holder) const;
    // A piece leaving the tray unplaced hands its heart and crown blocks back to the level, so the
    // pieces still to come can carry them and the level stays winnable.
    void GiveBackSpecialBlocks(const BurloWidget& widget);
    void DestroySlidingPieces();

    std::vector<SlidingPiece> sliding_;
    int32_t themeNumber_ = 1;              // the scene's theme does not change while it lives
    engine::Routines::Handle pendingEnd_;  // the end sequence's delayed step, until it runs
};
