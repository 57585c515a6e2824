#include "board/MainGameController.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "audio/SoundHelper.h"
#include "audio/SoundManager.h"
#include "board/AllTextManager.h"
#include "board/BurloBlock.h"
#include "board/BurloWidget.h"
#include "board/BurloWidgetCreateCtrl.h"
#include "board/CellSearch.h"
#include "board/GameDataSave.h"
#include "board/GameEndRule.h"
#include "board/LineClearing.h"
#include "board/MainGameUIController.h"
#include "board/PlacementFeedback.h"
#include "board/PlacementRules.h"
#include "board/PowerUpRules.h"
#include "board/ScoreRules.h"
#include "board/ThemeNumber.h"
#include "board/WidgetShadow.h"
#include "board/WidgetSupplyRules.h"
#include "board/Wood.h"
#include "core/Keys.h"
#include "core/Timer.h"
#include "core/UserData.h"
#include "economy/GameOverAdDialog.h"
#include "economy/LoseDialog.h"
#include "economy/PowerUp.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/StoredSettings.h"
#include "engine/Tweens.h"
#include "engine/Wiring.h"
#include "platform/Reg.h"
#include "screens/MainController.h"

namespace {

constexpr float kTraySlideSeconds = 0.3f;
constexpr float kTrayEnterFrom = 500;  // new pieces slide in from this far right of their slot
constexpr float kClearPreviewScale = 1.02f;

}  // namespace

void MainGameController::Awake() {
    themeNumber_ = ThemeNumber();
    gameModel = ModelOfTheme(themeNumber_);
    const BoardDimensions dimensions = DimensionsOf(gameModel);
    levelWidth = dimensions.levelWidth;
    burloWidth = dimensions.burloWidth;
    widgetCount = dimensions.widgetCount;
    grid = BoardGrid(gameModel);
    score = 0;
    higherScore = Core::Keys::HigherScore.Get();
    InitLevel();
    if (!ResumeSavedGame()) InitBottomWidget(0);
    ShowScore();
    if (mainGameUIController) mainGameUIController->ChangeMidImage(gameModel);
}

bool MainGameController::ResumeSavedGame() {
    if (MainController::Playmode != MainController::PlayMode::Arcade || !woodParentRect) return false;
    const std::optional<LevelData> saved = GameDataSave::ReadArcadeGame(gameModel);
    if (!saved) return false;
    for (const BlockData& data : saved->AllBlock) {
        BurloBlock* block = BurloWidgetCreateCtrl::Instance().CreateBoardBlock(woodParentRect.Get(),
                                                                               gameModel == GameModel::Eight);
        if (!block) continue;
        block->rowNum = data.RowNum;
        block->columnNum = data.ColumnNum;
        block->colorId = data.ColorID;
        block->rectTransform().localPosition(grid.CellCentre({data.RowNum, data.ColumnNum}));
        if (data.Shadow)
            block->OpenShadow();
        else
            block->CLoseShadow();
        allBlock.emplace_back(block);
        const CellCoord at{data.RowNum, data.ColumnNum};
        if (Wood* wood = WoodAt(at)) wood->type = WoodType::Full;
        CommitPlacement(grid, std::span<const CellCoord>(&at, 1));
    }
    score = saved->Score;
    BestScoreState best{higherScore, breakHigherScore};
    best.Update(score);
    breakHigherScore = best.breakHigherScore;
    for (const WidgetDataModel& piece : saved->widgets)
        if (BurloWidget* widget = CreatNewWidget(piece.Id, piece.Index, gameModel, 0))
            widgets.emplace_back(widget);
    engine::Log::Info("resumed the saved game: score " + std::to_string(score) + ", " +
                      std::to_string(allBlock.size()) + " blocks, " + std::to_string(widgets.size()) +
                      " pieces");
    if (widgets.empty())
        InitBottomWidget(0);
    else if (CheckGameEnd())
        GameEnd(2);
    return true;
}

