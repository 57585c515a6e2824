// The end-of-game dialog layouts. Every dialog is built by one builder from a small definition: its
// own Canvas above the screen, the full-screen dimmer, the wooden frame with a title ribbon and a
// row of buttons (content/Layout.h's ButtonDef, looked up again by name with BuiltDialog::button,
// which names a missing one); each dialog then adds its own content and wires its fields. Frames start off
// screen (local y 1800) so that Show slides them in, except the lose dialog's: it is opened without the show
// step and must be visible and in place as laid out.
#include "content/DialogTemplates.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/ImageGold.h"
#include "board/MainGameController.h"
#include "board/MainGameUIController.h"
#include "board/SpritesVars.h"
#include "board/WidgetData.h"
#include "challenge/ChallengeDialog.h"
#include "challenge/ChallengeUnlockDialog.h"
#include "challenge/CompletedChallengeDialog.h"
#include "challenge/LeavePuzzleDialog.h"
#include "challenge/LevelController.h"
#include "challenge/WinDialog.h"
#include "challenge/WinGuideDialog.h"
#include "content/Layout.h"
#include "content/LevelTargets.h"
#include "core/UserData.h"
#include "economy/FBAds.h"
#include "economy/GameOverAdDialog.h"
#include "economy/IapRow.h"
#include "economy/LoseDialog.h"
#include "economy/ShopDialog.h"
#include "engine/Button.h"
#include "engine/ButtonShortcut.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "screens/Dialog.h"
#include "screens/DialogBlock.h"
#include "screens/DialogUtil.h"
#include "screens/LoadingDialog.h"
#include "screens/PauseDialog.h"
#include "screens/SettingDialog.h"
#include "screens/TipPanel.h"

using content::AddButton;
using content::ButtonDef;
using content::kButtonInk;
using content::kButtonOutline;
using content::kInk;
using content::kScoreInk;
using content::Label;
using content::Make;
using content::Picture;
using content::PictureDef;
using content::Require;
using content::Stretched;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr int kDialogSortingOrder = 100;  // above the board and its own panels

// Dialog art takes touches, so a press on a dialog never reaches the screen under it.
constexpr PictureDef kSolid{.takesTouches = true};
// Slicing keeps the border of a picture at its own thickness while the middle stretches, so one
// frame picture serves 820 x 560 as well as 940 x 1420.
constexpr PictureDef kSolidSliced{.takesTouches = true, .sliced = true};

// The input of BuildDialog. Builders often set the name, title and frame size first and the
// buttons in a second statement, because button positions such as the corner button's are worked
// out from def.frameSize.
struct DialogDef {
    std::string name;  // under "Prefabs/Dialogs/"
    std::string title;
    Vec2 frameSize{900, 1100};
    bool slidesIn = true;  // false: frame in place and dimmer up, as laid out
    std::vector<ButtonDef> buttons{};
};

// The root owns the whole detached tree; frame and background are plain pointers into it. Moving
// the root out hands over ownership without moving the objects, so both pointers, and button(),
// still work afterwards for as long as the new owner keeps the tree.
struct BuiltDialog {
    std::unique_ptr<GameObject> root;
    GameObject* frame = nullptr;
    engine::Image* background = nullptr;

    // One of the buttons of the dialog's definition, by name; checked.
    engine::Button* button(std::string_view name) const {
        return Require<engine::Button>(*frame, name, "Button");
    }
};

// Dark words on the cream panel.
engine::Text* Words(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text,
                    float fontSize, engine::Color color = kInk) {
    // The outline is switched off because dark letters on a light panel don't need one; the title
    // on the ribbon, made with Label directly, keeps its own outline colour.
    return Label(parent, {.name = name,
                          .at = at,
                          .size = size,
                          .fontSize = fontSize,
                          .text = text,
                          .color = color,
                          .outlineWidth = 0});
}

// Makes the part the layouts share: root with its canvas, dimmer, then the frame with ribbon and
// buttons. The tree comes back detached, without a dialog component, so the caller must still add
// its behaviour and wire the fields.
BuiltDialog BuildDialog(const DialogDef& def) {
    BuiltDialog built;
    built.root = GameObject::CreateDetached(def.name);
    // A detached root has no parent to stretch to, so it gets the full layout size as fixed
    // numbers. The builders that hang the result under a parent call Stretch() afterwards to
    // replace this.
    built.root->rectTransform().sizeDelta({engine::Screen::kLayoutWidth, engine::Screen::kLayoutHeight});
    built.root->AddComponent<engine::Canvas>()->sortingOrder(kDialogSortingOrder);

    // The dimmer takes touches, so nothing under the dialog can be pressed while it is up.
    built.background = Picture(Stretched("Background", built.root.get()), "Sprites/Dialog/Dim", kSolid);
    // A sliding dialog starts with a fully clear dimmer. One laid out in place starts at the alpha
    // a shown dialog has, so it looks complete even if no show step ever runs.
    built.background->alpha(def.slidesIn ? 0 : Dialog::kShownBackgroundAlpha);

    // Only the height differs between the two kinds; the frame is centred sideways in both. Taking
    // the heights from Dialog keeps the layout in step with the positions it moves frames between.
    built.frame = Make("Frame", built.root.get(),
                       {0, def.slidesIn ? Dialog::kClosedFrameY : Dialog::kShownFrameY}, def.frameSize);
    Picture(built.frame, "Sprites/Dialog/Frame", kSolidSliced);

    // The ribbon's centre lies 20 units below the frame's top edge. For a frame 1100 high that is
    // y 530, so the 180-unit ribbon covers 440 to 620 and stands 70 above the edge at 550. Content
    // near the top of a frame has to stay below its lower 110 units.
    GameObject* ribbon = Make("Ribbon", built.frame, {0, def.frameSize.y / 2 - 20}, {720, 180});
    Picture(ribbon, "Sprites/Dialog/Ribbon", kSolid);
    Label(ribbon, {.name = "Title",
                   .at = {0, 14},
                   .size = {620, 120},
                   .fontSize = 76,
                   .text = def.title,
                   .color = kButtonInk,
                   .outline = kButtonOutline});

    // Buttons become children of the frame, which is where BuiltDialog::button looks for them, and
    // they move with it when it slides.
    for (const ButtonDef& b : def.buttons)
        AddButton(built.frame, b);
    return built;
}

