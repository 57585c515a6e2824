#pragma once
// Every scene of the game carries a loader. The first one of the run makes one copy of each
// persistent template (the scene curtain, the challenge star holder, ...), each surviving every scene
// change; later loaders only refresh MyLevelNum. So a run started on any scene has the objects that
// the game's scene changes and counters rely on, and re-entering a scene never makes a second set.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Resources.h"

class DontDestroyLoader : public engine::Behaviour {
  public:
    // The persistent objects of this run have been made (the first copy made is still alive, so a
    // fresh world, as each test makes, loads them again).
    static bool isLoaded() { return static_cast<bool>(firstLoaded_); }
    // Copy of the stored "MyLevelNum", refreshed whenever a loader is created.
    static inline int32_t MyLevelNum = 1;

    std::vector<const engine::Template*> persistentTemplates;  // set by the scene, made in this order

  protected:
    void Awake() override;

  private:
    static inline engine::Ref<engine::GameObject> firstLoaded_;
};
