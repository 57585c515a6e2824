/*
 * Refreshes the level number for each loader, then builds the persistent set unless it already
 * exists.
 */
#include "screens/DontDestroyLoader.h"

#include "core/Keys.h"
#include "engine/Log.h"

void DontDestroyLoader::Awake() {
    MyLevelNum = Core::Keys::MyLevelNum.Get();
    if (isLoaded()) return;
    for (const engine::Template* tpl : persistentTemplates) {
        engine::GameObject* copy = tpl ? engine::Instantiate(tpl, nullptr) : nullptr;
        if (!copy) {
            engine::Log::Warn("DontDestroyLoader: a persistent template is missing; left out");
            continue;
        }
        engine::DontDestroyOnLoad(copy);
        // The first copy made marks the whole set as loaded; a missing template never does.
        if (!firstLoaded_) firstLoaded_ = copy;
    }
}
