/*
 * Steps a world frame by frame and checks how many particles a ParticleSystem holds, where they
 * are and what they draw. Each test fills in a ParticleSettings, passes it to Make, which puts the
 * system on a new object, and then advances time with Frames. Emission begins with the first frame
 * stepped, not when the component is added, so that frame is time zero in the counts below.
 * Settings a test leaves alone keep their defaults.
 */
#include <gtest/gtest.h>

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

class ParticleTest : public ::testing::Test {
  protected:
    // Seeds before every test, since each gets its own fixture, so random values repeat whatever
    // tests ran earlier.
    ParticleTest() { Random::Seed(7); }
    ParticleSystem* Make(const ParticleSettings& s) {
        object = GameObject::Create("Effect");
        return object->AddComponent<ParticleSystem>(s);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(World::kFrameSeconds);
    }
    // Counts every command in the list, so it equals the number of particles only while the effect
    // is the one thing in the world that draws.
    size_t DrawnParticles() {
        DrawList list;
        list.Build(world);
        return list.commands().size();
    }
    World world;
    // Not an owner: the world holds the object, and this pointer dangles once a destroyed object's
    // frame has ended.
    GameObject* object = nullptr;
};

TEST_F(ParticleTest, ABurstEmitsItsCountAndEndsWithTheLifetime) {
    ParticleSettings s;
    s.burstCount = 12;
    s.lifetime = 0.5f;
    ParticleSystem* ps = Make(s);
    EXPECT_EQ(ps->particleCount(), 0);  // emission starts with the first frame
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_EQ(DrawnParticles(), 12u);
    Frames(29);  // 0.483 s after the burst
    EXPECT_EQ(ps->particleCount(), 12);
    // Brings the age to 31 frames, about 0.517 s, just past the lifetime of 0.5 s.
    Frames(2);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isEmitting());  // the cycle lasts its duration of 1 s
    Frames(120);
    EXPECT_EQ(ps->particleCount(), 0);  // a one-shot emitter does not come back
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, ARateSpreadsParticlesOverTheCycle) {
    ParticleSettings s;
    s.burstCount = 0;
    s.ratePerSecond = 30;
    s.duration = 1;
    // Longer than the whole test, so no particle dies and the count equals the number emitted.
    s.lifetime = 5;
    ParticleSystem* ps = Make(s);
    Frames(31);  // the first frame starts the emitter, then half a second
    EXPECT_NEAR(ps->particleCount(), 15, 1);
    // Now 1.5 s in, but emission ended at 1 s, so the total stops at 30 * 1 = 30 instead of
    // reaching 45.
    Frames(60);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    EXPECT_FALSE(ps->isEmitting());
}

TEST_F(ParticleTest, ALoopingEmitterBurstsEveryCycle) {
    ParticleSettings s;
    s.burstCount = 4;
    s.duration = 0.5f;
    // Shorter than the cycle, so each burst is gone before the next and the count rises from zero
    // again. With overlapping bursts a rise could be hidden by particles dying in the same frame.
    s.lifetime = 0.2f;
    s.loop = true;
    ParticleSystem* ps = Make(s);
    int bursts = 0;
    int previous = 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        if (ps->particleCount() > previous) ++bursts;
        previous = ps->particleCount();
    }
    EXPECT_EQ(bursts, 4);  // at 0, 0.5, 1.0 and 1.5 s of the two seconds
    EXPECT_TRUE(ps->isEmitting());
}

TEST_F(ParticleTest, ParticlesMoveFallAndBlendOverTheirLife) {
    ParticleSettings s;
    s.burstCount = 1;
    s.lifetime = 1;
    s.startSpeed = 100;
    s.direction = 0;
    s.spread = 0;
    s.gravity = {0, -200};
    s.startColor = {1, 0, 0, 1};
    s.endColor = {0, 0, 1, 0};
    s.startSize = 10;
    s.endSize = 30;
    ParticleSystem* ps = Make(s);
    Frames(1);
    // Half the lifetime. At speed 100 along x the particle has gone 50, and size, alpha and blue
    // are midway between start and end: (10 + 30) / 2 = 20 and 0.5.
    Frames(30);
    ASSERT_EQ(ps->particleCount(), 1);
    const ParticleSystem::Particle& p = ps->particles()[0];
    EXPECT_NEAR(p.position.x, 50, 1);
    EXPECT_NEAR(p.position.y, -25, 2);  // half of g t^2 at half a second, give or take the steps
    EXPECT_NEAR(ps->SizeOf(p), 20, 0.1f);
    EXPECT_NEAR(ps->ColorOf(p).a, 0.5f, 0.01f);
    EXPECT_NEAR(ps->ColorOf(p).b, 0.5f, 0.01f);
}

TEST_F(ParticleTest, ParticlesFollowTheObjectsPlace) {
    ParticleSettings s;
    s.burstCount = 1;
    s.startSpeed = 0;
    s.startSize = 20;
    Make(s);
    // Placed after the system is added but before its first frame. With no start speed, the
    // particle is drawn centred on the object.
    object->rectTransform().anchoredPosition({300, -200});
    Frames(1);
    DrawList list;
    list.Build(world);
    ASSERT_EQ(list.commands().size(), 1u);
    const DrawCommand& c = list.commands()[0];
    EXPECT_EQ(c.world.Apply(c.rect.center()), (Vec2{300, -200}));
    EXPECT_EQ(c.rect.size(), (Vec2{20, 20}));
}

TEST_F(ParticleTest, ClearedWithItsObject) {
    ParticleSettings s;
    // Far longer than the test, so the particles can only vanish with their object, not from age.
    s.burstCount = 5;
    s.lifetime = 10;
    Ref<ParticleSystem> ps = Make(s);
    Frames(1);
    ASSERT_EQ(DrawnParticles(), 5u);
    Destroy(object);
    Frames(1);
    EXPECT_FALSE(ps);
    EXPECT_EQ(DrawnParticles(), 0u);
}

TEST_F(ParticleTest, HidingClearsAndShowingAgainReplays) {
    ParticleSettings s;
    s.burstCount = 5;
    s.lifetime = 10;
    ParticleSystem* ps = Make(s);
    Frames(1);
    object->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(DrawnParticles(), 0u);
    object->SetActive(true);
    Frames(1);
    // Five and not ten: the burst plays anew and none of the old particles return.
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(ParticleTest, ManualPlayAndStop) {
    ParticleSettings s;
    s.burstCount = 2;
    s.ratePerSecond = 60;
    s.lifetime = 10;
    s.loop = true;
    s.playOnAwake = false;
    ParticleSystem* ps = Make(s);
    Frames(10);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    // No frame has passed since Play, so the burst comes from the call itself. The ten frames
    // after it add about 60 / 60 = 1 particle each, giving 12.
    EXPECT_EQ(ps->particleCount(), 2);
    Frames(10);
    const int flying = ps->particleCount();
    EXPECT_NEAR(flying, 12, 1);
    ps->Stop();
    Frames(10);
    EXPECT_EQ(ps->particleCount(), flying);  // stopped emitting, the flying ones live on
}

TEST_F(ParticleTest, MaxParticlesCapsARunawayRate) {
    ParticleSettings s;
    s.burstCount = 0;
    // Roughly 1667 particles a frame, so the cap is reached in the very first emitting step and
    // must hold in the later ones.
    s.ratePerSecond = 100000;
    s.lifetime = 10;
    s.maxParticles = 50;
    ParticleSystem* ps = Make(s);
    Frames(5);
    EXPECT_EQ(ps->particleCount(), 50);
}

}  // namespace
