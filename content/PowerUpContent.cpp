/*
 * Builds the power-up side of a board's screen: the particle effects, the bar of three buttons and
 * the panels for locked, used-up and unaffordable power-ups. RegisterPowerUpEffects comes first,
 * because BuildPowerUpPanels loads the effect templates by the names registered there. The bar and
 * panel builders then store what they make in the AllTextManager they are given, and that is how
 * the board reaches it. The panels' own components receive their buttons, pictures and sprites
 * here as well.
 */
#include "content/PowerUpContent.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "board/AllTextManager.h"
#include "content/DialogTemplates.h"
#include "content/Layout.h"
#include "economy/CoinsNotEnough.h"
#include "economy/PowerUnlock.h"
#include "economy/PowerUp.h"
#include "economy/PowerupPurchase.h"
#include "economy/ShopDialog.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "extras/ParticleRemover.h"

namespace {

using content::AddButton;
using content::Label;
using content::Make;
using content::Picture;
using engine::GameObject;
using engine::Vec2;

// The bar: three round buttons in the row of the refresh (right) and the turn (left), 215 apart so
// their badges stay clear of each other and of the outer buttons' price tags.
constexpr float kBarY = -810;
constexpr float kBarSpacing = 215;
// At 215 apart, 140 wide buttons leave 75 units between their edges.
constexpr float kButtonSize = 140;
// Measured from the button's centre: the badge spans 19 to 85 across, so it hangs 15 past the
// button's edge at 70 and stays 60 short of the next button's edge at 145.
constexpr Vec2 kBadgeAt{52, 50};
constexpr Vec2 kBadgeSize{66, 66};

// One row of the bar. The two pointers to members name the AllTextManager fields this slot fills,
// so a single loop can serve three differently named pairs of fields.
struct BarSlot {
    PowerUp powerUp;
    const char* button;  // the name scripts tap
    const char* icon;
    engine::Ref<engine::Button> AllTextManager::*buttonField;
    engine::Ref<GameObject> AllTextManager::*badgeField;
};
// The order of the rows is the order on screen, left to right.
constexpr std::array<BarSlot, 3> kBar = {{
    {PowerUp::Hammer, "HammerButton", "Hammer", &AllTextManager::HammerButton, &AllTextManager::HammerNumObj},
    {PowerUp::Direction, "DirectionButton", "Direction", &AllTextManager::DirectionButton,
     &AllTextManager::DirectionNumObj},
    {PowerUp::Bomb, "BombButton", "Bomb", &AllTextManager::BombButton, &AllTextManager::BombNumObj},
}};

// The name is the file part only; the folder is added here.
const engine::Sprite* Icon(const char* name) {
    return engine::Resources::LoadSprite(std::string("Sprites/Icons/") + name);
}

// ---- Effects ----

engine::ParticleSettings Burst(int count, float speed, float lifetime, engine::Color from, engine::Color to,
                               float startSize, float endSize) {
    // Sets what the effects have in common and leaves gravity, rate, direction and spread at the
    // defaults of ParticleSettings. A caller that wants more changes the returned copy, as the
    // chips and the streaks do. The end colours passed in have alpha 0, so the particles fade out
    // instead of vanishing at full strength.
    engine::ParticleSettings s;
    s.burstCount = count;
    s.duration = 0.1f;
    s.lifetime = lifetime;
    s.startSpeed = speed;
    s.startColor = from;
    s.endColor = to;
    s.startSize = startSize;
    s.endSize = endSize;
    s.sprite = engine::Resources::LoadSprite("Sprites/Common/Particle");
    return s;
}

// Makes an effect's root: no size, no parent, and owned by the returned pointer until the caller
// hands it on. ParticleRemover goes on the root, while the particle systems sit on children added
// by AddEmitter.
std::unique_ptr<GameObject> Effect(const char* name) {
    auto root = GameObject::CreateDetached(name);
    root->rectTransform().sizeDelta({0, 0});
    root->AddComponent<ParticleRemover>();
    return root;
}

// Each emitter gets a child of its own, since its settings belong to one ParticleSystem. AddChild
// takes over ownership, and the plain pointer it returns is only for finishing the set-up.
void AddEmitter(GameObject& effect, const char* name, const engine::ParticleSettings& settings) {
    GameObject* emitter = effect.AddChild(GameObject::CreateDetached(name));
    emitter->rectTransform().sizeDelta({0, 0});
    emitter->AddComponent<engine::ParticleSystem>(settings);
}

// The spark colour is shared by all three effects; the chip colour is the hammer's and the fire
// colour the bomb's.
constexpr engine::Color kSpark = engine::Color::Rgb(0xFFE08A);
constexpr engine::Color kChip = engine::Color::Rgb(0xF0C880);
constexpr engine::Color kFire = engine::Color::Rgb(0xFF8A2A);

// Wood chips knocked off the block, falling.
std::unique_ptr<GameObject> BuildHammerEffect() {
    auto root = Effect("HammerParticle");
    engine::ParticleSettings chips = Burst(24, 420, 0.55f, kChip, engine::Color::Rgb(0x7a4a1c, 0), 44, 14);
    // Negative y is down. The sparks are left without this pull and live only 0.3 s, so the
    // falling motion belongs to the chips alone.
    chips.gravity = {0, -1400};
    AddEmitter(*root, "Chips", chips);
    AddEmitter(*root, "Sparks", Burst(12, 260, 0.3f, kSpark, engine::Color::Rgb(0xFFFFFF, 0), 70, 10));
    return root;
}

// Four streaks along the row and the column the power breaks: every particle flies at the same speed,
// so they leave one after another over a fifth of a second and draw lines rather than four dots.
std::unique_ptr<GameObject> BuildDirectionEffect() {
    auto root = Effect("DirectionParticle");
    // One emitter for each arm of the cross. The four children share the name "Streak", so a
    // lookup by name cannot tell the arms apart.
    for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        engine::ParticleSettings streak =
            Burst(4, 1600, 0.4f, kSpark, engine::Color::Rgb(0x9fd8ff, 0), 64, 24);
        // These come on top of the burst: 4 at once plus 140 * 0.2 = 28 over the duration, about
        // 32 particles an arm. Without a rate there would be only the opening burst and no line.
        streak.ratePerSecond = 140;
        // Replaces the 0.1 s from Burst; the rate runs for this long, so shortening it also thins
        // the streak.
        streak.duration = 0.2f;
        streak.direction = angle;
        streak.spread = 4;
        AddEmitter(*root, "Streak", streak);
    }
    return root;
}

