#pragma once
// Plain panels that need no dialog behaviour ("LockChallengeDialog"): copies of the templates under
// "Dialog/", placed under the scene's root surface "Canvas".
#include <string_view>

#include "engine/GameObject.h"

class DialogBlock {
  public:
    static constexpr std::string_view kTemplateFolder = "Dialog/";

    // The copy; nullptr when there is no such template or no "Canvas" to hold it (logged).
    static engine::GameObject* CreateDialog(std::string_view name);
};
