#pragma once
// What one frame shows, as a flat list of commands in drawing order, in layout units. The engine
// builds it from the object tree (canvases by sort order, then tree order; opacity multiplied down
// through CanvasGroups; inactive and fully transparent things skipped), so drawing order and
// hit-testing order come from one place. A backend only turns commands into pixels.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"

namespace engine {

class World;
class GameObject;
class Graphic;
class ParticleSystem;

struct DrawCommand {
    enum class Kind { Sprite, Text };
    Kind kind = Kind::Sprite;
    Affine world;                    // the graphic's own space to layout space
    Rect rect;                       // the area to fill, in the graphic's own space
    Color color;                     // tint, with the opacity of every group above already multiplied in
    const Sprite* sprite = nullptr;  // Sprite: nullptr draws a plain rectangle of the colour
    Image::Type imageType = Image::Type::Simple;
    Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
    float fillAmount = 1;
    bool preserveAspect = false;
    // Text: the string lives in its Text component for the length of the frame.
    std::string_view text;
    float fontSize = 0;
    Text::Align align = Text::Align::Center;
    Text::Style style = Text::Style::Bold;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
    // Where the command came from, valid for the length of the frame (tests read texts by object).
    GameObject* object = nullptr;
    const Graphic* graphic = nullptr;  // nullptr for particles
};

// One thing the walk of the tree meets, in drawing order: a graphic, or the particles of an
// emitter (drawn right after the graphics of the emitter's object).
struct DrawItem {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    const ParticleSystem* particles = nullptr;
    Affine world;                // the object's own space to layout space
    float groupAlpha = 1;        // the alpha of every enabled CanvasGroup at or above the object
    bool blocksRaycasts = true;  // false under an enabled CanvasGroup that lets touches through
    bool composed = false;       // under an enabled ComposedLayer
};

// Commands [first, first + count) of a list make one composed part (see ComposedLayer).
struct ComposedRun {
    size_t first = 0;
    size_t count = 0;
};

class DrawList {
  public:
    // Every active, enabled graphic and emitter of the world's scenes in drawing order, transparent
    // ones included (they still take touches). Layers: an enabled Canvas makes its subtree one
    // layer (nested ones too), layers are drawn by sortingOrder and equal orders in tree order,
    // the active scene before the persistent one. Objects under no Canvas form a layer of order 0
    // that comes first among the layers of order 0. A disabled Canvas hides its subtree. Drawing and
    // hit-testing both use it.
    static void Walk(World& world, const std::function<void(const DrawItem&)>& visit);

    // Rebuilds the list from the world's persistent and active scenes.
    void Build(World& world);
    const std::vector<DrawCommand>& commands() const { return commands_; }
    // The composed parts, in drawing order; every command of one comes from a marked subtree, and
    // a command drawn from anywhere else ends the part before it.
    const std::vector<ComposedRun>& composedRuns() const { return runs_; }

  private:
    void Add(const DrawCommand& cmd, bool composed);
    void AddParticles(const DrawItem& item);
    void AddFocusRing(World& world);  // last, over everything

    std::vector<DrawCommand> commands_;
    std::vector<ComposedRun> runs_;
    bool runOpen_ = false;  // the last command added belongs to the last run
};

}  // namespace engine
