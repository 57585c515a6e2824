/*
 * Builds small UI scenes in a World and checks which object a touch hits and which handlers then
 * get events. The hit tests fill a canvas and ask Raycast for the object at a point; one of them
 * compares Raycast with the items of DrawList::Walk over random scenes. The event tests queue
 * touches through the fixture's helpers and then step the world, because handlers run inside the
 * step and not at the queueing call. Recorder components write to one log owned by the fixture, so
 * the order of events can be compared across objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/CanvasGroup.h"
#include "engine/DrawList.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/World.h"
#include "tests/engine/UiScene.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::Pixel;

namespace {

// Writes every event it receives to a shared log as "name:event".
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
  public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    // Optional hook that lets a test act from inside a handler, such as destroying the object in
    // the middle of an event sequence.
    std::function<void(const char*, PointerEventData&)> onEvent;
    // The touchCount seen at each event of this recorder, in the order received. It lives in the
    // component, so read it only while the object exists.
    std::vector<int> touchCounts;

    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }

  private:
    // The log entry and the touch count are stored before the hook runs, because the hook may
    // destroy this object. A hook that destroys on "down" therefore still leaves "Piece:down" in
    // the log.
    void Note(const char* what, PointerEventData& e) {
        log_.push_back(name() + ":" + what);
        touchCounts.push_back(e.touchCount);
        if (onEvent) onEvent(what, e);
    }
    // Held by reference and shared by the recorders of a test, so the log must outlive the events
    // they receive.
    std::vector<std::string>& log_;
};

// Fixture with a root canvas and a 1080 by 1920 image as its first child. That image has no
// Recorder: a touch that misses the other images hits "Background" and finds no handler there.
class EventSystemTest : public ::testing::Test {
  protected:
    EventSystemTest() : canvas(MakeCanvas()) {
        background = MakeImage("Background", canvas, {0, 0}, {1080, 1920});
    }

    Recorder* Listen(GameObject* o) { return o->AddComponent<Recorder>(log); }
    EventSystem& events() { return world.events(); }
    // Turns "no hit" into an empty string, so a test can compare names without a null check.
    std::string HitName(Vec2 layout) {
        GameObject* hit = events().Raycast(Pixel(layout));
        return hit ? hit->name() : "";
    }
    // Positions are in layout units around the canvas centre, and Pixel turns them into the screen
    // positions the event system takes. The finger number tells simultaneous touches apart.
    void Down(Vec2 layout, int finger = 0) { events().PointerDown(finger, Pixel(layout)); }
    void Move(Vec2 layout, int finger = 0) { events().PointerMove(finger, Pixel(layout)); }
    void Up(Vec2 layout, int finger = 0) { events().PointerUp(finger, Pixel(layout)); }
    void Frame() { world.Step(World::kFrameSeconds); }

    // Must stay declared before canvas: members are initialised in declaration order, and the
    // world has to exist when MakeCanvas() runs in the constructor's initialiser list.
    World world;
    std::vector<std::string> log;
    GameObject* canvas;
    GameObject* background;
};

struct HitCase {
    const char* what;
    // Adds the objects of the case under the fixture's canvas, where Background already lies at
    // the bottom.
    std::function<void(GameObject* canvas)> build;
    Vec2 point;
    const char* expected;  // "" for nothing
};

// Uses WithParamInterface because the fixture already derives from testing::Test; TestWithParam
// would bring in that base a second time.
class HitTest : public EventSystemTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, PicksTheTopmostTouchTakingGraphic) {
    GetParam().build(canvas);
    EXPECT_EQ(HitName(GetParam().point), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitTest,
    ::testing::Values(HitCase{"the later sibling is drawn on top",
                              [](GameObject* c) {
                                  // The point x = 10 is 10 units from both centres, so it lies in
                                  // both images and the sibling order alone decides.
                                  MakeImage("A", c, {0, 0});
                                  MakeImage("B", c, {20, 0});
                              },
                              {10, 0},
                              "B"},
                      HitCase{"a child is drawn over its parent",
                              [](GameObject* c) {
                                  // The inner call runs first and its result becomes the parent of
                                  // "Child". Both are centred on the probed point.
                                  MakeImage("Child", MakeImage("Parent", c, {0, 0}, {300, 300}), {0, 0});
                              },
                              {0, 0},
                              "Child"},
                      HitCase{"outside every rectangle but the background",
                              [](GameObject* c) {
                                  MakeImage("A", c, {0, 0});
                              },
                              {200, 200},
                              "Background"},
                      HitCase{"a canvas of higher order wins over later objects",
                              [](GameObject* c) {
                                  // Overlay is created before Later, so tree order alone would put
                                  // Later on top. The canvas order of 5 has to outweigh it.
                                  MakeImage("Overlay", MakeCanvas("Dialog", 5, c), {0, 0});
                                  MakeImage("Later", c, {0, 0});
                              },
                              {0, 0},
                              "Overlay"},
                      HitCase{"a canvas of lower order goes under the root layer",
                              [](GameObject* c) {
                                  MakeImage("Under", MakeCanvas("Back", -1, c), {0, 0});
                                  MakeImage("Over", c, {0, 0});
                              },
                              {0, 0},
                              "Over"},
                      HitCase{"a turned rectangle is hit along its turned length",
                              [](GameObject* c) {
                                  // Turned by 90 degrees, the 400 by 40 bar reaches 20 units to
                                  // each side and 200 up and down. The point (0, 150) is inside it
                                  // now but would be outside the unturned bar.
                                  MakeImage("Bar", c, {0, 0}, {400, 40})->rectTransform().localRotation(90);
                              },
                              {0, 150},
                              "Bar"},
                      HitCase{"a turned rectangle is missed along its old length",
                              [](GameObject* c) {
                                  // The same bar probed at (150, 0): inside the unturned length of
                                  // 200, but outside the 20 units that remain after the turn.
                                  MakeImage("Bar", c, {0, 0}, {400, 40})->rectTransform().localRotation(90);
                              },
                              {150, 0},
                              "Background"},
                      HitCase{"a scaled-up rectangle is hit past its size",
                              [](GameObject* c) {
                                  MakeImage("Big", c, {0, 0})->rectTransform().localScale(3);
                              },
                              {120, 0},
                              "Big"},
                      HitCase{"a parent's scale shrinks its child",
                              [](GameObject* c) {
                                  GameObject* p = MakeImage("Holder", c, {0, 0}, {10, 10});
                                  // Keeps the holder itself out of the hit test, so it serves
                                  // purely as a carrier of the scale.
                                  p->GetComponent<Image>()->raycastTarget(false);
                                  p->rectTransform().localScale(0.5f);
                                  MakeImage("Small", p, {0, 0});
                              },
                              {40, 0},
                              "Background"},
                      HitCase{"a graphic that takes no touches lets them through",
                              [](GameObject* c) {
                                  MakeImage("Under", c, {0, 0});
                                  MakeImage("Glass", c, {0, 0})->GetComponent<Image>()->raycastTarget(false);
                              },
                              {0, 0},
                              "Under"},
                      HitCase{"a group that does not block raycasts lets its whole subtree through",
                              [](GameObject* c) {
                                  MakeImage("Under", c, {0, 0});
                                  // Inside has no group of its own and still takes touches as an
                                  // image, so it is skipped only if the setting on Panel reaches
                                  // down to its children.
                                  GameObject* panel = MakeImage("Panel", c, {0, 0}, {300, 300});
                                  panel->AddComponent<CanvasGroup>()->blocksRaycasts(false);
                                  MakeImage("Inside", panel, {0, 0});
                              },
                              {0, 0},
                              "Under"},
                      HitCase{"a fully transparent panel still catches touches",
                              [](GameObject* c) {
                                  MakeImage("Under", c, {0, 0});
                                  GameObject* blocker = MakeImage("Blocker", c, {0, 0}, {300, 300});
                                  // Both the image and its group are set to zero alpha, to show
                                  // that neither kind of transparency takes an object out of
                                  // hit-testing.
                                  blocker->GetComponent<Image>()->alpha(0);
                                  blocker->AddComponent<CanvasGroup>()->alpha(0);
                              },
                              {0, 0},
                              "Blocker"},
                      HitCase{"an inactive object is not there",
                              [](GameObject* c) {
                                  MakeImage("Under", c, {0, 0});
                                  MakeImage("Hidden", c, {0, 0})->SetActive(false);
                              },
                              {0, 0},
                              "Under"},
                      HitCase{"a disabled image is not there",
                              [](GameObject* c) {
                                  MakeImage("Under", c, {0, 0});
                                  MakeImage("Off", c, {0, 0})->GetComponent<Image>()->enabled(false);
                              },
                              {0, 0},
                              "Under"},
                      HitCase{"a disabled canvas hides its whole subtree",
                              [](GameObject* c) {
                                  MakeImage("Under", c, {0, 0});
                                  GameObject* off = MakeCanvas("Off", 5, c);
                                  off->GetComponent<Canvas>()->enabled(false);
                                  // With order 9 this canvas would win over everything else here
                                  // if the disabled canvas above it were ignored.
                                  MakeImage("Inside", MakeCanvas("Nested", 9, off), {0, 0});
                              },
                              {0, 0},
                              "Under"},
                      HitCase{"canvases of one order are stacked in tree order",
                              [](GameObject* c) {
                                  // Both canvases have order 3, so the one that comes later among
                                  // the siblings lies on top.
                                  MakeImage("First", MakeCanvas("One", 3, c), {0, 0});
                                  MakeImage("Second", MakeCanvas("Two", 3, c), {0, 0});
                              },
                              {0, 0},
                              "Second"},
                      HitCase{"a nested canvas's order counts alone, not within its parent's",
                              [](GameObject* c) {
                                  GameObject* dialog = MakeCanvas("Dialog", 5, c);
                                  // If the order counted within Dialog, Nested would be lifted
                                  // above the root layer together with it. Since -1 is compared
                                  // with the root canvas directly, Later covers it.
                                  MakeImage("Nested", MakeCanvas("Low", -1, dialog), {0, 0});
                                  MakeImage("Later", c, {0, 0});
                              },
                              {0, 0},
                              "Later"},
                      HitCase{"the parent's layer goes on after a nested canvas",
                              [](GameObject* c) {
                                  // A canvas forms one layer with its own graphics. AfterInDialog
                                  // comes last in the tree but belongs to Dialog's layer, and
                                  // Same, of equal order and later in the tree than Dialog, is
                                  // stacked above that whole layer. So Nested wins.
                                  GameObject* dialog = MakeCanvas("Dialog", 5, c);
                                  MakeImage("Nested", MakeCanvas("Same", 5, dialog), {0, 0});
                                  MakeImage("AfterInDialog", dialog, {0, 0});
                              },
                              {0, 0},
                              "Nested"},
                      HitCase{"what is kept across scenes lies over the scene at one order",
                              [](GameObject* c) {
                                  // Kept is made before Scene and both have order 0, so being
                                  // created later does not help SceneImage here.
                                  GameObject* kept = MakeCanvas("Kept", 0);
                                  DontDestroyOnLoad(kept);
                                  MakeImage("KeptImage", kept, {0, 0});
                                  MakeImage("SceneImage", MakeCanvas("Scene", 0, c), {0, 0});
                              },
                              {0, 0},
                              "KeptImage"}));

// Hit-testing has its own walk of the tree; it must find what the drawing walk puts on top. Random
// stacks of canvases, groups and images, some inactive, disabled or not taking touches, each
// probed on a grid of points against the topmost touch-taking item the drawing walk lists there.
TEST(HitTestAgainstTheDrawingWalk, TheTopmostTargetIsTheDrawingWalksTopmost) {
    // The fixed seed makes every run build the same scenes, so a failure can be repeated. The C++
    // standard fixes the output of mt19937, but not that of uniform_int_distribution, hence the
    // plain modulo in pick.
    std::mt19937 random(7);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 40; ++round) {
        // A fresh world for each round, so nothing from the round before takes part in the hit
        // test.
        World world;
        // Every new object is added to this list and can become a parent later, including images
        // and inactive objects. That gives nested trees in which a state set high up affects many
        // objects below.
        std::vector<GameObject*> parents{MakeCanvas()};
        for (int i = 0; i < 30; ++i) {
            GameObject* parent = parents[static_cast<size_t>(pick(static_cast<int>(parents.size())))];
            const std::string name = "o" + std::to_string(i);
            GameObject* o = nullptr;
            // Values 0 to 2 make a canvas, a group or a new root; the other four of the seven make
            // a plain image.
            switch (pick(7)) {
                case 0:
                    // Orders run from -2 to 2. So small a range makes equal orders common, which
                    // exercises the tie-breaking by tree order.
                    o = MakeCanvas(name, pick(5) - 2, parent);
                    if (pick(5) == 0) o->GetComponent<Canvas>()->enabled(false);
                    break;
                case 1:
                    o = MakeImage(name, parent, {0, 0}, {400, 400});
                    o->AddComponent<CanvasGroup>()->blocksRaycasts(pick(2) == 0);
                    break;
                case 2:  // a root of its own, half of them kept across scenes
                    o = MakeCanvas(name, pick(3) - 1);
                    if (pick(2) == 0) DontDestroyOnLoad(o);
                    break;
                default:
                    // pick(9) gives 0 to 8, so the centres lie from -200 to 200 in steps of 50 and
                    // the images often overlap.
                    o = MakeImage(name, parent, {pick(9) * 50.0f - 200, pick(9) * 50.0f - 200});
                    if (pick(4) == 0) o->GetComponent<Image>()->raycastTarget(false);
                    if (pick(6) == 0) o->GetComponent<Image>()->enabled(false);
            }
            if (pick(8) == 0) o->SetActive(false);
            parents.push_back(o);
        }
        // Each axis takes 21 values from -250 to 250, which makes 441 points a round. Steps of 25
        // are exact in float, so the last value is reached.
        for (float x = -250; x <= 250; x += 25)
            for (float y = -250; y <= 250; y += 25) {
                const Vec2 screen = Pixel({x, y});
                GameObject* expected = nullptr;
                // The walk lists items from bottom to top, so each match overwrites the one before
                // and the last one left is the topmost. If nothing matches, expected stays null,
                // and Raycast must return null too.
                DrawList::Walk(world, [&](const DrawItem& item) {
                    // An item may come without a graphic, so this check has to stand first, before
                    // the pointer is used.
                    if (item.graphic && item.graphic->raycastTarget() && item.blocksRaycasts &&
                        item.graphic->rectTransform().ContainsScreenPoint(screen))
                        expected = item.object;
                });
                // ASSERT ends the test at the first difference; the round and the point in the
                // message are enough to find the scene again.
                ASSERT_EQ(world.events().Raycast(screen), expected)
                    << "round " << round << " at " << x << ", " << y;
            }
    }
}

// The move of 10 units yields a drag but does not cancel the click, since the release is still
// over A.
TEST_F(EventSystemTest, EventsWaitForTheNextInputPhaseAndRunInOrder) {
    Listen(MakeImage("A", canvas, {0, 0}));
    Down({0, 0});
    Move({10, 0});
    Up({10, 0});
    EXPECT_TRUE(log.empty());
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:drag", "A:up", "A:click"}));
}

TEST_F(EventSystemTest, PressGoesToTheNearestHandlerAbove) {
    GameObject* card = MakeImage("Card", canvas, {0, 0}, {300, 300});
    Listen(card);
    // Icon lies on top and is what the touch hits, but it has no handler, so the events climb to
    // its parent.
    MakeImage("Icon", card, {0, 0});
    Down({0, 0});
    Up({0, 0});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Card:down", "Card:up", "Card:click"}));
}

TEST_F(EventSystemTest, DragAndReleaseStayWithThePressedHandlerOffIt) {
    Listen(MakeImage("Piece", canvas, {0, 0}));
    Listen(MakeImage("Other", canvas, {400, 0}));
    Down({0, 0});
    Frame();
    Move({200, 0});
    // Two moves queued in one frame give two drag events; they are not merged. Other logs nothing,
    // neither while the finger is over it nor at the release.
    Move({400, 0});  // over Other now
    Frame();
    Up({400, 0});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Piece:down", "Piece:drag", "Piece:drag", "Piece:up"}));
}

TEST_F(EventSystemTest, DragCarriesPositionsAndDeltas) {
    Recorder* r = Listen(MakeImage("Piece", canvas, {0, 0}));
    std::vector<PointerEventData> drags;
    r->onEvent = [&](const char* what, PointerEventData& e) {
        // Copies the event data, so the values can be checked after the handler has returned.
        if (std::string(what) == "drag") drags.push_back(e);
    };
    Down({0, 0});
    Move({30, 0});
    Move({30, 40});
    Frame();
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_EQ(drags[1].position, Pixel({30, 40}));
    EXPECT_EQ(drags[1].pressPosition, Pixel({0, 0}));
    // The delta is measured from the previous move and not from the press: in layout units (30,
    // 40) - (30, 0) = (0, 40).
    EXPECT_EQ(drags[1].delta, Pixel({30, 40}) - Pixel({30, 0}));
    EXPECT_EQ(drags[1].pressed, r->gameObject());
}

// One touch path and whether it must end in a click on the button.
struct ClickCase {
    const char* what;
    std::vector<Vec2> path;  // press at the first point, move through the rest, release at the last
    bool clicks;
};

class ClickRule : public EventSystemTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickRule, ClickOnlyWhenReleasedOverThePressedHandler) {
    GameObject* button = MakeImage("Button", canvas, {0, 0}, {200, 100});
    Listen(button);
    MakeImage("Label", button, {0, 0}, {100, 50});  // a child: releasing over it is over the button
    Listen(MakeImage("Other", canvas, {400, 0}));
    const auto& path = GetParam().path;
    Down(path.front());
    // Starts at 1 because the first point is the press. A path of one point has no moves and is
    // released where it was pressed.
    for (size_t i = 1; i < path.size(); ++i)
        Move(path[i]);
    Up(path.back());
    Frame();
    const bool clicked = std::find(log.begin(), log.end(), "Button:click") != log.end();
    EXPECT_EQ(clicked, GetParam().clicks) << GetParam().what;
    // Other has a click handler too, so this shows that a release over a handler that was not
    // pressed does not click it.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Other:click"), 0);
}

// The button reaches 100 units sideways and 50 up and down, its label 50 and 25. So (80, 40)
// presses the button beside the label, and (0, 0) releases over the label. In the path that leaves
// and returns, the release point decides, not the points in between.
INSTANTIATE_TEST_SUITE_P(
    Paths, ClickRule,
    ::testing::Values(ClickCase{"press and release in place", {{0, 0}}, true},
                      ClickCase{"released over a child of the button", {{80, 40}, {0, 0}}, true},
                      ClickCase{"left and came back", {{0, 0}, {400, 0}, {10, 0}}, true},
                      ClickCase{"released over another handler", {{0, 0}, {400, 0}}, false},
                      ClickCase{"released over the background", {{0, 0}, {0, 500}}, false}));

TEST_F(EventSystemTest, PressOnABackgroundWithoutHandlersGoesNowhere) {
    Listen(MakeImage("Button", canvas, {0, 0}));
    // The press decides who gets the later events. It finds no handler here, so moving onto the
    // button and releasing there must not wake it.
    Down({300, 300});
    Move({0, 0});
    Up({0, 0});
    Frame();
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, TouchCountCountsTheFingersDownAtEachEvent) {
    Recorder* a = Listen(MakeImage("A", canvas, {-300, 0}));
    Recorder* b = Listen(MakeImage("B", canvas, {300, 0}));
    // The count is taken at each event and not at the end of the frame: A's press sees 1 although
    // B's press follows in the same frame. A finger being released still counts during its own up
    // and click, so B sees 2 there and A, alone by then, sees 1.
    Down({-300, 0}, 0);
    Down({300, 0}, 1);
    Frame();
    EXPECT_EQ(events().touchCount(), 2);
    Up({300, 0}, 1);
    Up({-300, 0}, 0);
    Frame();
    EXPECT_EQ(events().touchCount(), 0);
    EXPECT_EQ(a->touchCounts, (std::vector<int>{1, 1, 1}));  // down, up, click: alone after B let go
    EXPECT_EQ(b->touchCounts, (std::vector<int>{2, 2, 2}));  // down with A held, up counting itself
}

TEST_F(EventSystemTest, TwoFingersDragTheirOwnHandlers) {
    Listen(MakeImage("A", canvas, {-300, 0}));
    Listen(MakeImage("B", canvas, {300, 0}));
    Down({-300, 0}, 0);
    Down({300, 0}, 1);
    // Finger 1 moves first, so B's drag must come before A's: events keep the order of arrival and
    // are not grouped by finger.
    Move({300, 100}, 1);
    Move({-300, 100}, 0);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "B:down", "B:drag", "A:drag"}));
}

TEST_F(EventSystemTest, AHandlerDestroyingItsObjectOnPressGetsNoMoreEvents) {
    GameObject* piece = MakeImage("Piece", canvas, {0, 0});
    Recorder* r = Listen(piece);
    r->onEvent = [&](const char* what, PointerEventData&) {
        // Removes the object at once, while its move and release are still waiting in the queue.
        // Those must find no target. The pointers piece and r are not to be used after the frame.
        if (std::string(what) == "down") DestroyImmediate(piece);
    };
    Down({0, 0});
    Move({50, 0});
    Up({50, 0});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Piece:down"}));
    EXPECT_EQ(HitName({0, 0}), "Background");
}

TEST_F(EventSystemTest, AHandlerDestroyedLaterInTheFrameStillGetsTheRestOfTheFrame) {
    GameObject* piece = MakeImage("Piece", canvas, {0, 0});
    // Unlike the raw pointer, the Ref can be tested after the object is gone; it then reads as
    // false.
    Ref<GameObject> ref(piece);
    Recorder* r = Listen(piece);
    r->onEvent = [&](const char* what, PointerEventData&) {
        if (std::string(what) == "up") Destroy(piece);  // deferred to the frame's end
    };
    Down({0, 0});
    Up({0, 0});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Piece:down", "Piece:up", "Piece:click"}));
    EXPECT_FALSE(ref);
}

TEST_F(EventSystemTest, AReleaseHandlerDestroyingTheClickTargetStopsTheClick) {
    GameObject* button = MakeImage("Button", canvas, {0, 0});
    Recorder* r = Listen(button);
    r->onEvent = [&](const char* what, PointerEventData&) {
        // The click comes after the up event of the same release, so the target has to be checked
        // again between the two. With the deferred Destroy, the click would still arrive.
        if (std::string(what) == "up") DestroyImmediate(button);
    };
    Down({0, 0});
    Up({0, 0});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Button:down", "Button:up"}));
}

TEST_F(EventSystemTest, APressWithoutAReleaseIsEndedWithoutAClick) {
    Listen(MakeImage("A", canvas, {0, 0}));
    Down({0, 0});
    // A second press of the same finger with no release between them. The first press is closed
    // with an "up" but no click, and then the new press starts and ends normally, giving five
    // events from three calls.
    Down({0, 0});
    Up({0, 0});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:up", "A:down", "A:up", "A:click"}));
}

TEST_F(EventSystemTest, BackKeyIsSeenForOneFrame) {
    events().BackKey();
    // The key is queued like a touch, so it does not show before the next step. The step after
    // that clears it again.
    EXPECT_FALSE(events().BackPressedThisFrame());
    Frame();
    EXPECT_TRUE(events().BackPressedThisFrame());
    Frame();
    EXPECT_FALSE(events().BackPressedThisFrame());
}

TEST_F(EventSystemTest, PointerPositionFollowsEvenWithoutAPress) {
    Move({100, 200}, 0);
    Frame();
    EXPECT_EQ(events().PointerPosition(0), Pixel({100, 200}));
    // A move alone updates the stored position but must not count as a press.
    EXPECT_FALSE(events().IsPointerDown(0));
}

}  // namespace
