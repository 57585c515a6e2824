// The frame loop's list of live components is kept between frames; every change to the tree must
// make the next frame see what a fresh walk of the tree would find, in the same order.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Lifecycle.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/WorldState.h"

using namespace engine;

namespace {
std::vector<std::string> updated;

class Tagged : public Behaviour {
  public:
    explicit Tagged(std::string tag) : tag_(std::move(tag)) {}

  protected:
    void Start() override { updated.push_back(tag_ + " starts"); }
    void Update() override { updated.push_back(tag_); }

  private:
    std::string tag_;
};

// Called only after every Update of the frame.
class LateTagged : public Behaviour {
  public:
    explicit LateTagged(std::string tag) : tag_(std::move(tag)) {}

  protected:
    void LateUpdate() override { updated.push_back(tag_ + " late"); }

  private:
    std::string tag_;
};

// Nothing each frame, as most components.
class Plain : public Behaviour {};

std::vector<Component*> FreshWalk(World& world) {
    std::vector<Component*> live;
    Lifecycle::CollectLive(world.state().persistent->holder(), live);
    Lifecycle::CollectLive(world.state().active->holder(), live);
    return live;
}

// a, b and c side by side; b holds b1 and b2; c starts inactive.
class LiveComponentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        a = GameObject::Create("a");
        b = GameObject::Create("b");
        c = GameObject::Create("c");
        b1 = GameObject::Create("b1", b);
        b2 = GameObject::Create("b2", b);
        for (GameObject* o : {a, b, c, b1, b2})
            o->AddComponent<Tagged>(o->name());
        c->SetActive(false);
        world.Step(World::kFrameSeconds);
        updated.clear();
    }
    std::vector<std::string> UpdatedInOneFrame() {
        updated.clear();
        world.Step(World::kFrameSeconds);
        return std::exchange(updated, {});
    }

    World world;
    GameObject *a = nullptr, *b = nullptr, *c = nullptr, *b1 = nullptr, *b2 = nullptr;
};

using Tags = std::vector<std::string>;
}  // namespace

TEST_F(LiveComponentsTest, EachChangeToTheTreeIsSeenByTheNextFrame) {
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"an object activated", [&] { c->SetActive(true); }},
        {"a parent deactivated", [&] { b->SetActive(false); }},
        {"a parent activated again", [&] { b->SetActive(true); }},
        {"siblings reordered", [&] { b2->SetAsFirstSibling(); }},
        {"a root moved first", [&] { c->SetAsFirstSibling(); }},
        {"a behaviour switched off", [&] { a->GetComponent<Tagged>()->enabled(false); }},
        {"a behaviour switched on", [&] { a->GetComponent<Tagged>()->enabled(true); }},
        {"a component added", [&] { b1->AddComponent<Tagged>("b1 second"); }},
        {"an object moved under another", [&] { a->SetParent(b1); }},
        {"a subtree attached",
         [&] {
             auto built = GameObject::CreateDetached("d");
             built->AddComponent<Tagged>("d");
             c->AddChild(std::move(built));
         }},
        {"a component destroyed", [&] { Destroy(b1->GetComponent<Tagged>()); }},
        {"an object destroyed", [&] { Destroy(b2); }},
        {"an object destroyed at once", [&] { DestroyImmediate(a); }},
        {"an object kept across scenes", [&] { DontDestroyOnLoad(c); }},
        // A frame of several changes, each on a part the one before has already changed.
        {"enabled, disabled, destroyed and moved in one frame",
         [&] {
             b->AddComponent<Tagged>("b second")->enabled(false);
             b->GetComponent<Tagged>()->enabled(false);
             b1->AddComponent<Tagged>("b1 third");
             Destroy(GameObject::Create("gone", b1));
             b1->SetParent(c);
             b1->SetAsFirstSibling();
         }},
        {"changed while inactive, then activated",
         [&] {
             b->SetActive(false);
             GameObject::Create("late", b)->AddComponent<Tagged>("late");
             b->GetComponent<Tagged>()->enabled(true);
             b->SetActive(true);
         }},
        {"moved out of an inactive parent",
         [&] {
             GameObject* d = GameObject::Create("d", b);
             GameObject::Create("d1", d)->AddComponent<Tagged>("d1");
             world.Step(World::kFrameSeconds);
             b->SetActive(false);
             world.Step(World::kFrameSeconds);
             d->SetParent(c);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        world.Step(World::kFrameSeconds);  // deferred destruction happens at the frame's end
        EXPECT_EQ(*Lifecycle::LiveComponents(world.state()), FreshWalk(world));
    }
}

TEST_F(LiveComponentsTest, UpdatesFollowTheTreeAsItIsNow) {
    EXPECT_EQ(UpdatedInOneFrame(), (Tags{"a", "b", "b1", "b2"}));
    b2->SetAsFirstSibling();
    c->SetActive(true);
    EXPECT_EQ(UpdatedInOneFrame(), (Tags{"c starts", "a", "b", "b2", "b1", "c"}));
    b->SetActive(false);
    EXPECT_EQ(UpdatedInOneFrame(), (Tags{"a", "c"}));
}

