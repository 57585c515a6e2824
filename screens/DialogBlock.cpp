/*
 * Copies a named panel template onto the scene's canvas, giving up with nullptr as soon as either
 * is not found.
 */
#include "screens/DialogBlock.h"

#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Wiring.h"

engine::GameObject* DialogBlock::CreateDialog(std::string_view name) {
    const std::string path = std::string(kTemplateFolder) + std::string(name);
    const engine::Template* tpl = engine::Resources::LoadTemplate(path);
    // The template is checked first, so an unknown name returns before the canvas is looked for.
    if (!tpl) return nullptr;
    engine::GameObject* canvas = engine::GameObject::FindInScenes("Canvas");
    if (!canvas) {
        engine::Wiring::Mistake(
            "panel " + path + " needs an object named \"Canvas\" in the scene; none found",
            "give the scene its Canvas (content::SceneCanvas)");
        return nullptr;
    }
    return engine::Instantiate(tpl, canvas);
}
