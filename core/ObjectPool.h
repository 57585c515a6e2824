#pragma once
// Keeps scene objects that are no longer shown, by name, and hands them out again instead of
// building new ones (blocks are the main users). Templates are loaded from "BurloWidgets/" + name
// and remembered. The pool is process-wide and outlives scenes, so it holds Refs: an object that
// went with its scene reads as gone and is skipped. The home screen clears it on entry.
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"

class ObjectPool : public Singleton<ObjectPool> {
  public:
    // The oldest waiting object of that name, activated, where it was; or a fresh copy of the
    // template named exactly objName. nullptr (logged) when there is no such template.
    engine::GameObject* GetObj(std::string_view objName);
    // Deactivates obj and queues it under its current name; it is not moved or detached.
    void RecycleObj(engine::GameObject* obj);
    // Forgets the templates and the queues; queued objects go with their scene.
    void ClearPool();

    std::map<std::string, std::deque<engine::Ref<engine::GameObject>>, std::less<>> pool;
    // Copies of the templates, so a template registry rebuilt for a new run cannot leave them dangling.
    std::map<std::string, engine::Template, std::less<>> templates;

  private:
    friend Singleton<ObjectPool>;
    ObjectPool() = default;
};
