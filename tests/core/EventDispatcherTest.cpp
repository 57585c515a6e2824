/*
 * Pins down the order in which a dispatcher calls its listeners, above all when a listener changes
 * the list or dispatches again while it is being called. Probes write their names into a shared
 * log, and each test compares that log with the expected order after a dispatch, then often
 * dispatches once more to see what the change left behind. The later tests cover what an event
 * carries: its target, its payload, what a clone keeps, and the multi-value container used for
 * several arguments.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/EventDispatcherExtension.h"

using namespace Core;
using namespace Core::Events;

namespace {
constexpr AppEventType kType = AppEventType::PAYMENT_SUCCEED;
constexpr AppEventType kOther = AppEventType::PAYMENT_FAILED;

// A named listener that records its calls in a shared log and can run a scripted action.
struct Probe {
    // The name is logged before the action runs, so a nested dispatch or a throwing action still
    // leaves this call in its proper place in the log.
    std::string name;
    std::vector<std::string>* calls;
    std::function<void(AppEvent&)> action;

    void OnEvent(AppEvent& evt) {
        calls->push_back(name);
        // A copy, so that an action may replace or clear itself while it runs.
        if (auto run = action) run(evt);
    }
    // Builds a new listener at each call. Removal and the duplicate check still work because
    // listeners are compared by object and method, so a probe must keep its address while it is
    // registered.
    EventListener Listener() { return EventListener(this, &Probe::OnEvent); }
};

class EventDispatcherTest : public ::testing::Test {
  protected:
    // Probes are held by pointer, so the returned reference and the registered listener stay valid
    // when the vector grows. Pass add as false for a probe that a test registers later, usually
    // from inside an action.
    Probe& Make(const std::string& name, int32_t priority = 0, bool add = true) {
        probes.push_back(std::make_unique<Probe>(Probe{name, &calls, {}}));
        if (add) dispatcher.AddEventListener(kType, probes.back()->Listener(), priority);
        return *probes.back();
    }
    // Uses a new event each time, so a stop requested in one dispatch cannot carry over into the
    // next.
    void Dispatch() {
        AppEvent evt(kType);
        dispatcher.DispatchEvent(evt);
    }
    // Empties the log as it returns it, so each check sees only the calls made since the previous
    // one.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    EventDispatcher dispatcher;
    std::vector<std::string> calls;
    std::vector<std::unique_ptr<Probe>> probes;
};
using Calls = std::vector<std::string>;
}  // namespace

// C has 10 and goes first, B and D tie at 5 and keep their registration order, and A with 0 comes
// last.
TEST_F(EventDispatcherTest, CallsByPriorityThenByRegistrationOrder) {
    Make("A", 0);
    Make("B", 5);
    Make("C", 10);
    Make("D", 5);
    Dispatch();
    EXPECT_EQ(TakeCalls(), (Calls{"C", "B", "D", "A"}));
}

// The second registration asks for priority 10, which would put A before B. A still runs after B
// and only once, so neither a move nor a duplicate took place.
TEST_F(EventDispatcherTest, RegisteringTheSameCallbackTwiceKeepsTheFirstRegistration) {
    Probe& a = Make("A", 0);
    Make("B", 5);
    dispatcher.AddEventListener(kType, a.Listener(), 10);
    Dispatch();
    EXPECT_EQ(TakeCalls(), (Calls{"B", "A"}));
}

TEST_F(EventDispatcherTest, ListenersOfTheSameMethodOnDifferentObjectsAreDistinct) {
    Make("A");
    Make("B");
    Dispatch();
    EXPECT_EQ(TakeCalls(), (Calls{"A", "B"}));
}

TEST_F(EventDispatcherTest, StopPropagationSparesOnlyTheListenersBelow) {
    Make("A", 10);
    Make("B", 5).action = [](AppEvent& evt) { evt.StopPropagation(); };
    Make("C", 0);
    AppEvent evt(kType);
    dispatcher.DispatchEvent(evt);
    EXPECT_EQ(TakeCalls(), (Calls{"A", "B"}));
    // The flag is never cleared, and it is only tested after a call: the first listener still runs.
    dispatcher.DispatchEvent(evt);
    EXPECT_EQ(TakeCalls(), (Calls{"A"}));
}

TEST_F(EventDispatcherTest, RemovalsDuringADispatch) {
    struct Case {
        const char* what;
        // Which listener (by index into A, B, C, D) removes which, while being called.
        int remover, removed;
        // The calls expected in the dispatch where the removal happens, and in the one after it.
        Calls first, second;
    };
    const Case cases[] = {
        {"removes itself", 1, 1, {"A", "B", "C", "D"}, {"A", "C", "D"}},
        {"removes one placed after it", 1, 2, {"A", "B", "D"}, {"A", "B", "D"}},
        {"removes one already called", 2, 0, {"A", "B", "C", "D"}, {"B", "C", "D"}},
        {"the last removes itself", 3, 3, {"A", "B", "C", "D"}, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own dispatcher, log and probes, so a removal in one case cannot
        // affect the next.
        EventDispatcher fresh;
        std::vector<std::string> log;
        std::vector<std::unique_ptr<Probe>> ps;
        for (const char* name : {"A", "B", "C", "D"}) {
            ps.push_back(std::make_unique<Probe>(Probe{name, &log, {}}));
            fresh.AddEventListener(kType, ps.back()->Listener(), 0);
        }
        Probe* removed = ps[static_cast<size_t>(c.removed)].get();
        Probe* remover = ps[static_cast<size_t>(c.remover)].get();
        // When B removes itself, C moves up into its place, and the running dispatch must not step
        // over it. The action clears itself so that the second dispatch only observes the result.
        remover->action = [&fresh, removed, remover](AppEvent&) {
            fresh.RemoveEventListener(kType, removed->Listener());
            remover->action = nullptr;
        };
        AppEvent evt(kType);
        fresh.DispatchEvent(evt);
        EXPECT_EQ(std::exchange(log, {}), c.first);
        fresh.DispatchEvent(evt);
        EXPECT_EQ(log, c.second);
    }
}

// Late has the highest priority, yet it is not called in the dispatch that adds it. The action
// stays set and adds Late again in the second dispatch, where the duplicate is ignored.
TEST_F(EventDispatcherTest, AListenerAddedDuringADispatchWaitsForTheNextOne) {
    Probe& late = Make("Late", 100, false);
    Make("A", 10).action = [&](AppEvent&) { dispatcher.AddEventListener(kType, late.Listener(), 100); };
    Make("B", 0);
    Dispatch();
    EXPECT_EQ(TakeCalls(), (Calls{"A", "B"}));
    Dispatch();
    EXPECT_EQ(TakeCalls(), (Calls{"Late", "A", "B"}));
}

// Once an addition has moved the running dispatch onto a snapshot, a removal of an already-called
// listener must still not make it skip the next one, and a removal of a pending one still counts.
TEST_F(EventDispatcherTest, RemovalsAfterAnAdditionInTheSameDispatch) {
    Probe& late = Make("Late", 0, false);
    Probe& a = Make("A", 10);
    Probe& b = Make("B", 5);
    Probe& d = Make("D", 0);
    Make("C", 1);
    // By priority the list is A, B, C, D. B runs second, so A has been called and D is pending:
    // the first dispatch goes on to C and skips D. The next one has neither A nor D, and Late
    // joins at the end.
    b.action = [&](AppEvent&) {
        dispatcher.AddEventListener(kType, late.Listener(), 0);
        dispatcher.RemoveEventListener(kType, a.Listener());  // already called
        dispatcher.RemoveEventListener(kType, d.Listener());  // not called yet
        b.action = nullptr;
    };
    Dispatch();
    EXPECT_EQ(TakeCalls(), (Calls{"A", "B", "C"}));
    Dispatch();
    EXPECT_EQ(TakeCalls(), (Calls{"B", "C", "Late"}));
}

TEST_F(EventDispatcherTest, ANestedDispatchOfTheSameTypeRunsFromTheTopThenTheOuterGoesOn) {
    Make("A", 10);
    Probe& b = Make("B", 5);
    Make("C", 0);
    b.action = [&](AppEvent&) {
        // Must be cleared before the inner dispatch, which calls B again and would otherwise
        // recurse without end.
        b.action = nullptr;
        Dispatch();
    };
    Dispatch();
    EXPECT_EQ(TakeCalls(), (Calls{"A", "B", "A", "B", "C", "C"}));
    Dispatch();  // the extra cursor is gone and the first one is idle again
    EXPECT_EQ(TakeCalls(), (Calls{"A", "B", "C"}));
}

// The addition happens in the inner call of C, while the outer dispatch has yet to reach its own
// C. Both finish with the old list, giving A, B, then A, B, C, then C, and Late first appears in
// the next dispatch.
TEST_F(EventDispatcherTest, AnAdditionInsideANestedDispatchReachesNeitherRunningDispatch) {
    Probe& late = Make("Late", 100, false);
    Make("A", 10);
    Probe& b = Make("B", 5);
    Probe& c = Make("C", 0);
    b.action = [&](AppEvent&) {
        b.action = nullptr;
        c.action = [&](AppEvent&) {
            c.action = nullptr;
            dispatcher.AddEventListener(kType, late.Listener(), 100);
        };
        Dispatch();
    };
    Dispatch();
    EXPECT_EQ(TakeCalls(), (Calls{"A", "B", "A", "B", "C", "C"}));
    Dispatch();
    EXPECT_EQ(TakeCalls(), (Calls{"Late", "A", "B", "C"}));
}

// The exception leaves through the dispatch call, so C is not reached. The second dispatch shows
// that no half-finished state remains to skip or repeat a listener.
TEST_F(EventDispatcherTest, AListenersErrorReachesTheCallerAndLeavesTheDispatcherUsable) {
    Make("A", 10);
    Probe& b = Make("B", 5);
    Make("C", 0);
    b.action = [](AppEvent&) { throw std::runtime_error("listener failed"); };
    EXPECT_THROW(Dispatch(), std::runtime_error);
    EXPECT_EQ(TakeCalls(), (Calls{"A", "B"}));
    b.action = nullptr;
    // A later dispatch starts from the top again and reaches everyone.
    Dispatch();
    EXPECT_EQ(TakeCalls(), (Calls{"A", "B", "C"}));
}

// One type is emptied by naming its listener, the other by passing null. A type that has been
// emptied must accept a listener again.
TEST_F(EventDispatcherTest, RemovingEverythingEmptiesTheDispatcherAndItStartsOverCleanly) {
    Probe& a = Make("A");
    Probe& other = Make("Other", 0, false);
    dispatcher.AddEventListener(kOther, other.Listener(), 0);
    dispatcher.RemoveEventListener(kType, a.Listener());
    dispatcher.RemoveEventListener(kOther, EventListener());  // null: every listener of the type
    EXPECT_FALSE(dispatcher.HasListener(kType));
    EXPECT_FALSE(dispatcher.HasListener(kOther));
    dispatcher.AddEventListener(kType, a.Listener(), 0);
    EXPECT_TRUE(dispatcher.HasListener(kType));
    Dispatch();
    EXPECT_EQ(TakeCalls(), (Calls{"A"}));
}

// Unlike removing listeners by type, clearing the whole dispatcher does not cut the running
// dispatch short: B is still called, and only the next dispatch finds nothing.
TEST_F(EventDispatcherTest, RemoveAllDuringADispatchLetsItFinishOverItsList) {
    Make("A", 10).action = [&](AppEvent&) { dispatcher.RemoveAllEventListeners(); };
    Make("B", 0);
    Dispatch();
    EXPECT_EQ(TakeCalls(), (Calls{"A", "B"}));
    EXPECT_FALSE(dispatcher.HasListener(kType));
    Dispatch();
    EXPECT_TRUE(TakeCalls().empty());
}

// The null removal takes out B while it is still pending, and adding it back counts as a new
// registration. B therefore misses the running dispatch and is called in the next one, without A.
TEST_F(EventDispatcherTest, RemovingTheLastListenerAndAddingAgainDuringADispatch) {
    Probe& a = Make("A", 10);
    Probe& b = Make("B", 0);
    a.action = [&](AppEvent&) {
        a.action = nullptr;
        dispatcher.RemoveEventListener(kType, EventListener());
        dispatcher.AddEventListener(kType, b.Listener(), 0);
    };
    Dispatch();
    EXPECT_EQ(TakeCalls(), (Calls{"A"}));
    Dispatch();
    EXPECT_EQ(TakeCalls(), (Calls{"B"}));
}

// Null means different things in the two calls: adding it does nothing, while removing it clears
// the given type. Clearing kOther leaves A registered for kType.
TEST_F(EventDispatcherTest, IgnoresNullListenersAndTypesWithoutListeners) {
    dispatcher.AddEventListener(kType, EventListener(), 0);
    EXPECT_FALSE(dispatcher.HasListener(kType));
    Make("A");
    dispatcher.RemoveEventListener(kOther, EventListener());
    AppEvent other(kOther);
    dispatcher.DispatchEvent(other);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_TRUE(dispatcher.HasListener(kType));
}

// The event's target is the dispatcher that sends it, not the object passed to its constructor, so
// the first check expects withTarget rather than outer.
TEST(AppEventTarget, IsSetOnlyByADispatcherThatHasATarget) {
    EventDispatcher outer;
    EventDispatcher withTarget(&outer);
    EventDispatcher global;
    struct Sink {
        IEventDispatcher* seen = nullptr;
        void On(AppEvent& evt) { seen = evt.Target; }
    } sink;
    for (EventDispatcher* d : {&withTarget, &global})
        d->AddEventListener(kType, EventListener(&sink, &Sink::On));
    AppEvent first(kType);
    withTarget.DispatchEvent(first);
    EXPECT_EQ(sink.seen, &withTarget);
    // The sink still holds withTarget from the first dispatch, so reading null afterwards proves
    // that this event overwrote it with no target.
    AppEvent second(kType);
    global.DispatchEvent(second);
    EXPECT_EQ(sink.seen, nullptr);
}

TEST(AppEventPayload, TravelsAsItselfOrAsTheMatchingMultiValue) {
    EventDispatcher dispatcher;
    struct Reader {
        AppEvent last{kType};
        // Copies the event so that its payload can be read after the dispatch has returned.
        void On(AppEvent& evt) { last = evt; }
    } reader;
    dispatcher.AddEventListener(kType, EventListener(&reader, &Reader::On));

    // No argument leaves the payload empty, one travels as its own type, and two or more are
    // packed into a MultiValue. A reader must ask for the exact type: an empty payload gives an
    // empty optional, but a wrong type throws.
    EventDispatcherExtension::DispatchEvent(dispatcher, kType);
    EXPECT_FALSE(reader.last.GetValue<int>().has_value());

    EventDispatcherExtension::DispatchEvent(dispatcher, kType, 42);
    EXPECT_EQ(reader.last.GetValue<int>(), 42);
    EXPECT_THROW(reader.last.GetValue<std::string>(), std::bad_any_cast);

    EventDispatcherExtension::DispatchEvent(dispatcher, kType, 7, std::string("card declined"));
    auto pair = reader.last.GetValue<MultiValue<int, std::string>>();
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(pair->v1(), 7);
    EXPECT_EQ(pair->v2(), "card declined");

    EventDispatcherExtension::DispatchEvent(dispatcher, kType, 1, 2, 3, 4, 5);
    auto five = reader.last.GetValue<MultiValue<int, int, int, int, int>>();
    ASSERT_TRUE(five.has_value());
    EXPECT_EQ(five->v5(), 5);
}

// The source gets a value, a stop request and a target first, so that each of them would show up
// in the copy if it were carried over.
TEST(AppEventClone, KeepsOnlyTheType) {
    EventDispatcher outer;
    AppEvent evt = AppEvent::Create(kOther, 3);
    evt.StopPropagation();
    evt.Target = &outer;
    auto copy = evt.Clone();
    EXPECT_EQ(copy->Type(), kOther);
    EXPECT_FALSE(copy->IsCancelNow);
    EXPECT_EQ(copy->Target, nullptr);
    EXPECT_FALSE(copy->value.has_value());
}

// Indexes start at 0 while the named accessors start at 1, so [0] is the value of v1(). For three
// values, -1 and 3 lie just outside the range. A value set through v() is also what [0] returns.
TEST(MultiValue, IndexesEveryPositionAndRejectsOthers) {
    MultiValue three{1, std::string("two"), 3.0f};
    EXPECT_EQ(std::any_cast<int>(three[0]), 1);
    EXPECT_EQ(std::any_cast<std::string>(three[1]), "two");
    EXPECT_EQ(std::any_cast<float>(three[2]), 3.0f);
    for (int bad : {-1, 3})
        EXPECT_THROW(three[bad], std::out_of_range) << bad;
    MultiValue one{std::string("only")};
    one.v(std::string("changed"));
    EXPECT_EQ(one.v(), "changed");
    EXPECT_EQ(std::any_cast<std::string>(one[0]), "changed");
    EXPECT_THROW(one[1], std::out_of_range);
}
