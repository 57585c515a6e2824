/*
 * Lays out the home scene in code and wires its buttons to two controllers that sit on one object.
 * BuildHomeScene creates MainController and MainSCreen first, then passes them to the builders,
 * which store buttons, panels and texts in the controllers' fields and bind clicks with lambdas
 * that hold references to them. The setting panel, exit prompt, level map and loading screen are
 * laid out here but start inactive, so showing one later means switching it on, not creating it.
 * The daily challenge and the shop reach MainController as callbacks.
 */
#include "content/HomeScene.h"

#include <array>
#include <string>

#include "challenge/ChallengeDialog.h"
#include "challenge/DailyChallenge.h"
#include "content/Layout.h"
#include "content/LevelTargets.h"
#include "content/SceneFlow.h"
#include "core/UserData.h"
#include "economy/ShopDialog.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "screens/DialogBlock.h"
#include "screens/DialogUtil.h"
#include "screens/GameMaster.h"
#include "screens/HomeStart.h"
#include "screens/LevelLoader.h"
#include "screens/LevelMapScroll.h"
#include "screens/LoadSceneUtil.h"
#include "screens/MainController.h"
#include "screens/MainSCreen.h"
#include "screens/SceneNames.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr int kPanelSortingOrder = 50;  // the map and the panels over the home screen, under dialogs
constexpr int kMapColumns = 4;
// Distance from centre to centre. Four columns land at x = -345, -115, 115 and 345, so the outer
// edge of a 180-wide button is at 435, inside the 540 that half of the 1080-wide content gives.
constexpr float kMapPitchX = 230;
constexpr float kMapPitchY = 230;
constexpr float kMapTopY = 560;  // level 1's row, in the map content's coordinates
constexpr float kMapButtonSize = 180;
constexpr float kTitleY = 610;
constexpr int kLoadingSortingOrder = 900;  // over the panels and dialogs, under the curtain

// Listens with a plain function: the scene's own wiring, as an editor binds a button to a method.
template <class F>
void OnClick(engine::Button* button, F&& call) {
    // std::function stores its own copy of the callable, which therefore has to be copyable. It
    // does not keep captured references alive: a controller named in a lambda must outlive the
    // button.
    button->onClick.AddListener(std::function<void()>(std::forward<F>(call)));
}

// A panel above the home screen: its own layer, a dimmer that takes the touches, a framed board.
GameObject* Panel(const std::string& name, GameObject* canvas, Vec2 frameSize, const std::string& title) {
    GameObject* panel = Stretched(name, canvas);
    panel->AddComponent<engine::Canvas>()->sortingOrder(kPanelSortingOrder);
    Picture(Stretched("Dim", panel), "Sprites/Dialog/Dim", {.takesTouches = true})->alpha(0.7f);
    GameObject* frame = Make("Frame", panel, {0, 0}, frameSize);
    Picture(frame, "Sprites/Dialog/Frame", {.sliced = true});
    // The ribbon's centre lies 20 below the frame's top edge, so it overhangs the board. For a
    // frame 700 high the edge is at 350 and the ribbon at 330; being 180 high, it reaches 420,
    // which is 70 above the edge.
    GameObject* ribbon = Make("Ribbon", frame, {0, frameSize.y / 2 - 20}, {720, 180});
    Picture(ribbon, "Sprites/Dialog/Ribbon");
    Label(ribbon, {.name = "Title", .at = {0, 14}, .size = {620, 120}, .fontSize = 76, .text = title});
    // Hidden before the caller adds its content. The caller gets the frame to build on and reaches
    // the panel, the object to switch on and off, through frame->parent().
    panel->SetActive(false);
    return frame;
}

void BuildModeButtons(GameObject* canvas, MainController& home, MainSCreen& screen) {
    engine::Button* play = AddButton(canvas, {.name = "PlayButton",
                                              .style = "Green",
                                              .label = "Play",
                                              .icon = "Play",
                                              .at = {0, 350},
                                              .size = {620, 190}});
    OnClick(play, [&screen] { screen.PlayBtnClick(); });
    // This button and the challenge button get no listener here, unlike Play and Arcade. They are
    // handed to MainController as fields, so a listener added here would come on top of whatever
    // the controller binds.
    home.startButton = AddButton(canvas, {.name = "StartButton",
                                          .style = "Blue",
                                          .label = "Levels",
                                          .icon = "Heart",
                                          .at = {0, 120},
                                          .size = {620, 190}});
    engine::Button* arcade = AddButton(canvas, {.name = "ArcadeButton",
                                                .style = "Orange",
                                                .label = "Arcade",
                                                .icon = "Trophy",
                                                .at = {0, -120},
                                                .size = {620, 190}});
    OnClick(arcade, [&home] { home.ArcadeBtnClick(); });
    // The button's lower edge is at -360 - 95 = -455 and the progress bar's upper edge at -500 +
    // 28 = -472, which leaves 17 units between them. Moving or resizing one means adjusting the
    // other.
    home.challengeButton = AddButton(canvas, {.name = "ChallengeButton",
                                              .style = "Red",
                                              .label = "Daily",
                                              .icon = "Crown",
                                              .at = {0, -360},
                                              .size = {620, 190}});

    // Today's finished challenges, a third each, below the challenge button.
    home.challengeSlider = content::AddProgressBar(canvas, "ChallengeSlider", {0, -500}, {520, 56});
}

