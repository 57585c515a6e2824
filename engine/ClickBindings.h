#pragma once
// One way for a screen or dialog to listen to its buttons: a small table of "this button field calls
// this method", bound when the component becomes active and unbound when it becomes inactive, so a
// hidden dialog never answers a click and a shown one never answers twice. A button the builder did
// not set is skipped (the builder's own checks name it).
//
//   constexpr engine::ClickBinding<WinDialog> kClicks[] = {{&WinDialog::nextButton, &WinDialog::Next},
//                                                          {&WinDialog::homeButton, &WinDialog::Back}};
//   void WinDialog::OnEnable() { engine::Bind(*this, kClicks); }
//   void WinDialog::OnDisable() { engine::Unbind(*this, kClicks); }
#include <span>
#include <type_traits>

#include "engine/Button.h"
#include "engine/Ref.h"

namespace engine {

template <class Owner>
struct ClickBinding {
    Ref<Button> Owner::*button;
    void (Owner::*onClick)();
};

template <class Owner>
void Bind(Owner& owner, std::type_identity_t<std::span<const ClickBinding<Owner>>> table) {
    for (const ClickBinding<Owner>& binding : table)
        if (Button* button = (owner.*binding.button).Get())
            button->onClick.AddListener(&owner, binding.onClick);
}

template <class Owner>
void Unbind(Owner& owner, std::type_identity_t<std::span<const ClickBinding<Owner>>> table) {
    for (const ClickBinding<Owner>& binding : table)
        if (Button* button = (owner.*binding.button).Get())
            button->onClick.RemoveListener(&owner, binding.onClick);
}

}  // namespace engine
