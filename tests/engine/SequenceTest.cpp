/*
 * Plays sequences of tweens and callbacks against a stepped game clock and checks what fires, in
 * which order and at what game time. The fixture's world is advanced in steps of an eighth of a
 * second, and callbacks made by Note append their name and time to a shared log that the checks
 * compare. Most cases start from the same timeline, built by Build, and then let it run out, kill
 * it or destroy one of its targets. A sequence moves only when the world steps, so it has to be
 * built first, then stepped, then checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/Time.h"
#include "engine/TweenNode.h"
#include "engine/Tweens.h"
#include "engine/World.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.125f;  // exact in binary, so times compare exactly

class SequenceTest : public ::testing::Test {
  protected:
    // Eight steps make one second of game time, so Frames(3) stops at 0.375 s, between the events
    // of the timeline below.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
    // Writes down what was called and the game time of the frame it was called in.
    std::function<void()> Note(std::string what) {
        // The text is copied into the callback because the parameter is gone by the time it runs.
        // The clock is read at the call, not when the callback is made.
        return [this, what] { calls.emplace_back(what, Time::time()); };
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& c : calls)
            names.push_back(c.first);
        return names;
    }

    World world;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    // Entries stay in call order, so comparing the whole vector checks order and times together.
    std::vector<std::pair<std::string, float>> calls;

    // 0     0.25   0.5   0.75   1.0   1.25
    // [moveA ------]
    // [scaleA]
    //        [fadeB (inserted) ]
    //                     |callback "interval end" (after a 0.25 s interval)
    //                     [moveB -----------]
    //                                 |callback "inserted" at 1.0
    Sequence Build() {
        // Appended items set the length: 0.5 for moveA, 0.25 for the interval and 0.5 for moveB.
        // The joined scale starts with moveA, and the inserted items sit at absolute times inside
        // that span without making it longer.
        Sequence s = Sequence::Create();
        s.Append(Tweens::MoveLocalX(a->rectTransform(), 100, 0.5f)
                     .SetEase(Ease::Linear)
                     .OnComplete(Note("moveA")))
            .Join(Tweens::Scale(a->rectTransform(), 2.0f, 0.25f).OnComplete(Note("scaleA")))
            .AppendInterval(0.25f)
            .AppendCallback(Note("interval end"))
            .Append(Tweens::MoveLocalX(b->rectTransform(), 50, 0.5f)
                        .SetEase(Ease::Linear)
                        .OnComplete(Note("moveB")))
            .Insert(0.25f, Tweens::Scale(b->rectTransform(), 0.0f, 0.5f).OnComplete(Note("scaleB")))
            .InsertCallback(1.0f, Note("inserted"))
            .OnComplete(Note("sequence"));
        return s;
    }
};

TEST_F(SequenceTest, AppendJoinInsertAndCallbacksRunAtTheirTimes) {
    Sequence s = Build();
    EXPECT_EQ(s.Duration(), 1.25f);
    // Twelve frames are 1.5 s, a quarter second past the end, so a callback that fired again after
    // completion would show up in the log.
    Frames(12);
    // At 0.75 s two entries share a time: the interval's callback was added to the sequence before
    // scaleB and is expected before it. At 1.25 s the last tween reports before the sequence does.
    const std::vector<std::pair<std::string, float>> expected = {
        {"scaleA", 0.25f},  {"moveA", 0.5f},  {"interval end", 0.75f}, {"scaleB", 0.75f},
        {"inserted", 1.0f}, {"moveB", 1.25f}, {"sequence", 1.25f},
    };
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(a->rectTransform().localPosition().x, 100);
    EXPECT_EQ(b->rectTransform().localPosition().x, 50);
    EXPECT_EQ(b->rectTransform().localScale(), Vec2(0, 0));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OneLongFrameStillCallsEverythingInTimelineOrder) {
    Build();
    // The clock passes 0.3, 0.6, 0.9, 1.2 and 1.5. The third step jumps over 0.75, where two
    // callbacks are due, and the last one ends both moveB and the sequence, so order within a
    // single step is covered too.
    world.Step(0.3f);  // game time per frame is capped at 1/3 s
    world.Step(0.3f);
    world.Step(0.3f);
    world.Step(0.3f);
    world.Step(0.3f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"scaleA", "moveA", "interval end", "scaleB", "inserted",
                                                 "moveB", "sequence"}));
}

TEST_F(SequenceTest, ATweenStartsFromWhereItsTargetIsWhenTheSequenceReachesIt) {
    Sequence s = Sequence::Create();
    s.AppendInterval(0.5f)
        .AppendCallback([&] {
            b->rectTransform().localPosition({20, 0});
        })
        .Append(Tweens::MoveLocalX(b->rectTransform(), 40, 0.5f).SetEase(Ease::Linear));
    // This position is set after the tween is made but before its turn comes, and the callback at
    // 0.5 s replaces it with 20. Halfway from 20 to 40 is 30; a start taken at creation (0) would
    // give 20, and one taken here (-100) would give -30.
    b->rectTransform().localPosition({-100, 0});
    Frames(6);  // 0.25 s into the move
    EXPECT_FLOAT_EQ(b->rectTransform().localPosition().x, 30);
}

TEST_F(SequenceTest, StartingTogetherWithAnInstantScale) {
    // Picking up a block: move to the lifted place in 0.2 s, take the full scale at once.
    Sequence s = Sequence::Create();
    // A tween of zero length has to land on its end value in the first step, while the move beside
    // it is only halfway through its time. The eased position is therefore checked as a range, not
    // as an exact number.
    s.Append(Tweens::MoveLocal(a->rectTransform(), {0, 80}, 0.25f))
        .Join(Tweens::Scale(a->rectTransform(), 1.5f, 0));
    Frames(1);
    EXPECT_EQ(a->rectTransform().localScale(), Vec2(1.5f, 1.5f));
    EXPECT_GT(a->rectTransform().localPosition().y, 0);
    EXPECT_LT(a->rectTransform().localPosition().y, 80);
}

TEST_F(SequenceTest, KillWithoutCompletingLeavesEverythingWhereItStands) {
    Sequence s = Build();
    // At 0.375 s scaleA has finished, moveA is under way and moveB has not begun. That is why b
    // must still be at 0 after the kill, while a keeps its position in mid-move.
    Frames(3);
    s.Kill();
    const Vec2 aAt = a->rectTransform().localPosition();
    Frames(12);
    EXPECT_EQ(Names(), (std::vector<std::string>{"scaleA"}));
    EXPECT_EQ(a->rectTransform().localPosition(), aAt);
    EXPECT_EQ(b->rectTransform().localPosition().x, 0);
}

TEST_F(SequenceTest, KillCompletingRunsTheRestInOrderAndLandsEveryTween) {
    Sequence s = Build();
    Frames(3);
    // Completing plays the remaining 0.875 s at once: callbacks run in timeline order and the
    // tweens land on their end values. The twelve frames afterwards must add nothing, so the count
    // stays at seven.
    s.Kill(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"scaleA", "moveA", "interval end", "scaleB", "inserted",
                                                 "moveB", "sequence"}));
    EXPECT_EQ(a->rectTransform().localPosition().x, 100);
    EXPECT_EQ(b->rectTransform().localPosition().x, 50);
    Frames(12);
    EXPECT_EQ(calls.size(), 7u);
}

TEST_F(SequenceTest, KillCompletingFromItsOwnCallbackFinishesAfterThatCallback) {
    Sequence s = Sequence::Create();
    s.AppendCallback(Note("first"))
        .AppendCallback([&] { s.Kill(true); })
        .AppendInterval(1)
        .AppendCallback(Note("late"))
        .Append(Tweens::MoveLocalX(a->rectTransform(), 100, 1))
        .OnComplete(Note("sequence"));
    Frames(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"first", "late", "sequence"}));
    EXPECT_EQ(a->rectTransform().localPosition().x, 100);
}

TEST_F(SequenceTest, KillFromItsOwnCallbackStopsTheCallbacksAfterIt) {
    Sequence s = Sequence::Create();
    // A plain kill from inside a callback drops what follows, even the next callback due at the
    // same time and the completion callback.
    s.AppendCallback([&] { s.Kill(); }).AppendCallback(Note("after")).OnComplete(Note("sequence"));
    Frames(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SequenceTest, KillByTargetStopsTheSequenceHoldingATweenOnIt) {
    Sequence s = Build();
    Frames(1);
    // Two tweens in the sequence act on b, yet the count is 1: the sequence goes as a whole. After
    // one frame, 0.125 s, no callback has been due yet, so the log stays empty.
    EXPECT_EQ(Tweens::Kill(*b), 1);
    EXPECT_FALSE(s.IsActive());
    Frames(12);
    EXPECT_EQ(Names(), (std::vector<std::string>{}));
}

TEST_F(SequenceTest, DestroyedTargetStopsTheSequenceSilently) {
    Sequence s = Build();
    Frames(2);
    // At 0.25 s only scaleA has fired. Losing b ends the entire sequence, so even moveA, whose
    // target is still alive, never reports.
    Destroy(b);
    Frames(12);
    EXPECT_EQ(Names(), (std::vector<std::string>{"scaleA"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EndlessLoopReplaysEachPassFromTheStart) {
    // The guide hand: press, move over, release, move back; again and again.
    RectTransform& hand = a->rectTransform();
    int presses = 0;
    Sequence s = Sequence::Create();
    s.Append(Tweens::MoveLocalX(hand, 100, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0, [&] { ++presses; })
        .Append(Tweens::MoveLocalX(hand, 0, 0.5f).SetEase(Ease::Linear))
        .SetLoops(-1);
    Frames(10);  // 1.25 s: a quarter into the second pass
    EXPECT_EQ(presses, 2);
    EXPECT_FLOAT_EQ(hand.localPosition().x, 50);
    // Eighteen frames in total are 2.25 s, which is inside the third pass.
    Frames(8);
    EXPECT_EQ(presses, 3);
    EXPECT_TRUE(s.IsActive());
}

TEST_F(SequenceTest, EmptySequenceCompletesAtItsFirstUpdate) {
    // The handle is a temporary that is gone before the first step, so this also shows that a
    // sequence runs without anyone holding it.
    Sequence::Create().OnComplete(Note("sequence"));
    Frames(1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"sequence"}));
}

// Kept outside the fixture because the log sink below captures nothing. It outlives a single test,
// hence the clear before use.
std::vector<std::string> logged;

TEST_F(SequenceTest, AStartedSequenceTakesNothingMore) {
    logged.clear();
    Log::SetSink([](std::string_view, std::string_view line) { logged.emplace_back(line); });
    Sequence s = Sequence::Create();
    s.AppendInterval(1);
    Frames(1);
    Tween late = Tweens::MoveLocalX(a->rectTransform(), 100, 0.25f);
    // By now the sequence has been stepped once and counts as started. The append must leave one
    // log line, keep the duration at 1 and leave the tween to run by itself, finishing its 0.25 s
    // in the two frames below.
    s.Append(late);
    Log::SetSink(nullptr);
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_EQ(s.Duration(), 1.0f);
    Frames(2);  // the refused tween plays on its own
    EXPECT_EQ(a->rectTransform().localPosition().x, 100);
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
    Sequence inner = Sequence::Create();
    inner.AppendCallback(Note("inner start")).AppendInterval(0.25f).AppendCallback(Note("inner end"));
    Sequence outer = Sequence::Create();
    // The inner timeline is shifted by the parent's interval: its start falls at 0.25 and its end
    // at 0.25 + 0.25 = 0.5. The parent's next callback is due at that same moment and must come
    // after the inner one.
    outer.AppendInterval(0.25f).Append(inner).AppendCallback(Note("outer end"));
    Frames(4);
    const std::vector<std::pair<std::string, float>> expected = {
        {"inner start", 0.25f}, {"inner end", 0.5f}, {"outer end", 0.5f}};
    EXPECT_EQ(calls, expected);
}

}  // namespace

namespace {

TEST_F(SequenceTest, ASequenceHoldingItsOwnHandleIsFreedOnceItIsOver) {
    std::weak_ptr<detail::TweenNode> node;
    {
        Sequence s = Sequence::Create();
        // The callback holds a copy of the handle, so the sequence owns a callback that in turn
        // owns the sequence. Unless the callbacks are released once it is over, that cycle keeps
        // the node alive forever.
        s.Append(Tweens::MoveLocalX(a->rectTransform(), 100, 0.25f)).AppendCallback([s] {
            (void)s.IsActive();
        });
        // Only a weak reference leaves this block, so it cannot itself keep the node alive. Three
        // frames, 0.375 s, then carry the sequence past its end at 0.25 s.
        node = s.node();
    }
    Frames(3);
    EXPECT_TRUE(node.expired());
}

}  // namespace