// A flash and a ring of fire over the 3 x 3 square.
std::unique_ptr<GameObject> BuildBombEffect() {
    auto root = Effect("BombParticle");
    // The flash is the one emitter here that grows, from 260 to 420, and at speed 40 for 0.25 s it
    // drifts only about 10 units, so it reads as a glow in place. The fire and the sparks shrink
    // as they fly outwards.
    AddEmitter(*root, "Flash",
               Burst(6, 40, 0.25f, engine::Color::Rgb(0xFFF6D0), engine::Color::Rgb(0xFFFFFF, 0), 260, 420));
    AddEmitter(*root, "Fire", Burst(36, 650, 0.6f, kFire, engine::Color::Rgb(0x5a2a10, 0), 70, 16));
    AddEmitter(*root, "Sparks", Burst(20, 900, 0.4f, kSpark, engine::Color::Rgb(0xFFFFFF, 0), 30, 6));
    return root;
}

// ---- Panels ----

void SetPowerSprites(const engine::Sprite*& hammer, const engine::Sprite*& direction,
                     const engine::Sprite*& bomb) {
    // The parameters are references to the panels' own sprite pointers, so the unlock and the
    // purchase component, two separate classes, are filled by the same code.
    hammer = Icon("Hammer");
    direction = Icon("Direction");
    bomb = Icon("Bomb");
}