// Puts the behaviour on the root and gives it the two parts it moves and fades. D must have
// background and frameImage fields, which is why the challenge popups and the tip panel, whose
// components are wired differently, don't come through here. The returned pointer belongs to the
// root.
template <class D>
D* AttachDialog(BuiltDialog& built) {
    D* dialog = built.root->AddComponent<D>();
    dialog->background = built.background;
    dialog->frameImage = built.frame;
    return dialog;
}

// The big number of a dialog on a light tablet, with its caption above it.
engine::Text* AddScoreBox(GameObject* parent, const std::string& caption, Vec2 at) {
    GameObject* box = Make("ScoreBox", parent, at, {600, 330});
    Picture(box, "Sprites/Dialog/Panel", kSolidSliced);
    Words(box, "Caption", {0, 90}, {560, 90}, caption, 56);
    return Words(box, "Score", {0, -40}, {560, 160}, "0", 96, kScoreInk);
}

// The centre sits 40 units in from the frame's right and top edges. A frame of 860 x 700 gives
// (390, 310), and as the button is 120 wide it sticks out 20 units past both edges. The label is
// empty, so only the cross icon shows.
ButtonDef CornerCloseButton(Vec2 frameSize) {
    return {"CloseButton", "Red", "", "Close", {frameSize.x / 2 - 40, frameSize.y / 2 - 40}, {120, 120}};
}

// The smallest of the end dialogs: one message and one button, with no corner button, so
// "Continue" is the single control this layout offers.
std::unique_ptr<GameObject> BuildGameOverAdDialog() {
    DialogDef def{.name = "GameOverAdDialog", .title = "Game Over", .frameSize = {860, 700}};
    def.buttons = {{"BackButton", "Orange", "Continue", "", {0, -200}, {420, 150}}};
    BuiltDialog built = BuildDialog(def);
    Words(built.frame, "Message", {0, 40}, {760, 200}, "No more room\nfor these pieces", 60);
    auto* dialog = AttachDialog<GameOverAdDialog>(built);
    dialog->backButton = built.button("BackButton");
    // The move must be spelled out: root is a member of a local, which a return statement doesn't
    // move by itself, and a unique_ptr can't be copied.
    return std::move(built.root);
}

// Serves both kinds of game. The arcade panel with the score and the level panel with the counters
// left to break are built at the same place and size, so they cover each other, and the dialog
// receives both in order to show the one that fits. The continue buttons, their captions and the
// ways out below are shared.
std::unique_ptr<GameObject> BuildLoseDialog() {
    DialogDef def{.name = "LoseDialog", .title = "Game Over", .frameSize = {900, 1250}, .slidesIn = false};
    // The continues between what is left and the ways out: bombs clear room on the board.
    def.buttons = {{"ContinueVideo", "Green", "Video", "Play", {-200, -150}},
                   {"ContinueCoins", "Orange", "100", "Coin", {200, -150}},
                   {"Home", "Orange", "Home", "Home", {-200, -420}},
                   {"Retry", "Green", "Retry", "Retry", {200, -420}},
                   CornerCloseButton(def.frameSize)};
    BuiltDialog built = BuildDialog(def);
    auto* dialog = AttachDialog<LoseDialog>(built);
    Words(built.frame, "ContinueCaption", {0, -30}, {760, 80}, "Keep playing?", 56);
    // Puts the number of bombs under each continue button, in the same column (x -200 or 200) and
    // 100 units lower. The numbers come from LoseDialog's constants, so the words follow when
    // those change. The braced list needs pairs of one type, hence 200.0f and not 200.
    for (const auto& [x, bombs] :
         {std::pair{-200.0f, LoseDialog::kVideoBombs}, std::pair{200.0f, LoseDialog::kCoinBombs}})
        Words(built.frame, "Bombs" + std::to_string(bombs), {x, -250}, {340, 50},
              std::to_string(bombs) + " bombs", 44);

    GameObject* arcade = Make("ArcadePanel", built.frame, {0, 230}, {760, 500});
    dialog->CoinText = AddScoreBox(arcade, "Score", {0, 0});

    GameObject* level = Make("LevelPanel", built.frame, {0, 230}, {760, 500});
    Words(level, "Caption", {0, 180}, {700, 90}, "Still to break", 60);
    // Crown first, then heart, in the order of the counters on the board's top bar.
    GameObject* hearts = Make("Hearts", level, {170, -20}, {300, 300});
    Picture(hearts, "Sprites/Dialog/Panel", kSolidSliced);
    dialog->HeartImg = Picture(Make("HeartImg", hearts, {0, 50}, {120, 120}), "Sprites/Icons/Heart", kSolid);
    dialog->HeartText = Words(hearts, "HeartText", {0, -80}, {260, 110}, "0", 88, kScoreInk);
    // With a width of 300 and centres at -170 and 170, the two panels leave a gap of 40 between
    // them.
    GameObject* crowns = Make("Crowns", level, {-170, -20}, {300, 300});
    Picture(crowns, "Sprites/Dialog/Panel", kSolidSliced);
    dialog->TaajImg = Picture(Make("TaajImg", crowns, {0, 50}, {120, 120}), "Sprites/Icons/Crown", kSolid);
    dialog->TaajText = Words(crowns, "TaajText", {0, -80}, {260, 110}, "0", 88, kScoreInk);

    // One mark per board scene, by build index 1 to 4.
    for (const char* theme : {"Grass", "Sand", "Ice", "Space"}) {
        // Both lists grow in step, so a theme has the same place in each: Ice, build index 3, is
        // entry 2. Reordering the names would show another theme's marks on a board.
        const std::string folder = std::string("Sprites/Themes/") + theme;
        dialog->HeartSprite.push_back(engine::Resources::LoadSprite(folder + "/Heart"));
        dialog->TaajSprite.push_back(engine::Resources::LoadSprite(folder + "/Crown"));
    }
    dialog->ArcadePanel = arcade;
    dialog->LevelPanel = level;
    // Lookups go by the names given in def.buttons above, so renaming a button there means
    // renaming it here too.
    dialog->homeButton = built.button("Home");
    dialog->retryButton = built.button("Retry");
    dialog->closeButton = built.button("CloseButton");
    dialog->continueVideoButton = built.button("ContinueVideo");
    dialog->continueCoinsButton = built.button("ContinueCoins");
    return std::move(built.root);
}

