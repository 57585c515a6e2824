// The end-of-game dialog layouts. Every dialog is built by one builder from a small definition: its
// own Canvas above the screen, the full-screen dimmer, the wooden frame with a title ribbon and a
// row of buttons; each dialog then adds its own content and wires its fields. Frames start off screen
// (local y 1800) so that Show slides them in, except the lose dialog's: it is opened without the show
// step and must be visible and in place as laid out.
#include "content/DialogTemplates.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/ImageGold.h"
#include "challenge/ChallengeDialog.h"
#include "challenge/ChallengeUnlockDialog.h"
#include "challenge/CompletedChallengeDialog.h"
#include "challenge/WinDialog.h"
#include "challenge/WinGuideDialog.h"
#include "economy/GameOverAdDialog.h"
#include "economy/LoseDialog.h"
#include "engine/Button.h"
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

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

constexpr int kDialogSortingOrder = 100;           // above the board and its own panels
constexpr Color kInk = Color::Rgb(0x5a3216);       // dark walnut, for text on the cream panel
constexpr Color kLabelInk = Color::Rgb(0xfff4dc);  // cream, for text on coloured buttons and the ribbon
constexpr Color kLabelOutline = Color::Rgb(0x4a2a10, 0.85f);
constexpr Color kScoreInk = Color::Rgb(0xc8561e);  // warm orange, the number the player looks for

struct ButtonDef {
    std::string name;   // object name, as tests and the harness tap it
    std::string style;  // "Green", "Orange", "Red", "Blue" under Sprites/UI/Buttons/
    std::string label;  // empty: an icon-only round button
    std::string icon;   // under Sprites/Icons/; empty: none
    Vec2 at;
    Vec2 size{340, 150};
};

struct DialogDef {
    std::string name;  // under "Prefabs/Dialogs/"
    std::string title;
    Vec2 frameSize{900, 1100};
    bool slidesIn = true;  // false: frame in place and dimmer up, as laid out
    std::vector<ButtonDef> buttons{};
};

struct BuiltDialog {
    std::unique_ptr<GameObject> root;
    GameObject* frame = nullptr;
    engine::Image* background = nullptr;
    std::map<std::string, engine::Button*> buttons;
};

GameObject* Child(GameObject* parent, const std::string& name, Vec2 at = {}, Vec2 size = {}) {
    GameObject* child = parent->AddChild(GameObject::CreateDetached(name));
    child->rectTransform().anchoredPosition(at);
    child->rectTransform().sizeDelta(size);
    return child;
}

engine::Image* AddImage(GameObject* object, const std::string& sprite, bool sliced = false) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite(engine::Resources::LoadSprite(sprite));
    if (sliced) image->type(engine::Image::Type::Sliced);
    return image;
}

engine::Text* AddText(GameObject* object, const std::string& text, float size, Color color) {
    auto* label = object->AddComponent<engine::Text>();
    label->text(text);
    label->fontSize(size);
    label->color(color);
    return label;
}

void Outline(engine::Text* text) {
    text->outlineColor(kLabelOutline);
    text->outlineWidth(4);
}

engine::Button* AddButton(GameObject* frame, const ButtonDef& def) {
    GameObject* object = Child(frame, def.name, def.at, def.size);
    AddImage(object, "Sprites/UI/Buttons/" + def.style, true);
    auto* button = object->AddComponent<engine::Button>();
    if (!def.icon.empty()) {
        const float side = def.size.y * 0.6f;
        const Vec2 at = def.label.empty() ? Vec2{} : Vec2{-def.size.x / 2 + side / 2 + 28, 4};
        AddImage(Child(object, "Icon", at, {side, side}), "Sprites/Icons/" + def.icon)->raycastTarget(false);
    }
    if (!def.label.empty()) {
        const float shift = def.icon.empty() ? 0 : def.size.y * 0.25f;
        Outline(AddText(Child(object, "Label", {shift, 4}, {def.size.x - 2 * shift, def.size.y}), def.label,
                        60, kLabelInk));
    }
    return button;
}