// Positions are measured from the frame's centre, so 165 - frame.y / 2 puts the button's centre
// 165 above the bottom edge, at -215 for this frame, and it stays there if the height changes.
GameObject* BuildUnlockPanel(GameObject* canvas) {
    constexpr Vec2 frame{820, 760};
    const BuiltPanel built = BuildPanel(
        canvas, {.name = "UnlockOnLevelPanel",
                 .title = "Locked",
                 .frameSize = frame,
                 .buttons = {{"CloseBtn", "Green", "OK", "", {0, 165 - frame.y / 2}, {380, 150}}}});
    auto* unlock = built.panel->AddComponent<PowerUnlock>();
    GameObject* power = Make("PowerObj", built.frame, {0, 150}, {170, 170});
    // The hammer is only the starting picture; the component is handed the sprites of all three
    // power-ups below.
    unlock->PowerObj = Picture(power, Icon("Hammer"));
    // A child of the power's picture, placed from that picture's centre, so it keeps to the lower
    // right corner wherever the picture is moved.
    Picture(Make("Lock", power, {62, -58}, {76, 76}), "Sprites/Icons/Lock");
    SetPowerSprites(unlock->HammerImg, unlock->DirrectionImg, unlock->BombImg);
    unlock->ContentText = PanelWords(built.frame, "ContentText", {0, -40}, {720, 160}, "", 56);
    unlock->CloseBtn = built.button("CloseBtn");
    return built.panel;
}

// Takes the coins panel as a parameter because its component keeps a reference to it, so that
// panel has to be built first.
GameObject* BuildPurchasePanel(GameObject* canvas, GameObject* coinsNotEnough) {
    constexpr Vec2 frame{860, 980};
    // Comes to 170 - 490 = -320. The two 340 wide buttons at -190 and 190 leave 40 units between
    // them and 70 to each side of the frame.
    const float buttonsY = 170 - frame.y / 2;
    const BuiltPanel built = BuildPanel(
        canvas, {.name = "PowerPurchasePanel",
                 .title = "Get More",
                 .frameSize = frame,
                 .buttons = {{"BuyBtn", "Green", "200", "Coin", {-190, buttonsY}, {340, 160}, 0.45f},
                             {"VideoBtn", "Orange", "+1", "Play", {190, buttonsY}, {340, 160}, 0.45f},
                             PanelCloseButton(frame)}});
    auto* purchase = built.panel->AddComponent<PowerupPurchase>();
    purchase->PowerObjImg = Picture(Make("PowerObjImg", built.frame, {0, 190}, {190, 190}), Icon("Hammer"));
    SetPowerSprites(purchase->HammerImg, purchase->DirrectionImg, purchase->BombImg);
    PanelWords(built.frame, "Offer", {0, -10}, {760, 120}, "Out of this power-up!", 56);
    PanelWords(built.frame, "Counts", {0, -120}, {760, 90}, "3 for coins, or 1 for a video", 46);
    purchase->BuyBtn = built.button("BuyBtn");
    // The price is the buy button's label, beside its coin.
    purchase->CoinAmount = content::Require<engine::Text>(*purchase->BuyBtn->gameObject(), "Label", "Text");
    purchase->VideoBtn = built.button("VideoBtn");
    // PanelCloseButton's button goes by "CloseButton", unlike the "CloseBtn" that the other two
    // panels declare themselves.
    purchase->CloseBtn = built.button("CloseButton");
    purchase->CoinsNotEnoughPanel = coinsNotEnough;
    return built.panel;
}

// The red close button sits on the corner: its centre is 40 in from both edges, at (390, 370), and
// with a half size of 60 it sticks out 20 past the frame.
GameObject* BuildCoinsNotEnoughPanel(GameObject* canvas, GameObject* coinLayer) {
    constexpr Vec2 frame{860, 820};
    const float buttonsY = 170 - frame.y / 2;
    const BuiltPanel built = BuildPanel(
        canvas,
        {.name = "CoinsNotEnoughPanel",
         .title = "Oops!",
         .frameSize = frame,
         .buttons = {{"VideoBtn", "Orange", "+100", "Play", {-190, buttonsY}, {340, 160}, 0.45f},
                     {"ShopBtn", "Green", "Shop", "Shop", {190, buttonsY}, {340, 160}, 0.45f},
                     {"CloseBtn", "Red", "", "Close", {frame.x / 2 - 40, frame.y / 2 - 40}, {120, 120}}}});
    Picture(Make("CoinIcon", built.frame, {0, 150}, {150, 150}), "Sprites/Icons/Coin");
    PanelWords(built.frame, "Message", {0, -30}, {740, 150}, "Not enough coins.\nWatch a video for 100!", 54);
    auto* coins = built.panel->AddComponent<CoinsNotEnough>();
    coins->CloseBtn = built.button("CloseBtn");
    coins->VideoBtn = built.button("VideoBtn");
    coins->coinPre = engine::Resources::LoadTemplate("Dialog/CoinPre");
    // The coins are parented to the effects layer, not to this panel, so hiding the panel does not
    // hide them.
    coins->coinParent = coinLayer;
    // A copy of the pointer for the listener, which runs long after the local BuiltPanel is gone.
    GameObject* panel = built.panel;
    built.button("ShopBtn")->onClick.AddListener(std::function<void()>([panel] {
        // Hidden before the shop opens, so the prompt is not left standing beside it.
        panel->SetActive(false);
        ShopDialog::ShowDialog(nullptr);
    }));
    return panel;
}

}  // namespace