// Uses the default frame of 900 x 1100. From the top, the message covers y 160 to 360, the score
// box -195 to 135 and the button -445 to -295, so a longer message has little room to grow
// downwards.
std::unique_ptr<GameObject> BuildChallengeUnlockDialog() {
    DialogDef def{.name = "ChallengeUnlockDialog", .title = "New Challenge!"};
    def.buttons = {{"HomeButton", "Green", "Home", "Home", {0, -370}, {420, 150}},
                   CornerCloseButton(def.frameSize)};
    BuiltDialog built = BuildDialog(def);
    auto* dialog = AttachDialog<ChallengeUnlockDialog>(built);
    Words(built.frame, "Message", {0, 260}, {780, 200}, "Daily challenge\nunlocked", 64);
    dialog->scoreText = AddScoreBox(built.frame, "Your score", {0, -30});
    dialog->homeButton = built.button("HomeButton");
    dialog->closeButton = built.button("CloseButton");
    return std::move(built.root);
}

// The coins a dialog shows: a coin picture that can fly (its flight and fade need the group).
std::unique_ptr<GameObject> BuildCoin() {
    // One coin template serves the win, completed and shop dialogs, which load it under
    // "Dialog/CoinPre". A change of size or components here shows in all three.
    auto root = GameObject::CreateDetached("CoinPre");
    root->rectTransform().sizeDelta({96, 96});
    Picture(root.get(), "Sprites/Icons/Coin");
    root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<ImageGold>();
    return root;
}

// The coins a finished puzzle paid, as "+10" beside a coin.
engine::Text* AddCoinLine(GameObject* parent, Vec2 at) {
    // The text must stay a direct child of this line: BuildWinDialog takes the text's parent as
    // the place the coins fly to. A node put between them would move that target.
    GameObject* line = Make("Coins", parent, at, {600, 200});
    Picture(line, "Sprites/Dialog/Panel", kSolidSliced);
    Picture(Make("CoinIcon", line, {-110, 0}, {120, 120}), "Sprites/Icons/Coin", kSolid);
    return Words(line, "CoinText", {70, 0}, {260, 150}, "+0", 96, kScoreInk);
}

// Shown after the guide level, so it has a message where the normal win dialog shows coins, and no
// coin template to wire.
std::unique_ptr<GameObject> BuildWinGuideDialog() {
    DialogDef def{.name = "WinGuideDialog", .title = "Well Done!"};
    def.buttons = {{"HomeButton", "Orange", "Home", "Home", {-200, -370}},
                   {"NextButton", "Green", "Next", "Play", {200, -370}},
                   CornerCloseButton(def.frameSize)};
    BuiltDialog built = BuildDialog(def);
    auto* dialog = AttachDialog<WinGuideDialog>(built);
    Words(built.frame, "Message", {0, 120}, {780, 420},
          "You filled the shape!\nEvery day brings\nthree new puzzles.", 64);
    dialog->nextButton = built.button("NextButton");
    dialog->homeButton = built.button("HomeButton");
    dialog->closeButton = built.button("CloseButton");
    return std::move(built.root);
}