BuiltDialog BuildDialog(const DialogDef& def) {
    BuiltDialog built;
    built.root = GameObject::CreateDetached(def.name);
    built.root->rectTransform().sizeDelta({engine::Screen::kLayoutWidth, engine::Screen::kLayoutHeight});
    built.root->AddComponent<engine::Canvas>()->sortingOrder(kDialogSortingOrder);

    // The dimmer takes touches, so nothing under the dialog can be pressed while it is up.
    GameObject* dim = Child(built.root.get(), "Background");
    dim->rectTransform().Stretch();
    built.background = AddImage(dim, "Sprites/Dialog/Dim");
    built.background->alpha(def.slidesIn ? 0 : Dialog::kShownBackgroundAlpha);

    built.frame = Child(built.root.get(), "Frame",
                        {0, def.slidesIn ? Dialog::kClosedFrameY : Dialog::kShownFrameY}, def.frameSize);
    AddImage(built.frame, "Sprites/Dialog/Frame", true);

    GameObject* ribbon = Child(built.frame, "Ribbon", {0, def.frameSize.y / 2 - 20}, {720, 180});
    AddImage(ribbon, "Sprites/Dialog/Ribbon");
    Outline(AddText(Child(ribbon, "Title", {0, 14}, {620, 120}), def.title, 76, kLabelInk));

    for (const ButtonDef& b : def.buttons)
        built.buttons[b.name] = AddButton(built.frame, b);
    return built;
}

template <class D>
D* AttachDialog(BuiltDialog& built) {
    D* dialog = built.root->AddComponent<D>();
    dialog->background = built.background;
    dialog->frameImage = built.frame;
    return dialog;
}

// The big number of a dialog on a light tablet, with its caption above it.
engine::Text* AddScoreBox(GameObject* parent, const std::string& caption, Vec2 at) {
    GameObject* box = Child(parent, "ScoreBox", at, {600, 330});
    AddImage(box, "Sprites/Dialog/Panel", true);
    AddText(Child(box, "Caption", {0, 90}, {560, 90}), caption, 56, kInk);
    return AddText(Child(box, "Score", {0, -40}, {560, 160}), "0", 96, kScoreInk);
}

ButtonDef CornerCloseButton(Vec2 frameSize) {
    return {"CloseButton", "Red", "", "Close", {frameSize.x / 2 - 40, frameSize.y / 2 - 40}, {120, 120}};
}

std::unique_ptr<GameObject> BuildGameOverAdDialog() {
    DialogDef def{.name = "GameOverAdDialog", .title = "Game Over", .frameSize = {860, 700}};
    def.buttons = {{"BackButton", "Orange", "Continue", "", {0, -200}, {420, 150}}};
    BuiltDialog built = BuildDialog(def);
    AddText(Child(built.frame, "Message", {0, 40}, {760, 200}), "No more room\nfor these pieces", 60, kInk);
    auto* dialog = AttachDialog<GameOverAdDialog>(built);
    dialog->backButton = built.buttons["BackButton"];
    return std::move(built.root);
}

