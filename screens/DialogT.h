#pragma once
// A dialog opened with a context record of type T (a DialogContext), given by whoever opens it.
// C++ cannot name a class and a class template alike, so the dialog with context is DialogT<T>.
#include <concepts>
#include <utility>

#include "screens/Dialog.h"
#include "screens/DialogContext.h"

template <class T>
requires std::derived_from<T, DialogContext>
class DialogT : public Dialog {
  public:
    T dialogContext;

    void ShowWithContext(T context) {
        SetContext(std::move(context));
        Show();
    }
    void SetContext(T context) { dialogContext = std::move(context); }
};
