/*
 * Turns the definition structs into scene objects: a piece starts from Make, gets its art through
 * Picture and its words through Label, and buttons, price tags, planks and bars are put together
 * from these. Child positions are offsets from the parent's centre, which is why the left edge is
 * written as minus half the width. RegisterSlicedArt stands apart: it gives sprites the nine-slice
 * borders that pictures drawn with the sliced flag rely on, matched by path.
 */
#include "content/Layout.h"

#include <array>

#include "engine/Canvas.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Wiring.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

GameObject* Make(const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
    GameObject* object = GameObject::Create(name, parent);
    object->rectTransform().sizeDelta(size);
    object->rectTransform().anchoredPosition(at);
    return object;
}

// Created without a parent, so it is a root object; its size is the layout size, not the window's.
GameObject* SceneCanvas() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->rectTransform().sizeDelta({engine::Screen::kLayoutWidth, engine::Screen::kLayoutHeight});
    canvas->AddComponent<engine::Canvas>();
    return canvas;
}

GameObject* Stretched(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->rectTransform().Stretch();
    return object;
}

// The size is touched only when the definition sets one, so an object already sized by Make or
// Stretched keeps its rectangle.
engine::Image* Picture(GameObject* object, const engine::Sprite* sprite, const PictureDef& def) {
    if (def.size) object->rectTransform().sizeDelta(*def.size);
    auto* image = object->AddComponent<engine::Image>();
    image->sprite(sprite);
    image->raycastTarget(def.takesTouches);
    if (def.sliced) image->type(engine::Image::Type::Sliced);
    return image;
}

// Loads by path and hands over to the overload above; a builder that repeats one picture can load
// it once and pass the pointer instead.
engine::Image* Picture(GameObject* object, const std::string& sprite, const PictureDef& def) {
    return Picture(object, engine::Resources::LoadSprite(sprite), def);
}

// An outline width of 0 skips both outline calls, so the outline colour in the definition then has
// no effect.
engine::Text* Label(GameObject* parent, const LabelDef& def) {
    auto* text = Make(def.name, parent, def.at, def.size)->AddComponent<engine::Text>();
    text->text(def.text);
    text->fontSize(def.fontSize);
    text->alignment(def.align);
    text->color(def.color);
    if (def.outlineWidth > 0) {
        text->outlineColor(def.outline);
        text->outlineWidth(def.outlineWidth);
    }
    return text;
}

// An icon-and-label button: the icon's distance from the left edge, the gap between icon and label,
// and the label's distance from the right edge.
constexpr float kIconInset = 22;
constexpr float kIconGap = 10;
// Applies only beside an icon; a label on its own gets the button's full width.
constexpr float kLabelInset = 16;

// Example with an icon, a label and the default 340 x 150 size: the icon's side is 150 * 0.6 = 90
// and its centre is at -170 + 22 + 45 = -103. The label then runs from -170 + 22 + 90 + 10 = -48
// to 170 - 16 = 154, so it is centred at 53 and 202 wide.
engine::Button* AddButton(GameObject* parent, const ButtonDef& def) {
    GameObject* object = Make(def.name, parent, def.at, def.size);
    Picture(object, "Sprites/UI/Buttons/" + def.style, {.takesTouches = true, .sliced = def.sliced});
    auto* button = object->AddComponent<engine::Button>();
    const float side = def.icon.empty() ? 0 : def.size.y * def.iconShare;
    if (!def.icon.empty()) {
        // iconLift counts only for an icon on its own; beside a label the icon sits 4 up, level
        // with the label.
        const Vec2 at =
            def.label.empty() ? Vec2{0, def.iconLift} : Vec2{-def.size.x / 2 + kIconInset + side / 2, 4};
        Picture(Make("Icon", object, at, {side, side}), "Sprites/Icons/" + def.icon);
    }
    if (!def.label.empty()) {
        // Beside an icon the label is centred in the room right of it, so a short button's word
        // never runs into its icon.
        const float left =
            def.icon.empty() ? -def.size.x / 2 : -def.size.x / 2 + kIconInset + side + kIconGap;
        const float right = def.icon.empty() ? def.size.x / 2 : def.size.x / 2 - kLabelInset;
        Label(object, {.name = "Label",
                       .at = {(left + right) / 2, 4},
                       .size = {right - left, def.size.y},
                       .fontSize = 60,
                       .text = def.label,
                       .color = kButtonInk,
                       .outline = kButtonOutline});
    }
    return button;
}

// With no label, AddButton centres the icon and raises it by 4. At the default size of 140 the
// icon is 140 * 0.55 = 77 across.
ButtonDef RoundButton(const std::string& name, Vec2 at, const std::string& icon, float size) {
    return {.name = name,
            .style = "WoodRound",
            .icon = icon,
            .at = at,
            .size = {size, size},
            .iconShare = 0.55f,
            .iconLift = 4,
            .sliced = false};
}

