/*
 * The functions that make tweens build a node holding a way to read and write one value, and Start
 * gives it a duration and hands it to the current world's manager. From then on the manager drives
 * it: Capture reads the start value once, and ApplyAt writes the value for each time fraction.
 * Nodes reach their objects through raw pointers or references, so the target and subject given to
 * Start are what stops a node before it touches a destroyed object.
 */
#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/Audio.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Random.h"
#include "engine/TweenNode.h"
#include "engine/World.h"

namespace engine::Tweens {

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
// Brings an angle into the range above -180 up to 180. fmod keeps the sign, so both corrections
// are needed: 270 becomes -90, -340 becomes 20, and -180 becomes 180.
float ShortestTurn(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

// A value read and written through two functions, from its start to `to`.
template <class V>
class ValueTween final : public detail::TweenNode {
  public:
    ValueTween(std::function<V()> get, std::function<void(V)> set, V to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}
    std::optional<V> fixedStart;  // instead of reading the value when the tween starts
    bool shortestTurn = false;    // an angle in degrees

  protected:
    void Capture() override {
        start_ = fixedStart ? *fixedStart : get_();
        path_ = to_;
        // From 350 to 10 the difference of -340 turns into 20, so the path runs to 370 rather than
        // back through 180.
        if constexpr (std::is_same_v<V, float>)
            if (shortestTurn) path_ = start_ + ShortestTurn(to_ - start_);
    }
    // The end writes to_ itself: Lerp may miss it by rounding, and for an angle path_ can lie full
    // turns away from it (370 for a target of 10).
    void ApplyAt(float u, bool end) override { set_(end ? to_ : Lerp(start_, path_, Eased(u))); }
    void Release() override {
        TweenNode::Release();
        // These closures can hold the tween's own handle as well, for example through the callback
        // given to Float, so they have to go along with onComplete.
        get_ = nullptr;
        set_ = nullptr;
    }

  private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    V to_, start_{}, path_{};
};

class JumpTween final : public detail::TweenNode {
  public:
    JumpTween(RectTransform& rect, Vec2 to, float height, int count, bool snap)
        : rect_(rect), to_(to), height_(height), count_(std::max(1, count)), snap_(snap) {}

  protected:
    void Capture() override { start_ = rect_.position(); }
    void ApplyAt(float u, bool end) override {
        if (end) {
            rect_.position(to_);
            return;
        }
        // The straight path and the hops share the eased fraction, so an ease changes the timing
        // of the hops while their landings stay evenly spaced along the path.
        const float t = Eased(u);
        Vec2 p = Lerp(start_, to_, t);
        // With 2 hops, t = 0.25 gives x = 0.5, the top of the first hop, and t = 0.5 gives x = 1,
        // the landing between them.
        p.y += height_ * Hop(t * static_cast<float>(count_));
        // Rounds the points on the way only; the end writes to_ unrounded.
        if (snap_) p = {std::round(p.x), std::round(p.y)};
        rect_.position(p);
    }

  private:
    // Height of the hops at x hops in: up with a quadratic ease-out, down the same curve mirrored.
    static float Hop(float x) {
        // Only the fraction within the current hop counts, so each hop has the same height.
        const float f = x - std::floor(x);
        return Evaluate(Ease::OutQuad, f < 0.5f ? 2 * f : 2 - 2 * f);
    }

    RectTransform& rect_;
    Vec2 to_, start_;
    float height_;
    int count_;
    bool snap_;
};

// The path of a shake: offsets from the start value, each reached at a fraction of the duration;
// the last offset is zero, so the shake ends where it began.
template <class V>
struct Swings {
    std::vector<V> offsets;
    std::vector<float> ends;
};

// All random choices are made here, when the tween is created, so every pass of a looping shake
// follows the same path.
template <class V, class Scale>
Swings<V> MakeSwings(float seconds, int vibrato, float randomness, bool fadeOut, bool oneAxis, Scale scale) {
    constexpr int kMostSwings = 1000;  // a shake of absurd length or vibrato stays bounded
    // A vibrato of 10 over 0.5 seconds makes 5 swings. At least two are needed: one away from the
    // start and one back to it.
    const int count = std::clamp(static_cast<int>(std::max(1, vibrato) * seconds), 2, kMostSwings);
    Swings<V> swings;
    // Fading swings also slow down: each one takes longer than the one before.
    float total = 0;
    for (int i = 0; i < count; ++i)
        swings.ends.push_back(total += fadeOut ? float(i + 1) / count : 1.0f);
    for (float& end : swings.ends)
        end /= total;
    swings.ends.back() = 1;
    // A one-axis shake starts to one side at full strength; a two-axis one in any direction.
    float angle = oneAxis ? 180.0f * static_cast<float>(Random::Range(0, 2)) : Random::Range(0.0f, 360.0f);
    float amplitude = 1;
    for (int i = 0; i < count - 1; ++i) {
        // Turns to the opposite side, give or take `randomness` degrees; with 0 the shake stays on
        // one line.
        if (i > 0) angle = angle - 180 + Random::Range(-randomness, randomness);
        const float rad = angle * std::numbers::pi_v<float> / 180.0f;
        swings.offsets.push_back(scale(Vec2{std::cos(rad), std::sin(rad)} * amplitude));
        // Four swings reach strengths of 1, 0.75 and 0.5 before the closing zero offset.
        if (fadeOut) amplitude -= 1.0f / static_cast<float>(count);
    }
    swings.offsets.push_back(V{});
    return swings;
}

template <class V>
class ShakeTween final : public detail::TweenNode {
  public:
    ShakeTween(std::function<V()> get, std::function<void(V)> set, Swings<V> swings)
        : get_(std::move(get)), set_(std::move(set)), swings_(std::move(swings)) {}

  protected:
    void Capture() override { start_ = get_(); }
    void ApplyAt(float u, bool end) override {
        if (end) {
            set_(start_);
            return;
        }
        const auto& ends = swings_.ends;
        // Finds the first swing whose end is not before u, so a moment exactly on an end belongs
        // to the swing that finishes there. The min keeps the index valid should u lie past the
        // last end.
        const size_t i =
            std::min<size_t>(std::lower_bound(ends.begin(), ends.end(), u) - ends.begin(), ends.size() - 1);
        const float from = i ? ends[i - 1] : 0.0f;
        const V previous = i ? swings_.offsets[i - 1] : V{};
        // With ends at 0.1, 0.3, 0.6 and 1, u = 0.2 falls halfway into the second swing, so f is
        // 0.5. The ease shapes each swing by itself, not the shake as a whole. A swing without
        // length counts as finished, which avoids dividing by zero.
        const float f = ends[i] > from ? (u - from) / (ends[i] - from) : 1.0f;
        set_(start_ + Lerp(previous, swings_.offsets[i], Eased(f)));
    }

  private:
    std::function<V()> get_;
    std::function<void(V)> set_;
    Swings<V> swings_;
    V start_{};
};

Tween Start(std::shared_ptr<detail::TweenNode> node, float seconds, GameObject* target, Object* subject) {
    // A negative time counts as zero, and such a tween lands on its end value at its first update
    // past the delay.
    node->duration = std::max(0.0f, seconds);
    if (target) node->SetTarget(*target);
    if (subject) node->SetSubject(*subject);
    // The manager gets a copy of the pointer, so the tween plays on even if the caller drops the
    // returned handle.
    World::Current().tweens().Add(node);
    return Tween(std::move(node));
}

// V follows from `to`, so one helper serves both whole vectors and single coordinates. The rect
// has no subject of its own; its game object as target guards the captured pointer.
template <class V, class Get, class Set>
Tween OnRect(RectTransform& rect, V to, float seconds, Get get, Set set) {
    RectTransform* r = &rect;
    auto node =
        std::make_shared<ValueTween<V>>([r, get] { return get(*r); }, [r, set](V v) { set(*r, v); }, to);
    return Start(node, seconds, &rect.gameObject(), nullptr);
}

template <class C>
Tween OnComponent(C& component, float to, float seconds, float (C::*get)() const, void (C::*set)(float)) {
    C* c = &component;
    auto node = std::make_shared<ValueTween<float>>([c, get] { return (c->*get)(); },
                                                    [c, set](float v) { (c->*set)(v); }, to);
    // The component is the subject too, so the tween stops when only the component is destroyed
    // and its object lives on.
    return Start(node, seconds, component.gameObject(), &component);
}

}  // namespace

Tween MoveLocal(RectTransform& rect, Vec2 to, float seconds) {
    return OnRect(
        rect, to, seconds, [](RectTransform& r) { return r.localPosition(); },
        [](RectTransform& r, Vec2 v) { r.localPosition(v); });
}
Tween MoveLocalX(RectTransform& rect, float x, float seconds) {
    return OnRect(
        rect, x, seconds, [](RectTransform& r) { return r.localPosition().x; },
        [](RectTransform& r, float v) {
            // Reads y afresh at every write, so a MoveLocalY running on the same rect keeps its
            // progress; that one does the same with x.
            r.localPosition({v, r.localPosition().y});
        });
}
Tween MoveLocalY(RectTransform& rect, float y, float seconds) {
    return OnRect(
        rect, y, seconds, [](RectTransform& r) { return r.localPosition().y; },
        [](RectTransform& r, float v) {
            r.localPosition({r.localPosition().x, v});
        });
}
Tween MoveAnchored(RectTransform& rect, Vec2 to, float seconds) {
    return OnRect(
        rect, to, seconds, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vec2 v) { r.anchoredPosition(v); });
}
Tween MoveWorld(RectTransform& rect, Vec2 to, float seconds) {
    return OnRect(
        rect, to, seconds, [](RectTransform& r) { return r.position(); },
        [](RectTransform& r, Vec2 v) { r.position(v); });
}

