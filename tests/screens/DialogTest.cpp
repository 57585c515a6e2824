// The dialog framework: show and close timing, the stack, the close callbacks and the two creation
// services, on a bare template (a Dialog with a dimmer and a frame that starts off screen).
#include "screens/Dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "screens/DialogBlock.h"
#include "screens/DialogContext.h"
#include "screens/DialogUtil.h"
#include "tests/screens/DialogFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReleaseWiring.h"

using engine::GameObject;
using engine::Ref;

namespace {

// Takes dialogs through opening, stacking and closing on small objects built in code, while the
// harness moves game time on by hand. The test fixture registers a build function under each
// template name, DialogUtil makes a copy by name, Show puts it on the static Dialog::dialogs
// stack, and Close takes it off and destroys it over the following steps. Animation results can be
// checked only after a step, so the step lengths are chosen to fall just before or just after the
// moment in question.
struct NoteContext : DialogContext {
    using DialogContext::DialogContext;
};
// A second context type, used to open the Note template with a context it was not made for.
struct OtherContext : DialogContext {};

class NoteDialog : public DialogT<NoteContext> {};

// Keeps itself open on the back key, as a loading screen does.
class StubbornDialog : public Dialog {
  public:
    // True means the key has been dealt with, so TryCloseDialog leaves the dialog open and on the
    // stack.
    bool HandleBackEvent() override { return true; }
};

// Builds the smallest object a Dialog can animate and hands its ownership to the caller. The
// dimmer starts fully clear and the frame at the closed height, so a dialog that was never shown
// can be recognised by its frame still being there. Both pointers are set by hand, since Show and
// Close work on them.
template <class D>
std::unique_ptr<GameObject> BuildDialog(const char* name) {
    auto root = GameObject::CreateDetached(name);
    root->AddComponent<engine::Canvas>()->sortingOrder(100);
    auto* dialog = root->AddComponent<D>();
    // AddChild takes the child over and returns a plain pointer to it, which stays usable after
    // the move.
    GameObject* dim = root->AddChild(GameObject::CreateDetached("Background"));
    dim->rectTransform().Stretch();
    dialog->background = dim->AddComponent<engine::Image>();
    dialog->background->alpha(0);
    GameObject* frame = root->AddChild(GameObject::CreateDetached("Frame"));
    frame->rectTransform().localPosition({0, Dialog::kClosedFrameY});
    dialog->frameImage = frame;
    return root;
}

class DialogTest : public DialogFixture {
  protected:
    // What is registered is a function, so an object is built on request. The names carry the
    // folder that DialogUtil puts in front: tests ask for "Plain" and get "Prefabs/Dialogs/Plain".
    DialogTest() {
        engine::Resources::RegisterTemplate("Prefabs/Dialogs/Plain",
                                            [] { return BuildDialog<Dialog>("Plain"); });
        engine::Resources::RegisterTemplate("Prefabs/Dialogs/Note",
                                            [] { return BuildDialog<NoteDialog>("Note"); });
        engine::Resources::RegisterTemplate("Prefabs/Dialogs/Stubborn",
                                            [] { return BuildDialog<StubbornDialog>("Stubborn"); });
    }

    // Finds one particular dialog at any depth of the stack, where HasDialogShowing tells only
    // that the stack is not empty.
    static bool Stacked(const Dialog* d) {
        return std::any_of(Dialog::dialogs.begin(), Dialog::dialogs.end(),
                           [d](const auto& r) { return r == d; });
    }
    static float FrameY(const Dialog& d) { return d.frameImage->rectTransform().localPosition().y; }
};

TEST_F(DialogTest, ShowSlidesTheFrameInAndDimsAndCompletesAtOnce) {
    Dialog* d = DialogUtil::CreateDialog("Plain");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->gameObject()->name(), "Plain(Clone)");
    EXPECT_FALSE(Dialog::HasDialogShowing());  // created, not shown

    int completed = 0;
    d->Show([&] { ++completed; });
    EXPECT_EQ(completed, 1);  // before Show returns, whatever the animation does
    EXPECT_TRUE(Stacked(d));