std::unique_ptr<GameObject> BuildLoseDialog() {
    DialogDef def{.name = "LoseDialog", .title = "Game Over", .slidesIn = false};
    def.buttons = {{"HomeButton", "Orange", "Home", "Home", {-200, -370}},
                   {"RetryButton", "Green", "Retry", "Retry", {200, -370}},
                   CornerCloseButton(def.frameSize)};
    BuiltDialog built = BuildDialog(def);
    auto* dialog = AttachDialog<LoseDialog>(built);

    GameObject* arcade = Child(built.frame, "ArcadePanel", {0, 80}, {760, 500});
    dialog->CoinText = AddScoreBox(arcade, "Score", {0, 0});

    GameObject* level = Child(built.frame, "LevelPanel", {0, 80}, {760, 500});
    AddText(Child(level, "Caption", {0, 180}, {700, 90}), "Still to break", 60, kInk);
    GameObject* hearts = Child(level, "Hearts", {-170, -20}, {300, 300});
    AddImage(hearts, "Sprites/Dialog/Panel", true);
    dialog->HeartImg = AddImage(Child(hearts, "HeartImg", {0, 50}, {120, 120}), "Sprites/Icons/Heart");
    dialog->HeartText = AddText(Child(hearts, "HeartText", {0, -80}, {260, 110}), "0", 88, kScoreInk);
    GameObject* crowns = Child(level, "Crowns", {170, -20}, {300, 300});
    AddImage(crowns, "Sprites/Dialog/Panel", true);
    dialog->TaajImg = AddImage(Child(crowns, "TaajImg", {0, 50}, {120, 120}), "Sprites/Icons/Crown");
    dialog->TaajText = AddText(Child(crowns, "TaajText", {0, -80}, {260, 110}), "0", 88, kScoreInk);

    // One mark per board scene, by build index 1 to 4.
    for (const char* theme : {"Grass", "Sand", "Ice", "Space"}) {
        const std::string folder = std::string("Sprites/Themes/") + theme;
        dialog->HeartSprite.push_back(engine::Resources::LoadSprite(folder + "/Heart"));
        dialog->TaajSprite.push_back(engine::Resources::LoadSprite(folder + "/Crown"));
    }
    dialog->ArcadePanel = arcade;
    dialog->LevelPanel = level;
    dialog->homeButton = built.buttons["HomeButton"];
    dialog->retryButton = built.buttons["RetryButton"];
    dialog->closeButton = built.buttons["CloseButton"];
    return std::move(built.root);
}

std::unique_ptr<GameObject> BuildChallengeUnlockDialog() {
    DialogDef def{.name = "ChallengeUnlockDialog", .title = "New Challenge!"};
    def.buttons = {{"HomeButton", "Green", "Home", "Home", {0, -370}, {420, 150}},
                   CornerCloseButton(def.frameSize)};
    BuiltDialog built = BuildDialog(def);
    auto* dialog = AttachDialog<ChallengeUnlockDialog>(built);
    AddText(Child(built.frame, "Message", {0, 260}, {780, 200}), "Daily challenge\nunlocked", 64, kInk);
    dialog->scoreText = AddScoreBox(built.frame, "Your score", {0, -30});
    dialog->homeButton = built.buttons["HomeButton"];
    dialog->closeButton = built.buttons["CloseButton"];
    return std::move(built.root);
}

// The coins a dialog shows: a coin picture that can fly (its flight and fade need the group).
std::unique_ptr<GameObject> BuildCoin() {
    auto root = GameObject::CreateDetached("CoinPre");
    root->rectTransform().sizeDelta({96, 96});
    AddImage(root.get(), "Sprites/Icons/Coin")->raycastTarget(false);
    root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<ImageGold>();
    return root;
}

// The coins a finished puzzle paid, as "+10" beside a coin.
engine::Text* AddCoinLine(GameObject* parent, Vec2 at) {
    GameObject* line = Child(parent, "Coins", at, {600, 200});
    AddImage(line, "Sprites/Dialog/Panel", true);
    AddImage(Child(line, "CoinIcon", {-110, 0}, {120, 120}), "Sprites/Icons/Coin");
    return AddText(Child(line, "CoinText", {70, 0}, {260, 150}), "+0", 96, kScoreInk);
}

std::unique_ptr<GameObject> BuildWinGuideDialog() {
    DialogDef def{.name = "WinGuideDialog", .title = "Well Done!"};
    def.buttons = {{"HomeButton", "Orange", "Home", "Home", {-200, -370}},
                   {"NextButton", "Green", "Next", "Play", {200, -370}},
                   CornerCloseButton(def.frameSize)};
    BuiltDialog built = BuildDialog(def);
    auto* dialog = AttachDialog<WinGuideDialog>(built);
    AddText(Child(built.frame, "Message", {0, 120}, {780, 420}),
            "You filled the shape!\nEvery day brings\nthree new puzzles.", 64, kInk);
    dialog->nextButton = built.buttons["NextButton"];
    dialog->homeButton = built.buttons["HomeButton"];
    dialog->closeButton = built.buttons["CloseButton"];
    return std::move(built.root);
}

