#include "content/BoardContent.h"

#include <array>
#include <memory>
#include <string>

#include "board/BurloBlock.h"
#include "board/BurloWidget.h"
#include "board/ImageGold.h"
#include "board/SpritesVars.h"
#include "board/ThemeNumber.h"
#include "board/WidgetShadow.h"
#include "board/Wood.h"
#include "challenge/Widget.h"
#include "content/Layout.h"
#include "content/PowerUpContent.h"
#include "engine/CanvasGroup.h"
#include "engine/ClipPlayer.h"
#include "engine/ComposedLayer.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"

namespace {

using content::Make;
using content::Picture;
using engine::GameObject;
using engine::Vec2;

constexpr std::array<const char*, 4> kThemes = {"Grass", "Sand", "Ice", "Space"};
constexpr float kCell = 94;         // the art's block face and cell size at the 10 x 10 pitch
constexpr float kLookSize = 126;    // a tray cell look: the face plus lid and side
constexpr float kMarkSize = 60;     // heart and crown marks
constexpr float kShadowSize = 140;  // a block's soft drop shadow
constexpr float kShadowDrop = -10;  // the shadow sits a little below its block

std::string ThemeSprite(int theme, const std::string& name) {
    return std::string("Sprites/Themes/") + kThemes[static_cast<size_t>(theme - 1)] + "/" + name;
}

const engine::Sprite* Sprite(const std::string& path) {
    return engine::Resources::LoadSprite(path);
}

// A child that is one picture. Everything drawn on pieces and blocks takes no touches (Picture's
// default), so presses go through to the piece's own hit area.
GameObject* ChildPicture(GameObject* parent, const std::string& name, const engine::Sprite* sprite,
                         Vec2 size) {
    GameObject* child = Make(name, parent, {}, size);
    Picture(child, sprite);
    return child;
}

// The blocks' clips: a steady spin either way while they fall, and the rest pose they return with.
void AddBlockClips(engine::ClipPlayer& player) {
    engine::AnimationClip spin{"BlockAnim", 0.6f, true, {}, {}, {{0, 0}, {0.6f, -360}}, {}, {}};
    engine::AnimationClip spinBack{"BlockAnimR", 0.6f, true, {}, {}, {{0, 0}, {0.6f, 360}}, {}, {}};
    engine::AnimationClip rest{"BlockNormal", 0, false, {}, {}, {{0, 0}}, {}, {}};
    player.AddClip(std::move(spin));
    player.AddClip(std::move(spinBack));
    player.AddClip(std::move(rest));
}

std::unique_ptr<GameObject> BuildBlock(const char* name, BurloBlock::BlockTypes type) {
    auto root = GameObject::CreateDetached(name);
    root->rectTransform().sizeDelta({kCell, kCell});
    auto* block = root->AddComponent<BurloBlock>();
    block->ObjectType = type;
    const char* mark = type == BurloBlock::BlockTypes::IsTaaj ? "Crown" : "Heart";
    for (int t = 1; t <= 4; ++t) {
        block->ThemeBlockSprites[static_cast<size_t>(t - 1)] = Sprite(ThemeSprite(t, "Block"));
        block->MoveTargetSprite[static_cast<size_t>(t - 1)] = Sprite(ThemeSprite(t, mark));
    }
    GameObject* shadow =
        ChildPicture(root.get(), "Shadow", Sprite("Sprites/Common/BlockShadow"), {kShadowSize, kShadowSize});
    shadow->rectTransform().localPosition({0, kShadowDrop});
    shadow->SetActive(false);
    block->shadowObject = shadow;
    GameObject* face = ChildPicture(root.get(), "Face", block->ThemeBlockSprites[0], {kCell, kCell});
    block->bgImage = face->GetComponent<engine::Image>();
    block->bgImage->raycastTarget(true);
    if (type != BurloBlock::BlockTypes::Normal) {
        for (int t = 1; t <= 4; ++t) {
            GameObject* themeMark =
                ChildPicture(face, std::string(mark) + std::to_string(t),
                             block->MoveTargetSprite[static_cast<size_t>(t - 1)], {kMarkSize, kMarkSize});
            themeMark->SetActive(false);
        }
    }
    auto* player = root->AddComponent<engine::ClipPlayer>();
    AddBlockClips(*player);
    player->enabled(false);
    block->animator = player;
    return root;
}

std::unique_ptr<GameObject> BuildPiece(const char* name, bool arcade) {
    auto root = GameObject::CreateDetached(name);
    // The piece's whole square takes the press, so a thin piece is as easy to pick up as a big one.
    auto* hitArea = root->AddComponent<engine::Image>();
    hitArea->color({1, 1, 1, 0});
    root->AddComponent<engine::CanvasGroup>();
    WidgetBase* widget = arcade ? root->AddComponent<BurloWidget>()
                                : static_cast<WidgetBase*>(root->AddComponent<Level::Scene::Widget>());
    GameObject* staticPart = root->AddChild(GameObject::CreateDetached("Static"));
    GameObject* movingPart = root->AddChild(GameObject::CreateDetached("Move"));
    // The moving part is as big as the tray square: the blocks float half of it plus two cells above
    // the finger.
    movingPart->rectTransform().sizeDelta({254, 254});
    widget->staticChildRectTransform = staticPart;
    widget->moveChildRectTransform = movingPart;
    return root;
}

// One tray cell look: its last four children are the theme variants, each with the heart and crown
// marks as children 0 and 1; the board shows the variant of the theme being played.
std::unique_ptr<GameObject> BuildTrayLook(const std::string& look) {
    auto root = GameObject::CreateDetached(look);
    root->rectTransform().sizeDelta({kLookSize, kLookSize});
    for (int t = 1; t <= 4; ++t) {
        GameObject* variant =
            ChildPicture(root.get(), kThemes[static_cast<size_t>(t - 1)],
                         Sprite(ThemeSprite(t, "3DWidget/" + look)), {kLookSize, kLookSize});
        variant->SetActive(false);
        ChildPicture(variant, "Heart", Sprite(ThemeSprite(t, "Heart")), {kMarkSize, kMarkSize})
            ->SetActive(false);
        ChildPicture(variant, "Crown", Sprite(ThemeSprite(t, "Crown")), {kMarkSize, kMarkSize})
            ->SetActive(false);
    }
    return root;
}

std::unique_ptr<GameObject> BuildSideShadow(const char* name, const char* sprite) {
    auto root = GameObject::CreateDetached(name);
    Picture(root.get(), Sprite(sprite), {.size = Vec2{kLookSize, kLookSize}});
    return root;
}

// An empty board cell. The cells are drawn with the board's panel as one composed picture (see the
// board scene), so blocks and effects are all that blend over the board in play.
std::unique_ptr<GameObject> BuildCell() {
    auto root = GameObject::CreateDetached("Wood");
    Picture(root.get(), Sprite(ThemeSprite(ThemeNumber(), "Cell")), {.size = Vec2{kCell, kCell}});
    root->AddComponent<Wood>();
    root->AddComponent<engine::ComposedLayer>();
    return root;
}

std::unique_ptr<GameObject> BuildPreview() {
    auto root = GameObject::CreateDetached("WidgetShadow");
    // The preview is a see-through copy of the piece: clear at a glance, but plainly not yet placed.
    root->AddComponent<engine::CanvasGroup>()->alpha(0.7f);
    root->AddComponent<WidgetShadow>();
    GameObject* blocks = root->AddChild(GameObject::CreateDetached("Blocks"));
    blocks->rectTransform().sizeDelta({0, 0});
    return root;
}

std::unique_ptr<GameObject> BuildPreviewBlock() {
    auto root = GameObject::CreateDetached("BlockShadow");
    Picture(root.get(), Sprite(ThemeSprite(ThemeNumber(), "Block")), {.size = Vec2{kCell, kCell}});
    return root;
}

// The light laid over each block of a line that the hovering piece would clear.
std::unique_ptr<GameObject> BuildClearGlow() {
    auto root = GameObject::CreateDetached("ClearGlow");
    Picture(root.get(), nullptr, {.size = Vec2{kCell, kCell}})->color(engine::Color::Rgb(0xFFF3B0, 0.5f));
    return root;
}

// The landing's words: a bold label with a dark outline, sized for the longest word it shows.
std::unique_ptr<GameObject> BuildWord(const char* name, float fontSize, engine::Color color) {
    auto root = GameObject::CreateDetached(name);
    root->rectTransform().sizeDelta({900, fontSize * 1.6f});
    auto* text = root->AddComponent<engine::Text>();
    text->fontSize(fontSize);
    text->color(color);
    text->outlineColor(content::kDarkOutline);
    text->outlineWidth(fontSize * 0.07f);
    text->raycastTarget(false);
    return root;
}

std::unique_ptr<GameObject> BuildClearPreviewHolder() {
    auto root = GameObject::CreateDetached("EliminateList");
    root->rectTransform().sizeDelta({0, 0});
    return root;
}

std::unique_ptr<GameObject> BuildFlyingIcon(const char* name, const char* mark) {
    auto root = GameObject::CreateDetached(name);
    Picture(root.get(), Sprite(ThemeSprite(ThemeNumber(), mark)), {.size = Vec2{kMarkSize, kMarkSize}});
    root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<ImageGold>();
    return root;
}

std::unique_ptr<GameObject> BuildSpriteTable() {
    auto root = GameObject::CreateDetached("SpritesVars");
    auto* table = root->AddComponent<SpritesVars>();
    table->guideHandNormal = Sprite("Sprites/Guide/HandNormal");
    table->guideHandClick = Sprite("Sprites/Guide/HandPressing");
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            table->allWoodSprite.push_back(
                Sprite("Sprites/Challenge/Cells/Cell" + std::to_string((column * 3 + row * 5) % 8)));
    table->onMusicSprite = Sprite("Sprites/Icons/MusicOn");
    table->offMusicSprite = Sprite("Sprites/Icons/MusicOff");
    table->onSoundSprite = Sprite("Sprites/Icons/SoundOn");
    table->offSoundSprite = Sprite("Sprites/Icons/SoundOff");
    table->tenMidSprite = Sprite("Sprites/UI/Emblems/Ten");
    table->eightMidSprite = Sprite("Sprites/UI/Emblems/Eight");
    return root;
}

}  // namespace

