/*
 * Hands out one shared sprite table, instantiated from its template on first use and found through
 * a static Ref afterwards.
 */
#include "board/SpritesVars.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Wiring.h"

const SpritesVars& SpritesVars::Instance() {
    static engine::Ref<SpritesVars> loaded;
    if (SpritesVars* table = loaded.Get()) return *table;
    if (const engine::Template* tpl = engine::Resources::LoadTemplate("SpritesVars")) {
        if (engine::GameObject* copy = engine::Instantiate(tpl, nullptr)) {
            // Without this the table would go away with the scene that was active when it was
            // first asked for.
            engine::DontDestroyOnLoad(copy);
            if (auto* table = copy->GetComponent<SpritesVars>()) {
                loaded = table;
                return *table;
            }
            engine::Wiring::Mistake("the template SpritesVars carries no SpritesVars",
                                    "add the component in content/BoardContent.cpp");
        }
    }
    // The fallback is not stored in loaded, so the next call tries the template again.
    static const SpritesVars empty;
    return empty;
}
