/*
 * Builds a dialog in steps that can each end in nullptr: load the template, copy it, rename the
 * copy, find its Dialog component. Showing it is a separate step on top.
 */
#include "screens/DialogUtil.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Wiring.h"

Dialog* DialogUtil::CreateDialog(std::string_view dialogName) {
    if (dialogName.empty()) return nullptr;
    const std::string path = std::string(kTemplateFolder) + std::string(dialogName);
    const engine::Template* tpl = engine::Resources::LoadTemplate(path);
    if (!tpl) return nullptr;
    engine::GameObject* copy = engine::Instantiate(tpl, nullptr);
    if (!copy) return nullptr;
    copy->name(std::string(dialogName) + "(Clone)");
    Dialog* dialog = copy->GetComponent<Dialog>();
    if (!dialog) {
        engine::Wiring::Mistake("template " + path + " has no Dialog component on its root; copy removed",
                                "attach the dialog in its content/ builder");
        // Nobody could reach this copy otherwise: the caller gets only the null dialog returned
        // below.
        engine::Destroy(copy);
    }
    return dialog;
}

Dialog* DialogUtil::ShowDialog(std::string_view dialogName) {
    Dialog* dialog = CreateDialog(dialogName);
    if (dialog) dialog->Show();
    return dialog;
}
