#pragma once
#include <functional>
#include <utility>

#include "screens/DialogContext.h"

class GameOverAdDialogContext : public DialogContext {
  public:
    GameOverAdDialogContext() = default;
    GameOverAdDialogContext(std::function<void()> closeCallBack, std::function<void()> backLifeCallBack)
        : closeCallBack(std::move(closeCallBack)), backLifeCallBack(std::move(backLifeCallBack)) {}

    std::function<void()> closeCallBack;     // the normal end of the game, once the offer has closed
    std::function<void()> backLifeCallBack;  // a second life; nothing grants one yet
};