// The two buttons are 320 wide at x -190 and 190, so they cover -350 to -30 and 30 to 350: 60
// units between them and 80 to the frame's sides. The message ends at y -70, above the buttons'
// top at -145.
std::unique_ptr<GameObject> BuildLeavePuzzleDialog() {
    DialogDef def{.name = "LeavePuzzleDialog", .title = "Leave?", .frameSize = {860, 760}};
    def.buttons = {{"StayButton", "Orange", "Stay", "", {-190, -220}, {320, 150}},
                   {"LeaveButton", "Green", "Leave", "", {190, -220}, {320, 150}},
                   CornerCloseButton(def.frameSize)};
    BuiltDialog built = BuildDialog(def);
    auto* dialog = AttachDialog<Level::LeavePuzzleDialog>(built);
    Words(built.frame, "Message", {0, 60}, {760, 260},
          "Leave this puzzle?\nThe pieces you placed\nwill be lost.", 60);
    dialog->stayButton = built.button("StayButton");
    dialog->leaveButton = built.button("LeaveButton");
    dialog->closeButton = built.button("CloseButton");
    return std::move(built.root);
}

std::unique_ptr<GameObject> BuildWinDialog() {
    DialogDef def{.name = "WinDialog", .title = "Solved!"};
    def.buttons = {{"Home", "Orange", "Home", "Home", {-200, -370}},
                   {"Next", "Green", "Next", "Play", {200, -370}},
                   CornerCloseButton(def.frameSize)};
    BuiltDialog built = BuildDialog(def);
    auto* dialog = AttachDialog<WinDialog>(built);
    dialog->TitleText = Words(built.frame, "Message", {0, 240}, {780, 200}, "Challenge\ncompleted", 64);
    dialog->coinCountText = AddCoinLine(built.frame, {0, -20});
    // The coins of a won level fly to the line that shows them.
    dialog->targetpos = dialog->coinCountText->gameObject()->parent();
    // The dialog gets the template, not a finished coin, so it can make as many coins as it needs
    // when it is shown.
    dialog->coinPre = engine::Resources::LoadTemplate("Dialog/CoinPre");
    dialog->levelTargets = content::LevelTargets();
    // The names here are "Next" and "Home", without the "Button" ending used in the guide's
    // dialog; the lookup has to match the definition above letter for letter.
    dialog->nextButton = built.button("Next");
    dialog->homeButton = built.button("Home");
    dialog->closeButton = built.button("CloseButton");
    return std::move(built.root);
}

std::unique_ptr<GameObject> BuildCompletedChallengeDialog() {
    DialogDef def{.name = "CompletedChallengeDialog", .title = "All Done!"};
    def.buttons = {{"HomeButton", "Green", "Home", "Home", {0, -370}, {420, 150}},
                   CornerCloseButton(def.frameSize)};
    BuiltDialog built = BuildDialog(def);
    auto* dialog = AttachDialog<CompletedChallengeDialog>(built);
    Words(built.frame, "Message", {0, 260}, {780, 200}, "Today's challenges\nare complete", 64);
    dialog->coinText = AddCoinLine(built.frame, {0, 20});
    // An empty holder without a picture, handed over together with the coin template. Its height
    // of 100 fits coins of 96, and it lies between the coin line, which ends at y -80, and the
    // button, which starts at -295.
    dialog->coinRow = Make("CoinRow", built.frame, {0, -180}, {600, 100});
    dialog->coinPre = engine::Resources::LoadTemplate("Dialog/CoinPre");
    dialog->homeButton = built.button("HomeButton");
    dialog->closeButton = built.button("CloseButton");
    return std::move(built.root);
}

// The challenge button's popups: the same frame and dimmer as the dialogs, laid out in place (the
// popup scales its frame in itself), an icon under the ribbon, a message and one button that closes it.
struct PopupDef {
    // A view is enough because BuildPopup copies the name into a string before it returns.
    std::string_view name;  // under "Dialog/"
    std::string title;
    std::string icon;  // under Sprites/Icons/
    std::string message;
    Vec2 frameSize;
    // Both heights are measured from the frame's centre, upwards positive, so a change of
    // frameSize means choosing them anew; the button alone follows the frame's height by itself.
    float iconY;
    float messageY;
};

// The OK button's centre above the frame's bottom edge: clear of the 48-unit wooden border, with
// the button's shadow and a margin of cream below it.
constexpr float kPopupButtonAboveBottom = 165;

// Turns a popup's definition into a dialog's, then adds icon, message and the popup component. The
// whole BuiltDialog is returned, not just the root, so that a caller can still add to the frame.
BuiltDialog BuildPopup(const PopupDef& def) {
    DialogDef dialog{
        .name = std::string(def.name), .title = def.title, .frameSize = def.frameSize, .slidesIn = false};
    // The distance to the bottom edge is fixed, so the height follows from the frame: 840 gives
    // 165 - 420 = -255 and 1160 gives 165 - 580 = -415. The button's lower edge is then 90 above
    // the frame's edge, 42 clear of the border.
    dialog.buttons = {
        {"OkButton", "Green", "OK", "", {0, kPopupButtonAboveBottom - def.frameSize.y / 2}, {420, 150}}};
    BuiltDialog built = BuildDialog(dialog);
    Picture(Make("Icon", built.frame, {0, def.iconY}, {150, 150}), "Sprites/Icons/" + def.icon, kSolid);
    Words(built.frame, "Message", {0, def.messageY}, {780, 240}, def.message, 60);
    // This component takes the frame and the button but not the dimmer, which BuildDialog has
    // already left at its shown alpha.
    auto* popup = built.root->AddComponent<ChallengeDialog>();
    popup->frame = built.frame;
    popup->button = built.button("OkButton");
    return built;
}