void BuildTopBar(GameObject* canvas, MainController& home) {
    // The plank is a button and a coin counter in one, so MainController receives both parts: the
    // button for the press and the text for the amount.
    const CoinPlank coins = AddCoinPlank(canvas, {.name = "CoinButton", .at = {370, 840}, .pressable = true});
    home.coinBtn = coins.button;
    home.coinText = coins.text;
    engine::Button* setting = AddButton(canvas, RoundButton("SettingButton", {-440, 840}, "Settings", 130));
    OnClick(setting, [&home] { home.OnSettingClick(); });
    home.settingBtn = setting;
}

void BuildSettingPanel(GameObject* canvas, MainController& home, MainSCreen& screen) {
    GameObject* frame = Panel("SettingPanel", canvas, {820, 700}, "Settings");
    // Both controllers hold the same panel. Opening and the OK button go through MainController,
    // while the sound and music switches go through MainSCreen, so the two fields must keep
    // pointing to one object.
    home.SettingPanel = frame->parent();
    screen.SettingPopup = frame->parent();
    Label(frame, {.name = "SoundCaption",
                  .at = {-170, 20},
                  .size = {300, 80},
                  .fontSize = 52,
                  .text = "Sound",
                  .color = kInk,
                  .outlineWidth = 0});
    Label(frame, {.name = "MusicCaption",
                  .at = {170, 20},
                  .size = {300, 80},
                  .fontSize = 52,
                  .text = "Music",
                  .color = kInk,
                  .outlineWidth = 0});
    engine::Button* sound = AddButton(frame, RoundButton("SoundButton", {-170, 150}, "SoundOn", 150));
    engine::Button* music = AddButton(frame, RoundButton("MusicButton", {170, 150}, "MusicOn", 150));
    // The switch shows its state on its icon.
    screen.SoundBtn = sound;
    screen.MusicBtn = music;
    OnClick(sound, [&screen] { screen.SoundBtnClick(); });
    OnClick(music, [&screen] { screen.MusicBtnClick(); });
    engine::Button* close = AddButton(
        frame,
        {.name = "SettingClose", .style = "Green", .label = "OK", .at = {0, -210}, .size = {360, 140}});
    OnClick(close, [&home] { home.SettingPanelCloseClick(); });
}

void BuildExitPrompt(GameObject* canvas, MainSCreen& screen) {
    GameObject* frame = Panel("ExitScreenPopup", canvas, {820, 620}, "Leave?");
    // None of the buttons laid out in this scene opens the prompt; MainSCreen gets the panel as a
    // field and also handles both answers.
    screen.ExitScreenPopup = frame->parent();
    Label(frame, {.name = "Message",
                  .at = {0, 60},
                  .size = {700, 200},
                  .fontSize = 60,
                  .text = "Leave the game?",
                  .color = kInk,
                  .outlineWidth = 0});
    engine::Button* yes = AddButton(
        frame, {.name = "ExitYes", .style = "Red", .label = "Yes", .at = {-190, -170}, .size = {300, 140}});
    engine::Button* no = AddButton(
        frame, {.name = "ExitNo", .style = "Green", .label = "No", .at = {190, -170}, .size = {300, 140}});
    OnClick(yes, [&screen] { screen.ExitScreenYesClick(); });
    OnClick(no, [&screen] { screen.ExitScreenNoClick(); });
}

