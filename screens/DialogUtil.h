#pragma once
// Makes dialogs from the templates under "Prefabs/Dialogs/". A copy is made at the scene root and
// named after its template with "(Clone)", so the stack's name checks match it by substring.
#include <string_view>
#include <utility>

#include "screens/Dialog.h"
#include "screens/DialogT.h"

class DialogUtil {
  public:
    static constexpr std::string_view kTemplateFolder = "Prefabs/Dialogs/";

    // A new copy, not shown; nullptr for an empty name or a name without a template.
    static Dialog* CreateDialog(std::string_view dialogName);
    static Dialog* ShowDialog(std::string_view dialogName);
    // Shows the copy with context when it is a DialogT<T>. When it is not, the copy stays in the
    // scene as laid out, neither shown nor on the stack, and the result is nullptr.
    template <class T>
    static DialogT<T>* ShowDialogWithContext(std::string_view dialogName, T context) {
        Dialog* created = CreateDialog(dialogName);
        auto* withContext = dynamic_cast<DialogT<T>*>(created);
        if (withContext) withContext->ShowWithContext(std::move(context));
        return withContext;
    }
};
