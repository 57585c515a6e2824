#include "testsupport/ArcadeBot.h"

#include "screens/LoadSceneUtil.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "board/AllTextManager.h"
#include "board/BurloWidget.h"
#include "board/LineClearing.h"
#include "board/MainGameController.h"
#include "board/PlacementRules.h"
#include "board/ScoreRules.h"
#include "board/Wood.h"
#include "challenge/ChallengeUnlockDialog.h"
#include "economy/GameOverAdDialog.h"
#include "economy/LoseDialog.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"
#include "testsupport/BoardInvariants.h"

namespace {

struct Move {
    size_t widget = 0;
    CellCoord cell;
    int32_t value = 0;
};

// Empty cells shut in on all four sides: the bot keeps them few, they are hard to fill.
int32_t Holes(const BoardGrid& grid) {
    int32_t holes = 0;
    for (size_t i = 0; i < grid.CellCount(); ++i) {
        if (grid.cells[i] != WoodType::Empty) continue;
        const CellCoord c = grid.CellAt(i);
        const bool shut = grid.TypeAt({c.row - 1, c.column}) != WoodType::Empty &&
                          grid.TypeAt({c.row + 1, c.column}) != WoodType::Empty &&
                          grid.TypeAt({c.row, c.column - 1}) != WoodType::Empty &&
                          grid.TypeAt({c.row, c.column + 1}) != WoodType::Empty;
        holes += shut ? 1 : 0;
    }
    return holes;
}

// Greedy: the most points now, then snug fits (covered cells touching the edge or other blocks),
// then few holes.
std::optional<Move> ChooseMove(const MainGameController& board) {
    std::optional<Move> best;
    std::vector<CellCoord> covered;
    BoardGrid after = board.grid;  // each candidate's board, assigned afresh: it keeps its storage
    for (size_t w = 0; w < board.widgets.size(); ++w) {
        const BurloWidget* widget = board.widgets[w].Get();
        if (!widget || !widget->config) continue;
        for (size_t i = 0; i < board.grid.CellCount(); ++i) {
            const CellCoord anchor = board.grid.CellAt(i);
            if (!CanCombine(board.grid, {}, *widget->config, anchor, &covered)) continue;
            after = board.grid;
            CommitPlacement(after, covered);
            int32_t contact = 0;
            for (const CellCoord c : covered) {
                for (const CellCoord n : {CellCoord{c.row - 1, c.column}, CellCoord{c.row + 1, c.column},
                                          CellCoord{c.row, c.column - 1}, CellCoord{c.row, c.column + 1}})
                    contact += after.TypeAt(n) != WoodType::Empty ? 1 : 0;
            }
            const int32_t lines = ClearFullLines(after).lines.Count();
            const int32_t value = 100 * PlacementScore(static_cast<int32_t>(covered.size()), lines) +
                                  10 * contact - 40 * Holes(after);
            if (!best || value > best->value) best = Move{w, anchor, value};
        }
    }
    return best;
}

// The scene copy of the cells must say what the board's data says.
std::optional<BrokenInvariant> CheckCellView(const MainGameController& board) {
    for (size_t i = 0; i < board.allWood.size(); ++i) {
        const Wood* wood = board.allWood[i].Get();
        if (!wood || wood->type != board.grid.cells[i]) {
            const CellCoord c = board.grid.CellAt(i);
            return BrokenInvariant{"cell view", "cell (" + std::to_string(c.row) + ", " +
                                                    std::to_string(c.column) +
                                                    ") shows another state than the board holds"};
        }
    }
    return std::nullopt;
}

class Bot {
  public:
    Bot(engine::Harness& h, std::string_view scene) : h_(h), scene_(scene) {}

    // One game from a fresh tray to its end and the retry; false when the run must stop.
    bool PlayGame(AutoplayGame& game, AutoplayReport& report) {
        for (;;) {
            MainGameController* board = MainGameController::Instance();
            if (!board) return Fail(report, "no board controller in the scene");
            if (board->curState == GameState::Fail) break;
            if (!WaitForTray(*board)) return Fail(report, "the tray never came to rest");
            const std::optional<Move> move = ChooseMove(*board);
            if (!move) {
                // Nothing fits: the board's end sequence must already be under way.
                h_.StepFrames(1);
                if (board->curState != GameState::Fail)
                    return Fail(report, "no move fits but the game goes on");
                break;
            }
            if (!Place(*board, *move, report)) return false;
            ++game.placements;
            ++report.placements;
            game.score = board->score;
        }
        if (MainGameController* board = MainGameController::Instance()) game.score = board->score;
        if (const AllTextManager* state = AllTextManager::Instance(); state && state->Won()) {
            game.won = true;
            return PlayLevelAgain(report);
        }
        return Retry(report);
    }

  private:
    bool Fail(AutoplayReport& report, std::string why) {
        report.error = std::move(why);
        return false;
    }

    bool WaitForTray(MainGameController& board) {
        for (int frame = 0; frame < 120; ++frame) {
            bool resting = !board.widgets.empty();
            for (auto& w : board.widgets)
                resting = resting && w && w->gameObject()->activeInHierarchy() &&
                          !engine::Tweens::IsTweening(*w->gameObject());
            if (resting) return true;
            h_.StepFrames(1);
        }
        return false;
    }

