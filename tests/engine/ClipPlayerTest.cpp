/*
 * Plays short clips on one object and reads back what the player writes to its transform, image or
 * opacity group. A test adds a clip, plays it by name and steps the world by a fixed time. Play
 * shows the clip's first frame itself, and each step after that moves the clip on by one eighth of
 * a second. That makes the expected values simple fractions of the distance between two keys.
 */
#include <gtest/gtest.h>

#include "engine/CanvasGroup.h"
#include "engine/ClipPlayer.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/World.h"

using namespace engine;

namespace {

// An eighth is exact in binary floating point, so four steps make exactly 0.5 and the clip ends on
// a frame, not just beside one.
constexpr float kFrame = 0.125f;

// A spin like the falling blocks': a full turn in 0.5 s, growing a little on the way, tinted and
// faded out at the end.
AnimationClip Spin(bool loop) {
    AnimationClip clip;
    clip.name = "BlockAnim";
    clip.length = 0.5f;
    clip.loop = loop;
    // No ease is given, so the turn is even: 360 degrees over four frames is -90 a frame, the
    // number the tests below count in.
    clip.rotation = {{0, 0}, {0.5f, -360}};
    // An ease shapes the stretch that starts at its key: OutQuad here covers 0 to 0.25 s only.
    clip.scale = {{0, {1, 1}, Ease::OutQuad}, {0.25f, {1.5f, 1.5f}}, {0.5f, {1, 1}}};
    clip.color = {{0, Color::White()}, {0.5f, Color{0, 0, 0, 1}}};
    clip.opacity = {{0.25f, 1}, {0.5f, 0}};
    return clip;
}

class ClipPlayerTest : public ::testing::Test {
  protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
    World world;
    // Members are made in the order they are declared, and the next three are taken from the
    // block, so it has to stay above them and below the world.
    GameObject* block = GameObject::Create("Block");
    RectTransform& rect = block->rectTransform();
    Image* face = block->AddComponent<Image>();
    ClipPlayer* player = block->AddComponent<ClipPlayer>();
};

TEST_F(ClipPlayerTest, PlaysEachTrackBetweenItsKeysAndStopsOnTheLastFrame) {
    player->AddClip(Spin(false));
    ASSERT_TRUE(player->Play("BlockAnim"));
    EXPECT_EQ(rect.localRotation(), 0);  // the first frame shows at once
    Frames(1);
    EXPECT_FLOAT_EQ(rect.localRotation(), -90);
    EXPECT_FLOAT_EQ(rect.localScale().x, 1 + 0.5f * 0.75f);  // OutQuad halfway between the first keys
    EXPECT_EQ(face->alpha(), 1);                             // before the first opacity key: held
    Frames(2);
    // At 0.375 s the colour is three quarters of the way from white to black, so 1 - 0.75 = 0.25.
    // The opacity track, which starts at 0.25 s, is only halfway from 1 to 0.
    EXPECT_FLOAT_EQ(face->color().r, 0.25f);
    EXPECT_FLOAT_EQ(face->alpha(), 0.5f);
    Frames(1);
    EXPECT_EQ(rect.localRotation(), -360);
    EXPECT_EQ(face->alpha(), 0);
    EXPECT_FALSE(player->IsPlaying());
    // Time beyond the end must neither wrap back to the start nor turn the block further.
    Frames(2);
    EXPECT_EQ(rect.localRotation(), -360);
}

TEST_F(ClipPlayerTest, LoopingClipStartsOverAfterItsLength) {
    player->AddClip(Spin(true));
    player->Play("BlockAnim");
    Frames(5);  // 0.625 s: 0.125 s into the second turn
    EXPECT_FLOAT_EQ(rect.localRotation(), -90);
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(ClipPlayerTest, DisabledPlayerHoldsAndCarriesOnWhenEnabled) {
    player->AddClip(Spin(false));
    player->Play("BlockAnim");
    Frames(1);
    player->enabled(false);
    Frames(3);
    EXPECT_FLOAT_EQ(rect.localRotation(), -90);
    player->enabled(true);
    // The three disabled frames do not count: the clip goes on from 0.125 s to 0.25 s, which is
    // -180. Had they counted, it would have ended at -360.
    Frames(1);
    EXPECT_FLOAT_EQ(rect.localRotation(), -180);
}

TEST_F(ClipPlayerTest, PlayRestartsAndStopHolds) {
    AnimationClip rest;
    rest.name = "BlockNormal";
    // With no length and one key in each track this clip is a pose: Play alone puts it on, and no
    // frame is stepped before it is checked.
    rest.length = 0;
    rest.rotation = {{0, 0}};
    rest.scale = {{0, {1, 1}}};
    player->AddClip(Spin(true));
    player->AddClip(rest);
    player->Play("BlockAnim");
    Frames(3);
    // The clip is already playing and stands at -270. Playing it again goes back to its start at
    // once instead of being ignored.
    player->Play("BlockAnim");
    EXPECT_EQ(rect.localRotation(), 0);
    Frames(1);
    player->Stop();
    Frames(2);
    EXPECT_FLOAT_EQ(rect.localRotation(), -90);
    player->Play("BlockNormal");
    EXPECT_EQ(rect.localRotation(), 0);
    EXPECT_EQ(rect.localScale(), Vec2(1, 1));
}

TEST_F(ClipPlayerTest, OpacityGoesToTheOpacityGroupWhenThereIsOne) {
    auto* group = block->AddComponent<CanvasGroup>();
    player->AddClip(Spin(false));
    player->Play("BlockAnim");
    Frames(4);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_EQ(face->alpha(), 1);  // the colour track's own alpha
}

TEST_F(ClipPlayerTest, UnknownClipIsLoggedAndChangesNothing) {
    // The sink's lambda captures nothing, so it counts in a static. A static outlives the test, so
    // it is set back to zero for when the test is repeated in one process.
    static int warnings = 0;
    warnings = 0;
    Log::SetSink([](std::string_view, std::string_view) { ++warnings; });
    player->AddClip(Spin(false));
    player->Play("BlockAnim");
    Frames(1);
    EXPECT_FALSE(player->Play("BlockAnimR"));
    Log::SetSink(nullptr);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(player->playingClip(), "BlockAnim");
    EXPECT_FLOAT_EQ(rect.localRotation(), -90);
}

TEST_F(ClipPlayerTest, KeysGivenOutOfOrderAreSorted) {
    AnimationClip clip;
    clip.name = "Rise";
    clip.length = 1;
    clip.position = {{1, {0, 100}}, {0, {0, 0}}};
    player->AddClip(clip);
    player->Play("Rise");
    // Half a second of a one second clip: once the keys are in order, y is halfway from 0 to 100.
    Frames(4);
    EXPECT_FLOAT_EQ(rect.localPosition().y, 50);
}

}  // namespace