// Taller than the other popup to make room for the best score. The message covers y 30 to 270 and
// the score box -300 to 30, so they touch exactly; moving one means moving the other or growing
// the frame.
std::unique_ptr<GameObject> BuildLockChallengePopup() {
    BuiltDialog built = BuildPopup({.name = ChallengeDialog::kLockPopup,
                                    .title = "Locked",
                                    .icon = "Lock",
                                    .message = "Score 1000 in Arcade\nto open the\ndaily challenge",
                                    .frameSize = {860, 1160},
                                    .iconY = 340,
                                    .messageY = 150});
    // The score field is set here and not in BuildPopup because the other popup has no score box
    // and leaves it unset.
    built.root->GetComponent<ChallengeDialog>()->scoreText =
        AddScoreBox(built.frame, "Your best score", {0, -135});
    return std::move(built.root);
}

std::unique_ptr<GameObject> BuildCompleteChallengePopup() {
    BuiltDialog built = BuildPopup({.name = ChallengeDialog::kCompletePopup,
                                    .title = "All Done!",
                                    .icon = "Trophy",
                                    .message = "Today's three\nchallenges are done.\nCome back tomorrow!",
                                    .frameSize = {860, 840},
                                    .iconY = 210,
                                    .messageY = 0});
    return std::move(built.root);
}

// The purchase's waiting dialog: no buttons, the back key does nothing, the dimmer takes the touches.
std::unique_ptr<GameObject> BuildLoadingDialog() {
    // The definition has no buttons, so nothing in this layout can close the dialog; that is left
    // to the code that opened it.
    BuiltDialog built =
        BuildDialog({.name = "LoadingDialog", .title = "One Moment", .frameSize = {820, 560}});
    Picture(Make("Coin", built.frame, {0, 40}, {140, 140}), "Sprites/Icons/Coin");
    Words(built.frame, "Message", {0, -130}, {740, 120}, "Waiting for the store...", 56);
    // The result isn't kept: beyond the dimmer and frame that AttachDialog sets, this layout has
    // no field to fill.
    AttachDialog<LoadingDialog>(built);
    return std::move(built.root);
}

}  // namespace

// The same builder as the dialogs, laid out in place; the panel is only switched on and off.
engine::GameObject* BuildNoticePanel(engine::GameObject* parent, const NoticeDef& def) {
    // Unlike the registered templates, this builds the panel at once under a live parent. The
    // button's name comes from the definition and is used for both making and finding it, so
    // callers can choose it freely.
    DialogDef dialog{.name = def.name, .title = def.title, .frameSize = {820, 620}, .slidesIn = false};
    dialog.buttons = {{def.buttonName, "Green", "OK", "", {0, 165 - dialog.frameSize.y / 2}, {380, 150}}};
    BuiltDialog built = BuildDialog(dialog);
    // Replaces the fixed layout size with stretching, so that the panel fills its parent once it
    // is attached.
    built.root->rectTransform().Stretch();
    Words(built.frame, "Message", {0, 60}, {700, 200}, def.message, 64);
    // The parent takes ownership here. The pointer it returns stays good while the parent keeps
    // the panel, and built.button still finds its button because the frame pointer leads into the
    // same tree.
    GameObject* panel = parent->AddChild(std::move(built.root));
    // The listener holds a copy of the panel pointer and nothing of def, which may be gone by the
    // time the button is pressed. The button lives inside that panel.
    if (engine::Button* ok = built.button(def.buttonName))
        ok->onClick.AddListener(std::function<void()>([panel] { panel->SetActive(false); }));
    panel->SetActive(false);
    return panel;
}

// Wires nothing: it returns both buttons, and the caller must add the listeners, including the one
// that hides the panel again after an answer.
BuiltPrompt BuildPromptPanel(engine::GameObject* parent, const PromptDef& def) {
    DialogDef dialog{.name = def.name, .title = def.title, .frameSize = {820, 620}, .slidesIn = false};
    // For the height of 620 this is 165 - 310 = -145, the same distance from the bottom edge as
    // the OK button of a notice.
    const float buttonY = 165 - dialog.frameSize.y / 2;
    dialog.buttons = {{def.yesName, "Red", "Yes", "", {-190, buttonY}, {300, 150}},
                      {def.noName, "Green", "No", "", {190, buttonY}, {300, 150}}};
    BuiltDialog built = BuildDialog(dialog);
    built.root->rectTransform().Stretch();
    Words(built.frame, "Message", {0, 60}, {700, 200}, def.message, 64);
    BuiltPrompt prompt{.yes = built.button(def.yesName), .no = built.button(def.noName)};
    prompt.panel = parent->AddChild(std::move(built.root));
    // Built switched off, so adding the prompt to a screen doesn't cover it; the caller switches
    // it on to ask.
    prompt.panel->SetActive(false);
    return prompt;
}

