// The game-over offer stays until the player chooses, and hands over to the end of the game exactly
// once, by its button or by the back key.
#include "economy/GameOverAdDialog.h"

#include <gtest/gtest.h>

#include "engine/Harness.h"
#include "tests/economy/EndOfGameScene.h"

namespace {

using GameOverAdDialogTest = EndOfGameScene;

TEST_F(GameOverAdDialogTest, StaysUntilThePlayerChoosesThenRunsItsCloseCallbackOnce) {
    const struct {
        const char* how;
        bool byBackKey;
    } cases[] = {{"back button", false}, {"back key", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        int closed = 0, backToLife = 0;
        GameOverAdDialog::ShowDialog([&] { ++closed; }, [&] { ++backToLife; });
        engine::Ref<engine::GameObject> dialog(engine::Harness::Find("GameOverAdDialog(Clone)"));
        ASSERT_TRUE(dialog);
        h.StepSeconds(5);
        EXPECT_TRUE(dialog);
        EXPECT_TRUE(Dialog::CheckDialogShowing("GameOverAdDialog"));
        EXPECT_EQ(closed, 0);

        if (c.byBackKey)
            EXPECT_TRUE(Dialog::TryCloseDialog());
        else
            h.Tap("BackButton");
        h.StepSeconds(0.2f);
        EXPECT_EQ(closed, 0);  // the close animation runs first
        h.StepSeconds(0.2f);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(dialog);
        EXPECT_FALSE(Dialog::HasDialogShowing());

        h.StepSeconds(2);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(backToLife, 0);
    }
}

TEST_F(GameOverAdDialogTest, WhatTheCloseCallbackOpensKeepsTheWaitingCloseCallbacks) {
    // The end of the game opens the next dialog from the close callback; callbacks waiting for the
    // last dialog to close wait for that one too.
    int waiting = 0;
    GameOverAdDialog::ShowDialog([] { GameOverAdDialog::ShowDialog(nullptr, nullptr); }, nullptr);
    Dialog::AppendCloseCallBack([&] { ++waiting; });
    h.StepSeconds(0.6f);
    h.Tap("BackButton");
    h.StepSeconds(0.6f);
    EXPECT_EQ(waiting, 0);  // the second offer is up
    h.Tap("BackButton");
    h.StepSeconds(0.6f);
    EXPECT_EQ(waiting, 1);
}

}  // namespace
