// Timers on host behaviours, the counting animation, the singletons and the object pool.
#include <gtest/gtest.h>

#include <vector>

#include "core/ObjectPool.h"
#include "core/Singleton.h"
#include "core/Timer.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {
// Adds nothing to Behaviour; it only serves as the owner that the timers are scheduled on.
class Host : public Behaviour {};

class CoreTimingTest : public ::testing::Test {
  protected:
    // The world is declared before the host, so it already exists when the host object is created
    // here.
    CoreTimingTest() : host(GameObject::Create("host")->AddComponent<Host>()) {
        // The pool is shared by the whole process, so objects and templates left by an earlier
        // test have to go first.
        ObjectPool::Instance().ClearPool();
        // The tests ask the pool for block, and it finds the template under this longer path.
        Resources::RegisterTemplate("BurloWidgets/block",
                                    [] { return GameObject::CreateDetached("blockTemplate"); });
    }
    // Runs while the world member is still alive, since members are destroyed after the destructor
    // body.
    ~CoreTimingTest() override { ObjectPool::Instance().ClearPool(); }
    World world;
    Host* host;
};
}  // namespace

TEST_F(CoreTimingTest, ScheduleWithZeroDelayRunsOnALaterFrame) {
    int runs = 0;
    Timer::Schedule(
        0, [&] { ++runs; }, *host);
    // A zero delay does not call back from inside Schedule; the task waits for a frame step.
    EXPECT_EQ(runs, 0);
    world.Step(World::kFrameSeconds);
    EXPECT_EQ(runs, 1);
}

TEST_F(CoreTimingTest, RealtimeTaskRunsWhileGameTimeIsStopped) {
    int game = 0, real = 0;
    Timer::Schedule(
        0.2f, [&] { ++game; }, *host);
    Timer::ScheduleRealtime(
        0.2f, [&] { ++real; }, *host);
    Time::timeScale(0);
    // Half a second is well past both delays, so the game-time task stays at zero only because its
    // clock stands still.
    world.Advance(0.5f);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
}

TEST(ScoreUpdaterStep, StepGrowsWithTheDistanceLeft) {
    struct Case {
        int remaining, step;
    };
    // With fewer than 30 left, the step is the whole distance, so the count lands on its target
    // without passing it. With 99 left it is 30, and with 1000 left it is 330.
    for (const Case c : {Case{1, 1},
                         {25, 25},
                         {29, 29},
                         {30, 30},
                         {99, 30},
                         {500, 30},
                         {999, 30},
                         {1000, 330},
                         {5000, 330},
                         {10000, 3330},
                         {999999, 33330},
                         {1000000, 333330},
                         {5000000, 33330}}) {
        EXPECT_EQ(ScoreUpdater::StepFor(c.remaining), c.step) << "remaining " << c.remaining;
    }
}

TEST_F(CoreTimingTest, ScoreUpdaterCountsUpInRealTimeStepsAndCompletesWithTheTarget) {
    std::vector<int> progress;
    int completedWith = -1;
    auto updater = Timer::ScheduleScoreUpdater(
        0, 100, [&](int v) { progress.push_back(v); }, [&](int v) { completedWith = v; }, *host);
    world.Advance(1.0f);
    // Each step depends on what is left: 100, 70 and 40 give steps of 30, then the last 10 are
    // taken at once. The target itself is reported as progress too.
    EXPECT_EQ(progress, (std::vector<int>{30, 60, 90, 100}));
    EXPECT_EQ(completedWith, 100);
    EXPECT_TRUE(updater->IsCompleted());
}

TEST_F(CoreTimingTest, ScoreUpdaterCompletedEarlyStopsWithOrWithoutItsCompletion) {
    for (bool callsCompletion : {true, false}) {
        int completions = 0;
        // The progress callback may be null.
        auto updater = Timer::ScheduleScoreUpdater(
            0, 5000, nullptr, [&](int) { ++completions; }, *host);
        world.Step(World::kFrameSeconds);
        updater->Complete(callsCompletion);
        updater->Complete(callsCompletion);  // a second Complete does nothing
        // Read after completion, so any step taken during the half second below would show as a
        // difference.
        const int value = updater->currentValue;
        world.Advance(0.5f);
        EXPECT_EQ(completions, callsCompletion ? 1 : 0);
        EXPECT_EQ(updater->currentValue, value);
    }
}

namespace {
// Passing itself as the template argument gives this test a singleton type of its own.
class Manager : public MonoSingleton<Manager> {};
}  // namespace

TEST_F(CoreTimingTest, MonoSingletonFollowsTheNewestComponentAndReadsGoneAfterDestroy) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    auto* first = GameObject::Create("a")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first);
    GameObject* second = GameObject::Create("b");
    auto* replacement = second->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), replacement);
    DestroyImmediate(second);
    // The first component still exists, but the singleton does not fall back to it once the newest
    // is destroyed.
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(CoreTimingTest, PoolHandsBackRecycledObjectsInOrderActiveAndInPlace) {
    ObjectPool& pool = ObjectPool::Instance();
    GameObject* a = pool.GetObj("block");
    GameObject* b = pool.GetObj("block");
    ASSERT_NE(a, nullptr);
    // Objects are named after the requested name, not after the template, which is called
    // blockTemplate.
    EXPECT_EQ(a->name(), "block");
    GameObject* holder = GameObject::Create("holder");
    a->SetParent(holder);
    a->rectTransform().anchoredPosition({5, 6});
    // Recycled objects are handed out first in, first out, so a must come back before b.
    pool.RecycleObj(a);
    pool.RecycleObj(b);
    EXPECT_FALSE(a->activeSelf());
    // Recycling only deactivates the object. Parent and position survive until it is handed out
    // again, so a user of the pool has to set them anew where they matter.
    EXPECT_EQ(a->parent(), holder);

    EXPECT_EQ(pool.GetObj("block"), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->parent(), holder);
    EXPECT_EQ(a->rectTransform().anchoredPosition(), (Vec2{5, 6}));
    EXPECT_EQ(pool.GetObj("block"), b);
    GameObject* fresh = pool.GetObj("block");  // the queue exists but is empty
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
}

TEST_F(CoreTimingTest, PoolSkipsObjectsThatWentWithTheirSceneAndReloadsAfterClear) {
    ObjectPool& pool = ObjectPool::Instance();
    GameObject* a = pool.GetObj("block");
    pool.RecycleObj(a);
    // The pool still has this object queued, so the next request must pass over it and create a
    // new one.
    DestroyImmediate(a);
    GameObject* next = pool.GetObj("block");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->activeSelf());

    pool.ClearPool();
    // The pool keeps templates it has loaded. Clearing drops them, which is why the template
    // registered next under the same path takes effect.
    EXPECT_TRUE(pool.templates.empty());
    Resources::RegisterTemplate("BurloWidgets/block", [] {
        auto o = GameObject::CreateDetached("x");
        o->rectTransform().sizeDelta({1, 2});
        return o;
    });
    // The size 1 by 2 is set only by the new template, so it shows that the template was loaded
    // again.
    EXPECT_EQ(pool.GetObj("block")->rectTransform().sizeDelta(), (Vec2{1, 2}));
    // A name without a registered template gives null, so callers have to check.
    EXPECT_EQ(pool.GetObj("missing"), nullptr);
}
