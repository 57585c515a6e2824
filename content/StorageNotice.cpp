/*
 * Puts a two-line message on a canvas of its own and removes it after a fixed time. The root
 * object carries the canvas, the timer and the plank with both texts, so destroying that one
 * object clears the whole notice.
 */
#include "content/StorageNotice.h"

#include "content/Layout.h"
#include "engine/Canvas.h"
#include "engine/Routines.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace content {
namespace {

constexpr float kShownSeconds = 8;
constexpr int kAboveDialogs = 1000;

// Takes the notice away after its time, in real seconds so a paused game does not keep it.
class NoticeTimer : public engine::Behaviour {
  protected:
    void Start() override {
        engine::Routines::AfterRealtime(*this, kShownSeconds, [this] { engine::Destroy(gameObject()); });
    }
};

}  // namespace

void ShowStorageNotice() {
    engine::GameObject* root = engine::GameObject::Create("StorageNotice");
    // Without this a scene change within the eight seconds would take the notice away early.
    engine::DontDestroyOnLoad(root);
    root->AddComponent<engine::Canvas>()->sortingOrder(kAboveDialogs);
    root->AddComponent<NoticeTimer>();
    engine::GameObject* plank = Make("Plank", root, {0, 860}, {1040, 150});
    Picture(plank, "Sprites/UI/Buttons/WoodPlank")->type(engine::Image::Type::Sliced);
    // The box height follows the font size: 66 units for the title at 44 and 48 for the detail at
    // 32, together 114 of the plank's 150.
    const auto line = [plank](const char* name, engine::Vec2 at, float size, const char* words) {
        auto* text = Make(name, plank, at, {980, size * 1.5f})->AddComponent<engine::Text>();
        text->text(words);
        text->fontSize(size);
        text->color(kLightText);
        text->outlineColor(kDarkOutline);
        text->outlineWidth(3);
    };
    line("Title", {0, 28}, 44, "Progress is not being saved");
    line("Detail", {0, -32}, 32, "The settings file cannot be used (see the log)");
}

}  // namespace content