// ---- Set-up and the tray ----

void MainGameController::InitLevel() {
    allWood.clear();
    if (!woodParentRect || !woodPre) {
        engine::Wiring::Mistake("the board scene gives the board no rectangle or no cell template",
                                "set woodParentRect and woodPre in content/ThemeScene.cpp");
        return;
    }
    const int32_t w = levelWidth;
    for (int32_t r = 0; r < w; ++r) {
        for (int32_t c = 0; c < w; ++c) {
            engine::GameObject* copy = engine::Instantiate(woodPre, woodParentRect.Get());
            Wood* wood = copy ? copy->GetComponent<Wood>() : nullptr;
            if (!wood) {
                engine::Wiring::Mistake("the cell template carries no Wood",
                                        "add it in content/BoardContent.cpp");
                allWood.emplace_back(nullptr);
                continue;
            }
            copy->name("Wood_" + std::to_string(r) + "_" + std::to_string(c));
            wood->rowNum = r;
            wood->columnNum = c;
            wood->type = WoodType::Empty;
            wood->InitPosition(*woodParentRect,
                               {static_cast<float>(2 * c + 1 - w), static_cast<float>(w - 2 * r - 1)},
                               static_cast<float>(burloWidth));
            allWood.emplace_back(wood);
        }
    }
}

void MainGameController::InitBottomWidget(float waitTime) {
    std::erase_if(widgets, [](const engine::Ref<BurloWidget>& w) { return !w; });
    if (widgets.empty()) RemoveAndAddBottomWidget(waitTime);
}

void MainGameController::RemoveAndAddBottomWidget(float waitTime) {
    for (auto& widget : widgets) {
        if (!widget) continue;
        GiveBackSpecialBlocks(*widget);
        widget->ScaleAndRemove();
    }
    widgets.clear();
    for (int32_t slot = 0; slot < 3; ++slot) {
        if (BurloWidget* piece = CreatNewWidget(GetWidgetId(), slot, gameModel, waitTime))
            widgets.emplace_back(piece);
    }
    if (CheckGameEnd()) GameEnd(2);
}

int32_t MainGameController::GetWidgetId() const {
    return ::GetWidgetId(score, gameModel);
}

bool MainGameController::SlotHasWaitingPiece(int32_t slot) const {
    if (!mainGameUIController || slot < 0 || slot > 2) return false;
    return SlotHoldsPiece(mainGameUIController->widgetsPosition[static_cast<size_t>(slot)].Get());
}

void MainGameController::GiveBackSpecialBlocks(const BurloWidget& widget) {
    AllTextManager* state = AllTextManager::Instance();
    if (!state) return;
    for (const auto& block : widget.blocks) {
        if (!block) continue;
        if (block->ObjectType == BurloBlock::BlockTypes::IsHeart) --state->HeartBlockGenerateNum;
        if (block->ObjectType == BurloBlock::BlockTypes::IsTaaj) --state->TaajBlockGenerateNum;
    }
}

bool MainGameController::SlotHoldsPiece(const engine::GameObject* holder) const {
    if (!holder) return false;
    // A piece that is leaving (shrinking away or sliding out) no longer counts as the slot's piece.
    for (size_t i = 0; i < holder->childCount(); ++i) {
        const engine::GameObject* child = holder->GetChild(i);
        if (child->destroyPending()) continue;
        const auto* widget = child->GetComponent<BurloWidget>();
        if (widget && widget->group && !widget->group->blocksRaycasts()) continue;
        return true;
    }
    return false;
}