// The coin reaches from -58 to -14 and the amount's box from -18 to 62, so the pair sits roughly
// centred under its owner. The returned text is the amount, for a caller that changes the price
// later.
engine::Text* AddPriceTag(GameObject& under, const PriceTag& def) {
    GameObject* price = Make("Price", &under, def.at, {150, 50});
    Picture(Make("Coin", price, {-36, 0}, {44, 44}), "Sprites/Icons/Coin");
    return Label(price, {.name = "Amount",
                         .at = {22, 0},
                         .size = {80, 50},
                         .fontSize = 36,
                         .text = std::to_string(def.amount)});
}

// The slider drives the fill's rectangle, and with interactable off only code moves it. The fill
// is made with no size because Stretch then fits it to the bar.
engine::Slider* AddProgressBar(GameObject* parent, const std::string& name, engine::Vec2 at,
                               engine::Vec2 size) {
    GameObject* bar = Make(name, parent, at, size);
    Picture(bar, "Sprites/UI/Progress/Frame");
    GameObject* fill = Make("Fill", bar, {0, 0}, {0, 0});
    fill->rectTransform().Stretch();
    Picture(fill, "Sprites/UI/Progress/Fill");
    auto* slider = bar->AddComponent<engine::Slider>();
    slider->interactable(false);
    slider->fillRect(fill);
    return slider;
}

// A pressable plank needs both halves: art that takes touches and a Button to act on them, so one
// flag switches both. Otherwise the returned button is null and callers must not use it. By
// default the coin spans -121 to -49 and the text box -50 to 110, inside the plank's 260.
CoinPlank AddCoinPlank(GameObject* parent, const CoinPlankDef& def) {
    GameObject* plank = Make(def.name, parent, def.at, def.size);
    Picture(plank, "Sprites/UI/Buttons/WoodPlank", {.takesTouches = def.pressable, .sliced = true});
    CoinPlank built;
    if (def.pressable) built.button = plank->AddComponent<engine::Button>();
    Picture(Make("CoinIcon", plank, {def.iconX, 2}, {72, 72}), "Sprites/Icons/Coin");
    built.text = Label(plank, {.name = "CoinText", .at = {30, 2}, .size = {def.textWidth, 80}});
    return built;
}

void RegisterSlicedArt() {
    // Borders in layout units: the art's borders in its own pixels scaled to its drawn size (the SVG
    // buttons are drawn one unit per SVG unit). The plank's picture is rendered finer than the art it
    // stands for (256 pixels for 240 units), so its borders say how many pixels a unit is.
    struct Sliced {
        const char* path;
        float border;
        float pixelsPerUnit = 1;
    };
    // The first two borders work out at 48 and 18 units. On the plank, 40 units cover about 42.7
    // of its pixels. Raise the array's count with each new row: a row too many does not compile,
    // but a count too high leaves an entry with a null path.
    constexpr std::array<Sliced, 8> kSliced{{{"Sprites/Dialog/Frame", 64 * 192 / 256.0f},
                                             {"Sprites/Dialog/Panel", 24 * 96 / 128.0f},
                                             {"Sprites/UI/Buttons/Green", 40},
                                             {"Sprites/UI/Buttons/Orange", 40},
                                             {"Sprites/UI/Buttons/Red", 40},
                                             {"Sprites/UI/Buttons/Blue", 40},
                                             {"Sprites/UI/Buttons/WoodPlank", 40, 256 / 240.0f},
                                             {kFocusRingSprite, 44}}};
    for (const Sliced& s : kSliced) {
        engine::Sprite sprite;
        sprite.path = s.path;
        // One border serves all four sides, so art listed here needs equal margins all round.
        sprite.borderLeft = sprite.borderBottom = sprite.borderRight = sprite.borderTop = s.border;
        sprite.pixelsPerUnit = s.pixelsPerUnit;
        engine::Resources::RegisterSprite(std::move(sprite));
    }
}

// Should Mistake return, the caller receives null. Require tests for that before it asks for the
// component, so a missing child is reported once and not again as a missing component.
GameObject* RequireChild(const GameObject& root, std::string_view path) {
    GameObject* child = root.Find(path);
    if (!child)
        engine::Wiring::Mistake("no object \"" + std::string(path) + "\" under \"" + root.name() + "\"",
                                "make it in the content/ builder of \"" + root.name() + "\"");
    return child;
}

namespace detail {
// Lives outside the Require template so the message is put together in one place; the type's name
// is the text the caller passed.
void MissingComponent(const GameObject& root, std::string_view path, std::string_view type) {
    engine::Wiring::Mistake(
        "\"" + std::string(path) + "\" under \"" + root.name() + "\" has no " + std::string(type),
        "add it in the content/ builder of \"" + root.name() + "\"");
}
}  // namespace detail

}  // namespace content
