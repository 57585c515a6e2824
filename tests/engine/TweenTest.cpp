/*
 * Drives tweens frame by frame inside a World: a test starts one through Tweens, advances the
 * world with Frames, then reads the target or a completion counter back. Options such as ease,
 * delay, loops and callbacks are chained onto the handle before the first step. Two suites run one
 * body over a table, for the kinds of value tween and for the two ways of killing; the rest are
 * single scenarios about timing, killing, destruction, jumps and shakes. Final values are compared
 * with EXPECT_EQ, so a tween has to write its target itself and not a rounded interpolation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Frames of 1/8 s: every time in these tests is exact in binary, so "at its end" is a whole frame.
constexpr float kFrame = 0.125f;

// Members are initialised in declaration order: the World exists before Create makes piece, and
// rect then binds to piece's transform. Reordering them would use something not yet built.
class TweenTest : public ::testing::Test {
  protected:
    // Takes n separate steps, not one step of n * kFrame, so that starts, ends and callbacks fall
    // on their own frames. Frames(4) is 0.5 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
    World world;
    GameObject* piece = GameObject::Create("Piece");
    // Obtained from piece, so it must not be used once a test has destroyed piece.
    RectTransform& rect = piece->rectTransform();
};

// One row per kind of value tween: how to start it (0 -> target, linear, 0.5 s), how to read the
// value it writes, and the value halfway and at the end.
struct ValueCase {
    const char* name;
    std::function<Tween(GameObject&)> start;
    std::function<Vec2(GameObject&)> read;
    Vec2 half, end;
};

// Puts a scalar in x and leaves y zero, so rotation, alpha and volume fit the same Vec2 comparison
// as positions.
Vec2 OnX(float v) {
    return {v, 0};
}

// The halfway values rest on the state the test sets up: local position 0, scale, alpha and volume
// 1. Fading the image from 1 to 0.25 covers 0.75, so half of it leaves 1 - 0.375 = 0.625. The
// single-axis moves expect 0 on the other axis, which shows it is left alone.
const ValueCase kValueCases[] = {
    {"MoveLocal",
     [](GameObject& o) {
         return Tweens::MoveLocal(o.rectTransform(), {100, -50}, 0.5f);
     },
     [](GameObject& o) { return o.rectTransform().localPosition(); },
     {50, -25},
     {100, -50}},
    {"MoveLocalX",
     [](GameObject& o) { return Tweens::MoveLocalX(o.rectTransform(), -500, 0.5f); },
     [](GameObject& o) { return o.rectTransform().localPosition(); },
     {-250, 0},
     {-500, 0}},
    {"MoveLocalY",
     [](GameObject& o) { return Tweens::MoveLocalY(o.rectTransform(), 1800, 0.5f); },
     [](GameObject& o) { return o.rectTransform().localPosition(); },
     {0, 900},
     {0, 1800}},
    {"MoveAnchored",
     [](GameObject& o) {
         return Tweens::MoveAnchored(o.rectTransform(), {30, 70}, 0.5f);
     },
     [](GameObject& o) { return o.rectTransform().anchoredPosition(); },
     {15, 35},
     {30, 70}},
    // The parent sits at (200, 0) with scale 2: world and local positions differ.
    {"MoveWorld",
     [](GameObject& o) {
         // piece starts at its parent's origin, world (200, 0), so halfway to (300, 100) is (250,
         // 50). In local terms the target is (50, 50), since the parent's scale of 2 halves the
         // remaining (100, 100).
         return Tweens::MoveWorld(o.rectTransform(), {300, 100}, 0.5f);
     },
     [](GameObject& o) { return o.rectTransform().position(); },
     {250, 50},
     {300, 100}},
    {"Scale",
     [](GameObject& o) { return Tweens::Scale(o.rectTransform(), 0.0f, 0.5f); },
     [](GameObject& o) { return o.rectTransform().localScale(); },
     {0.5f, 0.5f},
     {0, 0}},
    {"RotateZ",
     [](GameObject& o) { return Tweens::RotateZ(o.rectTransform(), 90, 0.5f); },
     [](GameObject& o) { return OnX(o.rectTransform().localRotation()); },
     {45, 0},
     {90, 0}},
    {"FadeImage",
     [](GameObject& o) { return Tweens::Fade(*o.GetComponent<Image>(), 0.25f, 0.5f); },
     [](GameObject& o) { return OnX(o.GetComponent<Image>()->alpha()); },
     {0.625f, 0},
     {0.25f, 0}},
    {"FadeGroup",
     [](GameObject& o) { return Tweens::Fade(*o.GetComponent<CanvasGroup>(), 0, 0.5f); },
     [](GameObject& o) { return OnX(o.GetComponent<CanvasGroup>()->alpha()); },
     {0.5f, 0},
     {0, 0}},
    {"FadeVolume",
     [](GameObject& o) { return Tweens::Fade(*o.GetComponent<AudioSource>(), 0.5f, 0.5f); },
     [](GameObject& o) { return OnX(o.GetComponent<AudioSource>()->volume()); },
     {0.75f, 0},
     {0.5f, 0}},
};

class ValueTweens : public TweenTest, public ::testing::WithParamInterface<ValueCase> {};

// Runs each row for 0.25 s, then to its end at 0.5 s, then for another 0.5 s, which would expose a
// tween that restarts or completes twice.
TEST_P(ValueTweens, PassHalfwayAndLandExactlyOnTheTarget) {
    GameObject* parent = GameObject::Create("Board");
    parent->rectTransform().anchoredPosition({200, 0});
    parent->rectTransform().localScale(2);
    // With false the local values are kept, so piece stays at local (0, 0) with scale 1, as the
    // table's halves require.
    piece->SetParent(parent, false);
    // All three components are added for every row, because the fade rows dereference GetComponent
    // without checking it.
    piece->AddComponent<Image>();
    piece->AddComponent<CanvasGroup>();
    piece->AddComponent<AudioSource>();

    int completed = 0;
    GetParam().start(*piece).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Frames(2);
    const Vec2 half = GetParam().read(*piece);
    EXPECT_FLOAT_EQ(half.x, GetParam().half.x);
    EXPECT_FLOAT_EQ(half.y, GetParam().half.y);
    EXPECT_EQ(completed, 0);
    Frames(2);
    EXPECT_EQ(GetParam().read(*piece), GetParam().end);
    EXPECT_EQ(completed, 1);
    Frames(4);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tweens::IsTweening(*piece));
}

// The row names become test names, so they have to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, ValueTweens, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The moves leave three possible start values, 0, 60 and 20. Halfway to 100 they would read 50, 80
// and 60, so a reading of 60 can only come from starting at 20.
TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsNotWhenItIsMade) {
    auto tween = Tweens::MoveLocalX(rect, 100, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    rect.localPosition({60, 0});  // moved after the tween was made
    Frames(1);
    rect.localPosition({20, 0});  // moved during the delay
    Frames(3);                    // 0.25 s past the delay: halfway from 20
    EXPECT_FLOAT_EQ(rect.localPosition().x, 60);
}

// Quadratic out is 1 - (1 - t)^2: at t = 0.5 that is 0.75, hence 75 where a linear tween would
// give 50.
TEST_F(TweenTest, DefaultEaseIsQuadraticOut) {
    Tweens::MoveLocalX(rect, 100, 0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(rect.localPosition().x, 75);
}

// Progress taken as elapsed time over duration would divide by zero here. The value must still
// wait for a step, so the scale is checked as unchanged right after the call.
TEST_F(TweenTest, ZeroDurationSetsTheValueAtTheNextUpdate) {
    int completed = 0;
    Tweens::Scale(rect, 0.6f, 0).OnComplete([&] { ++completed; });
    EXPECT_EQ(rect.localScale(), Vec2(1, 1));
    Frames(1);
    EXPECT_EQ(rect.localScale(), Vec2(0.6f, 0.6f));
    EXPECT_EQ(completed, 1);
}

// From 350 to 10 the shorter way is +20, not -340, so the halfway reading is 360, not wrapped to
// 0. The end has to be the 10 that was asked for and not the equivalent 370.
TEST_F(TweenTest, RotationTakesTheShorterWayAndEndsOnTheGivenAngle) {
    rect.localRotation(350);
    Tweens::RotateZ(rect, 10, 0.5f).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(rect.localRotation(), 360);
    Frames(2);
    EXPECT_EQ(rect.localRotation(), 10);
}

// The second pass runs from 0 to 100 again; had it started where the first ended, x would read 100
// here and not 50. The end of the first pass at 0.5 s must not count as completion.
TEST_F(TweenTest, LoopsReplayFromTheStartValueAndCompleteOnce) {
    int completed = 0;
    Tweens::MoveLocalX(rect, 100, 0.5f).SetEase(Ease::Linear).SetLoops(2).OnComplete([&] { ++completed; });
    Frames(6);  // 0.75 s: halfway through the second pass
    EXPECT_FLOAT_EQ(rect.localPosition().x, 50);
    EXPECT_EQ(completed, 0);
    Frames(2);
    EXPECT_EQ(rect.localPosition().x, 100);
    EXPECT_EQ(completed, 1);
}

// 0.25 s is two frames, giving 15 and 20. The start value 10 is not reported, and the third frame
// adds nothing.
TEST_F(TweenTest, FloatHandsEveryValueToItsCallbackEndingOnTheTarget) {
    std::vector<float> seen;
    Tweens::Float(10, 20, 0.25f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Frames(3);
    EXPECT_EQ(seen, (std::vector<float>{15, 20}));
}

// What is left after killing a 0 to 100 tween a quarter of the way through: the x position and how
// often OnComplete ran.
struct KillCase {
    bool complete;
    float valueAfter;
    int completions;
};

class TweenKill : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

// One frame is a quarter of 0.5 s, so x stands at 25. Kill(false) leaves it there without a
// callback; Kill(true) writes 100 and completes once. Both take effect inside the call, before
// another step.
TEST_P(TweenKill, StopsWhereItStandsOrJumpsToTheEnd) {
    int completed = 0;
    Tween tween = Tweens::MoveLocalX(rect, 100, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Frames(1);
    tween.Kill(GetParam().complete);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(rect.localPosition().x, GetParam().valueAfter);
    EXPECT_EQ(completed, GetParam().completions);
    // The handle is inert now: nothing moves, nothing is called again.
    tween.Kill(true);
    // A full second, well past the 0.375 s the tween had left, so one that was still running would
    // show.
    Frames(8);
    EXPECT_EQ(rect.localPosition().x, GetParam().valueAfter);
    EXPECT_EQ(completed, GetParam().completions);
}

INSTANTIATE_TEST_SUITE_P(Modes, TweenKill, ::testing::Values(KillCase{false, 25, 0}, KillCase{true, 100, 1}));

// No step is taken, so the tween is still in its delay and has not read its start value.
// Kill(true) must write the target all the same and complete, without waiting for the delay.
TEST_F(TweenTest, KillCompletingATweenThatHasNotStartedLandsOnTheTarget) {
    rect.localPosition({40, 0});
    int completed = 0;
    Tween tween = Tweens::MoveLocalX(rect, 100, 0.5f).SetDelay(1).OnComplete([&] { ++completed; });
    tween.Kill(true);
    EXPECT_EQ(rect.localPosition().x, 100);
    EXPECT_EQ(completed, 1);
}

// A pass is four frames, so five put the kill a quarter into the second pass. The end of that pass
// is scale 2, and since -1 loops endlessly, the one completion can only come from Kill.
TEST_F(TweenTest, KillCompletingAnEndlessLoopEndsItsCurrentPass) {
    int completed = 0;
    Tween tween = Tweens::Scale(rect, 2.0f, 0.5f).SetLoops(-1).OnComplete([&] { ++completed; });
    Frames(5);
    tween.Kill(true);
    EXPECT_EQ(rect.localScale(), Vec2(2, 2));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillByTargetKillsOnlyThatObjectsTweens) {
    GameObject* other = GameObject::Create("Other");
    int completed = 0;
    Tweens::MoveLocalX(rect, 100, 0.5f).OnComplete([&] { ++completed; });
    Tweens::Scale(rect, 0.0f, 0.5f).OnComplete([&] { ++completed; });
    // A Float tween has no object of its own; SetTarget ties it to piece so that killing by object
    // finds it. The null callback also has to survive both the step and the completion.
    Tweens::Float(0, 1, 0.5f, nullptr).SetTarget(*piece).OnComplete([&] { ++completed; });
    Tween others = Tweens::MoveLocalX(other->rectTransform(), 100, 0.5f);
    Frames(1);
    // Kill returns how many tweens it stopped: the move, the scale and the float. The later call
    // finds none left and returns 0.
    EXPECT_EQ(Tweens::Kill(*piece, true), 3);
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(rect.localPosition().x, 100);
    EXPECT_EQ(rect.localScale(), Vec2(0, 0));
    EXPECT_FALSE(Tweens::IsTweening(*piece));
    EXPECT_TRUE(others.IsActive());
    EXPECT_EQ(Tweens::Kill(*piece), 0);
}

// The tween has already started when its target goes. The eight frames run past its planned end,
// so a callback would have had time to fire, and the active count shows that the entry itself is
// removed.
TEST_F(TweenTest, DestroyedTargetStopsTheTweenSilently) {
    int completed = 0;
    Tween tween = Tweens::MoveLocalX(rect, 100, 0.5f).OnComplete([&] { ++completed; });
    Frames(1);
    Destroy(piece);
    Frames(8);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);
}

// Only the component is destroyed; piece lives on. Five frames in all pass the 0.5 s end of both
// tweens, so the move must have landed while the fade never completed.
TEST_F(TweenTest, DestroyedComponentStopsItsFadeButNotTheObjectsOtherTweens) {
    auto* image = piece->AddComponent<Image>();
    int faded = 0;
    Tween fade = Tweens::Fade(*image, 0, 0.5f).OnComplete([&] { ++faded; });
    Tween move = Tweens::MoveLocalX(rect, 100, 0.5f);
    Frames(1);
    Destroy(image);
    Frames(4);
    EXPECT_EQ(faded, 0);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(rect.localPosition().x, 100);
}

// Both tweens see the same four frames at scale 0, but SetUpdate(true) makes the curtain's count
// real time, so only that one finishes.
TEST_F(TweenTest, TimeScaleZeroStopsGameTimeTweensButNotRealTimeOnes) {
    GameObject* curtain = GameObject::Create("Curtain");
    Time::timeScale(0);
    int realDone = 0;
    Tweens::MoveLocalX(rect, 100, 0.5f).SetEase(Ease::Linear);
    Tweens::MoveLocalX(curtain->rectTransform(), 100, 0.5f)
        .SetEase(Ease::Linear)
        .SetUpdate(true)
        .OnComplete([&] { ++realDone; });
    Frames(2);
    EXPECT_EQ(rect.localPosition().x, 0);
    EXPECT_FLOAT_EQ(curtain->rectTransform().localPosition().x, 50);
    Frames(2);
    EXPECT_EQ(curtain->rectTransform().localPosition().x, 100);
    EXPECT_EQ(realDone, 1);
    Time::timeScale(1);
    // The stopped frames are not made up for: two frames after the scale returns to 1 the tween is
    // at 0.25 of 0.5 s, so x is 50.
    Frames(2);
    EXPECT_FLOAT_EQ(rect.localPosition().x, 50);
}

// Changes the set of tweens and objects from within a completion callback, while the tweens are
// being updated.
TEST_F(TweenTest, CallbacksMayKillMakeAndDestroyDuringTheWalk) {
    GameObject* victim = GameObject::Create("Victim");
    int victimDone = 0, followerDone = 0;
    // Declared ahead of the callback, which captures both by reference; victimTween gets its tween
    // only after the lambda is made.
    Tween victimTween;
    Tween follower;
    // Both end in the same frame; the first one's callback kills the second, starts a new tween
    // and destroys an object at once.
    Tweens::MoveLocalX(rect, 100, 0.25f).OnComplete([&] {
        victimTween.Kill();
        follower =
            Tweens::MoveLocalX(rect, 0, 0.25f).SetEase(Ease::Linear).OnComplete([&] { ++followerDone; });
        DestroyImmediate(GameObject::Create("Scratch"));
        Destroy(victim);
    });
    // Made second, so it is updated after the tween whose callback kills it. victimDone stays 0
    // only in that order.
    victimTween = Tweens::Scale(victim->rectTransform(), 0.0f, 0.25f).OnComplete([&] { ++victimDone; });
    Frames(2);
    EXPECT_EQ(victimDone, 0);
    EXPECT_TRUE(follower.IsActive());
    EXPECT_EQ(rect.localPosition().x, 100);  // the new tween starts at the next frame
    Frames(2);
    EXPECT_EQ(rect.localPosition().x, 0);
    EXPECT_EQ(followerDone, 1);
}

// The finishing tween belongs to the same target it kills. It must no longer count as running by
// then, or completing it would call this callback again without end. The scale is only 0.25 s into
// its 1 s and jumps to 0.5.
TEST_F(TweenTest, CallbackKillingItsOwnTargetsTweensCompletesTheOthers) {
    int scaled = 0;
    Tweens::Scale(rect, 0.5f, 1.0f).OnComplete([&] { ++scaled; });
    Tweens::MoveLocalX(rect, 100, 0.25f).OnComplete([&] { Tweens::Kill(*piece, true); });
    Frames(2);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(rect.localScale(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, JumpArcsOverTheLineAndEndsExactlyOnItsTarget) {
    // A fractional start and a fractional target x, so that rounding along the way and the exact
    // end can be told apart.
    rect.position({10.25f, 0});
    const Vec2 target{-390.5f, -2000};
    int landed = 0;
    Tweens::Jump(rect, target, 1500, 1, 1.0f, true).SetEase(Ease::Linear).OnComplete([&] { ++landed; });
    std::vector<Vec2> path;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        path.push_back(rect.position());
    }
    // Halfway the block is at the top of its hop: the straight line's midpoint plus the height.
    EXPECT_FLOAT_EQ(path[3].y, std::round(-1000.0f + 1500.0f));
    // Leaves out the last point: frames on the way are rounded to whole units, but the target's x
    // of -390.5 is not whole and must be reached unrounded.
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        EXPECT_EQ(path[i].x, std::round(path[i].x)) << "frame " << i;
        EXPECT_EQ(path[i].y, std::round(path[i].y)) << "frame " << i;
    }
    EXPECT_EQ(path.back(), target);
    EXPECT_EQ(landed, 1);
}

// Two hops share 1 s, so each takes four frames and peaks after two. Start and target are both at
// height 0, which makes y the hop height alone.
TEST_F(TweenTest, SeveralJumpsTouchTheLineBetweenHops) {
    Tweens::Jump(rect, {0, 0}, 100, 2, 1.0f, false).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(rect.position().y, 100);  // top of the first hop
    Frames(2);
    // A fixed tolerance, because EXPECT_FLOAT_EQ against 0 accepts almost no rounding error.
    EXPECT_NEAR(rect.position().y, 0, 1e-4f);  // between the hops
    Frames(2);
    EXPECT_FLOAT_EQ(rect.position().y, 100);
}

// The limits hold per axis and for the turn, with a little slack for float rounding. Starting away
// from zero shows that the offsets are added to the start value and taken back at the end.
TEST_F(TweenTest, ShakesStayWithinTheirStrengthAndEndWhereTheyStarted) {
    // A fixed seed makes the widest offsets the same in every run, so the minimum checks below
    // cannot fail by chance.
    Random::Seed(7);
    rect.anchoredPosition({12.5f, -3});
    rect.localRotation(15);
    GameObject* trophy = GameObject::Create("Trophy");
    trophy->rectTransform().localRotation(15);
    int done = 0;
    Tweens::ShakePosition(rect, 1.0f, {5, 5}, 10, 90, true).OnComplete([&] { ++done; });
    Tweens::ShakeRotation(trophy->rectTransform(), 0.75f, 60, 5, 10, true).OnComplete([&] { ++done; });
    float widestMove = 0, widestTurn = 0;
    for (int i = 0; i < 7; ++i) {
        Frames(1);
        const Vec2 offset = rect.anchoredPosition() - Vec2{12.5f, -3};
        EXPECT_LE(std::fabs(offset.x), 5.0f + 1e-4f);
        EXPECT_LE(std::fabs(offset.y), 5.0f + 1e-4f);
        const float turn = trophy->rectTransform().localRotation() - 15;
        EXPECT_LE(std::fabs(turn), 60.0f + 1e-3f);
        widestMove = std::max(widestMove, offset.Length());
        widestTurn = std::max(widestTurn, std::fabs(turn));
    }
    // Without lower limits a shake that never moved anything would pass.
    EXPECT_GT(widestMove, 0.5f);
    EXPECT_GT(widestTurn, 5.0f);
    // The eighth frame reaches 1 s and ends the position shake; the rotation's 0.75 s ended two
    // frames earlier.
    Frames(1);
    EXPECT_EQ(rect.anchoredPosition(), Vec2(12.5f, -3));
    EXPECT_EQ(trophy->rectTransform().localRotation(), 15);
    EXPECT_EQ(done, 2);
}

TEST_F(TweenTest, ShakeWithTheSameSeedRepeatsItsPath) {
    auto path = [&] {
        // Seeded again in each call, before the shake can draw its first number; otherwise the
        // second path would continue the sequence of the first.
        Random::Seed(42);
        rect.anchoredPosition({0, 0});
        Tweens::ShakePosition(rect, 0.5f, {5, 5});
        std::vector<Vec2> seen;
        for (int i = 0; i < 3; ++i) {
            Frames(1);
            seen.push_back(rect.anchoredPosition());
        }
        // Five frames in all outlast the 0.5 s shake, so it cannot still be moving rect when the
        // second call starts its own.
        Frames(2);
        return seen;
    };
    EXPECT_EQ(path(), path());
}

}  // namespace
