#include "content/ThemeScene.h"

#include <array>
#include <string>

#include "board/AllTextManager.h"
#include "board/GameModel.h"
#include "board/MainGameController.h"
#include "board/MainGameUIController.h"
#include "board/ThemeNumber.h"
#include "content/BoardContent.h"
#include "content/DialogTemplates.h"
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

constexpr std::array<const char*, 4> kThemes = {"Grass", "Sand", "Ice", "Space"};

// The screen from top to bottom: the top bar, the board a little above the middle, the tray below it.
constexpr float kTopBarY = 800;
constexpr float kBoardY = 150;
constexpr float kBoardPanel = 1000;  // the wooden panel: a 30-unit frame round the 940-unit bed
constexpr float kTrayY = -500;       // the slot holders; pieces sit 30 to 150 units below them, so a
                                     // five-row piece still stands clear of the board's frame
constexpr float kTraySlotX = 340;
constexpr int kTopBarLayer = 1;  // above the board screen's own layer, below dialogs (100)

GameObject* Stretched(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->rectTransform().Stretch();
    return object;
}

engine::Text* Label(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, float fontSize,
                    engine::Text::Align align = engine::Text::Align::Center) {
    GameObject* object = Make(name, parent, at, size);
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize(fontSize);
    text->alignment(align);
    text->color(kLightText);
    text->outlineColor(kDarkOutline);
    text->outlineWidth(4);
    return text;
}

// A round wooden button with an icon on it.
engine::Button* RoundButton(GameObject* parent, const std::string& name, Vec2 at, float size,
                            const std::string& icon) {
    GameObject* object = Make(name, parent, at, {size, size});
    Picture(object, "Sprites/UI/Buttons/WoodRound", true);
    auto* button = object->AddComponent<engine::Button>();
    Picture(Make("Icon", object, {0, 4}, {size * 0.55f, size * 0.55f}), icon);
    return button;
}

void BuildTopBar(GameObject* ui, MainGameUIController& screen) {
    GameObject* bar = Make("TopBar", ui, {0, kTopBarY}, {1080, 240});
    // A layer of its own above the falling blocks, so cleared blocks flying up pass behind the
    // counters instead of covering them while they change.
    bar->AddComponent<engine::Canvas>()->sortingOrder(kTopBarLayer);

    // Best score on the left: the trophy shakes after big clears.
    GameObject* trophy = Make("Trophy", bar, {-430, 40}, {84, 84});
    Picture(trophy, "Sprites/Icons/Trophy");
    screen.trophyImage = trophy;
    screen.highterScoreText = Label(bar, "HigherScore", {-270, 40}, {240, 80}, 54, engine::Text::Align::Left);

    // The board-size emblem above the running score in the middle.
    GameObject* emblem = Make("MidImage", bar, {0, 80}, {110, 110});
    screen.midImage = Picture(emblem, "Sprites/UI/Emblems/Ten");
    screen.currentScoreText = Label(bar, "CurrentScore", {0, -55}, {600, 120}, 104);

    // The coin balance on the right, on a plank.
    GameObject* coins = Make("CoinBtn", bar, {370, 40}, {260, 100});
    Picture(coins, "Sprites/UI/Buttons/WoodPlank", true)->type(engine::Image::Type::Sliced);
    screen.coinBtn = coins->AddComponent<engine::Button>();
    Picture(Make("CoinIcon", coins, {-85, 2}, {72, 72}), "Sprites/Icons/Coin");
    screen.coinText = Label(coins, "CoinText", {30, 2}, {160, 80}, 48);
}

void BuildTray(GameObject* ui, MainGameUIController& screen, MainGameController& board) {
    GameObject* tray = Make("Tray", ui, {0, kTrayY}, {1080, 0});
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
    screen.refreshBtn = RoundButton(ui, "RefreshBtn", {430, -810}, 140, "Sprites/Icons/Refresh");
    GameObject* price = Make("Price", screen.refreshBtn->gameObject(), {0, -92}, {150, 50});
    Picture(Make("Coin", price, {-36, 0}, {44, 44}), "Sprites/Icons/Coin");
    Label(price, "Amount", {22, 0}, {80, 50}, 36);
}

}  // namespace

void BuildThemeScene(engine::Scene& /*scene*/, int theme) {
    const std::string themeName = kThemes[static_cast<size_t>(theme >= 1 && theme <= 4 ? theme - 1 : 0)];
    const GameModel model = ModelOfTheme(theme);
    const BoardDimensions dimensions = DimensionsOf(model);

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->rectTransform().sizeDelta({engine::Screen::kLayoutWidth, engine::Screen::kLayoutHeight});
    canvas->AddComponent<engine::Canvas>();
    Picture(Stretched("Background", canvas), "Sprites/Themes/" + themeName + "/Background");

    // Everything that shakes after a big clear: the board and the screen around it.
    GameObject* view = Stretched("GameView", canvas);
    Picture(Make("BoardPanel", view, {0, kBoardY}, {kBoardPanel, kBoardPanel}),
            "Sprites/Themes/" + themeName + "/Board");
    const float grid = static_cast<float>(dimensions.levelWidth * dimensions.burloWidth);
    GameObject* boardRect = Make("Board", view, {0, kBoardY}, {grid, grid});
    Stretched("WidgetShadows", view);

    GameObject* ui = Stretched("MainGameUI", view);
    auto* screen = ui->AddComponent<MainGameUIController>();

    GameObject* powerUps = Stretched("PowerUps", canvas);
    (void)powerUps;
    // Where the flying heart and crown icons go: child 0 the crown counter, child 1 the heart one.
    GameObject* targets = Make("Targets", canvas, {0, kTopBarY + 40}, {0, 0});
    Make("TaajTarget", targets, {-120, 0});
    Make("HeartTarget", targets, {120, 0});

    GameObject* controller = GameObject::Create("MainGameController", canvas);
    auto* levelState = controller->AddComponent<AllTextManager>();
    auto* board = controller->AddComponent<MainGameController>();
    board->woodPre = engine::Resources::LoadTemplate(kBoardCellTemplate);
    board->woodParentRect = boardRect;
    board->mainGameUIController = screen;

    BuildTopBar(ui, *screen);
    BuildTray(ui, *screen, *board);
    if (auto* amount = screen->refreshBtn->gameObject()->Find("Price/Amount"))
        amount->GetComponent<engine::Text>()->text(std::to_string(GameDefine::REFESH_EXPEND));
    // What the refresh shows when the balance is below its price.
    levelState->CoinsNotEnoughPanel = BuildNoticePanel(canvas, {.name = "CoinsNotEnoughPanel",
                                                                .title = "Oops!",
                                                                .message = "Not enough coins",
                                                                .buttonName = "CloseBtn"});

    // Falling blocks go here, above everything else on the board screen but the top bar.
    Stretched("DrapBlockPool", canvas);
}

void RegisterThemeScenes() {
    for (int theme = 1; theme <= 4; ++theme) {
        engine::SceneManager::Register(theme, kThemeSceneNames[theme - 1],
                                       [theme](engine::Scene& scene) { BuildThemeScene(scene, theme); });
    }
}