namespace {
// A round switch of a dialog: the wooden button with its icon, and its caption below it.
engine::Button* AddSwitch(GameObject* frame, const std::string& name, const std::string& caption,
                          const std::string& icon, Vec2 at) {
    // The caption hangs on the frame beside the button, not inside it, so its position is worked
    // out from the button's: centre 115 lower. With a 150-unit button and a caption 70 high, that
    // leaves 5 units between them.
    engine::Button* button = content::AddButton(frame, content::RoundButton(name, at, icon, 150));
    Words(frame, name + "Caption", {at.x, at.y - 115}, {300, 70}, caption, 48);
    return button;
}

engine::Image* IconOf(engine::Button* button) {
    // Relies on the picture being a child called "Icon", as the round buttons are given one. The
    // dialogs keep this image in order to swap the on and off sprites on it.
    return Require<engine::Image>(*button->gameObject(), "Icon", "Image");
}

// The dialog is named with PauseDialog::kName, which is also used to register it, so the object's
// name and the template path can't drift apart.
std::unique_ptr<GameObject> BuildPauseDialog() {
    DialogDef def{.name = std::string(PauseDialog::kName), .title = "Paused", .frameSize = {900, 980}};
    // The corner button repeats CornerCloseButton's numbers under the shorter name "Close", so a
    // change of the corner's look there has to be made here as well. In this frame it stands at
    // (410, 450).
    def.buttons = {
        {"Continue", "Green", "Continue", "Play", {0, -30}, {560, 160}},
        {"Retry", "Orange", "Retry", "Retry", {-200, -270}},
        {"Home", "Orange", "Home", "Home", {200, -270}},
        {"Close", "Red", "", "Close", {def.frameSize.x / 2 - 40, def.frameSize.y / 2 - 40}, {120, 120}}};
    BuiltDialog built = BuildDialog(def);
    auto* dialog = AttachDialog<PauseDialog>(built);
    dialog->continueButton = built.button("Continue");
    // The key that paused the game resumes it.
    dialog->continueButton->gameObject()->AddComponent<engine::ButtonShortcut>();
    dialog->retryButton = built.button("Retry");
    dialog->homeButton = built.button("Home");
    dialog->backButton = built.button("Close");
    dialog->soundButton = AddSwitch(built.frame, "SoundButton", "Sound", "SoundOn", {-160, 230});
    dialog->musicButton = AddSwitch(built.frame, "MusicButton", "Music", "MusicOn", {160, 230});
    // The icons are looked up through the button fields, so the two AddSwitch calls must come
    // first.
    dialog->soundImage = IconOf(dialog->soundButton.Get());
    dialog->musicImage = IconOf(dialog->musicButton.Get());
    dialog->SoundOnImg = engine::Resources::LoadSprite("Sprites/Icons/SoundOn");
    dialog->SoundOffImg = engine::Resources::LoadSprite("Sprites/Icons/SoundOff");
    dialog->MusicOnImg = engine::Resources::LoadSprite("Sprites/Icons/MusicOn");
    dialog->MusicOffImg = engine::Resources::LoadSprite("Sprites/Icons/MusicOff");

    // The board of the scene the window opens on, looked up when a button is pressed.
    dialog->saveGame = [] {
        // The callbacks do nothing when no board exists, so the window can also be opened in a
        // scene without one.
        if (MainGameController* board = MainGameController::Instance()) board->SaveBeforeLeaving();
    };
    dialog->reportGameOver = [] {
        if (const MainGameController* board = MainGameController::Instance()) board->ReportGameOver();
    };
    dialog->cancelGameEnd = [] {
        if (MainGameController* board = MainGameController::Instance()) board->CancelPendingEnd();
    };
    dialog->resetGame = [] {
        if (MainGameController* board = MainGameController::Instance()) board->ResetGame();
    };
    dialog->showInterstitial = [] {
        // Without an ads object the step is skipped, and the dialog goes on as if no ad had been
        // due.
        if (FBAds* ads = FBAds::Instance()) ads->ShowInterstitial();
    };
    return std::move(built.root);
}

std::unique_ptr<GameObject> BuildSettingDialog() {
    DialogDef def{.name = std::string(SettingDialog::kName), .title = "Settings", .frameSize = {860, 760}};
    def.buttons = {{"BackButton", "Green", "OK", "", {0, -250}, {360, 140}}};
    BuiltDialog built = BuildDialog(def);
    auto* dialog = AttachDialog<SettingDialog>(built);
    dialog->backButton = built.button("BackButton");
    dialog->soundButton = AddSwitch(built.frame, "SoundButton", "Sound", "SoundOn", {-160, 110});
    dialog->musicButton = AddSwitch(built.frame, "MusicButton", "Music", "MusicOn", {160, 110});
    dialog->soundImage = IconOf(dialog->soundButton.Get());
    dialog->musicImage = IconOf(dialog->musicButton.Get());
    // The sprites are read from the shared table while the dialog is being built, so the table
    // must be filled by then. The pause dialog loads its switch pictures by path instead.
    const SpritesVars& sprites = SpritesVars::Instance();
    dialog->onMusicSprite = sprites.onMusicSprite;
    dialog->offMusicSprite = sprites.offMusicSprite;
    dialog->onSoundSprite = sprites.onSoundSprite;
    dialog->offSoundSprite = sprites.offSoundSprite;
    return std::move(built.root);
}

// The tip before a board's paid action, in the dialogs' look: its frame pops in; OK pays and acts,
// "Don't ask again" only remembers, the corner button just closes. One builder for both boards.
std::unique_ptr<GameObject> BuildTipPanel(TipPanel::GameType type) {
    // This flag decides the title here and the paid action at the end; the layout is the same for
    // both boards, so a change of position affects both tips.
    const bool challenge = type == TipPanel::GameType::Challenge;
    DialogDef def{.name = "TipPanel",
                  .title = challenge ? "Hint" : "New Pieces",
                  .frameSize = {860, 700},
                  .slidesIn = false};
    // The frame is 700 high, so the buttons stand at 165 - 350 = -185. OK covers x -365 to -65 and
    // the wider button -55 to 365: together they are centred with a gap of 10, so neither can grow
    // without moving the other.
    const float buttonY = 165 - def.frameSize.y / 2;
    def.buttons = {{"OkButton", "Green", "OK", "", {-215, buttonY}, {300, 150}},
                   {"DontDisplayButton", "Orange", "Don't ask again", "", {155, buttonY}, {420, 150}},
                   {"CloseButton",
                    "Red",
                    "",
                    "Close",
                    {def.frameSize.x / 2 - 40, def.frameSize.y / 2 - 40},
                    {120, 120}}};
    BuiltDialog built = BuildDialog(def);
    // Added directly because TipPanel is given the frame but no dimmer; the dimmer stays as
    // BuildDialog left it.
    auto* panel = built.root->AddComponent<TipPanel>();
    panel->frameImage = built.frame;
    // Starts with no words; the field lets the panel write the tip that fits the moment.
    panel->tipText = Words(built.frame, "TipText", {0, 50}, {720, 200}, "", 60);
    panel->okBtn = built.button("OkButton");
    panel->dontDisplayBtn = built.button("DontDisplayButton");
    // The longer label, a size down, so it stays on one line.
    Require<engine::Text>(*panel->dontDisplayBtn->gameObject(), "Label", "Text")->fontSize(44);
    panel->closeBtn = built.button("CloseButton");
    panel->gameType = type;
    // The panel itself doesn't know what it sells: it holds one callable. For the challenge the
    // level controller is looked up at the press, so a copy works with the level then running and
    // does nothing if there is none.
    if (challenge)
        panel->paidAction = [] {
            if (Level::LevelController* level = Level::LevelController::Instance()) level->Hint();
        };
    else
        panel->paidAction = MainGameUIController::BuyNewPieces;
    return std::move(built.root);
}

// One product row of the shop: a cream plank with the coin pile and the amount on the left and the
// buy button with the price on the right.
constexpr Vec2 kShopRowSize{820, 180};

// Builds one blank row; the amount, the price and the buying are set through the IapRow fields
// once the row is copied for a product.
std::unique_ptr<GameObject> BuildIapRow() {
    auto row = GameObject::CreateDetached("IapRow");
    row->rectTransform().sizeDelta(kShopRowSize);
    Picture(row.get(), "Sprites/Dialog/Panel", kSolidSliced);
    Picture(Make("CoinIcon", row.get(), {-330, 0}, {110, 110}), "Sprites/Icons/Coin");
    auto* iap = row->AddComponent<IapRow>();
    iap->numCoinsText = Label(row.get(), {.name = "NumCoins",
                                          .at = {-80, 0},
                                          .size = {380, 110},
                                          .fontSize = 58,
                                          .align = engine::Text::Align::Left,
                                          .color = kInk,
                                          .outlineWidth = 0});
    // The final place is x -70, the same as the "Offer" label in the shop's video row. Both labels
    // are 380 wide and left-aligned, so their words start at -260 in both kinds of row.
    iap->numCoinsText->rectTransform().anchoredPosition({-70, 0});
    engine::Button* buy = AddButton(
        row.get(),
        {.name = "BuyButton", .style = "Green", .label = "$0.00", .at = {250, 0}, .size = {280, 130}});
    iap->buyButton = buy;
    // The price is the buy button's own label, found under the name "Label", so writing to this
    // field changes the words on the button.
    iap->priceText = Require<engine::Text>(*buy->gameObject(), "Label", "Text");
    return row;
}

// Holds the balance at the top, an empty holder for the product rows and one ready-made row for
// the video. The product rows aren't built here: the shop gets the row template and the spacing
// and makes them itself.
std::unique_ptr<GameObject> BuildShopDialog() {
    DialogDef def{.name = "ShopDialog", .title = "Shop", .frameSize = {940, 1420}};
    def.buttons = {CornerCloseButton(def.frameSize)};
    BuiltDialog built = BuildDialog(def);
    auto* shop = AttachDialog<ShopDialog>(built);

    // The balance, on a plank under the ribbon.
    GameObject* balance = Make("Balance", built.frame, {0, 480}, {420, 120});
    Picture(balance, "Sprites/Dialog/Panel", kSolidSliced);
    Picture(Make("CoinIcon", balance, {-140, 0}, {90, 90}), "Sprites/Icons/Coin");
    shop->coinText = Words(balance, "CoinText", {40, 0}, {280, 100}, "0", 72, kScoreInk);

    shop->iapItemsParent = Make("Items", built.frame, {0, -110}, {kShopRowSize.x, 1000});
    shop->rowTemplate = engine::Resources::LoadTemplate("Prefabs/Shop/IapRow");
    // Heights are relative to the holder's centre. Rows 180 high at steps of 200 leave 20 between
    // them, and five rows, centred from 400 down to -400, fit the holder's 1000 units. More rows,
    // or taller ones, need new numbers here and in the frame.
    shop->rowTop = 400;
    shop->rowSpacing = 200;

    // Coins for a video: the last row, moved under the product rows when the shop fills them.
    GameObject* video = Make("AdItem", built.frame, {}, kShopRowSize);
    Picture(video, "Sprites/Dialog/Panel", kSolidSliced);
    Picture(Make("PlayIcon", video, {-330, 0}, {100, 100}), "Sprites/Icons/Play");
    Label(video, {.name = "Offer",
                  .at = {-70, 0},
                  .size = {380, 110},
                  .fontSize = 58,
                  .text = "100  Coins",
                  .align = engine::Text::Align::Left,
                  .color = kInk,
                  .outlineWidth = 0});
    // The whole row is handed over, so moving it takes the icon, the offer and the button along.
    shop->adItem = video;
    shop->videoButton = AddButton(
        video, {.name = "BuyVideo", .style = "Orange", .label = "Watch", .at = {250, 0}, .size = {280, 130}});
    shop->closeButton = built.button("CloseButton");
    shop->coinPre = engine::Resources::LoadTemplate("Dialog/CoinPre");
    return std::move(built.root);
}

}  // namespace

