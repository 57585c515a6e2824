#pragma once
// The state dump of a scripted run: one JSON object that says what a player would see and what the
// game has stored, so a bot or a test can read the game without a picture.
//   scene, buildIndex   the active scene
//   dialogs             names of active objects whose name starts with the name of a dialog template
//                       (templates registered under "Prefabs/Dialogs/"), in tree order
//   texts               object path -> text, for every text drawn this frame
//   settings            every stored setting, integers as numbers and strings as strings
//   focus               path of the button in the keyboard's focus ring while the ring shows, else null
// Subsystems add their own sections by name (the board adds "board"); a section's function is
// called at each dump. A section that fails is written as {"error": why}, never ends the run.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class World;

class ScriptDump {
  public:
    using Section = std::function<nlohmann::json()>;
    static void AddSection(const std::string& name, Section section);  // replaces one of that name
    static void RemoveSection(const std::string& name);

    static nlohmann::json Make(World& world);
    // Text that never throws: invalid UTF-8 in a text is replaced, not fatal. indent < 0: one line.
    static std::string ToText(const nlohmann::json& dump, int indent);

    static constexpr const char* kDialogTemplatePrefix = "Prefabs/Dialogs/";
};

}  // namespace engine
