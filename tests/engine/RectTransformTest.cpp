/*
 * Checks how a RectTransform turns anchors, pivot, offset, size, rotation and scale into world
 * positions, and how it maps window pixels back into local space. The tests share a fixture that
 * builds a parent of known size and position with one child. They change one or both transforms
 * through setters, then compare what the getters derive with values worked out by hand. Placement
 * and letterboxing run from tables of cases, while stretching, rotation and degenerate scale have
 * tests of their own.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/World.h"

using namespace engine;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class RectTransformTest : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so changes to the parent or child don't carry
    // over to the next one.
    RectTransformTest() {
        parent = GameObject::Create("Parent");
        parent->rectTransform().sizeDelta({400, 200});
        parent->rectTransform().anchoredPosition({100, 50});
        child = GameObject::Create("Child", parent);
    }
    // As a member, the world is constructed before the constructor body runs, so it already exists
    // when the objects are created.
    World world;
    GameObject* parent;
    GameObject* child;
};

// The expected position is the anchor's point on the parent plus the offset: the top right corner
// is (100 + 200, 50 + 100) = (300, 150), and (-10, -10) moves it to (290, 140). The rectangle's
// minimum is minus pivot times size, so pivot (1, 1) with size 60 x 40 gives (-60, -40).
struct PlacementCase {
    const char* what;
    Vec2 anchor, pivot, anchoredPosition, size;
    Vec2 expectedPosition;  // world position of the child's pivot
    Vec2 expectedRectMin;   // the child's rectangle in its own space
};

class Placement : public RectTransformTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, PivotLandsWhereAnchorAndOffsetSay) {
    const PlacementCase& c = GetParam();
    RectTransform& rt = child->rectTransform();
    rt.anchor(c.anchor);
    rt.pivot(c.pivot);
    rt.anchoredPosition(c.anchoredPosition);
    rt.sizeDelta(c.size);
    ExpectNear(rt.position(), c.expectedPosition);
    ExpectNear(rt.rect().min, c.expectedRectMin);
    ExpectNear(rt.rect().size(), c.size);
}

// The parent is 400 x 200 with its centre (its pivot) at (100, 50).
INSTANTIATE_TEST_SUITE_P(
    AnchorsAndPivots, Placement,
    ::testing::Values(
        PlacementCase{"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50}, {100, 50}, {-25, -25}},
        PlacementCase{"top right corner, pivot at the corner",
                      {1, 1},
                      {1, 1},
                      {-10, -10},
                      {60, 40},
                      {290, 140},
                      {-60, -40}},
        PlacementCase{"bottom left, pivot bottom left", {0, 0}, {0, 0}, {5, 5}, {20, 20}, {-95, -45}, {0, 0}},
        PlacementCase{"left edge middle", {0, 0.5f}, {0, 0.5f}, {0, 0}, {80, 20}, {-100, 50}, {0, -10}}));

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParentSize) {
    RectTransform& rt = child->rectTransform();
    rt.anchorMin({0, 0});
    rt.anchorMax({1, 1});
    // With separated anchors, sizeDelta is added to the anchored span: 400 - 20 = 380 and 200 - 40
    // = 160.
    rt.sizeDelta({-20, -40});  // 10 and 20 units of margin on each side
    ExpectNear(rt.size(), {380, 160});
    ExpectNear(rt.position(), {100, 50});

    rt.anchorMin({0, 0});
    // The parent spans x from -100 to 300, so its left half is centred on x = 0.
    rt.anchorMax({0.5f, 1});  // the left half
    rt.sizeDelta({0, 0});
    ExpectNear(rt.size(), {200, 200});
    ExpectNear(rt.position(), {0, 50});

    // Only the parent changes here; the child's width must follow as half of 800.
    parent->rectTransform().sizeDelta({800, 200});
    ExpectNear(rt.size(), {400, 200});
}

TEST_F(RectTransformTest, RotationAndScaleComposeDownTheTreeAndInvert) {
    parent->rectTransform().localRotation(90);
    parent->rectTransform().localScale(2);
    RectTransform& rt = child->rectTransform();
    rt.anchoredPosition({10, 0});
    rt.localRotation(-30);
    rt.localScale({0.5f, 3});

    // The child's pivot: 10 units along the parent's x axis, which points up and is doubled.
    ExpectNear(rt.position(), {100, 70});
    EXPECT_NEAR(rt.worldRotation(), 60, 1e-4f);
    ExpectNear(rt.lossyScale(), {1, 6});

    // The points lie off the axes with unequal coordinates, so a swapped axis or wrong sign in the
    // inverse would show.
    for (Vec2 local : {Vec2{0, 0}, Vec2{25, -40}, Vec2{-13, 7}}) {
        Vec2 back;
        ASSERT_TRUE(rt.InverseTransformPoint(rt.TransformPoint(local), back));
        ExpectNear(back, local);
    }
}

// Rotation combined with unequal scale makes the order of operations matter: the setter has to
// undo the parent's transform in exactly the reverse order for the getter to return the same
// point.
TEST_F(RectTransformTest, SettingTheWorldPositionUnderATurnedParentKeepsIt) {
    parent->rectTransform().localRotation(45);
    parent->rectTransform().localScale({2, 0.5f});
    child->rectTransform().position({-300, 420});
    ExpectNear(child->rectTransform().position(), {-300, 420});
}

// A zero x scale flattens the parent onto a line, so many local points share one world point and
// no inverse exists. Both calls must report that by returning false.
TEST_F(RectTransformTest, ZeroScaleMakesScreenPointsUnconvertible) {
    parent->rectTransform().localScale({0, 1});
    Vec2 local;
    EXPECT_FALSE(child->rectTransform().ScreenPointToLocalPoint({540, 960}, local));
    EXPECT_FALSE(child->rectTransform().ContainsScreenPoint({540, 960}));
}

// Pixel y grows downwards and layout y upwards, with layout (0, 0) at the window's centre. At 540
// x 1920 the scale is 0.5, so layout (100, 50) falls on pixel (270 + 50, 960 - 25) = (320, 935),
// and 20 pixels to the right are 40 local units.
struct WindowCase {
    const char* what;
    int width, height;
    Vec2 screen;         // a window pixel
    Vec2 expectedLocal;  // in the child's space (child centred at layout (100, 50), 100 x 100)
    bool inside;
};

class Letterbox : public RectTransformTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(Letterbox, ScreenPointsMapThroughTheFittedCanvas) {
    const WindowCase& c = GetParam();
    Screen::Resize(c.width, c.height);
    Vec2 local;
    // Success means only that the point could be converted; pixels in the bars or outside the
    // child must pass here too.
    ASSERT_TRUE(child->rectTransform().ScreenPointToLocalPoint(c.screen, local));
    ExpectNear(local, c.expectedLocal, 1e-2f);
    EXPECT_EQ(child->rectTransform().ContainsScreenPoint(c.screen), c.inside);
    // The bar pixels must survive the round trip as well, so neither conversion may clamp to the
    // canvas.
    ExpectNear(Screen::ToScreen(Screen::ToLayout(c.screen)), c.screen, 1e-2f);
}

// Layout (100, 50) is the child's centre. In a window the canvas size it is pixel (640, 910).
INSTANTIATE_TEST_SUITE_P(
    Windows, Letterbox,
    ::testing::Values(WindowCase{"canvas sized", 1080, 1920, {640, 910}, {0, 0}, true},
                      // Twice as wide: bars of 540 pixels left and right, scale 1.
                      WindowCase{"pillarboxed", 2160, 1920, {1180, 910}, {0, 0}, true},
                      WindowCase{"pillarboxed, in the left bar", 2160, 1920, {100, 910}, {-1080, 0}, false},
                      // Half as wide: scale 0.5, bars of 480 pixels above and below.
                      WindowCase{"letterboxed", 540, 1920, {320, 935}, {0, 0}, true},
                      WindowCase{"letterboxed, 20 pixels right", 540, 1920, {340, 935}, {40, 0}, true},
                      WindowCase{"letterboxed, in the top bar", 540, 1920, {320, 100}, {0, 1670}, false}));

}  // namespace
