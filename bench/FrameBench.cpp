// One headless frame of a busy scene: 500 objects nested three levels deep, each with an image and
// a small behaviour that works in Update, and 200 tweens of mixed kinds, each restarted from its
// completion callback so that 200 are always running. The goal is under 100 us per frame.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/Tweens.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Trivial per-frame work, like a spinner or a look refresh.
class Wobble : public Behaviour {
  protected:
    void Update() override { phase_ = phase_ > 1 ? 0 : phase_ + 0.01f; }

  private:
    float phase_ = 0;
};

// Starts one tween on object; when it ends, the next one starts.
void KeepTweening(GameObject* object, int kind) {
    RectTransform& rect = object->rectTransform();
    const float seconds = Random::Range(0.2f, 0.8f);
    Tween tween;
    switch (kind % 4) {
        case 0:
            tween = Tweens::MoveLocal(rect, {Random::Range(-400.0f, 400.0f), Random::Range(-400.0f, 400.0f)},
                                      seconds);
            break;
        case 1:
            tween = Tweens::Scale(rect, Random::Range(0.5f, 1.5f), seconds).SetEase(Ease::OutBack);
            break;
        case 2:
            tween = Tweens::Fade(*object->GetComponent<Image>(), Random::Value(), seconds);
            break;
        default:
            tween = Tweens::RotateZ(rect, Random::Range(-180.0f, 180.0f), seconds).SetEase(Ease::InOutCubic);
            break;
    }
    tween.OnComplete([object, kind] { KeepTweening(object, kind); });
}

void FrameWith500ObjectsAnd200Tweens(benchmark::State& state) {
    World world;
    Random::Seed(1);
    std::vector<GameObject*> objects;
    auto make = [&](GameObject* parent) {
        GameObject* o = GameObject::Create("Node" + std::to_string(objects.size()), parent);
        o->AddComponent<Image>();
        o->AddComponent<Wobble>();
        objects.push_back(o);
        return o;
    };
    for (int r = 0; r < 20; ++r) {  // 20 + 20 * 4 + 20 * 4 * 5 = 500
        GameObject* root = make(nullptr);
        for (int c = 0; c < 4; ++c) {
            GameObject* child = make(root);
            for (int g = 0; g < 5; ++g)
                make(child);
        }
    }
    for (size_t i = 0; i < 200; ++i)
        KeepTweening(objects[i * objects.size() / 200], static_cast<int>(i));
    world.Advance(1);  // past the first starts and restarts

    for (auto _ : state)
        world.Step(World::kFrameSeconds);

    if (objects.size() != 500 || world.tweens().ActiveCount() != 200)
        state.SkipWithError("the scene is not the one measured");
    state.counters["tweens"] = static_cast<double>(world.tweens().ActiveCount());
}

}  // namespace

BENCHMARK(FrameWith500ObjectsAnd200Tweens)->Unit(benchmark::kMicrosecond);
