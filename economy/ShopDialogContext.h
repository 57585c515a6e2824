#pragma once
// What the shop is opened with: an action told the coins of each purchase that succeeds while the
// shop is open, or none.
#include <cstdint>
#include <functional>
#include <utility>

#include "screens/DialogContext.h"

class ShopDialogContext : public DialogContext {
  public:
    ShopDialogContext() = default;
    explicit ShopDialogContext(std::function<void(int32_t)> callBack) : closeCallBack(std::move(callBack)) {}
    std::function<void(int32_t)> closeCallBack;
};