Tween Scale(RectTransform& rect, Vec2 to, float seconds) {
    return OnRect(
        rect, to, seconds, [](RectTransform& r) { return r.localScale(); },
        [](RectTransform& r, Vec2 v) { r.localScale(v); });
}
Tween Scale(RectTransform& rect, float to, float seconds) {
    // Each axis starts from its own current scale, so a rect at (2, 1) scaled to 1 changes in x
    // only.
    return Scale(rect, Vec2{to, to}, seconds);
}

Tween RotateZ(RectTransform& rect, float degrees, float seconds) {
    RectTransform* r = &rect;
    auto node = std::make_shared<ValueTween<float>>([r] { return r->localRotation(); },
                                                    [r](float v) { r->localRotation(v); }, degrees);
    // Capture reads this flag at a later update, so setting it after construction is early enough.
    node->shortestTurn = true;
    return Start(node, seconds, &rect.gameObject(), nullptr);
}

Tween Fade(Graphic& graphic, float to, float seconds) {
    // alpha names both the getter and the setter; OnComponent's parameter types pick the right
    // overload for each place.
    return OnComponent<Graphic>(graphic, to, seconds, &Graphic::alpha, &Graphic::alpha);
}
Tween Fade(CanvasGroup& group, float to, float seconds) {
    return OnComponent<CanvasGroup>(group, to, seconds, &CanvasGroup::alpha, &CanvasGroup::alpha);
}
Tween Fade(AudioSource& source, float to, float seconds) {
    return OnComponent<AudioSource>(source, to, seconds, &AudioSource::volume, &AudioSource::volume);
}

