#pragma once
// Easing curves: how a tween's progress (0 to 1 in time) maps to progress in value. These are the
// standard Penner curves; the back curves overshoot by the classic 1.70158. Every curve returns
// exactly 0 at t = 0 and exactly 1 at t = 1, so a finished tween lands on its target value.
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack
};

// t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace engine