std::unique_ptr<GameObject> BuildWinDialog() {
    DialogDef def{.name = "WinDialog", .title = "Solved!"};
    def.buttons = {{"HomeButton", "Orange", "Home", "Home", {-200, -370}},
                   {"NextButton", "Green", "Next", "Play", {200, -370}},
                   CornerCloseButton(def.frameSize)};
    BuiltDialog built = BuildDialog(def);
    auto* dialog = AttachDialog<WinDialog>(built);
    dialog->TitleText =
        AddText(Child(built.frame, "Message", {0, 240}, {780, 200}), "Challenge\ncompleted", 64, kInk);
    dialog->coinCountText = AddCoinLine(built.frame, {0, -20});
    dialog->nextButton = built.buttons["NextButton"];
    dialog->homeButton = built.buttons["HomeButton"];
    dialog->closeButton = built.buttons["CloseButton"];
    return std::move(built.root);
}

std::unique_ptr<GameObject> BuildCompletedChallengeDialog() {
    DialogDef def{.name = "CompletedChallengeDialog", .title = "All Done!"};
    def.buttons = {{"HomeButton", "Green", "Home", "Home", {0, -370}, {420, 150}},
                   CornerCloseButton(def.frameSize)};
    BuiltDialog built = BuildDialog(def);
    auto* dialog = AttachDialog<CompletedChallengeDialog>(built);
    AddText(Child(built.frame, "Message", {0, 260}, {780, 200}), "Today's challenges\nare complete", 64,
            kInk);
    dialog->coinText = AddCoinLine(built.frame, {0, 20});
    dialog->coinRow = Child(built.frame, "CoinRow", {0, -180}, {600, 100});
    dialog->coinPre = engine::Resources::LoadTemplate("Dialog/CoinPre");
    dialog->homeButton = built.buttons["HomeButton"];
    dialog->closeButton = built.buttons["CloseButton"];
    return std::move(built.root);
}

// The challenge button's popups: the same frame and dimmer as the dialogs, laid out in place (the
// popup scales its frame in itself), an icon under the ribbon, a message and one button that closes it.
struct PopupDef {
    std::string_view name;  // under "Dialog/"
    std::string title;
    std::string icon;  // under Sprites/Icons/
    std::string message;
    Vec2 frameSize;
    float iconY;
    float messageY;
};

// The OK button's centre above the frame's bottom edge: clear of the 48-unit wooden border, with
// the button's shadow and a margin of cream below it.
constexpr float kPopupButtonAboveBottom = 165;

BuiltDialog BuildPopup(const PopupDef& def) {
    DialogDef dialog{
        .name = std::string(def.name), .title = def.title, .frameSize = def.frameSize, .slidesIn = false};
    dialog.buttons = {
        {"OkButton", "Green", "OK", "", {0, kPopupButtonAboveBottom - def.frameSize.y / 2}, {420, 150}}};
    BuiltDialog built = BuildDialog(dialog);
    AddImage(Child(built.frame, "Icon", {0, def.iconY}, {150, 150}), "Sprites/Icons/" + def.icon);
    AddText(Child(built.frame, "Message", {0, def.messageY}, {780, 240}), def.message, 60, kInk);
    auto* popup = built.root->AddComponent<ChallengeDialog>();
    popup->frame = built.frame;
    popup->button = built.buttons["OkButton"];
    return built;
}

