/*
 * Drives a slider with pointer events and direct calls, and checks its value, its change
 * notifications and the layout of its fill and handle. Pointer events are queued on the world's
 * event system and followed by a frame before the value is read. Notified values collect in one
 * list, so a missing or extra notification shows as a difference.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/EventSystem.h"
#include "engine/Slider.h"
#include "engine/World.h"
#include "tests/engine/UiScene.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::Pixel;

namespace {

// A 400-unit track centred on the origin: x = -200 is the minimum, x = 200 the maximum.
class SliderTest : public ::testing::Test {
  protected:
    SliderTest() {
        GameObject* track = MakeImage("Volume", MakeCanvas(), {0, 0}, {400, 40});
        slider = track->AddComponent<Slider>();
        fill = GameObject::Create("Fill", track);
        handle = GameObject::Create("Handle", track);
        slider->fillRect(fill);
        slider->handleRect(handle);
        // The listener keeps a pointer to the fixture and records each notified value in order.
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    void Frame() { world.Step(World::kFrameSeconds); }
    World world;
    Slider* slider;
    GameObject* fill;
    GameObject* handle;
    std::vector<float> changes;
};

TEST_F(SliderTest, PressAndDragSetTheValueAcrossTheRange) {
    slider->SetRange(10, 20);
    // From the left end this is 100 of 400 units, so the value is 10 + 0.25 * 10 = 12.5. The later
    // move to x = 100 gives 300 of 400, hence 17.5.
    world.events().PointerDown(0, Pixel({-100, 0}));  // a quarter of the way
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 12.5f);
    world.events().PointerMove(0, Pixel({100, 300}));  // off the track: only x counts
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 17.5f);
    world.events().PointerMove(0, Pixel({900, 0}));  // past the end
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 20);
    EXPECT_EQ(changes, (std::vector<float>{10, 12.5f, 17.5f, 20}));  // 10: SetRange clamped 0 up
}

TEST_F(SliderTest, ValueIsClampedAndNotifiesOnlyOnChange) {
    slider->value(0.5f);
    slider->value(0.5f);
    // The default range ends at 1, so 3 is stored and notified as 1. The repeated 0.5 and the
    // silent 0.25 leave no entry.
    slider->value(3);
    slider->SetValueWithoutNotify(0.25f);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1}));
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    slider->value(0.75f);
    EXPECT_EQ(fill->rectTransform().anchorMax(), (Vec2{0.75f, 1}));
    // Three quarters of the 400-unit track is 300. The handle stands at the end of that stretch,
    // -200 + 300 = 100.
    EXPECT_FLOAT_EQ(fill->rectTransform().size().x, 300);
    EXPECT_FLOAT_EQ(handle->rectTransform().position().x, 100);
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
    slider->interactable(false);
    // On an interactable slider this press would set 0.75, so the unchanged 0 shows that it was
    // ignored.
    world.events().PointerDown(0, Pixel({100, 0}));
    Frame();
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