BurloWidget* MainGameController::CreatNewWidget(int32_t id, int32_t slot, GameModel model, float waitTime) {
    if (!mainGameUIController || slot < 0 || slot > 2 || !mainGameUIController->widgetsPosition[slot]) {
        engine::Wiring::Mistake("the board scene has no tray slot " + std::to_string(slot),
                                "set the slot holders in content/ThemeScene.cpp");
        return nullptr;
    }
    engine::GameObject* holder = mainGameUIController->widgetsPosition[slot].Get();
    if (SlotHoldsPiece(holder)) engine::Log::Warn("Creat New Widget error " + std::to_string(slot));
    WidgetBase* built = BurloWidgetCreateCtrl::Instance().CreateWidget(
        id, holder, static_cast<WidgetLocationType>(slot + 1), false, false, model == GameModel::Eight);
    auto* widget = dynamic_cast<BurloWidget*>(built);
    if (!widget) return nullptr;
    widget->posIndex = slot;
    const float y = static_cast<float>(widget->boxHighCount) * 0.5f * 60 - 180;
    widget->rectTransform().localPosition({kTrayEnterFrom, y});
    widget->SetOldPos({0, y});
    widget->gameObject()->SetActive(false);
    engine::Ref<BurloWidget> piece(widget);
    Timer::Schedule(
        waitTime,
        [piece] {
            if (!piece) return;
            piece->gameObject()->SetActive(true);
            engine::Tweens::MoveLocalX(piece->rectTransform(), 0, kTraySlideSeconds)
                .SetEase(engine::Ease::OutCubic);
        },
        *this);
    return widget;
}

void MainGameController::ReplaceWidget(int32_t IndexNum) {
    SoundManager::NormalButtonClick();
    int32_t p = IndexNum;
    if (IndexNum == 0) p = 0;
    if (IndexNum == 1) p = SlotHoldsPiece(Obj1.Get()) ? 1 : 0;
    if (IndexNum == 2) p = (SlotHoldsPiece(Obj1.Get()) ? 1 : 0) + (SlotHoldsPiece(Obj2.Get()) ? 1 : 0);
    if (p < 0 || p >= static_cast<int32_t>(widgets.size()) || !widgets[static_cast<size_t>(p)]) {
        engine::Log::Warn("no waiting piece to turn in slot " + std::to_string(IndexNum));
        return;
    }
    BurloWidget* old = widgets[static_cast<size_t>(p)].Get();
    GiveBackSpecialBlocks(*old);
    const int32_t newId = WidgetData::TurnsTo(old->id);
    old->ScaleAndRemove();
    widgets[static_cast<size_t>(p)] = CreatNewWidget(newId, IndexNum, gameModel, 0);
    if (CheckGameEnd()) GameEnd(2);
}

// ---- Placement ----

std::vector<CellCoord> MainGameController::ReservedCells() const {
    std::vector<CellCoord> reserved;
    for (const SlidingPiece& piece : sliding_)
        reserved.insert(reserved.end(), piece.covered.begin(), piece.covered.end());
    return reserved;
}

engine::Vec2 MainGameController::BoardPosition() const {
    return woodParentRect ? woodParentRect->rectTransform().localPosition() : engine::Vec2{};
}

Wood* MainGameController::WoodAt(CellCoord cell) const {
    if (!grid.Contains(cell)) return nullptr;
    const size_t index = grid.Index(cell);
    return index < allWood.size() ? allWood[index].Get() : nullptr;
}

engine::Vec2 MainGameController::CellPosition(CellCoord cell) const {
    return grid.CellCentre(cell) + BoardPosition();
}

bool MainGameController::CanCombine(const WidgetBase& widget, const Wood& wood,
                                    std::vector<CellCoord>* covered) const {
    if (!widget.config) return false;
    const std::vector<CellCoord> reserved = ReservedCells();
    return ::CanCombine(grid, reserved, *widget.config, {wood.rowNum, wood.columnNum}, covered);
}

Wood* MainGameController::GetHintWood(const WidgetBase& widget, engine::Vec2 position) const {
    if (!widget.config) return nullptr;
    const std::vector<CellCoord> reserved = ReservedCells();
    const auto cell = ::GetHintWood(grid, reserved, *widget.config, position, BoardPosition());
    return cell ? WoodAt(*cell) : nullptr;
}

