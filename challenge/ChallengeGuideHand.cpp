/*
 * Builds one looping sequence that carries the hand between two points while it scales the hand,
 * swaps its sprite and grows or shrinks the child ring. SetHandAction is the way in: it stops the
 * running loop, stores the points and has PlayMoveAnim start a new one.
 */
#include "challenge/ChallengeGuideHand.h"

#include "board/SpritesVars.h"
#include "engine/Tweens.h"

namespace Level {

namespace {
constexpr float kPressScale = 0.8f;
constexpr float kPressSeconds = 0.3f;
constexpr float kMoveSeconds = 0.5f;
}  // namespace

void ChallengeGuideHand::SetHandAction(engine::Vec2 startHandPos, engine::Vec2 endHandPos) {
    // Without this the old loop and the new one would both drive the same transform.
    KillSequence();
    startPos = startHandPos;
    endPos = endHandPos;
    PlayMoveAnim();
}

void ChallengeGuideHand::PlayMoveAnim() {
    engine::RectTransform& hand = rectTransform();
    hand.localPosition(startPos);
    if (gameObject()->childCount() > 0) pointRect = gameObject()->GetChild(0);
    if (!handIamge) handIamge = gameObject()->GetComponent<engine::Image>();
    const SpritesVars& sprites = SpritesVars::Instance();
    if (handIamge) handIamge->sprite(sprites.guideHandNormal);

    const auto picture = [this](const engine::Sprite* sprite) {
        // The sprite is swapped later, during the loop, so the image is checked again at that
        // time.
        return [this, sprite] {
            if (handIamge) handIamge->sprite(sprite);
        };
    };
    // One pass in seconds: press 0 to 0.3, click sprite at 0.3, carry 0.4 to 0.9, release 1.0 to
    // 1.3, normal sprite at 1.3, return 1.4 to 1.9. The literal times follow from kPressSeconds
    // and kMoveSeconds, so changing either constant means moving them too.
    moveSequence = engine::Sequence::Create();
    moveSequence.Insert(0, engine::Tweens::Scale(hand, kPressScale, kPressSeconds));
    if (pointRect)
        moveSequence.Insert(0, engine::Tweens::Scale(pointRect->rectTransform(), 1, kPressSeconds));
    moveSequence.InsertCallback(0.3f, picture(sprites.guideHandClick));
    moveSequence.Insert(0.4f, engine::Tweens::MoveLocal(hand, endPos, kMoveSeconds));
    moveSequence.Insert(1.0f, engine::Tweens::Scale(hand, 1, kPressSeconds));
    if (pointRect)
        moveSequence.Insert(1.0f, engine::Tweens::Scale(pointRect->rectTransform(), 0, kPressSeconds));
    moveSequence.InsertCallback(1.3f, picture(sprites.guideHandNormal));
    moveSequence.Insert(1.4f, engine::Tweens::MoveLocal(hand, startPos, kMoveSeconds));
    moveSequence.SetTarget(*gameObject()).SetLoops(-1);
}

void ChallengeGuideHand::SetHand(bool enable) {
    if (!handIamge) handIamge = gameObject()->GetComponent<engine::Image>();
    if (handIamge) handIamge->enabled(enable);
    // PlayMoveAnim is what finds the ring, so before the first action only the hand's own image is
    // switched.
    if (pointRect)
        if (auto* ring = pointRect->GetComponent<engine::Image>()) ring->enabled(enable);
}

void ChallengeGuideHand::KillSequence() {
    moveSequence.Kill();
    engine::Tweens::Kill(*gameObject());
}

}  // namespace Level
