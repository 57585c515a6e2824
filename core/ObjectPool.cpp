/*
 * Reuses recycled scene objects before building new ones. RecycleObj files an object under its
 * name and GetObj looks there first, then copies a template, so the name is what links the two.
 */
#include "core/ObjectPool.h"

#include "engine/Log.h"

engine::GameObject* ObjectPool::GetObj(std::string_view objName) {
    if (auto it = pool.find(objName); it != pool.end()) {
        auto& queue = it->second;
        while (!queue.empty()) {
            // Taken off the queue before the check, so a reference whose object is gone is dropped
            // for good and the next one is tried.
            engine::Ref<engine::GameObject> ref = queue.front();
            queue.pop_front();
            if (engine::GameObject* obj = ref.Get()) {
                obj->SetActive(true);
                return obj;
            }
        }
    }
    auto found = templates.find(objName);
    if (found == templates.end()) {
        const engine::Template* tpl = engine::Resources::LoadTemplate("BurloWidgets/" + std::string(objName));
        if (!tpl) {
            engine::Log::Error("ObjectPool: no template BurloWidgets/" + std::string(objName));
            return nullptr;
        }
        found = templates.emplace(std::string(objName), *tpl).first;
    }
    engine::GameObject* copy = engine::Instantiate(&found->second, nullptr);
    // The copy must carry the requested name, or RecycleObj would queue it where GetObj(objName)
    // does not look.
    if (copy) copy->name(std::string(objName));
    return copy;
}

void ObjectPool::RecycleObj(engine::GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    pool[obj->name()].emplace_back(obj);
}

void ObjectPool::ClearPool() {
    templates.clear();
    pool.clear();
}
