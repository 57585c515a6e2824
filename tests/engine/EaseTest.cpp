/*
 * Checks the easing curves behind Evaluate in two ways. A parameterized test takes rows of a table
 * and compares a curve with its known values inside [0, 1], at both ends and beyond them, while a
 * separate test checks the mirror symmetry of the in-out curves.
 */
#include <gtest/gtest.h>

#include "engine/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    // Expected value at t = 0.25. For InOutQuad this is half of InQuad at 0.5: 0.25 / 2 = 0.125.
    float atQuarter;
    float atHalf;
};

// Values of the standard curves, worked out by hand (back curves: overshoot 1.70158).
const EaseCase kCases[] = {
    {"Linear", Ease::Linear, 0.25f, 0.5f},
    {"InQuad", Ease::InQuad, 0.0625f, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.4375f, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.125f, 0.5f},
    {"InCubic", Ease::InCubic, 0.015625f, 0.125f},
    {"OutCubic", Ease::OutCubic, 0.578125f, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.0625f, 0.5f},
    {"InQuart", Ease::InQuart, 0.00390625f, 0.0625f},
    {"OutQuart", Ease::OutQuart, 0.68359375f, 0.9375f},
    {"InOutQuart", Ease::InOutQuart, 0.03125f, 0.5f},
    {"InBack", Ease::InBack, -0.0641365625f, -0.0876975f},
    {"OutBack", Ease::OutBack, 0.8174096875f, 1.0876975f},
};

class EaseCurve : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurve, EndsExactlyAndPassesThroughTheKnownValues) {
    const EaseCase& c = GetParam();
    // The ends are compared exactly, so a finished animation lands on its target without a
    // rounding error; the inner points allow 1e-6.
    EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.atQuarter, 1e-6f);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-6f);
    // Outside [0, 1] the curve holds its end values.
    EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseCurve, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Mirrored times must add up to 1, for example t = 0.3 and t = 0.7.
TEST(Ease, InOutCurvesAreSymmetric) {
    for (Ease ease : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart})
        for (float t : {0.1f, 0.3f, 0.45f})
            EXPECT_NEAR(Evaluate(ease, t) + Evaluate(ease, 1 - t), 1.0f, 1e-6f);
}

}  // namespace