    bool Place(MainGameController& board, const Move& move, AutoplayReport& report) {
        engine::Ref<BurloWidget> piece = board.widgets[move.widget];
        const engine::Vec2 finger = engine::Harness::PositionOf(*piece->gameObject());
        h_.Press(finger);
        h_.StepFrames(kLiftFrames);
        const engine::Vec2 offset = piece->AnchorPosition() - finger;
        h_.MoveTo(board.CellPosition(move.cell) - offset);
        h_.Release();
        if (std::find(board.widgets.begin(), board.widgets.end(), piece) != board.widgets.end())
            return Fail(report, "the board refused a drop on a free cell");
        for (int frame = 0; frame < 30 && board.PlacementInProgress(); ++frame)
            h_.StepFrames(1);
        if (board.PlacementInProgress()) return Fail(report, "a piece never landed");
        if (auto broken = CheckBoardInvariants(board.grid, board.BlockCells()))
            return Fail(report, "invariant \"" + broken->name + "\" broken: " + broken->detail);
        if (auto broken = CheckCellView(board))
            return Fail(report, "invariant \"" + broken->name + "\" broken: " + broken->detail);
        return true;
    }

    // Waits for the end of the game's dialogs and starts the next game from them; the game-over
    // offer waits for an answer, and the bot declines it.
    bool Retry(AutoplayReport& report) {
        for (int frame = 0; frame < 60 * 10; ++frame) {
            h_.StepFrames(1);
            if (auto* offer = engine::GameObject::FindInScenes("GameOverAdDialog(Clone)")) {
                auto* dialog = offer->GetComponent<GameOverAdDialog>();
                if (dialog && dialog->backButton && dialog->backButton->interactable()) {
                    h_.StepSeconds(0.5f);  // let it finish appearing
                    h_.Tap(*dialog->backButton->gameObject());
                    continue;
                }
            }
            if (LoseDialog* lose = LoseDialog::Instance();
                lose && lose->retryButton && lose->retryButton->gameObject()->activeInHierarchy()) {
                h_.StepSeconds(0.5f);  // let it finish appearing
                h_.Tap(*lose->retryButton->gameObject());
                return WaitForNewGame(report);
            }
            if (auto* unlock = engine::GameObject::FindInScenes("ChallengeUnlockDialog(Clone)")) {
                auto* dialog = unlock->GetComponent<ChallengeUnlockDialog>();
                if (dialog && dialog->closeButton) {
                    // The unlock dialog leads home; the bot comes back to its board from there.
                    h_.StepSeconds(0.5f);
                    h_.Tap(*dialog->closeButton->gameObject());
                    WaitForSceneChange();
                    engine::SceneManager::LoadScene(scene_);
                    return WaitForNewGame(report);
                }
            }
        }
        return Fail(report, "no end-of-game dialog appeared");
    }

    // The win dialog leads on to the next level; the bot plays the same one again on a fresh board.
    bool PlayLevelAgain(AutoplayReport& report) {
        for (int frame = 0; frame < 60 * 2 && !engine::GameObject::FindInScenes("WinDialog(Clone)"); ++frame)
            h_.StepFrames(1);
        if (!engine::GameObject::FindInScenes("WinDialog(Clone)"))
            return Fail(report, "the level was won but no win dialog appeared");
        engine::SceneManager::LoadScene(scene_);
        return WaitForNewGame(report);
    }

    void WaitForSceneChange() {
        h_.StepFrames(1);
        for (int frame = 0; frame < 60 * 5 && LoadSceneUtil::IsLoading(); ++frame)
            h_.StepFrames(1);
    }

    bool WaitForNewGame(AutoplayReport& report) {
        for (int frame = 0; frame < 60 * 5; ++frame) {
            h_.StepFrames(1);
            MainGameController* board = MainGameController::Instance();
            if (board && board->curState == GameState::None && board->score == 0 && !board->widgets.empty())
                return true;
        }
        return Fail(report, "the retry started no new game");
    }

    static constexpr int kLiftFrames = 7;  // the pick-up takes 0.1 s
    engine::Harness& h_;
    std::string scene_;
};

}  // namespace

int AutoplayReport::Wins() const {
    return static_cast<int>(
        std::count_if(games.begin(), games.end(), [](const AutoplayGame& g) { return g.won; }));
}

AutoplayReport RunAutoplay(engine::Harness& harness, int games, uint64_t seed, std::string_view sceneName,
                           const std::function<void(int, const AutoplayGame&)>& onGame) {
    AutoplayReport report;
    engine::Random::Seed(seed);
    engine::SceneManager::LoadScene(sceneName);
    harness.StepFrames(1);
    Bot bot(harness, sceneName);
    const auto start = std::chrono::steady_clock::now();
    for (int g = 0; g < games; ++g) {
        AutoplayGame game;
        const bool goOn = bot.PlayGame(game, report);
        report.games.push_back(game);
        if (onGame) onGame(g, game);
        if (!goOn) break;
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}
