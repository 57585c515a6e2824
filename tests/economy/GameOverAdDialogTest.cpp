// The game-over offer closes itself at once and hands over to the end of the game exactly once.
#include "economy/GameOverAdDialog.h"

#include <gtest/gtest.h>

#include "engine/Harness.h"
#include "tests/economy/EndOfGameScene.h"

namespace {

using GameOverAdDialogTest = EndOfGameScene;

TEST_F(GameOverAdDialogTest, ClosesItselfAndRunsItsCloseCallbackOnceTheCloseHasEnded) {
    int closed = 0, backToLife = 0;
    GameOverAdDialog::ShowDialog([&] { ++closed; }, [&] { ++backToLife; });
    engine::Ref<engine::GameObject> dialog(engine::Harness::Find("GameOverAdDialog(Clone)"));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(Dialog::CheckDialogShowing("GameOverAdDialog"));

    h.StepSeconds(0.25f);
    EXPECT_EQ(closed, 0);
    h.StepSeconds(0.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(dialog);
    EXPECT_FALSE(Dialog::HasDialogShowing());

    h.StepSeconds(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(backToLife, 0);
}

TEST_F(GameOverAdDialogTest, WhatTheCloseCallbackOpensKeepsTheWaitingCloseCallbacks) {
    // The end of the game opens the next dialog from the close callback; callbacks waiting for the
    // last dialog to close wait for that one too.
    int waiting = 0;
    GameOverAdDialog::ShowDialog([] { GameOverAdDialog::ShowDialog(nullptr, nullptr); }, nullptr);
    Dialog::AppendCloseCallBack([&] { ++waiting; });
    h.StepSeconds(0.35f);
    EXPECT_EQ(waiting, 0);
    h.StepSeconds(0.35f);
    EXPECT_EQ(waiting, 1);
}

}  // namespace