bool MainGameController::CombineWidget(BurloWidget& widget, engine::Vec2 position) {
    Wood* cell = GetHintWood(widget, position);
    if (!cell) return false;
    std::vector<CellCoord> covered;
    if (!CanCombine(widget, *cell, &covered)) return false;
    const auto found = std::find(widgets.begin(), widgets.end(), engine::Ref<BurloWidget>(&widget));
    if (found == widgets.end())
        engine::Log::Warn("widgets Remove error " + widget.gameObject()->name());
    else
        widgets.erase(found);
    // From here on the piece belongs to the board: its cells are reserved until it lands, and it
    // takes no more touches, so it cannot be picked up again mid-slide.
    widget.StopTakingTouches();
    sliding_.push_back({&widget, covered});
    const CellCoord at{cell->rowNum, cell->columnNum};
    engine::Ref<BurloWidget> piece(&widget);
    widget.SetPositionAction(*woodParentRect, cell->rectTransform().localPosition(),
                             [this, piece, at, covered] { Landing(piece.Get(), at, covered); });
    return true;
}

void MainGameController::Landing(BurloWidget* widget, CellCoord cell, std::vector<CellCoord> covered) {
    std::erase_if(sliding_, [widget](const SlidingPiece& p) { return !p.widget || p.widget == widget; });
    if (!widget) return;
    // Once nothing is sliding the board is settled: a crash from here on resumes exactly this game.
    // The save is handed over once the landing's coins and best are committed, so a crash between
    // the two never resumes a board whose coins were not stored. The next landing writes again
    // within a second, so this one does not wait for the disk.
    if (LandPiece(*widget, cell, covered) && !PlacementInProgress())
        SaveOrClearGame(engine::files::Durability::Process);
}

bool MainGameController::LandPiece(BurloWidget& widget, CellCoord cell,
                                   const std::vector<CellCoord>& covered) {
    // The coins of its clears and the beaten best go to the settings in one commit, within this frame.
    const engine::StoredSettings::Batch settingsTogether;
    for (auto& block : widget.blocks) {
        if (!block) continue;
        block->ResetLocation(cell.column, cell.row);
        block->KillSequence();
        block->gameObject()->SetParent(woodParentRect.Get());
        // A drop made before the blocks finished spreading to board size would leave them between
        // places; a block always lies exactly on its cell.
        block->rectTransform().localPosition(grid.CellCentre({block->rowNum, block->columnNum}));
        block->OnPlace();
        allBlock.push_back(block);
    }
    engine::Log::Info("Comb...");
    AllTextManager::IsRotate = false;
    widget.blocks.clear();
    engine::Destroy(widget.gameObject());

    for (const CellCoord c : covered)
        if (Wood* wood = WoodAt(c)) wood->type = WoodType::Full;
    CommitPlacement(grid, covered);
    const int32_t scoreBefore = score;
    score += static_cast<int32_t>(covered.size());
    ClearEliminateBlocks();
    const bool cleared = CheckRowClown();
    BestScoreState best{higherScore, breakHigherScore};
    best.Update(score);
    const bool bestJustBeaten = best.breakHigherScore && !breakHigherScore && higherScore > 0;
    breakHigherScore = best.breakHigherScore;
    if (placementFeedback) {
        const Wood* anchor = WoodAt(cell);
        const engine::Vec2 at =
            BoardPosition() + (anchor ? anchor->rectTransform().localPosition() : engine::Vec2{});
        placementFeedback->ShowLanding(at, score - scoreBefore, elinimateCount);
        if (bestJustBeaten) placementFeedback->ShowNewBest();
    }
    StoreBeatenBest();
    ShowScore();
    // A landing that reaches the level's target wins; the board stops there and does not end too.
    AllTextManager* levelState = AllTextManager::Instance();
    if (levelState && (levelState->CheckWin() || levelState->Won())) return false;
    // While another piece is still sliding in, its landing makes the test on the finished board.
    if (!PlacementInProgress() && CheckGameEnd()) GameEnd(cleared ? 1.0f : 0.0f);
    InitBottomWidget(0);
    return true;
}

