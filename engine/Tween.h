#pragma once
// Tweens and sequences. (Filled in with the tween layer.)
namespace engine {

class TweenManager {
  public:
    void Advance(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
};

}  // namespace engine
