#pragma once
// The scene-test harness: drives a world the way a player would and reads back what the player
// would see. Tests of every subsystem and the game's script runner use it.
//
// All positions are layout units (the 1080 x 1920 canvas, centre origin, y up), turned into window
// pixels through Screen. Press, MoveTo and Release each queue one pointer event and step one frame,
// so their effect is visible when they return; Tap is a press and a release (two frames). Objects
// are named by name or by path from their scene root ("Canvas/Dialog/OkButton"). Reading texts goes
// through the draw list, so "visible" means "drawn this frame".
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/StoredSettings.h"
#include "engine/World.h"

namespace engine {

class GameObject;

class Harness {
  public:
    Harness();                       // makes and owns a fresh world
    explicit Harness(World& world);  // drives a world the test made
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    World& world() { return *world_; }

    void StepFrames(int frames);
    void StepSeconds(float seconds);  // whole frames of 1/60 s

    static GameObject* Find(std::string_view nameOrPath);  // the first active match in any scene
    static std::string PathOf(const GameObject& object);   // names from the scene root, "/"-joined
    // The layout position of the centre of an object's rectangle.
    static Vec2 PositionOf(const GameObject& object);
    static std::optional<Vec2> PositionOf(std::string_view nameOrPath);

    void Press(Vec2 layout, int finger = 0);
    void Press(const GameObject& object, int finger = 0);
    void MoveTo(Vec2 layout, int finger = 0);
    void Release(int finger = 0);  // where the finger last was
    void Tap(Vec2 layout);
    void Tap(const GameObject& object);
    bool Tap(std::string_view nameOrPath);  // false (and logged) when there is no such object
    // Press at from, move a step each frame for `seconds`, release at to.
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Back();                             // the back key, with one frame
    void Wheel(Vec2 layout, float notches);  // the mouse wheel over a point, with one frame

    // Path -> text of every Text drawn this frame (a freshly built draw list). Empty texts are not
    // drawn; when two drawn texts share a path, the topmost wins.
    std::map<std::string, std::string> VisibleTexts();
    // The text of the object's Text, or of the first Text under it (a button's label).
    static std::optional<std::string> TextOf(std::string_view nameOrPath);

    // Stored values, read as the game reads them (inline, so the harness itself does not need the
    // settings store linked in).
    static int StoredInt(std::string_view key, int fallback = 0) {
        return StoredSettings::GetInt(key, fallback);
    }
    static std::string StoredString(std::string_view key, std::string_view fallback = "") {
        return StoredSettings::GetString(key, fallback);
    }

    // Names of the sound effects ("block_drop": clips under kCuePathPrefix) the null audio backend
    // started, in order; music is left out.
    std::vector<std::string> PlayedCues();
    static constexpr std::string_view kCuePathPrefix = "Sounds/Effect/";
    void ClearCues();

  private:
    std::unique_ptr<World> owned_;
    World* world_;
    std::map<int, Vec2> fingers_;  // layout position of each finger that is down
};

}  // namespace engine
