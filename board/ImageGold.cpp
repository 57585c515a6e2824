/*
 * Runs in two timed stages that Update reads through the canMove and canHide flags. Move fixes the
 * curve and waits, then StartMoving stamps the start time and later switches the fade on. The
 * target must be set before Move, which copies it into the curve.
 */
#include "board/ImageGold.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Routines.h"
#include "engine/Time.h"

namespace {

constexpr float kFlightSpeed = 1.5f;  // curve parameter per second: the flight takes 2/3 s
constexpr float kFlightEnd = 0.66f;   // seconds after which the icon sits on the target
constexpr float kHideAfter = 0.6f;    // seconds of flight before the fade begins
constexpr float kSideSwing = 3.0f;    // how far the curve's middle point strays

// Critically damped smoothing towards target, as a spring that never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap approximation of e to the power -x. With smoothTime 0.1 omega is 20, so a frame of
    // 1/60 s gives x = 0.33 and a factor of about 0.717.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float result = target + (change + temp) * exp;
    // In a fade to 0 the left side is false, so a result at or below 0 is pinned to 0 and the
    // velocity drops to 0 with it.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = (result - target) / std::max(deltaTime, 0.0001f);
    }
    return result;
}

}  // namespace

void ImageGold::Awake() {
    if (!group) group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
}

void ImageGold::Move() {
    group->alpha(0);
    P0 = rectTransform().position();
    const engine::Vec2 c = engine::Random::InsideUnitCircle();
    P1 = {targetPosition.x + kSideSwing * c.x, P0.y + kSideSwing * c.y};
    P2 = targetPosition;
    engine::Routines::After(*this, 0.5f * engine::Random::Value(), [this] { StartMoving(); });
}

void ImageGold::StartMoving() {
    canMove = true;
    startTime = engine::Time::time();
    group->alpha(1);
    // At 0.6 s the curve parameter is 0.9, so the fade overlaps the last stretch of the flight.
    engine::Routines::After(*this, kHideAfter, [this] {
        canHide = true;
        hideStartedAt_ = engine::Time::time();
    });
}

void ImageGold::Update() {
    if (canMove) {
        const float e = engine::Time::time() - startTime;
        // At 0.66 s the parameter is 0.99 and P2 already weighs 0.98, so the final snap is small.
        // Past 2/3 s the formula would carry the icon beyond P2.
        if (e < kFlightEnd) {
            const float s = kFlightSpeed * e;
            rectTransform().position(P0 * ((1 - s) * (1 - s)) + P1 * (2 * s * (1 - s)) + P2 * (s * s));
        } else {
            rectTransform().position(P2);
        }
    }
    if (canHide) {
        group->alpha(SmoothDamp(group->alpha(), 0, velocity, smoothTime, engine::Time::deltaTime()));
        // Removal goes by the clock, not by alpha: with the default disableTime it comes about 0.8
        // s after the flight starts.
        if (engine::Time::time() - hideStartedAt_ >= disableTime) engine::Destroy(gameObject());
    }
}
