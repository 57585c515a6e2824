// The challenge board's pieces of art. Empty cells take their grain from the sprite table when the
// controller gives them their place; fixed cells are the same wood, stained dark, so they read as
// part of the figure that is already filled; out cells draw nothing, so the outline of a figure cell
// is never covered by its neighbour outside the figure.
#include "content/ChallengeTemplates.h"

#include <memory>
#include <string>

#include "board/Wood.h"
#include "challenge/ChallengeBoard.h"
#include "challenge/ChallengeGuideHand.h"
#include "content/Layout.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"

namespace {

using content::Make;
using content::Picture;
using engine::GameObject;
using engine::Vec2;

constexpr float kCell = Level::ChallengeBoard::kWoodWidth;
constexpr engine::Color kFixedStain{0.42f, 0.30f, 0.22f, 1};
// The hand picture is 160 x 200 with the fingertip 67 units from its left and 10 from its top: the
// hand's pivot sits there, so its position is where it points.
constexpr Vec2 kHandSize{160, 200};
constexpr Vec2 kFingertip{67.0f / 160.0f, 1 - 10.0f / 200.0f};
constexpr float kRingSize = 96;

std::unique_ptr<GameObject> BuildWood(const char* name, bool drawn, engine::Color stain) {
    auto root = GameObject::CreateDetached(name);
    root->rectTransform().sizeDelta({kCell, kCell});
    if (drawn)
        Picture(root.get(), "Sprites/Challenge/Cells/Cell0", {.size = Vec2{kCell, kCell}})->color(stain);
    root->AddComponent<Wood>()->woodWidth = kCell;
    return root;
}

std::unique_ptr<GameObject> BuildOutline(const char* name, Vec2 size) {
    auto root = GameObject::CreateDetached(name);
    Picture(root.get(), std::string("Sprites/Challenge/Outline/") + name, {.size = size});
    return root;
}

std::unique_ptr<GameObject> BuildGuideHand() {
    auto root = GameObject::CreateDetached("ChallengeGuideHand");
    engine::Image* hand = Picture(root.get(), "Sprites/Guide/HandNormal", {.size = kHandSize});
    root->rectTransform().pivot(kFingertip);
    auto* animation = root->AddComponent<Level::ChallengeGuideHand>();
    animation->handIamge = hand;
    GameObject* ring = Make("Ring", root.get());
    Picture(ring, "Sprites/Guide/Ring", {.size = Vec2{kRingSize, kRingSize}});
    ring->rectTransform().anchor(kFingertip);
    ring->rectTransform().localScale(0);
    animation->pointRect = ring;
    return root;
}

}  // namespace

void RegisterChallengeTemplates() {
    using engine::Resources;
    Resources::RegisterTemplate(kEmptyWoodTemplate,
                                [] { return BuildWood("EmptyWood", true, engine::Color::White()); });
    Resources::RegisterTemplate(kBlockWoodTemplate, [] { return BuildWood("BlockWood", true, kFixedStain); });
    Resources::RegisterTemplate(kOutWoodTemplate, [] { return BuildWood("OutWood", false, {}); });
    Resources::RegisterTemplate("WoodOutline/Horizontal", [] {
        return BuildOutline("Horizontal", {128, 14});
    });
    Resources::RegisterTemplate("WoodOutline/Vertical", [] { return BuildOutline("Vertical", {14, 128}); });
    Resources::RegisterTemplate("WoodOutline/Mid", [] { return BuildOutline("Mid", {14, 14}); });
    Resources::RegisterTemplate("ChallengeGuideHand", BuildGuideHand);
    // The light edge round a hint's copy; its height is the line's thickness.
    Resources::RegisterTemplate("WoodOutline/HintEdge", [] {
        auto root = GameObject::CreateDetached("HintEdge");
        Picture(root.get(), static_cast<const engine::Sprite*>(nullptr), {.size = Vec2{118, 10}})
            ->color(engine::Color::Rgb(0xFFF6E0));
        return root;
    });
}
