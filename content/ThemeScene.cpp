#include "content/ThemeScene.h"

#include <array>
#include <string>

#include "board/AllTextManager.h"
#include "board/ArcadeKeyboard.h"
#include "board/GameModel.h"
#include "board/MainGameController.h"
#include "board/MainGameUIController.h"
#include "board/PlacementFeedback.h"
#include "board/ThemeNumber.h"
#include "challenge/WinDialog.h"
#include "content/BoardContent.h"
#include "content/DialogTemplates.h"
#include "content/Layout.h"
#include "content/PowerUpContent.h"
#include "content/SceneFlow.h"
#include "economy/CoinAnim.h"
#include "engine/Button.h"
#include "engine/ButtonShortcut.h"
#include "engine/Canvas.h"
#include "engine/ComposedLayer.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "screens/MainController.h"
#include "screens/SceneNames.h"

namespace {

using content::AddButton;
using content::AddCoinPlank;
using content::AddPriceTag;
using content::Label;
using content::Make;
using content::Picture;
using content::RoundButton;
using content::SceneCanvas;
using content::Stretched;
using engine::GameObject;
using engine::Vec2;

constexpr std::array<const char*, 4> kThemes = {"Grass", "Sand", "Ice", "Space"};

// The screen from top to bottom: the top bar, the board a little above the middle, the tray below it.
constexpr float kTopBarY = 800;
constexpr float kBoardY = 150;
constexpr float kBoardPanel = 1000;  // the wooden panel: a 30-unit frame round the 940-unit bed
constexpr float kTrayY = -500;       // the slot holders; pieces sit 30 to 150 units below them, so a
                                     // five-row piece still stands clear of the board's frame
constexpr float kTraySlotX = 340;
// A slot's turn button stands at the top right of the slot, where no piece of the catalogue reaches:
// the tall ones are narrow and the wide ones low.
constexpr float kTurnButtonBesideSlot = 125;
constexpr float kTurnButtonAboveSlot = 55;
constexpr float kTurnButtonSize = 90;
constexpr int kTopBarLayer = 1;         // above the board screen's own layer, below dialogs (100)
constexpr int kFeedbackLayer = 2;       // the landing's words, above the top bar
constexpr int32_t kLevelWinMoney = 10;  // what the board names to the win dialog (it pays its own 50)

constexpr float kLevelNumberX = 70;    // in the target panel: just right of the pause button
constexpr float kLevelNumberY = -102;  // the pause button's height on the bar

// Levels show what is left to break where Arcade shows the best score: a crown and a heart of the
// theme with their counts.
void BuildLevelTarget(GameObject* bar, const std::string& themeName, AllTextManager& levelState) {
    GameObject* panel = Make("LevelTarget", bar, {-300, 40}, {400, 110});
    levelState.LevelsTarget = panel;
    struct Counter {
        const char* name;
        const char* mark;
        float x;
        engine::Ref<engine::Text> AllTextManager::*text;
    };
    for (const Counter& counter : {Counter{"Crowns", "Crown", -130, &AllTextManager::TopTaajNumText},
                                   Counter{"Hearts", "Heart", 70, &AllTextManager::TopHeartNumText}}) {
        Picture(Make(std::string(counter.name) + "Mark", panel, {counter.x - 50, 0}, {84, 84}),
                "Sprites/Themes/" + themeName + "/" + counter.mark);
        levelState.*counter.text = Label(panel, {.name = counter.name,
                                                 .at = {counter.x + 60, 0},
                                                 .size = {110, 80},
                                                 .fontSize = 60,
                                                 .align = engine::Text::Align::Left});
    }
    // The level being played, beside the pause button below the counters.
    Label(panel, {.name = "LevelNumber",
                  .at = {kLevelNumberX, kLevelNumberY},
                  .size = {300, 80},
                  .fontSize = 52,
                  .text = "Level " + std::to_string(MainController::LevelNum),
                  .align = engine::Text::Align::Left});
}

// Returns what only Arcade shows: the best score.
GameObject* BuildTopBar(GameObject* ui, MainGameUIController& screen) {
    GameObject* bar = Make("TopBar", ui, {0, kTopBarY}, {1080, 240});
    // A layer of its own above the falling blocks, so cleared blocks flying up pass behind the
    // counters instead of covering them while they change.
    bar->AddComponent<engine::Canvas>()->sortingOrder(kTopBarLayer);

    // Best score on the left: the trophy shakes after big clears.
    GameObject* best = Make("BestScore", bar, {}, {0, 0});
    GameObject* trophy = Make("Trophy", best, {-430, 40}, {84, 84});
    Picture(trophy, "Sprites/Icons/Trophy");
    screen.trophyImage = trophy;
    screen.highterScoreText = Label(best, {.name = "HigherScore",
                                           .at = {-270, 40},
                                           .size = {240, 80},
                                           .fontSize = 54,
                                           .align = engine::Text::Align::Left});

    // The pause button below the best score; P presses it (Esc is the board's back key).
    screen.pauseButton = AddButton(bar, content::RoundButton("PauseButton", {-440, -62}, "Pause", 104));
    screen.pauseButton->gameObject()->AddComponent<engine::ButtonShortcut>();

    // The board-size emblem above the running score in the middle.
    GameObject* emblem = Make("MidImage", bar, {0, 80}, {110, 110});
    screen.midImage = Picture(emblem, "Sprites/UI/Emblems/Ten");
    screen.currentScoreText =
        Label(bar, {.name = "CurrentScore", .at = {0, -55}, .size = {600, 120}, .fontSize = 104});

    // The coin balance on the right, on a plank.
    const content::CoinPlank coins =
        AddCoinPlank(bar, {.name = "CoinBtn", .at = {370, 40}, .pressable = true});
    screen.coinBtn = coins.button;
    screen.coinText = coins.text;
    // Where coins won on the board fly to: the plank's coin.
    Make(CoinAnim::kTargetName, coins.button->gameObject(), {content::CoinPlankDef{}.iconX, 2});
    return best;
}

void BuildTray(GameObject* ui, MainGameUIController& screen, MainGameController& board, bool shadedBed) {
    GameObject* tray = Make("Tray", ui, {0, kTrayY}, {1080, 0});
    // The desert's pale sand leaves the light wooden pieces with little to stand out against; a
    // shaded bed under the tray gives them the contrast the other boards' backdrops give.
    if (shadedBed)
        Picture(Make("TrayBed", tray, {0, -70}, {1040, 320}), "Sprites/UI/Buttons/WoodPlank",
                {.sliced = true})
            ->color(engine::Color::Rgb(0x5a3418, 0.8f));
    const std::array<const char*, 3> names = {"Obj1", "Obj2", "Obj3"};
    for (size_t slot = 0; slot < 3; ++slot) {
        const float x = (static_cast<float>(slot) - 1) * kTraySlotX;
        GameObject* holder = Make(names[slot], tray, {x, 0}, {0, 0});
        screen.widgetsPosition[slot] = holder;
    }
    board.Obj1 = screen.widgetsPosition[0];
    board.Obj2 = screen.widgetsPosition[1];
    board.Obj3 = screen.widgetsPosition[2];

    // The refresh below the right-hand slot, with its price in coins.
    screen.refreshBtn = AddButton(ui, RoundButton("RefreshBtn", {430, -810}, "Refresh"));
    AddPriceTag(*screen.refreshBtn->gameObject(), {.amount = GameDefine::REFESH_EXPEND});
}

// The paid turn below the left-hand slot, mirroring the refresh; once it is bought, a small green turn
// button stands beside each waiting piece.
void BuildTurnButtons(GameObject* ui, AllTextManager& levelState) {
    levelState.RotateBtn = AddButton(ui, RoundButton("RotateBtn", {-430, -810}, "Rotate"));
    AddPriceTag(*levelState.RotateBtn->gameObject(), {.amount = AllTextManager::kTurnPrice});
    for (size_t slot = 0; slot < 3; ++slot) {
        const float x = (static_cast<float>(slot) - 1) * kTraySlotX;
        engine::Button* turn =
            AddButton(ui, {.name = "TurnButton" + std::to_string(slot + 1),
                           .style = "Green",
                           .icon = "Rotate",
                           .at = {x + kTurnButtonBesideSlot, kTrayY + kTurnButtonAboveSlot},
                           .size = {kTurnButtonSize, kTurnButtonSize},
                           .iconShare = 0.7f});
        turn->gameObject()->SetActive(false);
        levelState.RotateBtns[slot] = turn;
    }
}

// The back key's question on the board.
void BuildExitPrompt(GameObject* canvas, AllTextManager& levelState) {
    const bool arcade = MainController::Playmode == MainController::PlayMode::Arcade;
    const BuiltPrompt prompt = BuildPromptPanel(
        canvas,
        {.name = "ExitScreen",
         .title = "Leave?",
         .message = arcade ? "Go home now?\nYour game is kept." : "Go home now?\nThe level starts over.",
         .yesName = "ExitYes",
         .noName = "ExitNo"});
    levelState.ExitScreen = prompt.panel;
    levelState.ExitYesBtn = prompt.yes;
    levelState.ExitNoBtn = prompt.no;
}

}  // namespace

