// Lifecycle order across activation, deactivation and destruction, and Ref liveness.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"

using namespace engine;

namespace {
// One log shared by every Recorder in a test, so the order of entries shows the order of calls
// across objects and not just within one. SetUp empties it, which drops whatever an earlier test
// left behind.
std::vector<std::string> calls;

// Each hook appends "tag.Hook" to the shared log, so a whole frame can be compared as one list of
// strings. Tags tell objects apart, which is why tests with several recorders give each its own.
class Recorder : public Behaviour {
  public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}

  protected:
    void Awake() override { calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { calls.push_back(tag_ + ".Start"); }
    void Update() override { calls.push_back(tag_ + ".Update"); }
    void LateUpdate() override { calls.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag_ + ".OnDestroy"); }

  private:
    std::string tag_;
};

// The world is a member, so it exists before a test body creates its first object, and each test
// gets a fresh one with no objects from the test before.
class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { calls.clear(); }
    // Hands out the log and leaves it empty, so the next Take sees only the calls made since.
    // Tests also call it for that effect alone, to drop the Awake and OnEnable entries of their
    // setup.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    World world;
};

using Calls = std::vector<std::string>;
}  // namespace

TEST_F(LifecycleTest, AddingToAnActiveObjectAwakesAndEnablesAtOnceThenStartsBeforeTheFirstUpdate) {
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Recorder>("a");
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    world.Step(World::kFrameSeconds);
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
    world.Step(World::kFrameSeconds);
    EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate"}));
}

// The child is never switched off itself: it sleeps because its parent is inactive. Stepping a
// frame before the first check shows that a frame does not wake it either, only activation of the
// parent does.
TEST_F(LifecycleTest, InactiveObjectsSleepUntilFirstActivation) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>("c");
    world.Step(World::kFrameSeconds);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"c.OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c.OnEnable"}));  // Awake runs once only
}