std::unique_ptr<GameObject> BuildLockChallengePopup() {
    BuiltDialog built = BuildPopup({.name = ChallengeDialog::kLockPopup,
                                    .title = "Locked",
                                    .icon = "Lock",
                                    .message = "Score 1000 in Arcade\nto open the\ndaily challenge",
                                    .frameSize = {860, 1160},
                                    .iconY = 340,
                                    .messageY = 150});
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
    BuiltDialog built =
        BuildDialog({.name = "LoadingDialog", .title = "One Moment", .frameSize = {820, 560}});
    AddImage(Child(built.frame, "Coin", {0, 40}, {140, 140}), "Sprites/Icons/Coin");
    AddText(Child(built.frame, "Message", {0, -130}, {740, 120}), "Waiting for the store...", 56, kInk);
    AttachDialog<LoadingDialog>(built);
    return std::move(built.root);
}

}  // namespace

// The same builder as the dialogs, laid out in place; the panel is only switched on and off.
engine::GameObject* BuildNoticePanel(engine::GameObject* parent, const NoticeDef& def) {
    DialogDef dialog{.name = def.name, .title = def.title, .frameSize = {820, 620}, .slidesIn = false};
    dialog.buttons = {{def.buttonName, "Green", "OK", "", {0, 165 - dialog.frameSize.y / 2}, {380, 150}}};
    BuiltDialog built = BuildDialog(dialog);
    built.root->rectTransform().Stretch();
    AddText(Child(built.frame, "Message", {0, 60}, {700, 200}), def.message, 64, kInk);
    GameObject* panel = parent->AddChild(std::move(built.root));
    engine::Button* ok = built.buttons[def.buttonName];
    ok->onClick.AddListener(std::function<void()>([panel] { panel->SetActive(false); }));
    panel->SetActive(false);
    return panel;
}

namespace {

// Nine-slice borders in layout units: the art's borders in its own pixels scaled to its drawn size.
void RegisterSlicedArt() {
    struct Sliced {
        const char* path;
        float border;
    };
    constexpr std::array<Sliced, 5> kSliced{{{"Sprites/Dialog/Frame", 64 * 192 / 256.0f},
                                             {"Sprites/Dialog/Panel", 24 * 96 / 128.0f},
                                             {"Sprites/UI/Buttons/Green", 40},
                                             {"Sprites/UI/Buttons/Orange", 40},
                                             {"Sprites/UI/Buttons/Red", 40}}};
    for (const Sliced& s : kSliced) {
        engine::Sprite sprite;
        sprite.path = s.path;
        sprite.borderLeft = sprite.borderBottom = sprite.borderRight = sprite.borderTop = s.border;
        engine::Resources::RegisterSprite(std::move(sprite));
    }
}

}  // namespace

void RegisterDialogContent() {
    RegisterSlicedArt();
    const std::string folder(DialogUtil::kTemplateFolder);
    engine::Resources::RegisterTemplate(folder + "GameOverAdDialog", BuildGameOverAdDialog);
    engine::Resources::RegisterTemplate(folder + "LoseDialog", BuildLoseDialog);
    engine::Resources::RegisterTemplate(folder + "ChallengeUnlockDialog", BuildChallengeUnlockDialog);
    engine::Resources::RegisterTemplate(folder + "WinGuideDialog", BuildWinGuideDialog);
    engine::Resources::RegisterTemplate(folder + "WinDialog", BuildWinDialog);
    engine::Resources::RegisterTemplate(folder + "CompletedChallengeDialog", BuildCompletedChallengeDialog);
    engine::Resources::RegisterTemplate("Dialog/CoinPre", BuildCoin);
    engine::Resources::RegisterTemplate(folder + "LoadingDialog", BuildLoadingDialog);
    const std::string panels(DialogBlock::kTemplateFolder);
    engine::Resources::RegisterTemplate(panels + std::string(ChallengeDialog::kLockPopup),
                                        BuildLockChallengePopup);
    engine::Resources::RegisterTemplate(panels + std::string(ChallengeDialog::kCompletePopup),
                                        BuildCompleteChallengePopup);
}
