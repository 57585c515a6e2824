#pragma once
#include <cstdint>

#include "screens/DialogContext.h"

class WinDialogContext : public DialogContext {
  public:
    WinDialogContext() = default;
    explicit WinDialogContext(int32_t money) : money(money) {}

    int32_t money = 0;  // the reward already paid, shown as "+money"
};