// The paths are the contract with the code that opens dialogs: a key changed here and not there
// leaves the dialog unfound. Builders that take no argument are passed as they are; the tip
// panel's needs its game type, so it is wrapped in a lambda for each board.
void RegisterDialogContent() {
    const std::string folder(DialogUtil::kTemplateFolder);
    engine::Resources::RegisterTemplate(folder + "GameOverAdDialog", BuildGameOverAdDialog);
    engine::Resources::RegisterTemplate(folder + "LoseDialog", BuildLoseDialog);
    engine::Resources::RegisterTemplate(folder + "ChallengeUnlockDialog", BuildChallengeUnlockDialog);
    engine::Resources::RegisterTemplate(folder + "WinGuideDialog", BuildWinGuideDialog);
    engine::Resources::RegisterTemplate(folder + "WinDialog", BuildWinDialog);
    engine::Resources::RegisterTemplate(folder + "LeavePuzzleDialog", BuildLeavePuzzleDialog);
    engine::Resources::RegisterTemplate(folder + "CompletedChallengeDialog", BuildCompletedChallengeDialog);
    // The coin, like the shop row further down, is a part other builders load by this exact path,
    // so it isn't put in the folder of the dialogs.
    engine::Resources::RegisterTemplate("Dialog/CoinPre", BuildCoin);
    engine::Resources::RegisterTemplate(folder + std::string(PauseDialog::kName), BuildPauseDialog);
    engine::Resources::RegisterTemplate(folder + std::string(SettingDialog::kName), BuildSettingDialog);
    engine::Resources::RegisterTemplate(std::string(TipPanel::kMainGameTemplate),
                                        [] { return BuildTipPanel(TipPanel::GameType::MainGame); });
    engine::Resources::RegisterTemplate(std::string(TipPanel::kChallengeTemplate),
                                        [] { return BuildTipPanel(TipPanel::GameType::Challenge); });
    engine::Resources::RegisterTemplate(folder + "LoadingDialog", BuildLoadingDialog);
    engine::Resources::RegisterTemplate("Prefabs/Shop/IapRow", BuildIapRow);
    engine::Resources::RegisterTemplate(folder + "ShopDialog", BuildShopDialog);
    // The challenge popups are looked up in a folder of their own, with the names ChallengeDialog
    // defines; BuildPopup gives the same names to the objects.
    const std::string panels(DialogBlock::kTemplateFolder);
    engine::Resources::RegisterTemplate(panels + std::string(ChallengeDialog::kLockPopup),
                                        BuildLockChallengePopup);
    engine::Resources::RegisterTemplate(panels + std::string(ChallengeDialog::kCompletePopup),
                                        BuildCompleteChallengePopup);
}

