#pragma once
// Tweens: values of game objects (positions, scales, rotations, opacities, volumes) animated over
// time, run by the world's TweenManager in the frame's tween phase. A Tween is a shared handle:
// the caller may keep it to kill the tween later; once the tween has finished or been killed the
// handle is inert (every call does nothing). Tweens are made by the functions in engine/Tweens.h
// and combined by engine/Sequence.h.
//
// Rules every tween follows:
// - It starts playing by itself; its start values are read at its first update past its delay, so
//   settings given right after it is made (ease, delay, loops, callbacks) apply.
// - At its end it lands exactly on its target value (a shake on the value it started from).
// - It runs in game time (stops while timeScale is 0) unless SetUpdate(true) asks for real time.
// - It runs on an object (its target): when that object, or the component it writes, is destroyed,
//   the tween stops silently, without its callbacks.
// - Callbacks run in the tween phase and may create, kill or destroy anything.
// - The default ease is OutQuad (sequences: Linear), as tweening libraries have it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ease.h"

namespace engine {

class GameObject;
namespace detail {
class TweenNode;
}

class Tween {
  public:
    Tween() = default;  // an empty, inert handle
    explicit Tween(std::shared_ptr<detail::TweenNode> node) : node_(std::move(node)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetUpdate(bool realTime);
    Tween& SetLoops(int loops);  // passes from the start, each replaying from the start values; -1: endless
    Tween& OnComplete(std::function<void()> call);
    // Ties a tween to an object: it dies with it and Tweens::Kill(object) finds it. The tweens of
    // engine/Tweens.h are tied to the object they animate already.
    Tween& SetTarget(GameObject& target);

    // Stops the tween where it stands; with complete it jumps to its end value first and runs the
    // callbacks still due (OnComplete included), as if it had played out. An endless loop completes
    // its current pass.
    void Kill(bool complete = false);
    // Made, and neither finished nor killed.
    bool IsActive() const;
    // One pass, without the delay.
    float Duration() const;

    const std::shared_ptr<detail::TweenNode>& node() const { return node_; }

  protected:
    std::shared_ptr<detail::TweenNode> node_;
};

// Runs every top-level tween of the world. Nothing here changes its list while walking it: tweens
// made during the walk join after it (their first update is the next frame), finished and killed
// ones leave after it.
class TweenManager {
  public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    void Advance(float deltaTime, float unscaledDeltaTime);

    void Add(std::shared_ptr<detail::TweenNode> node);
    // Kills every tween running on target (a sequence when one of its tweens does); the count killed.
    int Kill(const GameObject& target, bool complete);
    bool IsTweening(const GameObject& target) const;
    // Top-level tweens still running or about to start.
    size_t ActiveCount() const;

  private:
    std::vector<std::shared_ptr<detail::TweenNode>> running_;
    std::vector<std::shared_ptr<detail::TweenNode>> joining_;
};

}  // namespace engine