Tween Jump(RectTransform& rect, Vec2 to, float height, int count, float seconds, bool snap) {
    return Start(std::make_shared<JumpTween>(rect, to, height, count, snap), seconds, &rect.gameObject(),
                 nullptr);
}

Tween ShakePosition(RectTransform& rect, float seconds, Vec2 strength, int vibrato, float randomness,
                    bool fadeOut) {
    RectTransform* r = &rect;
    auto swings = MakeSwings<Vec2>(seconds, vibrato, randomness, fadeOut, false,
                                   [strength](Vec2 d) { return d * strength; });
    // Every write is the captured start plus an offset, so other changes to the anchored position
    // are overwritten while the shake runs.
    auto node = std::make_shared<ShakeTween<Vec2>>(
        [r] { return r->anchoredPosition(); }, [r](Vec2 v) { r->anchoredPosition(v); }, std::move(swings));
    return Start(node, seconds, &rect.gameObject(), nullptr);
}

Tween ShakeRotation(RectTransform& rect, float seconds, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    RectTransform* r = &rect;
    auto swings = MakeSwings<float>(seconds, vibrato, randomness, fadeOut, true,
                                    [strength](Vec2 d) { return d.x * strength; });
    auto node = std::make_shared<ShakeTween<float>>([r] { return r->localRotation(); },
                                                    [r](float v) { r->localRotation(v); }, std::move(swings));
    return Start(node, seconds, &rect.gameObject(), nullptr);
}

Tween Float(float from, float to, float seconds, std::function<void(float)> onUpdate) {
    auto node = std::make_shared<ValueTween<float>>(
        nullptr,
        [call = std::move(onUpdate)](float v) {
            if (call) call(v);
        },
        to);
    node->fixedStart = from;
    // Without a target it goes on calling onUpdate after objects used there are gone, unless the
    // caller ties it with SetTarget or kills it.
    return Start(node, seconds, nullptr, nullptr);
}

int Kill(GameObject& target, bool complete) {
    // Reaches only tweens of the world that is current at the time of the call.
    return World::Current().tweens().Kill(target, complete);
}
bool IsTweening(const GameObject& target) {
    return World::Current().tweens().IsTweening(target);
}

}  // namespace engine::Tweens