// For panels whose content is made elsewhere: the caller gets the frame to fill and finds the
// buttons by name afterwards. The panel starts switched off and belongs to the parent, so the
// returned pointers are good only while the parent keeps it.
BuiltPanel BuildPanel(engine::GameObject* parent, const PanelDef& def) {
    BuiltDialog built = BuildDialog({.name = def.name,
                                     .title = def.title,
                                     .frameSize = def.frameSize,
                                     .slidesIn = false,
                                     .buttons = def.buttons});
    built.root->rectTransform().Stretch();
    BuiltPanel panel{.frame = built.frame};
    panel.panel = parent->AddChild(std::move(built.root));
    panel.panel->SetActive(false);
    return panel;
}

// The search starts at the frame, so buttons the caller adds to it later can be found too, not
// just those of the definition.
engine::Button* BuiltPanel::button(std::string_view name) const {
    return Require<engine::Button>(*frame, name, "Button");
}

// Lets other files put the dialogs' corner button in their own panels, since CornerCloseButton is
// visible in this file alone. Pass the same size as the panel's frame, or the button won't sit on
// its corner.
ButtonDef PanelCloseButton(Vec2 frameSize) {
    return CornerCloseButton(frameSize);
}

// Gives other files the dialogs' dark, unoutlined words. It takes no colour, so the text gets the
// default ink.
engine::Text* PanelWords(GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                         const std::string& text, float fontSize) {
    return Words(parent, name, at, size, text, fontSize);
}