void MainGameController::StoreBeatenBest() {
    // The stored best follows the score the moment it is beaten, so neither a quit nor a
    // crash loses it; the game's end still decides the challenge unlock.
    if (!breakHigherScore) return;
    if (score > Core::Keys::HigherScore.Get()) Core::Keys::HigherScore.Set(score);
}

void MainGameController::RemoveBlock(BurloBlock& block) {
    const auto found = std::find(allBlock.begin(), allBlock.end(), engine::Ref<BurloBlock>(&block));
    if (found == allBlock.end()) {
        engine::Log::Warn("Remove Block error" + block.gameObject()->name());
        return;
    }
    allBlock.erase(found);
}

void MainGameController::ReleaseCell(CellCoord cell) {
    ::ReleaseCell(grid, cell);
    if (Wood* wood = WoodAt(cell)) wood->type = WoodType::Empty;
}

// ---- Previews ----

bool MainGameController::CombineWidgetShadow(WidgetBase& widget, engine::Vec2 position,
                                             WidgetShadow* widgetShadow) {
    const auto found = FindPreviewWood(grid, position, BoardPosition());
    Wood* cell = found ? WoodAt(*found) : nullptr;
    if (engine::Ref<Wood>(cell) == lastWood) return false;
    lastWood = cell;
    ClearEliminateBlocks();
    std::vector<CellCoord> covered;
    if (!cell || !CanCombine(widget, *cell, &covered)) {
        if (widgetShadow) widgetShadow->HideSelf(0.05f);
        return false;
    }
    std::vector<int32_t> rows = grid.allRowBlockCount;
    std::vector<int32_t> columns = grid.allColumnBlockCount;
    for (const CellCoord c : covered) {
        ++rows[static_cast<size_t>(c.row)];
        ++columns[static_cast<size_t>(c.column)];
    }
    CheckElinimateShadow(rows, columns);
    if (widgetShadow) {
        widgetShadow->SetPosition(*woodParentRect, cell->rectTransform().localPosition());
        widgetShadow->ShowSelf(0.05f);
    }
    return true;
}

void MainGameController::CheckElinimateShadow(const std::vector<int32_t>& rowList,
                                              const std::vector<int32_t>& colList) {
    for (size_t r = 0; r < rowList.size(); ++r) {
        if (rowList[r] != levelWidth) continue;
        for (auto& block : allBlock)
            if (block && block->rowNum == static_cast<int32_t>(r)) eliminateBlocks.push_back(block);
    }
    for (size_t c = 0; c < colList.size(); ++c) {
        if (colList[c] != levelWidth) continue;
        for (auto& block : allBlock)
            if (block && block->columnNum == static_cast<int32_t>(c)) eliminateBlocks.push_back(block);
    }
    // Nothing to lift: no holder is needed, and dropping the preview has nothing to put back.
    if (eliminateBlocks.empty() || !woodParentRect) return;
    engine::GameObject* holder = engine::Instantiate(
        engine::Resources::LoadTemplate("BurloWidgets/EliminateList"), woodParentRect.Get());
    if (!holder) return;
    eliminateParent = holder;
    for (auto& block : eliminateBlocks)
        if (block) block->gameObject()->SetParent(holder);
    // The lift alone is hard to see: a light over each lifted block shows the lines at a glance.
    // A block at a crossing is lit once.
    const engine::Template* glow = engine::Resources::LoadTemplate("BurloWidgets/ClearGlow");
    std::vector<const BurloBlock*> lit;
    for (auto& block : eliminateBlocks) {
        if (!block || std::find(lit.begin(), lit.end(), block.Get()) != lit.end()) continue;
        lit.push_back(block.Get());
        if (engine::GameObject* light = engine::Instantiate(glow, holder)) {
            const engine::RectTransform& rect = block->rectTransform();
            light->rectTransform().localPosition(rect.localPosition());
            light->rectTransform().sizeDelta(rect.sizeDelta() * rect.localScale().x);
        }
    }
    holder->rectTransform().localScale(kClearPreviewScale);
}

