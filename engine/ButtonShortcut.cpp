/*
 * Takes the key only when it matches and the object's button can be pressed now; otherwise nothing
 * is pressed.
 */
#include "engine/ButtonShortcut.h"

#include "engine/Button.h"
#include "engine/GameObject.h"

namespace engine {

bool ButtonShortcut::OnKey(Key pressed) {
    if (pressed != key) return false;
    Button* button = gameObject()->GetComponent<Button>();
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
    button->Press();
    return true;
}

}  // namespace engine
