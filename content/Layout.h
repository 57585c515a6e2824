#pragma once
// The one layout vocabulary of every scene and template builder in content/. A builder places
// objects with Make, puts art on them with Picture, and describes labels, buttons, price tags and coin
// planks with small definition structs whose defaults are the game's usual look, so a builder writes
// only what differs:
//
//   GameObject* bar = Make("TopBar", canvas, {0, 800}, {1080, 240});
//   Label(bar, {.name = "Title", .at = {-40, 0}, .size = {520, 110}, .fontSize = 72, .text = "Daily"});
//   engine::Button* back = AddButton(bar, RoundButton("BackBtn", {-440, 0}, "Home"));
//   AddPriceTag(*hint->gameObject(), {.amount = 60});
//
// Objects a builder looks up again after building (a dialog's buttons, a child by path) go through
// the checked lookups at the bottom: a missing one is a wiring mistake that names what is missing,
// never a null pointer found later. Sliced art (nine-slice borders) is registered once, in
// RegisterSlicedArt.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace content {

// The palette of the game's words.
inline constexpr engine::Color kLightText = engine::Color::Rgb(0xFFF6E0);  // on wood
inline constexpr engine::Color kDarkOutline = engine::Color::Rgb(0x3B2412, 0.85f);
inline constexpr engine::Color kButtonInk = engine::Color::Rgb(0xfff4dc);  // on coloured buttons
inline constexpr engine::Color kButtonOutline = engine::Color::Rgb(0x4a2a10, 0.85f);
inline constexpr engine::Color kInk = engine::Color::Rgb(0x5a3216);       // on the cream panels
inline constexpr engine::Color kScoreInk = engine::Color::Rgb(0xc8561e);  // the number to look for

// A new child of parent at an anchored position with a size.
engine::GameObject* Make(const std::string& name, engine::GameObject* parent, engine::Vec2 at = {},
                         engine::Vec2 size = {});
// A scene's root "Canvas": the 1080 x 1920 layout surface every screen is laid out on.
engine::GameObject* SceneCanvas();
// A new child of parent that fills it.
engine::GameObject* Stretched(const std::string& name, engine::GameObject* parent);

struct PictureDef {
    bool takesTouches = false;           // most art lets presses through to what it belongs to
    bool sliced = false;                 // nine-slice, for art registered with borders
    std::optional<engine::Vec2> size{};  // set: the object takes this size (a template's root)
};
engine::Image* Picture(engine::GameObject* object, const std::string& sprite, const PictureDef& def = {});
engine::Image* Picture(engine::GameObject* object, const engine::Sprite* sprite, const PictureDef& def = {});

struct LabelDef {
    std::string name{};
    engine::Vec2 at{};
    engine::Vec2 size{};
    float fontSize = 48;
    std::string text{};
    engine::Text::Align align = engine::Text::Align::Center;
    engine::Color color = kLightText;
    engine::Color outline = kDarkOutline;
    float outlineWidth = 4;  // 0: no outline (dark words on light panels)
};
engine::Text* Label(engine::GameObject* parent, const LabelDef& def);

// A button: its art under Sprites/UI/Buttons/, an optional icon under Sprites/Icons/ and an optional
// label. With both, the icon sits at the left and the label beside it.
struct ButtonDef {
    std::string name{};   // object name, as tests and scripts tap it
    std::string style{};  // "Green", "Orange", "Red", "WoodRound", ...
    std::string label{};  // empty: an icon-only button
    std::string icon{};   // empty: none
    engine::Vec2 at{};
    engine::Vec2 size{340, 150};
    float iconShare = 0.6f;  // the icon's side as a share of the button's height
    float iconLift = 0;      // an icon-only button's icon, raised off centre (round art's shadow)
    bool sliced = true;      // false for art drawn whole (round buttons)
};
engine::Button* AddButton(engine::GameObject* parent, const ButtonDef& def);
// The round wooden button with an icon on it, as the board and challenge screens use.
ButtonDef RoundButton(const std::string& name, engine::Vec2 at, const std::string& icon, float size = 140);

// What something costs, shown below it: a coin and the amount.
struct PriceTag {
    int amount = 0;
    engine::Vec2 at{0, -92};
};
engine::Text* AddPriceTag(engine::GameObject& under, const PriceTag& def);

// The coin balance on a wooden plank; pressable when it opens the shop.
struct CoinPlankDef {
    std::string name{};
    engine::Vec2 at{};
    engine::Vec2 size{260, 100};
    float iconX = -85;
    float textWidth = 160;
    bool pressable = false;
};
struct CoinPlank {
    engine::Text* text = nullptr;
    engine::Button* button = nullptr;  // only when pressable
};
CoinPlank AddCoinPlank(engine::GameObject* parent, const CoinPlankDef& def);

// A progress bar the code fills (not the player): the wooden frame with its fill stretched inside.
engine::Slider* AddProgressBar(engine::GameObject* parent, const std::string& name, engine::Vec2 at,
                               engine::Vec2 size);

// The nine-slice borders of every sliced piece of art, registered once at start-up.
void RegisterSlicedArt();
// The keyboard focus ring's picture (sliced), which the event system draws around the focused button.
inline constexpr const char* kFocusRingSprite = "Sprites/UI/FocusRing";

// Checked lookups: the child at path under root (and its component T). A missing one is a wiring
// mistake that names the path and the root.
engine::GameObject* RequireChild(const engine::GameObject& root, std::string_view path);
namespace detail {
void MissingComponent(const engine::GameObject& root, std::string_view path, std::string_view type);
}
template <class T>
T* Require(const engine::GameObject& root, std::string_view path, std::string_view typeName) {
    engine::GameObject* child = RequireChild(root, path);
    T* component = child ? child->GetComponent<T>() : nullptr;
    if (child && !component) detail::MissingComponent(root, path, typeName);
    return component;
}

}  // namespace content