TEST_F(LiveComponentsTest, AFrameWalksTheListItStartedWithWhileTheTreeChanges) {
    // A component that adds an object during its Update: the new one waits for the next frame.
    class Spawner : public Behaviour {
      protected:
        void Update() override {
            if (spawned_) return;
            spawned_ = true;
            GameObject::Create("late")->AddComponent<Tagged>("late");
        }

      private:
        bool spawned_ = false;
    };
    a->AddComponent<Spawner>();
    EXPECT_EQ(UpdatedInOneFrame(), (Tags{"a", "b", "b1", "b2"}));
    EXPECT_EQ(UpdatedInOneFrame(), (Tags{"late starts", "a", "b", "b1", "b2", "late"}));
}

TEST_F(LiveComponentsTest, AComponentThatGoesLiveAfterQuietFramesStartsBeforeItsFirstUpdate) {
    auto* late = b1->AddComponent<Tagged>("late");
    late->enabled(false);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(UpdatedInOneFrame(), (Tags{"a", "b", "b1", "b2"}));
    late->enabled(true);
    EXPECT_EQ(UpdatedInOneFrame(), (Tags{"late starts", "a", "b", "b1", "late", "b2"}));
    EXPECT_EQ(UpdatedInOneFrame(), (Tags{"a", "b", "b1", "late", "b2"}));
}

TEST_F(LiveComponentsTest, ANewSceneReplacesTheListOfTheOldOne) {
    SceneManager::Register(0, "Next", [](Scene&) { GameObject::Create("n")->AddComponent<Tagged>("n"); });
    DontDestroyOnLoad(b);
    SceneManager::LoadScene("Next");
    world.Step(World::kFrameSeconds);  // the change happens at the frame's end
    EXPECT_EQ(UpdatedInOneFrame(), (Tags{"n starts", "b", "b1", "b2", "n"}));
}

// Random changes on a tree of a few levels, a few at a time between frames: every frame must update
// what a fresh walk finds, in its order, and after every frame the kept list must be what a fresh
// walk finds. Objects keep their parts between frames only when
// nothing under them changed, so the changes here mix unchanged neighbours with changed ones.
TEST(LiveComponentsRandomTest, AnyFrameOfChangesLeavesTheListAFreshWalkWouldFind) {
    World world;
    std::mt19937 random(13);
    auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    std::vector<Ref<GameObject>> objects;
    auto make = [&](GameObject* parent) {
        GameObject* o = GameObject::Create("o" + std::to_string(objects.size()), parent);
        for (size_t i = pick(3); i > 0; --i)
            o->AddComponent<Tagged>(o->name());
        if (pick(3) == 0) o->AddComponent<Plain>();
        if (pick(4) == 0) o->AddComponent<LateTagged>(o->name());
        objects.emplace_back(o);
        return o;
    };
    for (int i = 0; i < 40; ++i)
        make(objects.empty() || pick(5) == 0 ? nullptr : objects[pick(objects.size())].Get());
    auto isUnder = [](const GameObject* o, const GameObject* ancestor) {
        for (; o; o = o->parent())
            if (o == ancestor) return true;
        return false;
    };
    const std::function<void(GameObject&)> changes[] = {
        [&](GameObject& o) { o.SetActive(!o.activeSelf()); },
        [&](GameObject& o) {
            if (auto* t = o.GetComponent<Tagged>()) t->enabled(!t->enabled());
        },
        [&](GameObject& o) { o.SetSiblingIndex(static_cast<int>(pick(4))); },
        [&](GameObject& o) {
            GameObject* to = pick(4) == 0 ? nullptr : objects[pick(objects.size())].Get();
            if (!to || !isUnder(to, &o)) o.SetParent(to);
        },
        [&](GameObject& o) { make(&o); },
        [&](GameObject& o) { o.AddComponent<Tagged>(o.name()); },
        [&](GameObject& o) { o.AddComponent<Plain>(); },
        [&](GameObject& o) {
            if (!o.components().empty()) Destroy(o.components()[pick(o.components().size())].get());
        },
        [&](GameObject& o) { Destroy(&o); },
        [&](GameObject& o) {
            if (pick(3) == 0) DestroyImmediate(&o);
        },
        [&](GameObject& o) { DontDestroyOnLoad(&o); },
    };
    for (int frame = 0; frame < 600; ++frame) {
        for (size_t n = 1 + pick(4); n > 0; --n) {
            std::erase_if(objects, [](const Ref<GameObject>& o) { return !o; });
            if (objects.size() < 20) make(nullptr);
            GameObject& o = *objects[pick(objects.size())];
            changes[pick(std::size(changes))](o);
        }
        // What the frame must call, in order: every live Update, then every live LateUpdate.
        Tags expected, late;
        for (Component* c : FreshWalk(world)) {
            if (dynamic_cast<Tagged*>(c)) expected.push_back(c->name());
            if (dynamic_cast<LateTagged*>(c)) late.push_back(c->name() + " late");
        }
        expected.insert(expected.end(), late.begin(), late.end());
        updated.clear();
        world.Step(World::kFrameSeconds);
        std::erase_if(updated, [](const std::string& call) { return call.ends_with(" starts"); });
        ASSERT_EQ(updated, expected) << "frame " << frame;
        ASSERT_EQ(*Lifecycle::LiveComponents(world.state()), FreshWalk(world)) << "frame " << frame;
    }
}
