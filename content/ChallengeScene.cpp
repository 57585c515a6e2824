#include "content/ChallengeScene.h"

#include "content/SceneFlow.h"

#include <string>

#include "challenge/ChallengeKeyboard.h"
#include "challenge/ChallengeSceneUICtrl.h"
#include "challenge/LevelController.h"
#include "challenge/PlayColumn.h"
#include "challenge/ResetBtnController.h"
#include "challenge/WidgetArrange.h"
#include "content/ChallengeTemplates.h"
#include "content/Layout.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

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

// The board holds figures of up to 8 x 8 cells of 118 (the levels use at most 8 x 7). Each level
// stacks its figure and the tray below it in the column between the button row (and the hint's price
// tag) and the foot of the screen, a gap of about one cell between them.
constexpr float kTopBarY = 860;
constexpr float kButtonRowY = 725;
constexpr float kBoardSide = 8 * 118;
constexpr float kSideX = 440;
constexpr float kRoundButton = 140;
constexpr Level::PlayColumn kPlayColumn{.top = 600, .bottom = -900, .gap = 150};

void BuildTopBar(GameObject* canvas, Level::ChallengeSceneUICtrl& screen) {
    GameObject* bar = Make("TopBar", canvas, {0, kTopBarY}, {1080, 200});
    screen.backBtn = AddButton(bar, RoundButton("BackBtn", {-kSideX, 0}, "Home", kRoundButton));
    Label(bar,
          {.name = "Title", .at = {-40, 0}, .size = {520, 110}, .fontSize = 72, .text = "Daily Challenge"});
    // The shop's button ends where the hint button below it ends, as the home button on the left
    // keeps its margin; the plank tucks under the button's left side.
    constexpr float kShopButton = 90;
    constexpr float shopX = kSideX + kRoundButton / 2 - kShopButton / 2;
    screen.coinText =
        AddCoinPlank(
            bar,
            {.name = "Coins", .at = {shopX - 150, 0}, .size = {240, 100}, .iconX = -80, .textWidth = 150})
            .text;
    // The way to the shop, shown only when there is a shop to open.
    screen.coinBtn = AddButton(
        bar, {.name = "CoinBtn", .style = "Green", .at = {shopX, 0}, .size = {kShopButton, kShopButton}});
    Label(screen.coinBtn->gameObject(),
          {.name = "Plus", .at = {0, 4}, .size = {80, 80}, .fontSize = 60, .text = "+"});
}

void BuildButtonRow(GameObject* canvas, Level::ChallengeSceneUICtrl& screen) {
    engine::Button* reset =
        AddButton(canvas, RoundButton("ResetBtn", {-kSideX, kButtonRowY}, "Retry", kRoundButton));
    reset->gameObject()->AddComponent<Level::ResetBtnController>()->resetBtn = reset;

    screen.hintBtn = AddButton(canvas, RoundButton("HintBtn", {kSideX, kButtonRowY}, "Hint", kRoundButton));
    AddPriceTag(*screen.hintBtn->gameObject(), {.amount = Level::ChallengeSceneUICtrl::kHintCost});
}

}  // namespace

void BuildChallengeScene(engine::Scene& /*scene*/) {
    content::AddPersistentObjects();
    GameObject* canvas = SceneCanvas();
    Picture(Stretched("Background", canvas), "Sprites/Home/Background");

    // The board and the tray are children of the canvas itself: drop points are measured there.
    GameObject* board = Make("Board", canvas, {}, {kBoardSide, kBoardSide});
    GameObject* tray = Make("Tray", canvas, {}, {kChallengeTrayWidth, 0});
    Stretched("WidgetShadows", canvas);

    auto* screen = canvas->AddComponent<Level::ChallengeSceneUICtrl>();
    BuildTopBar(canvas, *screen);
    BuildButtonRow(canvas, *screen);

    auto* arrange = tray->AddComponent<Level::WidgetArrange>();
    arrange->trayArea = tray;

    GameObject* controllerObject = GameObject::Create("LevelController", canvas);
    auto* controller = controllerObject->AddComponent<Level::LevelController>();
    controller->playColumn = kPlayColumn;
    controller->woodParentTransform = board;
    board->AddComponent<PieceKeyboard>()->board = Level::ChallengeKeyboardBoard();
    controller->widgetParentTransform = tray;
    controller->emptyWoodPre = engine::Resources::LoadTemplate(kEmptyWoodTemplate);
    controller->blockWoodPre = engine::Resources::LoadTemplate(kBlockWoodTemplate);
    controller->outWoodPre = engine::Resources::LoadTemplate(kOutWoodTemplate);
}