void MainGameController::ClearEliminateBlocks() {
    if (eliminateParent) {
        eliminateParent->rectTransform().localScale(1.0f);
        for (auto& block : eliminateBlocks)
            if (block && block->gameObject()->parent() == eliminateParent.Get())
                block->gameObject()->SetParent(woodParentRect.Get());
        engine::Destroy(eliminateParent.Get());
    }
    eliminateParent = nullptr;
    eliminateBlocks.clear();
}

// ---- Clearing and scoring ----

bool MainGameController::CheckRowClown() {
    const ClearedLines cleared = ClearFullLines(grid);
    elinimateCount = cleared.lines.Count();
    if (elinimateCount == 0) return false;
    // The announcement goes to the cell and to the board's block at each place. Blocks of a piece
    // still sliding onto the board also lie under the board, with places relative to their anchor;
    // sending them the announcement could break blocks that were never on a cleared line.
    std::vector<engine::Ref<BurloBlock>> onCell(grid.CellCount());
    for (auto& block : allBlock) {
        const CellCoord at{block ? block->rowNum : -1, block ? block->columnNum : -1};
        if (block && grid.Contains(at)) onCell[grid.Index(at)] = block;
    }
    for (const WidgetInfo& info : cleared.announcements) {
        const CellCoord at{info.row, info.column};
        if (Wood* wood = WoodAt(at)) wood->OnEliminate(info);
        if (BurloBlock* block = onCell[grid.Index(at)].Get()) block->OnEliminate(info);
    }
    const int32_t n = elinimateCount;
    if (n >= GameDefine::ELIMINATE_STRENGTH && mainGameUIController) mainGameUIController->Shake(0.1f);
    score += LinePoints(n);
    const bool arcade = MainController::Playmode == MainController::PlayMode::Arcade;
    if (arcade) UserData::AddMoney(LineCoins(n, true));
    SoundManager::BlockDownButtonClick();
    return true;
}

void MainGameController::SaveHigherScore(bool& unlockChallenge) {
    const HigherScoreSave save =
        ::SaveHigherScore({higherScore, breakHigherScore}, score, Core::Keys::LockChallenge.Get());
    if (save.higherScore) Core::Keys::HigherScore.Set(*save.higherScore);
    if (save.unlockChallenge) {
        Core::Keys::LockChallenge.Set(0);
        unlockChallenge = true;
    }
}

void MainGameController::ShowScore() {
    if (!mainGameUIController) return;
    const BestScoreState best{higherScore, breakHigherScore};
    mainGameUIController->UpdateScore(score, best.Shown(score));
}

// ---- Game end and a new game ----

std::vector<int32_t> MainGameController::WaitingIds() const {
    std::vector<int32_t> ids;
    for (auto& widget : widgets)
        if (widget) ids.push_back(widget->id);
    return ids;
}

bool MainGameController::CheckGameEnd() const {
    const std::vector<CellCoord> reserved = ReservedCells();
    return ::CheckGameEnd(grid, reserved, WaitingIds(), AllTextManager::IsRotate);
}

void MainGameController::GameEnd(float delayTime) {
    curState = GameState::Fail;
    // The end test found no turn of any waiting piece that fits: the bought turn is of no more use.
    AllTextManager::IsRotate = false;
    engine::Routines::Stop(pendingEnd_);
    pendingEnd_ = Timer::Schedule(
        delayTime, [this] { EndGameAfterDelay(); }, *this);
}