// The level map: a full-screen board of 56 buttons in rows of four, scrolled by the map content.
// Each button's first child holds the themed picture of the reached level (grass is drawn on the
// button itself); its last child is the lock mark.
void BuildLevelScreen(GameObject* canvas, MainController& home, MainSCreen& screen) {
    GameObject* map = Stretched("LevelScreen", canvas);
    map->AddComponent<engine::Canvas>()->sortingOrder(kPanelSortingOrder);
    Picture(Stretched("Backdrop", map), "Sprites/Home/Background", {.takesTouches = true});
    // The buttons are children of this object and placed relative to it, so moving it scrolls the
    // whole map at once. Its height of 0 says nothing about how far the rows reach: the last one
    // lies at 560 - 13 * 230 = -2430.
    GameObject* content = Make("Content", map, {0, 0}, {1080, 0});
    // The same object goes to LevelMapScroll below, so the controller and the scroller act on one
    // position.
    home.ScrollObject = content;
    for (int level = 1; level <= MainController::kLevelCount; ++level) {
        // Levels count from 1 but rows and columns from 0, hence the level - 1. Level 4 is row 0,
        // column 3; level 5 is row 1, column 0.
        const int row = (level - 1) / kMapColumns;
        const int column = (level - 1) % kMapColumns;
        // Rows wind left to right, then right to left, as a path up the map would.
        const int x = row % 2 == 0 ? column : kMapColumns - 1 - column;
        // Subtracting 1.5 centres the four columns on x = 0. Level 5 is in an odd row, so its
        // column 0 becomes x = 3 and it lands at (345, 330), straight below level 4 at (345, 560).
        const Vec2 at{(static_cast<float>(x) - (kMapColumns - 1) / 2.0f) * kMapPitchX,
                      kMapTopY - static_cast<float>(row) * kMapPitchY};
        GameObject* object =
            Make("Level" + std::to_string(level), content, at, {kMapButtonSize, kMapButtonSize});
        Picture(object, "Sprites/LevelMap/Button", {.takesTouches = true});
        auto* button = object->AddComponent<engine::Button>();
        // Must stay the first child, with the lock last, since the children are told apart by
        // position; anything new belongs between them. The cast picks the sprite overload of
        // Picture over the one taking a path, and alpha 0 keeps the empty picture from showing.
        Picture(Make("Reached", object, {0, 0}, {kMapButtonSize, kMapButtonSize}),
                static_cast<const engine::Sprite*>(nullptr))
            ->alpha(0);
        Label(object, {.name = "Number",
                       .at = {0, 6},
                       .size = {160, 100},
                       .fontSize = 64,
                       .text = std::to_string(level)});
        // Level 1 gets a lock as well, and this loop leaves the marks showing; it makes no
        // decision about which levels are open.
        GameObject* lock = Make("Lock", object, {0, 0}, {kMapButtonSize, kMapButtonSize});
        Picture(lock, "Sprites/LevelMap/Locked");
        Picture(Make("Icon", lock, {0, 0}, {80, 80}), "Sprites/Icons/Lock");
        // The level is captured by value because the loop variable changes and is gone by the time
        // of a click. The controller is captured by reference.
        OnClick(button, [&home, level] { home.LevelBtnCLick(level); });
        // Appended in level order, so level 1 comes first and the order of the entries matches the
        // numbers on the buttons.
        home.LevelBtns.emplace_back(button);
    }
    // The header stays over the content as it scrolls.
    GameObject* header = Make("Header", map, {0, 840}, {1080, 240});
    // Takes touches so that a level button scrolled beneath the header cannot be pressed through
    // it.
    Picture(header, "Sprites/UI/Buttons/WoodPlank", {.takesTouches = true, .sliced = true});
    Label(header, {.name = "Title", .at = {0, 0}, .size = {600, 120}, .fontSize = 80, .text = "Levels"});
    engine::Button* back = AddButton(header, RoundButton("LevelBack", {-440, 0}, "Home", 130));
    // Copies the pointer to the map, since the local variable ends with this function. Going back
    // just hides the map, and its buttons stay in place for the next time.
    OnClick(back, [map] { map->SetActive(false); });
    auto* scroll = map->AddComponent<LevelMapScroll>();
    scroll->content = content;
    scroll->home = engine::Ref<MainController>(&home);
    home.LevelScreen = map;
    screen.LevelScreen = map;
    map->SetActive(false);
}

