#pragma once
// The small icon that flies from a broken heart or crown block to its counter at the top of the
// screen: it appears after a short random wait, follows a quadratic curve that swings out sideways,
// fades once it is there and then destroys itself.
#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"

class ImageGold : public engine::Behaviour {
  public:
    engine::Vec2 targetPosition;  // world (layout) point
    float smoothTime = 0.1f;
    float disableTime = 0.2f;
    float velocity = 0;  // state of the fade's smoothing
    bool canMove = false;
    bool canHide = false;
    engine::Vec2 P0, P1, P2;  // the flight curve
    float startTime = 0;
    engine::Ref<engine::CanvasGroup> group;

    void SetTargetPosition(engine::Vec2 position) { targetPosition = position; }
    void Move();

  protected:
    void Awake() override;
    void Update() override;

  private:
    void StartMoving();
    float hideStartedAt_ = 0;
};