void MainGameController::EndGameAfterDelay() {
    pendingEnd_ = {};
    // A refresh, a power-up or a turn used while the end counted down may have made a piece fit.
    if (!CheckGameEnd()) {
        engine::Log::Info("a waiting piece fits again: the game goes on");
        curState = GameState::None;
        return;
    }
    // The end's dialogs take the screen: an exit prompt opened during the delay has no more say.
    if (AllTextManager* levelState = AllTextManager::Instance(); levelState && levelState->ExitScreen)
        levelState->ExitScreen->SetActive(false);
    if (backLifeNum > 0) {
        ShowGameEnd();
        return;
    }
    backLifeNum = 1;
    engine::Ref<MainGameController> board(this);
    GameOverAdDialog::ShowDialog(
        [board] {
            if (board) board->ShowGameEnd();
        },
        nullptr);
}

void MainGameController::ShowGameEnd() {
    ReportGameOver();
    const bool arcade = MainController::Playmode == MainController::PlayMode::Arcade;
    if (arcade) GameDataSave::DataClear(gameModel);
    bool unlock = false;
    SaveHigherScore(unlock);
    // A lost level ends on its own lose dialog; the unlock it earned is stored all the same and
    // shows on the home screen's challenge button.
    if (unlock && arcade && !ShowChallengeUnlock)
        engine::Wiring::Mistake("no ChallengeUnlock dialog to end the game with",
                                "set MainGameController::ShowChallengeUnlock in content/LayerLinks.cpp");
    if (unlock && arcade && ShowChallengeUnlock)
        ShowChallengeUnlock(score);
    else
        LoseDialog::ShowDialog(score);
}

void MainGameController::StopForWin() {
    curState = GameState::Fail;
    engine::Routines::Stop(pendingEnd_);
    pendingEnd_ = {};
    for (auto& widget : widgets)
        if (widget) widget->StopTakingTouches();
}

void MainGameController::ContinueWithBombs(int32_t bombs) {
    // Playing again: a game left in the Fail state would have its save cleared at the next pause.
    curState = GameState::None;
    for (int32_t bomb = 0; bomb < bombs && !allBlock.empty(); ++bomb) {
        const int index = engine::Random::Range(0, static_cast<int>(allBlock.size()));
        if (BurloBlock* block = allBlock[static_cast<size_t>(index)].Get()) block->BlockClick(PowerUp::Bomb);
    }
    engine::Log::Info("continued: " + std::to_string(allBlock.size()) + " blocks left on the board");
    // The bombs may have broken the level's last hearts or crowns, or left no room still.
    AllTextManager* levelState = AllTextManager::Instance();
    if (levelState && levelState->CheckWin()) return;
    if (CheckGameEnd()) {
        GameEnd(2);
        return;
    }
    SaveOrClearGame();
}

void MainGameController::ReportGameOver() const {
    Core::Reg::PlatformAPI().ReportRealTimeEvent("game_over", PlatformValue(score), UserData::GetBasicInfo());
}

void MainGameController::DestroySlidingPieces() {
    for (SlidingPiece& piece : sliding_) {
        if (!piece.widget) continue;
        engine::Tweens::Kill(*piece.widget->gameObject());
        engine::Destroy(piece.widget->gameObject());
    }
    sliding_.clear();
}

void MainGameController::CancelPendingEnd() {
    engine::Routines::Stop(pendingEnd_);
    pendingEnd_ = {};
}