// What the play button shows while the play scene loads: the home screen's wood, the title, and a
// framed plank naming the level with a bar that follows the load. It takes every touch.
void BuildLoadingScreen(GameObject* canvas) {
    GameObject* screen = Stretched("LoadingScreen", canvas);
    screen->AddComponent<engine::Canvas>()->sortingOrder(kLoadingSortingOrder);
    Picture(Stretched("Backdrop", screen), "Sprites/Home/Background", {.takesTouches = true});
    Label(
        screen,
        {.name = "Title", .at = {0, kTitleY}, .size = {1000, 200}, .fontSize = 140, .text = "Block Puzzle"});
    GameObject* frame = Make("Frame", screen, {0, -20}, {860, 560});
    Picture(frame, "Sprites/Dialog/Frame", {.sliced = true});
    GameObject* ribbon = Make("Ribbon", frame, {0, 260}, {720, 180});
    Picture(ribbon, "Sprites/Dialog/Ribbon");
    Label(ribbon, {.name = "Title", .at = {0, 14}, .size = {620, 120}, .fontSize = 76, .text = "Loading"});
    // The caption and the percentage below start with sample words; both texts are handed to the
    // loader, along with the bar.
    engine::Text* caption = Label(frame, {.name = "Caption",
                                          .at = {0, 70},
                                          .size = {700, 110},
                                          .fontSize = 80,
                                          .text = "Level 1",
                                          .color = kInk,
                                          .outlineWidth = 0});
    engine::Slider* slider = content::AddProgressBar(frame, "ProgressBar", {0, -60}, {660, 72});
    engine::Text* percent = Label(frame, {.name = "Progress",
                                          .at = {0, -160},
                                          .size = {300, 90},
                                          .fontSize = 60,
                                          .text = "0%",
                                          .color = kInk,
                                          .outlineWidth = 0});

    // The loader sits on an object of its own beside the loading screen, not inside it, so hiding
    // the screen does not switch the loader off as well.
    auto* loader = GameObject::Create("LevelLoader", canvas)->AddComponent<LevelLoader>();
    loader->loadingScene = screen;
    loader->progressBar = slider;
    loader->progressText = percent;
    loader->captionText = caption;
    screen->SetActive(false);  // hidden from the scene's first frame, which takes input before Start
}

// The challenge button asks the day's rules: still locked, a challenge to play, or done for today.
void EnterChallenge() {
    // The switch has no default: an Entry value added later would do nothing on a press until it
    // gets a case here.
    switch (Level::DailyChallenge::PlayChallenge()) {
        case Level::DailyChallenge::Entry::Locked:
            DialogBlock::CreateDialog(ChallengeDialog::kLockPopup);
            return;
        case Level::DailyChallenge::Entry::Enter:
            LoadSceneUtil::LoadScene(SceneNames::Game);
            return;
        case Level::DailyChallenge::Entry::DoneForToday:
            DialogBlock::CreateDialog(ChallengeDialog::kCompletePopup);
            return;
    }
}

}  // namespace

void BuildHomeScene(engine::Scene& /*scene*/) {
    AddPersistentObjects();
    GameObject::Create("GameMaster")->AddComponent<GameMaster>();
    GameObject::Create("HomeStart")->AddComponent<HomeStart>();

    GameObject* canvas = SceneCanvas();
    // Created before the other pictures on this canvas, so that the title and buttons lie over it.
    Picture(Stretched("Background", canvas), "Sprites/Home/Background");
    Label(
        canvas,
        {.name = "Title", .at = {0, kTitleY}, .size = {1000, 200}, .fontSize = 140, .text = "Block Puzzle"});

    // The controllers first, wired as the objects are laid out; they wake with the scene.
    GameObject* controllers = Make("Home", canvas);
    // These pointers are dereferenced by the builders below and end up as references inside the
    // click handlers, so both components have to exist before the first builder runs and stay as
    // long as the buttons do.
    auto* home = controllers->AddComponent<MainController>();
    auto* screen = controllers->AddComponent<MainSCreen>();
    home->TargetArray = LevelTargets();
    // MainController gets the challenge's rules as plain functions, so the choice between a dialog
    // and the play scene stays in EnterChallenge.
    home->challengeEntry = EnterChallenge;
    home->challengeBarStep = Level::DailyChallenge::ProgressBarStep;
    home->onCoinClick = [] { ShopDialog::ShowDialog(nullptr); };
    // The index picks both the slot and the picture's name, so index 2 loads
    // "Sprites/LevelMap/Reached/Ice". The slots and the four names must match in number and order;
    // a fifth slot would need a fifth name.
    for (size_t i = 0; i < home->ReachedLevelBtnSprite.size(); ++i)
        home->ReachedLevelBtnSprite[i] = engine::Resources::LoadSprite(
            std::string("Sprites/LevelMap/Reached/") + std::array{"Grass", "Sand", "Ice", "Space"}[i]);
    // Both looks of each switch. The setting panel creates its buttons with the On icons, so a
    // setting that is off needs its picture swapped afterwards.
    screen->SoundOnImg = engine::Resources::LoadSprite("Sprites/Icons/SoundOn");
    screen->SoundOffImg = engine::Resources::LoadSprite("Sprites/Icons/SoundOff");
    screen->MusicOnImg = engine::Resources::LoadSprite("Sprites/Icons/MusicOn");
    screen->MusicOffImg = engine::Resources::LoadSprite("Sprites/Icons/MusicOff");

    BuildTopBar(canvas, *home);
    BuildModeButtons(canvas, *home, *screen);
    BuildLevelScreen(canvas, *home, *screen);
    BuildSettingPanel(canvas, *home, *screen);
    BuildExitPrompt(canvas, *screen);
    BuildLoadingScreen(canvas);
}

}  // namespace content
