/*
 * Feeds pointer, key and wheel events to a world, steps frames so that they take effect, and reads
 * the outcome back from the draw list, the components and the audio recorder. Layout points are
 * converted by Screen::ToScreen just before they reach the event system. Press and MoveTo remember
 * the last point of each finger, and Release uses it for the closing event. Calls that take an
 * object or a name reduce it to the centre of its rectangle and end in the same point-based calls.
 */
#include "engine/Harness.h"

#include <cmath>

#include "engine/Audio.h"
#include "engine/DrawList.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Text.h"

namespace engine {

// owned_ is declared before world_ and so is initialised first. The other constructor leaves it
// empty, and the caller's world must then outlive the harness.
Harness::Harness() : owned_(std::make_unique<World>()), world_(owned_.get()) {}
Harness::Harness(World& world) : world_(&world) {}
Harness::~Harness() = default;

void Harness::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        world_->Step(World::kFrameSeconds);
}

void Harness::StepSeconds(float seconds) {
    world_->Advance(seconds);
}

GameObject* Harness::Find(std::string_view nameOrPath) {
    return GameObject::FindInScenes(nameOrPath);
}

std::string Harness::PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* o = object.parent(); o; o = o->parent())
        path = o->name() + "/" + path;
    return path;
}

Vec2 Harness::PositionOf(const GameObject& object) {
    const RectTransform& rt = object.rectTransform();
    // Uses the centre of the rectangle, which need not be where the object's own position lies.
    return rt.TransformPoint(rt.rect().center());
}

std::optional<Vec2> Harness::PositionOf(std::string_view nameOrPath) {
    const GameObject* object = Find(nameOrPath);
    if (!object) return std::nullopt;
    return PositionOf(*object);
}

void Harness::Press(Vec2 layout, int finger) {
    fingers_[finger] = layout;
    world_->events().PointerDown(finger, Screen::ToScreen(layout));
    StepFrames(1);
}

void Harness::Press(const GameObject& object, int finger) {
    Press(PositionOf(object), finger);
}

void Harness::MoveTo(Vec2 layout, int finger) {
    fingers_[finger] = layout;
    world_->events().PointerMove(finger, Screen::ToScreen(layout));
    StepFrames(1);
}

void Harness::Release(int finger) {
    auto it = fingers_.find(finger);
    // A finger that was never pressed is released at the layout origin, and the event is still
    // sent.
    const Vec2 at = it == fingers_.end() ? Vec2{} : it->second;
    if (it != fingers_.end()) fingers_.erase(it);
    world_->events().PointerUp(finger, Screen::ToScreen(at));
    StepFrames(1);
}

void Harness::Tap(Vec2 layout) {
    Press(layout);
    Release();
}

void Harness::Tap(const GameObject& object) {
    Tap(PositionOf(object));
}

bool Harness::Tap(std::string_view nameOrPath) {
    const GameObject* object = Find(nameOrPath);
    if (!object) {
        Log::Error("Harness: nothing to tap named \"" + std::string(nameOrPath) + "\"");
        return false;
    }
    // The tap goes to a point, so true means the object was found, not that it received the touch.
    Tap(*object);
    return true;
}

void Harness::Drag(Vec2 from, Vec2 to, float seconds) {
    // Half a second gives 30 moves, or 32 frames with the press and the release. At least one step
    // is kept, so a zero duration still reaches the end point and never divides by zero.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds / World::kFrameSeconds)));
    Press(from);
    for (int i = 1; i <= steps; ++i)
        MoveTo(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Release();
}

void Harness::Back() {
    world_->events().BackKey();
    StepFrames(1);
}

void Harness::Wheel(Vec2 layout, float notches) {
    world_->events().Scroll(Screen::ToScreen(layout), notches);
    StepFrames(1);
}

std::map<std::string, std::string> Harness::VisibleTexts() {
    DrawList list;
    list.Build(*world_);
    std::map<std::string, std::string> texts;
    for (const DrawCommand& cmd : list.commands())
        if (cmd.kind == DrawCommand::Kind::Text && cmd.object)
            texts[PathOf(*cmd.object)] = std::string(cmd.text);  // later commands are drawn on top
    return texts;
}

std::optional<std::string> Harness::TextOf(std::string_view nameOrPath) {
    const GameObject* object = Find(nameOrPath);
    if (!object) return std::nullopt;
    // The object's own Text wins over those below it. An empty optional means no object or no
    // Text, while a Text without content gives an empty string.
    const Text* text = object->GetComponent<Text>();
    if (!text) text = object->GetComponentInChildren<Text>();
    if (!text) return std::nullopt;
    return text->text();
}

std::vector<std::string> Harness::PlayedCues() {
    std::vector<std::string> cues;
    // Without a recorder the result is simply empty. The path decides what counts as a cue, but
    // the clip name is what is returned.
    if (NullAudioBackend* recorder = world_->audio().recorder())
        for (const auto& started : recorder->started())
            if (started.path.starts_with(kCuePathPrefix)) cues.push_back(started.clip);
    return cues;
}

void Harness::ClearCues() {
    if (NullAudioBackend* recorder = world_->audio().recorder()) recorder->ClearStarted();
}

}  // namespace engine