void BuildThemeScene(engine::Scene& /*scene*/, int theme) {
    content::AddPersistentObjects();
    const std::string themeName = kThemes[static_cast<size_t>(theme >= 1 && theme <= 4 ? theme - 1 : 0)];
    const GameModel model = ModelOfTheme(theme);
    const BoardDimensions dimensions = DimensionsOf(model);

    GameObject* canvas = SceneCanvas();
    Picture(Stretched("Background", canvas), "Sprites/Themes/" + themeName + "/Background");

    // Everything that shakes after a big clear: the board and the screen around it.
    GameObject* view = Stretched("GameView", canvas);
    // The panel and the empty cells made on the board after it change only with the theme, the board
    // size and the window: they are composed into one picture that moves with the view.
    GameObject* panel = Make("BoardPanel", view, {0, kBoardY}, {kBoardPanel, kBoardPanel});
    Picture(panel, "Sprites/Themes/" + themeName + "/Board");
    panel->AddComponent<engine::ComposedLayer>();
    const float grid = static_cast<float>(dimensions.levelWidth * dimensions.burloWidth);
    GameObject* boardRect = Make("Board", view, {0, kBoardY}, {grid, grid});
    Stretched("WidgetShadows", view);

    GameObject* ui = Stretched("MainGameUI", view);
    auto* screen = ui->AddComponent<MainGameUIController>();

    GameObject* powerUps = Stretched("PowerUps", canvas);
    (void)powerUps;
    // Where the flying heart and crown icons go: child 0 the crown counter, child 1 the heart one
    // (the marks of the target display).
    GameObject* targets = Make("Targets", canvas, {0, kTopBarY + 40}, {0, 0});
    Make("TaajTarget", targets, {-510, 0});
    Make("HeartTarget", targets, {-310, 0});

    GameObject* controller = GameObject::Create("MainGameController", canvas);
    auto* levelState = controller->AddComponent<AllTextManager>();
    levelState->onLevelWon = [] { WinDialog::ShowDialog(kLevelWinMoney); };
    auto* board = controller->AddComponent<MainGameController>();
    board->woodPre = engine::Resources::LoadTemplate(kBoardCellTemplate);
    board->woodParentRect = boardRect;
    board->mainGameUIController = screen;
    boardRect->AddComponent<PieceKeyboard>()->board = ArcadeKeyboardBoard();

    // In Levels the target display stands where Arcade shows the best score.
    levelState->ArcadeTarget = BuildTopBar(ui, *screen);
    BuildLevelTarget(levelState->ArcadeTarget->parent(), themeName, *levelState);
    BuildTray(ui, *screen, *board, themeName == "Sand");
    BuildTurnButtons(ui, *levelState);
    BuildPowerUpBar(ui, *levelState);
    BuildExitPrompt(canvas, *levelState);

    // Falling blocks go here, above everything else on the board screen but the top bar.
    Stretched("DrapBlockPool", canvas);
    // Above them the power-ups' effects, then their panels and the not-enough-coins panel.
    BuildPowerUpPanels(canvas, *levelState);

    // The landing's words, above the falling blocks and the top bar.
    GameObject* words = Stretched("Feedback", canvas);
    words->AddComponent<engine::Canvas>()->sortingOrder(kFeedbackLayer);
    auto* feedback = words->AddComponent<PlacementFeedback>();
    feedback->layer = words;
    feedback->scorePopupPre = engine::Resources::LoadTemplate(kScorePopupTemplate);
    feedback->praisePre = engine::Resources::LoadTemplate(kPraiseTemplate);
    feedback->newBestPre = engine::Resources::LoadTemplate(kNewBestTemplate);
    feedback->praiseAt = {0, kBoardY + 120};
    feedback->newBestAt = {-300, kTopBarY - 50};
    board->placementFeedback = feedback;
}

void RegisterThemeScenes() {
    for (int theme = 1; theme <= 4; ++theme) {
        engine::SceneManager::Register(theme, std::string(SceneNames::kThemes[theme - 1]),
                                       [theme](engine::Scene& scene) { BuildThemeScene(scene, theme); });
    }
}