void RegisterBoardContent() {
    using engine::Resources;
    Resources::RegisterTemplate(kBoardCellTemplate, BuildCell);
    Resources::RegisterTemplate("BurloWidgets/block",
                                [] { return BuildBlock("block", BurloBlock::BlockTypes::Normal); });
    Resources::RegisterTemplate("BurloWidgets/Heartblock",
                                [] { return BuildBlock("Heartblock", BurloBlock::BlockTypes::IsHeart); });
    Resources::RegisterTemplate("BurloWidgets/Tajblock",
                                [] { return BuildBlock("Tajblock", BurloBlock::BlockTypes::IsTaaj); });
    Resources::RegisterTemplate("BurloWidgets/BurloWidget", [] { return BuildPiece("BurloWidget", true); });
    Resources::RegisterTemplate("BurloWidgets/Widget", [] { return BuildPiece("Widget", false); });
    for (const char* look : {"LeftWidget", "RightWidget", "MidWidget", "MidLeftWidget", "MidRightWidget"})
        Resources::RegisterTemplate(std::string("BurloWidgets/3DWidget/") + look,
                                    [look] { return BuildTrayLook(look); });
    Resources::RegisterTemplate("BurloWidgets/3DWidget/LeftShadow", [] {
        return BuildSideShadow("LeftShadow", "Sprites/Common/3DWidget/LeftShadow");
    });
    Resources::RegisterTemplate("BurloWidgets/3DWidget/RightShadow", [] {
        return BuildSideShadow("RightShadow", "Sprites/Common/3DWidget/RightShadow");
    });
    Resources::RegisterTemplate("BurloWidgets/WidgetShadow", BuildPreview);
    Resources::RegisterTemplate("BurloWidgets/BlockShadow", BuildPreviewBlock);
    Resources::RegisterTemplate("BurloWidgets/EliminateList", BuildClearPreviewHolder);
    Resources::RegisterTemplate(kClearGlowTemplate, BuildClearGlow);
    Resources::RegisterTemplate(kScorePopupTemplate,
                                [] { return BuildWord("ScorePopup", 72, content::kLightText); });
    Resources::RegisterTemplate(kPraiseTemplate,
                                [] { return BuildWord("Praise", 120, engine::Color::Rgb(0xFFD54A)); });
    Resources::RegisterTemplate(kNewBestTemplate,
                                [] { return BuildWord("NewBest", 64, engine::Color::Rgb(0xFFD54A)); });
    Resources::RegisterTemplate("Dialog/HeartObj", [] { return BuildFlyingIcon("HeartObj", "Heart"); });
    Resources::RegisterTemplate("Dialog/TaajObj", [] { return BuildFlyingIcon("TaajObj", "Crown"); });
    Resources::RegisterTemplate("SpritesVars", BuildSpriteTable);
    RegisterPowerUpEffects();
}
