// Routines: never inside the scheduling call, dropped with their host, game time versus real time.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Routines.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {
// Schedules callbacks on a host behaviour and moves the world by hand to see when they run and
// when they are dropped. World::Step plays one frame and World::Advance a span of time, after
// which a test reads the counter or log its callbacks filled. The host passed to Routines owns the
// wait, and the state of its object decides whether the callback is still run.
class Host : public Behaviour {};

class RoutinesTest : public ::testing::Test {
  protected:
    RoutinesTest() : object(GameObject::Create("host")), host(object->AddComponent<Host>()) {}
    // Members are built in the order of declaration: the world, then object, then host, which is
    // added to object. With host above object, AddComponent would be called through an
    // uninitialised pointer.
    World world;
    GameObject* object;
    Host* host;
    int runs = 0;
};
}  // namespace

TEST_F(RoutinesTest, ZeroDelayRunsOnTheNextFrameNotInsideTheCall) {
    Routines::After(*host, 0, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    world.Step(World::kFrameSeconds);
    EXPECT_EQ(runs, 1);
    // A second frame shows that After runs its callback once and does not repeat it.
    world.Step(World::kFrameSeconds);
    EXPECT_EQ(runs, 1);
}

TEST_F(RoutinesTest, DelayRunsInTheFirstFrameWhenItHasPassed) {
    Routines::After(*host, 0.1f, [&] { ++runs; });
    // Five frames make about 0.083 s, short of the delay. The sixth lands right on 0.1 s, so
    // rounding in the summed floats must not push the routine to a seventh.
    for (int frame = 1; frame <= 5; ++frame)
        world.Step(World::kFrameSeconds);
    EXPECT_EQ(runs, 0);
    world.Step(World::kFrameSeconds);  // 6 frames of 1/60 s make 0.1 s
    EXPECT_EQ(runs, 1);
}

struct DropCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and get the object and
    // host as arguments.
    void (*drop)(GameObject&, Host&);
};

class RoutineDropTest : public RoutinesTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(RoutineDropTest, RoutineOfAGoneHostNeverRuns) {
    // Three kinds of wait share one counter, so a single survivor fails the test.
    Routines::After(*host, 0.05f, [&] { ++runs; });
    Routines::AfterRealtime(*host, 0.05f, [&] { ++runs; });
    Routines::AtEndOfFrame(*host, [&] { ++runs; });
    GetParam().drop(*object, *host);
    world.Advance(0.2f);
    EXPECT_EQ(runs, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, RoutineDropTest,
    ::testing::Values(DropCase{"Destroyed", [](GameObject& o, Host&) { Destroy(&o); }},
                      DropCase{"DestroyedNow", [](GameObject& o, Host&) { DestroyImmediate(&o); }},
                      DropCase{"Deactivated", [](GameObject& o, Host&) { o.SetActive(false); }},
                      DropCase{"DeactivatedAndBack",
                               [](GameObject& o, Host&) {
                                   o.SetActive(false);
                                   // Coming back does not revive the routines: deactivation drops
                                   // them, it does not pause them.
                                   o.SetActive(true);
                               }},
                      DropCase{"ParentDeactivated",
                               [](GameObject& o, Host&) {
                                   GameObject* p = GameObject::Create("p");
                                   o.SetParent(p);
                                   // The object's own flag stays on here; only its parent goes
                                   // off. Dropping must follow activity in the hierarchy.
                                   p->SetActive(false);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutinesTest, DisablingOnlyTheBehaviourKeepsItsRoutines) {
    Routines::After(*host, 0.05f, [&] { ++runs; });
    // Only the component is switched off. Its object stays active, and that is what keeps the wait
    // alive.
    host->enabled(false);
    world.Advance(0.1f);
    EXPECT_EQ(runs, 1);
}

TEST_F(RoutinesTest, TimeScaleZeroStopsGameTimeWaitsButNotRealTimeOnes) {
    int game = 0, real = 0;
    Routines::After(*host, 0.1f, [&] { ++game; });
    Routines::AfterRealtime(*host, 0.1f, [&] { ++real; });
    Time::timeScale(0);
    world.Advance(1.0f);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    Time::timeScale(1);
    // The stopped second did not count towards the game-time wait, so it still needs its full 0.1
    // s.
    world.Advance(0.1f);
    EXPECT_EQ(game, 1);
}

namespace {
// Records what happened in its frame, to see where end-of-frame routines fall.
class FrameProbe : public Behaviour {
  public:
    // Must be set before the first frame, because both callbacks use it without a null check.
    std::vector<std::string>* log = nullptr;

  protected:
    void Update() override { log->push_back("update"); }
    void LateUpdate() override { log->push_back("late"); }
};
}  // namespace

TEST_F(RoutinesTest, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
    std::vector<std::string> log;
    object->AddComponent<FrameProbe>()->log = &log;
    Routines::AtEndOfFrame(*host, [&] { log.push_back("end"); });
    world.Step(World::kFrameSeconds);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "late", "end"}));
}

TEST_F(RoutinesTest, EachEndOfFrameStepsOncePerFrameUntilDone) {
    int steps = 0;
    // Returning true ends the routine: steps 1 and 2 give false, step 3 true. Half a second is
    // about 30 frames, so one that went on would count far past 3.
    Routines::EachEndOfFrame(*host, [&] { return ++steps == 3; });
    world.Advance(0.5f);
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutinesTest, ARoutineScheduledByARoutineWaitsForALaterFrame) {
    std::vector<int> frames;
    Routines::After(*host, 0, [&] {
        frames.push_back(Time::frameCount());
        // Added while a routine is running, with no delay left to wait for. Running it in the same
        // pass would record the same frame number twice.
        Routines::After(*host, 0, [&] { frames.push_back(Time::frameCount()); });
    });
    world.Advance(0.1f);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(RoutinesTest, StopCancelsOneRoutine) {
    // The delay is shorter than one frame, so without Stop the first step would already run it.
    auto handle = Routines::After(*host, 0.01f, [&] { ++runs; });
    EXPECT_TRUE(Routines::IsRunning(handle));
    Routines::Stop(handle);
    world.Advance(0.1f);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(Routines::IsRunning(handle));
}
