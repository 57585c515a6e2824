#include "content/ChallengeScene.h"

#include "content/SceneFlow.h"

#include <string>

#include "challenge/ChallengeSceneUICtrl.h"
#include "challenge/LevelController.h"
#include "challenge/ResetBtnController.h"
#include "challenge/WidgetArrange.h"
#include "content/ChallengeTemplates.h"
#include "content/Layout.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Text.h"

namespace {

using content::kDarkOutline;
using content::kLightText;
using content::Make;
using content::Picture;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The board holds figures of up to 8 x 8 cells of 118 (the levels use at most 8 x 7); the tray's
// two rows sit below it, the upper row's tallest pieces still clear of a seven-row figure.
constexpr float kTopBarY = 860;
constexpr float kButtonRowY = 725;
constexpr float kBoardY = 220;
constexpr float kBoardSide = 8 * 118;
constexpr float kTrayY = -680;
constexpr float kTrayWidth = 1000;
constexpr float kSideX = 440;
constexpr float kRoundButton = 140;

engine::Text* Label(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, float fontSize,
                    const std::string& text = "") {
    auto* label = Make(name, parent, at, size)->AddComponent<engine::Text>();
    label->text(text);
    label->fontSize(fontSize);
    label->color(kLightText);
    label->outlineColor(kDarkOutline);
    label->outlineWidth(4);
    return label;
}

engine::Button* RoundButton(GameObject* parent, const std::string& name, Vec2 at, const std::string& icon) {
    GameObject* object = Make(name, parent, at, {kRoundButton, kRoundButton});
    Picture(object, "Sprites/UI/Buttons/WoodRound", true);
    auto* button = object->AddComponent<engine::Button>();
    Picture(Make("Icon", object, {0, 4}, {kRoundButton * 0.55f, kRoundButton * 0.55f}), icon);
    return button;
}

void BuildTopBar(GameObject* canvas, Level::ChallengeSceneUICtrl& screen) {
    GameObject* bar = Make("TopBar", canvas, {0, kTopBarY}, {1080, 200});
    screen.backBtn = RoundButton(bar, "BackBtn", {-kSideX, 0}, "Sprites/Icons/Home");
    Label(bar, "Title", {-40, 0}, {520, 110}, 72, "Daily Challenge");

    GameObject* coins = Make("Coins", bar, {330, 0}, {240, 100});
    Picture(coins, "Sprites/UI/Buttons/WoodPlank")->type(engine::Image::Type::Sliced);
    Picture(Make("CoinIcon", coins, {-80, 2}, {72, 72}), "Sprites/Icons/Coin");
    screen.coinText = Label(coins, "CoinText", {30, 2}, {150, 80}, 48);
    // The way to the shop, shown only when there is a shop to open.
    GameObject* shop = Make("CoinBtn", bar, {480, 0}, {90, 90});
    Picture(shop, "Sprites/UI/Buttons/Green", true)->type(engine::Image::Type::Sliced);
    screen.coinBtn = shop->AddComponent<engine::Button>();
    Label(shop, "Plus", {0, 4}, {80, 80}, 60, "+");
}

void BuildButtonRow(GameObject* canvas, Level::ChallengeSceneUICtrl& screen) {
    engine::Button* reset = RoundButton(canvas, "ResetBtn", {-kSideX, kButtonRowY}, "Sprites/Icons/Retry");
    reset->gameObject()->AddComponent<Level::ResetBtnController>()->resetBtn = reset;

    screen.hintBtn = RoundButton(canvas, "HintBtn", {kSideX, kButtonRowY}, "Sprites/Icons/Hint");
    GameObject* price = Make("Price", screen.hintBtn->gameObject(), {0, -92}, {150, 50});
    Picture(Make("Coin", price, {-36, 0}, {44, 44}), "Sprites/Icons/Coin");
    Label(price, "Amount", {22, 0}, {80, 50}, 36, std::to_string(Level::ChallengeSceneUICtrl::kHintCost));
}

}  // namespace

void BuildChallengeScene(engine::Scene& /*scene*/) {
    content::AddPersistentObjects();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->rectTransform().sizeDelta({engine::Screen::kLayoutWidth, engine::Screen::kLayoutHeight});
    canvas->AddComponent<engine::Canvas>();
    GameObject* backdrop = GameObject::Create("Background", canvas);
    backdrop->rectTransform().Stretch();
    Picture(backdrop, "Sprites/Home/Background");

    // The board and the tray are children of the canvas itself: drop points are measured there.
    GameObject* board = Make("Board", canvas, {0, kBoardY}, {kBoardSide, kBoardSide});
    GameObject* tray = Make("Tray", canvas, {0, kTrayY}, {kTrayWidth, 0});
    GameObject* shadows = GameObject::Create("WidgetShadows", canvas);
    shadows->rectTransform().Stretch();

    auto* screen = canvas->AddComponent<Level::ChallengeSceneUICtrl>();
    BuildTopBar(canvas, *screen);
    BuildButtonRow(canvas, *screen);

    auto* arrange = tray->AddComponent<Level::WidgetArrange>();
    arrange->trayArea = tray;

    GameObject* controllerObject = GameObject::Create("LevelController", canvas);
    auto* controller = controllerObject->AddComponent<Level::LevelController>();
    controller->woodParentTransform = board;
    controller->widgetParentTransform = tray;
    controller->emptyWoodPre = engine::Resources::LoadTemplate(kEmptyWoodTemplate);
    controller->blockWoodPre = engine::Resources::LoadTemplate(kBlockWoodTemplate);
    controller->outWoodPre = engine::Resources::LoadTemplate(kOutWoodTemplate);
}