// Hands over the builder functions themselves; no effect is built in this call. The names must
// match those loaded in BuildPowerUpPanels.
void RegisterPowerUpEffects() {
    engine::Resources::RegisterTemplate("Effects/HammerParticle", BuildHammerEffect);
    engine::Resources::RegisterTemplate("Effects/DirectionParticle", BuildDirectionEffect);
    engine::Resources::RegisterTemplate("Effects/BombParticle", BuildBombEffect);
}

// Each slot is a holder with four children: glow, button, badge and lock. Only the button and the
// badge are stored in fields, so the glow and the lock can be reached only through the holder;
// keep their names and the child order when adding to a slot.
void BuildPowerUpBar(GameObject* ui, AllTextManager& levelState) {
    for (size_t i = 0; i < kBar.size(); ++i) {
        const BarSlot& slot = kBar[i];
        // Gives -215, 0 and 215. The cast comes before the subtraction because an unsigned 0 - 1
        // would wrap round to a huge number.
        const float x = (static_cast<float>(i) - 1) * kBarSpacing;
        GameObject* holder =
            Make(std::string(slot.icon) + "Power", ui, {x, kBarY}, {kButtonSize, kButtonSize});
        // First child: the glow while armed.
        GameObject* highlight = Make("Highlight", holder, {}, {kButtonSize * 2.1f, kButtonSize * 2.1f});
        Picture(highlight, "Sprites/Common/Particle")->color(engine::Color::Rgb(0xFFF07A));
        highlight->SetActive(false);
        levelState.*slot.buttonField =
            AddButton(holder, content::RoundButton(slot.button, {}, slot.icon, kButtonSize));
        // The stock badge: the count on green, covered by a "+" on orange when none is left (a tap
        // offers more); a lock instead while the power-up is locked.
        GameObject* badge = Make("Badge", holder, kBadgeAt, kBadgeSize);
        Picture(badge, "Sprites/UI/Buttons/Green", {.sliced = true});
        GameObject* empty = Make("Empty", badge, {}, kBadgeSize);
        Picture(empty, "Sprites/UI/Buttons/Orange", {.sliced = true});
        Label(empty, {.name = "Plus", .size = kBadgeSize, .fontSize = 56, .text = "+"});
        Label(badge, {.name = "Count", .size = kBadgeSize, .fontSize = 46});
        // Shares the badge's place but is its sibling, not its child, so either can be shown while
        // the other is hidden. It starts hidden.
        Picture(Make("Lock", holder, kBadgeAt, kBadgeSize), "Sprites/Icons/Lock")
            ->gameObject()
            ->SetActive(false);
        levelState.*slot.badgeField = badge;
    }
}

void BuildPowerUpPanels(GameObject* canvas, AllTextManager& levelState) {
    // The effects play above the falling blocks; coins won by a video fly on the same layer.
    GameObject* effects = content::Stretched("Effects", canvas);
    // The same layer is passed on below as the parent of the flying coins.
    levelState.ParticleParent = effects;
    levelState.HammerParticle = engine::Resources::LoadTemplate("Effects/HammerParticle");
    levelState.DirectionParticle = engine::Resources::LoadTemplate("Effects/DirectionParticle");
    levelState.BombParticle = engine::Resources::LoadTemplate("Effects/BombParticle");

    GameObject* coins = BuildCoinsNotEnoughPanel(canvas, effects);
    // The lose dialog's coin prompt, connected in ConnectLayers, shows this same panel through
    // this field, so leaving it unset would silence that prompt too.
    levelState.CoinsNotEnoughPanel = coins;
    levelState.UnlockOnLevelPanel = BuildUnlockPanel(canvas);
    levelState.PowerPurchasePanel = BuildPurchasePanel(canvas, coins);
}
