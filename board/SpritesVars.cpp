#include "board/SpritesVars.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"

const SpritesVars& SpritesVars::Instance() {
    static engine::Ref<SpritesVars> loaded;
    if (SpritesVars* table = loaded.Get()) return *table;
    if (const engine::Template* tpl = engine::Resources::LoadTemplate("SpritesVars")) {
        if (engine::GameObject* copy = engine::Instantiate(tpl, nullptr)) {
            engine::DontDestroyOnLoad(copy);
            if (auto* table = copy->GetComponent<SpritesVars>()) {
                loaded = table;
                return *table;
            }
            engine::Log::Error("the asset SpritesVars carries no sprite table");
        }
    }
    static const SpritesVars empty;
    return empty;
}