void MainGameController::ResetGame() {
    if (AllTextManager* state = AllTextManager::Instance())
        state->Restart();
    else
        AllTextManager::IsRotate = false;
    bool unused = false;
    SaveHigherScore(unused);
    curState = GameState::None;
    backLifeNum = 0;
    // The old game's end must not reach the new one, nor a piece still sliding onto the old board.
    CancelPendingEnd();
    DestroySlidingPieces();

    ClearEliminateBlocks();
    for (auto& wood : allWood)
        if (wood) wood->Reset();
    for (auto& block : allBlock)
        if (block) block->Reset();
    if (!allBlock.empty()) SoundHelper::PlaySoundEffect(SoundConstants::BLOCK_DRAP);
    allBlock.clear();
    grid.Reset();

    score = 0;
    breakHigherScore = false;
    higherScore = Core::Keys::HigherScore.Get();
    ShowScore();

    if (mainGameUIController) mainGameUIController->RemoveAllWidget();
    widgets.clear();
    InitBottomWidget(0.5f);
}

// ---- Save file ----

void MainGameController::SaveGame(engine::files::Durability durability) {
    std::vector<BlockData> blocks;
    for (auto& block : allBlock)
        if (block)
            blocks.push_back({block->colorId, block->rowNum, block->columnNum,
                              block->shadowObject && block->shadowObject->activeSelf()});
    std::vector<WidgetDataModel> pieces;
    for (auto& widget : widgets) {
        if (!widget) continue;
        const engine::Vec2 at = widget->rectTransform().localPosition();
        pieces.push_back({widget->id, widget->posIndex, at.x, at.y});
    }
    GameDataSave::SaveLevelData(std::move(blocks), score, std::move(pieces), gameModel, durability);
}

void MainGameController::SaveBeforeLeaving() {
    SaveOrClearGame();
    bool unlockIgnored = false;  // the unlock is shown at a game's end, not on the way home
    SaveHigherScore(unlockIgnored);
}

void MainGameController::SaveOrClearGame(engine::files::Durability durability) {
    // The save file holds the Arcade game of this board; a level is always played from its start,
    // and writing it there would overwrite the Arcade game the player left.
    if (MainController::Playmode != MainController::PlayMode::Arcade) return;
    if (curState == GameState::None)
        SaveGame(durability);
    else
        GameDataSave::DataClear(gameModel);
}

void MainGameController::OnApplicationPause(bool /*paused*/) {
    SaveOrClearGame();
}

void MainGameController::OnApplicationFocus(bool /*focused*/) {
    SaveOrClearGame();
}

void MainGameController::OnApplicationQuit() {
    SaveOrClearGame();
}

std::vector<CellCoord> MainGameController::BlockCells() const {
    std::vector<CellCoord> cells;
    for (auto& block : allBlock)
        if (block) cells.push_back({block->rowNum, block->columnNum});
    return cells;
}

// ---- The tray's theme looks ----

void MainGameController::Update() {
    RefreshTrayLooks();
}

// A special block's look keeps its wooden face on every theme, with the heart or crown mark on it.
// (Tinting the face away on the sand and space boards left the mark floating on nothing, and the
// piece looked one block short in the tray.)
void MainGameController::RefreshTrayLooks() {
    const int32_t t = themeNumber_;
    for (auto& widget : widgets) {
        if (!widget || !widget->staticChildRectTransform) continue;
        engine::GameObject* looks = widget->staticChildRectTransform.Get();
        // The piece's blocks are in the order its cell looks were made, so block k wears look k.
        const size_t count = std::min(looks->childCount(), widget->blocks.size());
        for (size_t k = 0; k < count; ++k) {
            engine::GameObject* look = looks->GetChild(k);
            if (look->childCount() < 4) continue;
            engine::GameObject* variant = look->GetChild(look->childCount() - 5 + static_cast<size_t>(t));
            variant->SetActive(true);
            const BurloBlock* block = widget->blocks[k].Get();
            if (!block || block->ObjectType == BurloBlock::BlockTypes::Normal) continue;
            const size_t mark = block->ObjectType == BurloBlock::BlockTypes::IsHeart ? 0 : 1;
            if (mark < variant->childCount()) variant->GetChild(mark)->SetActive(true);
        }
    }
}
