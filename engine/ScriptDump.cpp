/*
 * Builds the JSON picture of a running world and turns it into text. Make reads the scene,
 * dialogs, texts, settings and focus from the engine, then calls the functions registered through
 * AddSection and stores each result under its name. The registry is shared by the whole process,
 * so a section stays, with whatever its function refers to, until RemoveSection.
 */
#include "engine/ScriptDump.h"

#include <exception>
#include <map>
#include <vector>

#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/StoredSettings.h"
#include "engine/WorldState.h"

namespace engine {
namespace {

// A function-local static is built on first use, so AddSection works even from another file's
// static initialisers.
std::map<std::string, ScriptDump::Section>& Sections() {
    static std::map<std::string, ScriptDump::Section> sections;
    return sections;
}

nlohmann::json OpenDialogs(World& world) {
    std::vector<std::string> names;
    const std::string prefix = ScriptDump::kDialogTemplatePrefix;
    for (const std::string& path : Resources::TemplatePaths(prefix))
        names.push_back(path.substr(prefix.size()));
    nlohmann::json open = nlohmann::json::array();
    if (names.empty()) return open;
    auto visit = [&](GameObject& o) {
        // An object named "Pause(Clone)" counts as open for a template "Pause". The break lists an
        // object once even when two template names fit it.
        for (const std::string& n : names)
            if (!n.empty() && o.name().starts_with(n)) {
                open.push_back(o.name());
                break;
            }
        return true;
    };
    world.state().active->holder().VisitSubtree(false, visit);
    world.state().persistent->holder().VisitSubtree(false, visit);
    return open;
}

nlohmann::json Settings() {
    nlohmann::json settings = nlohmann::json::object();
    for (const StoredSettings::Entry& e : StoredSettings::All()) {
        if (e.isInt)
            settings[e.key] = e.intValue;
        else
            settings[e.key] = e.stringValue;
    }
    return settings;
}

}  // namespace

void ScriptDump::AddSection(const std::string& name, Section section) {
    Sections()[name] = std::move(section);
}

void ScriptDump::RemoveSection(const std::string& name) {
    Sections().erase(name);
}

nlohmann::json ScriptDump::Make(World& world) {
    const Scene& scene = *world.state().active;
    nlohmann::json dump = nlohmann::json::object();
    dump["scene"] = scene.name();
    dump["buildIndex"] = scene.buildIndex();
    dump["dialogs"] = OpenDialogs(world);
    nlohmann::json texts = nlohmann::json::object();
    for (const auto& [path, text] : Harness(world).VisibleTexts())
        texts[path] = text;
    dump["texts"] = std::move(texts);
    dump["settings"] = Settings();
    const Button* focused = world.events().focus().focused();
    // An explicit null keeps the key in the dump when no button has the focus.
    dump["focus"] = focused ? nlohmann::json(Harness::PathOf(*focused->gameObject())) : nlohmann::json();
    // Sections run last and in name order, so one named like a built-in key, such as "texts",
    // replaces it.
    for (const auto& [name, section] : Sections()) {
        try {
            dump[name] = section();
        } catch (const std::exception& e) {
            dump[name] = {{"error", e.what()}};
        }
    }
    return dump;
}

std::string ScriptDump::ToText(const nlohmann::json& dump, int indent) {
    return dump.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