TEST_F(LifecycleTest, DisabledBehaviourIsAwakeButNotEnabledOrUpdated) {
    GameObject* o = GameObject::Create("o");
    auto detached = GameObject::CreateDetached("t");
    // AddComponent on an active object in the scene enables at once, which would put an OnEnable
    // in the log. On a detached object the behaviour can be switched off before it joins the
    // scene.
    auto* r = detached->AddComponent<Recorder>("r");
    r->enabled(false);
    // Ownership moves into the tree here. The raw pointer r stays usable because the object lives
    // on under o.
    o->AddChild(std::move(detached));
    EXPECT_EQ(Take(), (Calls{"r.Awake"}));
    world.Step(World::kFrameSeconds);
    EXPECT_TRUE(Take().empty());
    r->enabled(true);
    EXPECT_EQ(Take(), (Calls{"r.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefTurnsFalse) {
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<Recorder>("p");
    GameObject::Create("child", parent)->AddComponent<Recorder>("c");
    Ref<GameObject> ref(parent);
    // The child is never passed to Destroy itself, so this Ref turning false shows that teardown
    // covers the whole subtree.
    Ref<GameObject> childRef(parent->GetChild(0));
    Take();

    Destroy(parent);
    EXPECT_TRUE(ref);  // still there for the rest of the frame
    world.Step(World::kFrameSeconds);
    // Each phase runs over both objects before the next one begins: both Starts, both Updates,
    // both LateUpdates. Neither object had started when Destroy was called, and Start still comes
    // first.
    const Calls got = Take();
    // The frame still updated it; teardown ran children first at the frame's end.
    const Calls expected{"p.Start",      "c.Start",     "p.Update",    "c.Update",    "p.LateUpdate",
                         "c.LateUpdate", "c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"};
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());
}

TEST_F(LifecycleTest, DestroyImmediateTearsDownAtOnce) {
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>("a");
    Ref<Recorder> ref(r);
    Take();
    // No frame is stepped, so teardown has to finish inside this call. Both o and r dangle
    // afterwards; only the Ref may still be asked.
    DestroyImmediate(o);
    EXPECT_EQ(Take(), (Calls{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
}

// The object is made inactive before the component is added, so Awake never runs. Teardown then
// skips OnDisable as well as OnDestroy, leaving the log empty.
TEST_F(LifecycleTest, OnDestroyRunsOnlyForComponentsThatWereAwake) {
    GameObject* o = GameObject::Create("o");
    o->SetActive(false);
    o->AddComponent<Recorder>("never");
    DestroyImmediate(o);
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>("a");
    Take();
    // Removal waits for the end of the next frame, so the step has to come before the checks. An
    // empty component list shows that the entry itself is gone, not merely set to null.
    Destroy(r);
    world.Step(World::kFrameSeconds);
    Take();
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(o->components().empty());
}

namespace {
// Destroys another object from its own Update: the engine must finish walking safely.
class Killer : public Behaviour {
  public:
    Ref<GameObject> victim;

  protected:
    void Update() override {
        // Update runs every frame, so the check keeps a later frame from destroying an object that
        // is already gone.
        if (victim) DestroyImmediate(victim.Get());
    }
};
}  // namespace

// Object a is the earlier root, so its Update runs before b's and b is gone by the time the walk
// reaches it. With b first, its Update would already be in the log.
TEST_F(LifecycleTest, DestroyImmediateDuringUpdateIsSafeAndSkipsTheVictim) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Recorder>("b");
    a->AddComponent<Killer>()->victim = b;
    Ref<GameObject> victim(b);
    world.Step(World::kFrameSeconds);
    EXPECT_FALSE(victim);
    const Calls got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "b.Update"), 0);
    // Nothing was taken from the log since b's component was added, so it holds at least Awake and
    // OnEnable and back() has an element. OnDestroy being last also rules out a LateUpdate on the
    // dead component.
    EXPECT_EQ(got.back(), "b.OnDestroy");
}

TEST_F(LifecycleTest, SetParentKeepsWorldPlacementOrLocalValues) {
    GameObject* a = GameObject::Create("a");
    a->rectTransform().anchoredPosition({100, 50});
    a->rectTransform().localScale(2.0f);
    GameObject* b = GameObject::Create("b");
    b->rectTransform().anchoredPosition({10, 10});

    // Keeping the world placement means undoing the parent's offset and scale: b ends up at (10 -
    // 100) / 2 = -45 and (10 - 50) / 2 = -20 within a, with a scale of 1 / 2 = 0.5.
    b->SetParent(a, true);
    EXPECT_EQ(b->parent(), a);
    EXPECT_NEAR(b->rectTransform().position().x, 10, 1e-4);
    EXPECT_NEAR(b->rectTransform().position().y, 10, 1e-4);
    EXPECT_NEAR(b->rectTransform().localScale().x, 0.5f, 1e-6);

    GameObject* c = GameObject::Create("c");
    c->rectTransform().anchoredPosition({10, 10});
    // Keeping the local values lets the parent's transform act on them: 100 + 2 * 10 = 120 and 50
    // + 2 * 10 = 70.
    c->SetParent(a, false);
    EXPECT_NEAR(c->rectTransform().position().x, 120, 1e-4);
    EXPECT_NEAR(c->rectTransform().position().y, 70, 1e-4);
}

TEST_F(LifecycleTest, DeactivatingThroughReparentingUnderAnInactiveParent) {
    GameObject* sleeping = GameObject::Create("sleeping");
    sleeping->SetActive(false);
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Recorder>("a");
    Take();
    // Moving under an inactive parent counts as deactivation, so OnDisable runs within the call.
    // The object's own flag stays true; only its state in the hierarchy changes.
    o->SetParent(sleeping);
    EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FALSE(o->activeInHierarchy());
}

TEST_F(LifecycleTest, FindByNameAndPathChildIndexAndSiblingIndex) {
    GameObject* root = GameObject::Create("Root");
    GameObject* board = GameObject::Create("Board", root);
    GameObject* first = GameObject::Create("Cell", board);
    // This name begins with the whole of its sibling's name, so a search matching only the start
    // of a name would return the wrong cell.
    GameObject* second = GameObject::Create("Cell2", board);
    EXPECT_EQ(root->Find("Board/Cell2"), second);
    EXPECT_EQ(root->Find("Board/Nope"), nullptr);
    EXPECT_EQ(GameObject::FindInScenes("Cell2"), second);
    // A path searched from an object leaves out that object's own name, while a path through the
    // scenes starts with the root's.
    EXPECT_EQ(GameObject::FindInScenes("Root/Board/Cell"), first);
    EXPECT_EQ(board->GetChild(1), second);
    second->SetAsFirstSibling();
    EXPECT_EQ(board->GetChild(0), second);
    EXPECT_EQ(first->GetSiblingIndex(), 1);
    board->SetActive(false);
    EXPECT_EQ(GameObject::FindInScenes("Cell2"), nullptr);  // only active objects are found
    EXPECT_EQ(root->Find("Board/Cell2"), second);           // a direct path sees inactive ones
}

TEST_F(LifecycleTest, SetParentRefusesACycle) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    // Accepting this would make each object the other's ancestor and cut both off from the scene.
    // The call leaves both parents as they were, so a is still a root.
    a->SetParent(b);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(a->parent(), nullptr);
}

namespace {
// Not derived from Behaviour: Broadcast picks its receivers by this interface, whatever component
// class implements it.
struct Eliminate {
    virtual ~Eliminate() = default;
    virtual void OnEliminate(int row) = 0;
};
class Cell : public Behaviour, public Eliminate {
  public:
    // Keeps every call, so comparing with {3} also checks that the handler ran exactly once.
    std::vector<int> got;
    void OnEliminate(int row) override { got.push_back(row); }
};
}  // namespace

TEST_F(LifecycleTest, BroadcastReachesActiveHandlersOfTheSubtreeOnly) {
    GameObject* board = GameObject::Create("board");
    auto* a = GameObject::Create("a", board)->AddComponent<Cell>();
    GameObject* hidden = GameObject::Create("hidden", board);
    auto* b = hidden->AddComponent<Cell>();
    hidden->SetActive(false);
    auto* outside = GameObject::Create("outside")->AddComponent<Cell>();
    // Three cells implement the interface, but one sits on an inactive object and one is outside
    // the board's subtree, so a single cell receives the row.
    board->Broadcast<Eliminate>([](Eliminate& e) { e.OnEliminate(3); });
    EXPECT_EQ(a->got, std::vector<int>{3});
    EXPECT_TRUE(b->got.empty());
    EXPECT_TRUE(outside->got.empty());
}