    // At 0.35 s the dimming is complete but the frame is still moving; by 0.55 s in total it has
    // arrived at 0.
    h.StepSeconds(0.35f);
    EXPECT_NEAR(d->background->alpha(), Dialog::kShownBackgroundAlpha, 1e-4f);
    EXPECT_GT(FrameY(*d), 0);  // the slide takes longer than the dimming
    h.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(FrameY(*d), 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(DialogTest, DelayedCompletionWaitsInGameTimeAndNeverOutlivesTheDialog) {
    Dialog* kept = DialogUtil::CreateDialog("Plain");
    Dialog* dropped = DialogUtil::CreateDialog("Plain");
    int keptDone = 0, droppedDone = 0;
    // The 2 is a delay in seconds before the completion runs, in place of the immediate call made
    // without it.
    kept->Show([&] { ++keptDone; }, 2);
    dropped->Show([&] { ++droppedDone; }, 2);
    EXPECT_EQ(keptDone, 0);

    h.StepSeconds(1);
    // Destroyed halfway through its delay, so its completion is still pending and has to be
    // dropped with it.
    engine::Destroy(dropped->gameObject());
    // 1 + 0.95 gives 1.95 s, just short of the delay, and the next 0.1 brings it to 2.05 s, just
    // past it.
    h.StepSeconds(0.95f);
    EXPECT_EQ(keptDone, 0);
    h.StepSeconds(0.1f);
    EXPECT_EQ(keptDone, 1);
    // Two more seconds would reveal a completion that repeats, or a late one from the destroyed
    // dialog.
    h.StepSeconds(2);
    EXPECT_EQ(keptDone, 1);
    EXPECT_EQ(droppedDone, 0);
}

TEST_F(DialogTest, CloseLeavesTheStackWhenTheDimmerHasFadedThenDestroysTheDialog) {
    Dialog* d = DialogUtil::ShowDialog("Plain");
    // Lets the opening animation finish, so the close starts from a frame at rest at 0.
    h.StepSeconds(1);
    // The Ref turns false when the object is destroyed. The plain pointer d gives no such sign and
    // must not be followed after that.
    Ref<GameObject> object(d->gameObject());

    struct AtCompletion {
        // The flags start out opposite to what is expected, so values left untouched cannot pass
        // for a correct completion.
        bool called = false, alive = false, stacked = true;
        float frameY = 0;
    } seen;
    d->Close([&] {
        seen.called = true;
        seen.alive = static_cast<bool>(object);
        seen.stacked = Stacked(d);
        seen.frameY = FrameY(*d);
    });
    // The fade ends between 0.25 s and 0.35 s, so these two steps fall on either side of the
    // completion.
    h.StepSeconds(0.25f);
    EXPECT_FALSE(seen.called);
    EXPECT_TRUE(Stacked(d));

    h.StepSeconds(0.1f);
    ASSERT_TRUE(seen.called);
    EXPECT_TRUE(seen.alive);
    EXPECT_FALSE(seen.stacked);
    EXPECT_GT(seen.frameY, 0);  // the frame is still on its way out
    EXPECT_LT(seen.frameY, Dialog::kClosedFrameY);
    // The object was still alive inside the completion and is gone by the end of the same step, so
    // a completion may use the dialog but must not keep a pointer to it.
    EXPECT_FALSE(object);
    EXPECT_FALSE(Dialog::HasDialogShowing());
}

TEST_F(DialogTest, ClosingTheLowerOfTwoAlsoTakesTheUpperOffTheStack) {
    Dialog* lower = DialogUtil::ShowDialog("Plain");
    Dialog* upper = DialogUtil::ShowDialog("Note");
    Ref<Dialog> upperRef(upper);
    lower->Close();
    // Once the lower dialog's fade is over, its removal takes everything above it off the stack as
    // well, though nobody closed the upper one.
    h.StepSeconds(0.35f);
    EXPECT_FALSE(Dialog::HasDialogShowing());
    // The upper dialog's own slide needs this time as well: at 0.35 s its frame would still be on
    // the way in.
    h.StepSeconds(0.3f);
    ASSERT_TRUE(upperRef);  // it stays on screen
    EXPECT_FLOAT_EQ(FrameY(*upper), 0);
}

TEST_F(DialogTest, CloseCallbacksRunOnceWhenTheLastDialogHasClosed) {
    int runs = 0;
    Dialog* first = DialogUtil::ShowDialog("Plain");
    Dialog* second = DialogUtil::ShowDialog("Plain");
    // Two dialogs are showing, so the callback is stored and not run on the spot.
    Dialog::AppendCloseCallBack([&] { ++runs; });

    second->Close();
    h.StepSeconds(0.4f);
    EXPECT_EQ(runs, 0);  // one is still showing
    first->Close();
    h.StepSeconds(0.4f);
    EXPECT_EQ(runs, 1);

    // A further dialog opens and closes to prove that the callback was dropped after its one run.
    DialogUtil::ShowDialog("Plain")->Close();
    h.StepSeconds(0.4f);
    EXPECT_EQ(runs, 1);
}

TEST_F(DialogTest, CloseCallbackWithNothingShownRunsAtOnce) {
    int runs = 0;
    Dialog::AppendCloseCallBack([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    Dialog::AppendCloseCallBack(nullptr);  // ignored
    // Neither the callback that ran at once nor the null one may be left behind as a listener.
    EXPECT_EQ(Dialog::dialogCloseCallBack.listenerCount(), 0u);
}

TEST_F(DialogTest, ACallbackAddedByACloseCallbackIsKeptForTheDialogItOpens) {
    int laterRuns = 0;
    Dialog* d = DialogUtil::ShowDialog("Plain");
    // The first line of this callback fills the stack again, so the inner callback is stored and
    // does not run at once. If the list were emptied only after its callbacks had run, the inner
    // one would be lost with it.
    Dialog::AppendCloseCallBack([&] {
        DialogUtil::ShowDialog("Note");
        Dialog::AppendCloseCallBack([&] { ++laterRuns; });
    });
    d->Close();
    h.StepSeconds(0.4f);
    EXPECT_EQ(laterRuns, 0);
    EXPECT_TRUE(Dialog::CheckDialogShowing("Note"));
    Dialog::CloseDialog("Note");
    h.StepSeconds(0.4f);
    EXPECT_EQ(laterRuns, 1);
}

TEST_F(DialogTest, AMissingTemplateMakesNothing) {
    LogCapture log;
    // Counted beforehand, so that a half-made copy left in the scene would show as one root too
    // many.
    const size_t roots = engine::SceneManager::GetActiveScene().GetRootGameObjects().size();
    for (const char* name : {"NoSuchDialog", ""}) {
        EXPECT_EQ(DialogUtil::ShowDialog(name), nullptr) << name;
        EXPECT_EQ(DialogUtil::ShowDialogWithContext(name, NoteContext("test")), nullptr) << name;
    }
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetRootGameObjects().size(), roots);
    EXPECT_FALSE(Dialog::HasDialogShowing());
}

TEST_F(DialogTest, OpeningWithContextShowsOnlyADialogOfThatContext) {
    DialogT<NoteContext>* shown = DialogUtil::ShowDialogWithContext("Note", NoteContext("board"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->dialogContext.From, "board");
    EXPECT_TRUE(Stacked(shown));

    // A plain dialog, and a dialog of another context: copies stay, unshown and off the stack.
    Dialog::ClearAllDialogs();
    EXPECT_EQ(DialogUtil::ShowDialogWithContext("Plain", NoteContext("board")), nullptr);
    EXPECT_EQ(DialogUtil::ShowDialogWithContext("Note", OtherContext()), nullptr);
    h.StepSeconds(1);
    EXPECT_FALSE(Dialog::HasDialogShowing());
    int unshown = 0;
    for (GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        // The Note shown earlier has the same clone name as the unshown copy, so it is told apart
        // by its component pointer.
        if (root->name() == "Note(Clone)" && root->GetComponent<Dialog>() == shown) continue;
        const Dialog* d = root->GetComponent<Dialog>();
        ASSERT_NE(d, nullptr);
        EXPECT_FLOAT_EQ(FrameY(*d), Dialog::kClosedFrameY) << root->name();
        ++unshown;
    }
    EXPECT_EQ(unshown, 2);
}

TEST_F(DialogTest, BackKeyClosesTheTopDialogUnlessItKeepsItself) {
    // With an empty stack the key is not used up, and false tells the caller so.
    EXPECT_FALSE(Dialog::TryCloseDialog());

    Dialog* below = DialogUtil::ShowDialog("Plain");
    Dialog* stubborn = DialogUtil::ShowDialog("Stubborn");
    // True although nothing closed: the result says that the key was used, not that a dialog went
    // away.
    EXPECT_TRUE(Dialog::TryCloseDialog());
    EXPECT_TRUE(Stacked(stubborn));

    Dialog::dialogs.pop_back();  // as if the stubborn one had gone by itself
    Ref<Dialog> belowRef(below);
    EXPECT_TRUE(Dialog::TryCloseDialog());
    EXPECT_FALSE(Stacked(below));  // off the stack at once, closing on screen
    EXPECT_TRUE(belowRef);
    h.StepSeconds(0.4f);
    EXPECT_FALSE(belowRef);
}

TEST_F(DialogTest, ClosingByNameMatchesThePartOfTheName) {
    Dialog* plain = DialogUtil::ShowDialog("Plain");
    Dialog* note = DialogUtil::ShowDialog("Note");
    // Copies are named with "(Clone)" at the end, as in "Note(Clone)", so an exact comparison with
    // "Note" would find nothing.
    EXPECT_TRUE(Dialog::CheckDialogShowing("Not"));
    EXPECT_FALSE(Dialog::CheckDialogShowing("Pause"));

    Ref<Dialog> plainRef(plain), noteRef(note);
    Dialog::CloseDialog("Note");
    h.StepSeconds(0.4f);
    EXPECT_FALSE(noteRef);
    EXPECT_TRUE(plainRef);
    EXPECT_TRUE(Dialog::CheckDialogShowing("Plain"));
}

TEST_F(DialogTest, CloseAllEmptiesTheStackAtOnceAndTheDialogsCloseOnScreen) {
    Ref<Dialog> a(DialogUtil::ShowDialog("Plain")), b(DialogUtil::ShowDialog("Note"));
    int runs = 0;
    // Added while two dialogs are up. Both finish closing on their own, yet the callback has to
    // run once and not once for each.
    Dialog::AppendCloseCallBack([&] { ++runs; });
    Dialog::CloseAllDialogs();
    EXPECT_FALSE(Dialog::HasDialogShowing());
    h.StepSeconds(0.4f);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(runs, 1);
}

TEST_F(DialogTest, DialogsDestroyedByASceneChangeAreSkipped) {
    engine::SceneManager::Register(1, "GrassTheme", [](engine::Scene&) {});
    DialogUtil::ShowDialog("Plain");
    // The scene change takes effect during the next frame, hence the single step. It destroys the
    // dialog without a Close, so nothing takes its entry off the stack.
    engine::SceneManager::LoadScene("GrassTheme");
    h.StepFrames(1);
    EXPECT_TRUE(Dialog::HasDialogShowing());  // the dead entry stays until something skips it
    EXPECT_FALSE(Dialog::CheckDialogShowing("Plain"));
    // The dead entry does not count as something to close, so the answer is false, and afterwards
    // the stack is empty.
    EXPECT_FALSE(Dialog::TryCloseDialog());
    EXPECT_FALSE(Dialog::HasDialogShowing());
}

TEST_F(DialogTest, TwoClosesInOneFrameFinishOnce) {
    Dialog* d = DialogUtil::ShowDialog("Plain");
    int completions = 0;
    // Both calls come before time moves on, so the second finds the first close still running. One
    // completion runs in total; the shared counter does not tell which of the two.
    d->Close([&] { ++completions; });
    d->Close([&] { ++completions; });
    h.StepSeconds(0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(DialogTest, PanelsGoUnderTheCanvas) {
    // Panels are registered under "Dialog/" and come back as a plain GameObject, which needs no
    // Dialog component.
    engine::Resources::RegisterTemplate("Dialog/LockChallengeDialog",
                                        [] { return GameObject::CreateDetached("LockChallengeDialog"); });
    {
        // A scene without its Canvas is a wiring mistake; a release build logs it and opens nothing.
        ReleaseWiring release;
        LogCapture log;
        EXPECT_EQ(DialogBlock::CreateDialog("LockChallengeDialog"), nullptr);
        EXPECT_TRUE(log.Contains(
            "wiring mistake: panel Dialog/LockChallengeDialog needs an object named \"Canvas\""));
    }

    // Created only now, because the part above needs a scene without it. The same panel name then
    // succeeds and hangs under this object.
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = DialogBlock::CreateDialog("LockChallengeDialog");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent(), canvas);
    // With the Canvas in place, an unknown name still gives null.
    EXPECT_EQ(DialogBlock::CreateDialog("NoSuchPanel"), nullptr);
}

}  // namespace
