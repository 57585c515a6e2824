/*
 * Carries one score along with the request to open a dialog.
 */
#pragma once
#include <cstdint>

#include "screens/DialogContext.h"

class LoseDialogContext : public DialogContext {
  public:
    LoseDialogContext() = default;
    explicit LoseDialogContext(int32_t score) : score(score) {}

    int32_t score = 0;
};
