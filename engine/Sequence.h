#pragma once
// Sequences: tweens and callbacks placed on one timeline that plays as a single tween. Append puts
// a tween after everything so far, Join starts it together with the tween placed last, Insert puts
// it at a given time; intervals and callbacks take places the same way. A tween placed in a
// sequence is driven by it (its own update setting is ignored) and stops being a tween of its own.
//
// A sequence is filled right after it is made: once it has started, or sits inside another
// sequence, it no longer takes anything (logged). An empty sequence finishes at its first update.
#include <functional>

#include "engine/Tween.h"

namespace engine {

class Sequence : public Tween {
  public:
    Sequence() = default;  // an empty, inert handle
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> call);
    Sequence& InsertCallback(float atSeconds, std::function<void()> call);

    // The tween settings, returning the sequence so that chains keep going.
    Sequence& SetEase(Ease ease) {
        Tween::SetEase(ease);
        return *this;
    }
    Sequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    Sequence& SetUpdate(bool realTime) {
        Tween::SetUpdate(realTime);
        return *this;
    }
    Sequence& SetLoops(int loops) {
        Tween::SetLoops(loops);
        return *this;
    }
    Sequence& OnComplete(std::function<void()> call) {
        Tween::OnComplete(std::move(call));
        return *this;
    }
    Sequence& SetTarget(GameObject& target) {
        Tween::SetTarget(target);
        return *this;
    }
};

}  // namespace engine
