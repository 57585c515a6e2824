#pragma once
// The guide's hand: presses on the piece, carries it to its place, lets go and goes back, over and
// over (1.9 s a pass), with a ring under the fingertip while it presses. Hiding it while the player
// holds a piece only switches its pictures off; the animation keeps its beat.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace Level {

class ChallengeGuideHand : public engine::Behaviour {
  public:
    engine::Vec2 startPos, endPos;
    engine::Ref<engine::Image> handIamge;
    engine::Ref<engine::GameObject> pointRect;  // the ring: the hand's first child
    engine::Sequence moveSequence;
    bool isGuide = true;

    void SetHandAction(engine::Vec2 startHandPos, engine::Vec2 endHandPos);
    void PlayMoveAnim();
    void SetHand(bool enable);
    void SetGuideState(bool guide) { isGuide = guide; }
    void KillSequence();
};

}  // namespace Level
