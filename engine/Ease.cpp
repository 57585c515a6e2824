/*
 * Turns a tween's linear progress into eased progress: the ends are settled first, then the switch
 * picks a power or back curve, whose Out form is its In form run backwards and flipped.
 */
#include "engine/Ease.h"

namespace engine {

namespace {
constexpr float kBackOvershoot = 1.70158f;

float InPower(float t, int power) {
    float v = 1;
    for (int i = 0; i < power; ++i)
        v *= t;
    return v;
}
float OutPower(float t, int power) {
    return 1 - InPower(1 - t, power);
}
// Two half-size curves that meet at 0.5. With power 2, t = 0.75 gives 1 - 0.5 * 0.5 * 0.5 = 0.875.
float InOutPower(float t, int power) {
    return t < 0.5f ? InPower(2 * t, power) * 0.5f : 1 - InPower(2 - 2 * t, power) * 0.5f;
}
float InBack(float t) {
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}
}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are pinned: rounding in the formulas must not leave a finished tween a hair off.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1 - InBack(1 - t);
    }
    return t;
}

}  // namespace engine
