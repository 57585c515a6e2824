// The guide level with its free hints and its hand, and the paid hint of the daily puzzles with the
// hint button's availability.
#include <gtest/gtest.h>

#include "challenge/ChallengeGuideCtrl.h"
#include "challenge/ChallengeGuideHand.h"
#include "challenge/ChallengeSceneUICtrl.h"
#include "core/UserData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "screens/Dialog.h"
#include "screens/LoadSceneUtil.h"
#include "tests/challenge/ChallengeScene.h"

namespace {

namespace Keys = Core::Keys;

// Adds ways to look at what the guide and the hints have put on screen. The paid-hint tests reuse
// it, since a hint copy looks the same in both.
class ChallengeGuide : public ChallengeScene {
  protected:
    // Null when the guide has no hand object at the moment, so tests assert on it before they use
    // it.
    Level::ChallengeGuideHand* Hand() {
        engine::GameObject* hand = controller().challengeGuideCtrl->hand.Get();
        return hand ? hand->GetComponent<Level::ChallengeGuideHand>() : nullptr;
    }
    // The copies share their parent with the board's cells, so children without a Widget, or with
    // one that is not a hint, are passed over. The result keeps the child order.
    std::vector<Level::Scene::Widget*> HintCopies() {
        std::vector<Level::Scene::Widget*> copies;
        engine::GameObject* board = controller().woodParentTransform.Get();
        for (size_t i = 0; i < board->childCount(); ++i)
            if (auto* widget = board->GetChild(i)->GetComponent<Level::Scene::Widget>();
                widget && widget->isHint)
                copies.push_back(widget);
        return copies;
    }
    // Both lookups are dereferenced unchecked, so a level must be open before this is called.
    engine::Button& HintButton() { return *engine::Harness::Find("HintBtn")->GetComponent<engine::Button>(); }
};

TEST_F(ChallengeGuide, AFreshInstallPlaysTheGuideWithTheFirstHintFree) {
    // A different level is remembered on purpose: getting level 0 below shows that a pending guide
    // takes precedence over it.
    Keys::PlayLevelId.Set(9);
    Level::LevelController* level = Open();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->levelId, 0);
    EXPECT_TRUE(level->isGuideState());
    EXPECT_EQ(UserData::Money(), 100);
    ASSERT_EQ(level->allHintWidget().size(), 1u);
    EXPECT_EQ(level->allHintWidget()[0], &Piece(0));
    // Only the hinted piece can be moved; the others stay locked so that the player follows the
    // guide's order.
    EXPECT_FALSE(Piece(0).guideLock);
    for (size_t i = 1; i < level->widgets.size(); ++i)
        EXPECT_TRUE(Piece(i).guideLock);
    ASSERT_NE(Hand(), nullptr);
    EXPECT_EQ(HintCopies().size(), 1u);
}

TEST_F(ChallengeGuide, TheHandCarriesThePieceToItsPlaceAndHidesWhileAPieceIsHeld) {
    Open();
    Level::ChallengeGuideHand* hand = Hand();
    ASSERT_NE(hand, nullptr);
    const engine::Vec2 target = CellPosition({Piece(0).woodRowIndex, Piece(0).woodColumnIndex});
    EXPECT_EQ(hand->endPos, target);
    // oldPosition is relative to the tray, while the hand moves in the space around it, so the
    // tray's own position has to be added.
    EXPECT_EQ(hand->startPos,
              controller().widgetParentTransform->rectTransform().localPosition() + Piece(0).oldPosition);
    h.StepSeconds(0.9f);  // 1.2 s into the pass: pressed and at the cell
    EXPECT_NEAR((hand->rectTransform().localPosition() - target).Length(), 0, 1);
    EXPECT_EQ(hand->handIamge->sprite(), engine::Resources::LoadSprite("Sprites/Guide/HandPressing"));

    PickUp(Piece(0));
    EXPECT_FALSE(hand->handIamge->enabled());
    // Far from any cell, so the release is a failed drop. The hand must come back then, because
    // the piece still has to be placed.
    h.MoveTo({0, 900});  // nowhere: the piece goes back
    h.Release();
    EXPECT_TRUE(hand->handIamge->enabled());
}

TEST_F(ChallengeGuide, AGuideLockedPieceIgnoresPresses) {
    Open();
    Level::Scene::Widget& locked = Piece(1);
    // The drop aims at the piece's own solution, where it would fit, so only the lock can be what
    // stops it.
    DropOnCell(locked, {locked.woodRowIndex, locked.woodColumnIndex});
    Settle();
    EXPECT_EQ(locked.gameObject()->parent(), controller().widgetParentTransform.Get());
    // allWidget holds the pieces still in the tray; equal sizes mean that none has left it.
    EXPECT_EQ(controller().allWidget().size(), controller().widgets.size());
}

TEST_F(ChallengeGuide, EachPlacementHintsTheNextAndTheLastShowsTheGuideWonDialog) {
    Open();
    const size_t count = controller().widgets.size();
    for (size_t i = 0; i < count; ++i) {
        // Hints pile up instead of replacing each other: one is there from the start and each
        // placement adds the next, so back() is the piece to place now.
        EXPECT_EQ(controller().allHintWidget().size(), i + 1);
        DropAtSolution(controller().allHintWidget().back()->pieceIndex);
        Settle();
    }
    EXPECT_TRUE(controller().round()->IsCompleted());
    // 1 marks the guide as done. The unchanged coins and the zero count show that finishing it
    // neither pays nor counts as a solved challenge.
    EXPECT_EQ(Keys::IsFirstPlayChallenge.Get(), 1);
    EXPECT_EQ(UserData::Money(), 100);
    EXPECT_EQ(Keys::ChallengeCount.Get(), 0);
    EXPECT_FALSE(controller().challengeGuideCtrl->hand);
    EXPECT_TRUE(Dialog::CheckDialogShowing("WinGuideDialog"));
    // Gives an automatic return home time to happen, so that the zero below means something.
    h.StepSeconds(2);
    EXPECT_EQ(*homeLoads, 0);  // waits for a button

    ASSERT_TRUE(h.Tap("NextButton"));
    // The next level exists only after the scene change has run its full time; checking earlier
    // would still see the guide.
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    ASSERT_NE(Level::LevelController::Instance(), nullptr);
    EXPECT_EQ(controller().levelId, 1);
    EXPECT_FALSE(controller().isGuideState());
}

TEST_F(ChallengeGuide, LeavingTheGuideEarlyKeepsItPending) {
    Open();
    // One placement is progress, but only completing the guide sets the key, so the next visit
    // starts at level 0 again.
    DropAtSolution(0);
    Settle();
    ASSERT_TRUE(h.Tap("BackBtn"));
    h.StepSeconds(LoadSceneUtil::kTransitionSeconds);
    EXPECT_EQ(Keys::IsFirstPlayChallenge.Get(), 0);
    Open();
    EXPECT_EQ(controller().levelId, 0);
}

// The paid hint itself: the player has said not to be asked first (the asking is tested below).
class ChallengeHint : public ChallengeGuide {
  protected:
    // Runs before each test body, so a tap on the hint button pays at once and no panel has to be
    // answered.
    ChallengeHint() { Keys::ChallengeGameRefreshDontTip.Set(1); }
};

TEST_F(ChallengeHint, EachHintCosts60AndSwingsAHalfTransparentCopyOntoTheSolution) {
    OpenDaily(1);
    EXPECT_TRUE(HintButton().interactable());
    ASSERT_TRUE(h.Tap("HintBtn"));
    // A new player has 100 coins, so one hint leaves 100 - 60 = 40.
    EXPECT_EQ(UserData::Money(), 40);
    // Lets the swing finish; alpha, rotation and position are checked in their final state.
    h.StepSeconds(1.1f);
    ASSERT_EQ(HintCopies().size(), 1u);
    Level::Scene::Widget& copy = *HintCopies()[0];
    Level::Scene::Widget& piece = Piece(0);
    EXPECT_EQ(copy.id, piece.id);
    EXPECT_FLOAT_EQ(copy.group->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(copy.rectTransform().localRotation(), 0);
    // CellPosition includes the board's own offset, while the copy is anchored inside the board,
    // so that offset is taken off before comparing.
    const engine::Vec2 cell =
        CellPosition({piece.woodRowIndex, piece.woodColumnIndex}) - controller().BoardPosition();
    EXPECT_NEAR((copy.AnchorPosition() - cell).Length(), 0, 0.5f);
    // Drawn above every cell, under the pieces.
    EXPECT_EQ(copy.gameObject()->GetSiblingIndex(), static_cast<int>(controller().allWood.size()));

    // 40 coins: the button now leads to the shop, so it stays on.
    EXPECT_TRUE(HintButton().interactable());
    // 40 + 20 is exactly the price: a balance of 60 is enough and ends at 0.
    UserData::AddMoney(20);
    EXPECT_TRUE(HintButton().interactable());
    ASSERT_TRUE(h.Tap("HintBtn"));
    EXPECT_EQ(UserData::Money(), 0);
    EXPECT_EQ(controller().allHintWidget().size(), 2u);
    EXPECT_TRUE(controller().round()->pieces()[1].hinted);
}

TEST_F(ChallengeHint, APieceTakenBackAfterItsHintIsNotHintedAgain) {
    UserData::SetMoney(1000);
    OpenDaily(1);
    ASSERT_TRUE(h.Tap("HintBtn"));
    DropAtSolution(0);
    Settle();
    // Taking the placed piece up and letting go of it nowhere puts it back in the tray, where it
    // would be the first candidate if its earlier hint were forgotten.
    PickUp(Piece(0));
    h.MoveTo({0, 900});
    h.Release();
    Settle();
    ASSERT_TRUE(h.Tap("HintBtn"));
    EXPECT_EQ(controller().allHintWidget().size(), 2u);
    EXPECT_TRUE(controller().round()->pieces()[1].hinted);
    // Two hints were paid: 1000 - 2 * 60.
    EXPECT_EQ(UserData::Money(), 880);
}

TEST_F(ChallengeHint, HintingEveryTrayPieceTurnsTheButtonOffForTheLevel) {
    UserData::SetMoney(1000);
    OpenDaily(1);
    DropAtSolution(0);
    Settle();
    // Counted after the drop, because a piece already on the board takes no hint. Each pass of the
    // loop uses up one tray piece, and the button must stay on until the last.
    const size_t inTray = controller().allWidget().size();
    for (size_t i = 0; i < inTray; ++i) {
        EXPECT_TRUE(HintButton().interactable());
        ASSERT_TRUE(h.Tap("HintBtn"));
    }
    EXPECT_FALSE(HintButton().interactable());
    EXPECT_FALSE(engine::Harness::Find("Canvas")->GetComponent<Level::ChallengeSceneUICtrl>()->canHint);
    // A change of balance must not switch the button back on once there is nothing left to hint.
    UserData::AddMoney(100);
    EXPECT_FALSE(HintButton().interactable());
    // The 100 coins just added are part of the 1100. With three pieces in the tray, for example,
    // 1100 - 180 = 920 would remain.
    EXPECT_EQ(UserData::Money(), 1100 - 60 * static_cast<int>(inTray));
}

TEST_F(ChallengeHint, AHintCopyTakesNoInput) {
    OpenDaily(1);
    ASSERT_TRUE(h.Tap("HintBtn"));
    // The copy must be at rest before its position is noted, or the end of its own swing would
    // look like a drag.
    h.StepSeconds(1.1f);
    Level::Scene::Widget& copy = *HintCopies()[0];
    const engine::Vec2 at = copy.rectTransform().localPosition();
    h.Drag(engine::Harness::PositionOf(*copy.gameObject()), {0, -700}, 0.2f);
    Settle();
    EXPECT_EQ(copy.rectTransform().localPosition(), at);
    EXPECT_EQ(copy.gameObject()->parent(), controller().woodParentTransform.Get());
}

TEST_F(ChallengeHint, WithTheShopAHintBelow60OpensItAndTheCoinButtonToo) {
    // One coin short of the price, the highest balance that leads to the shop instead of a hint.
    UserData::SetMoney(59);
    OpenDaily(1);
    EXPECT_TRUE(HintButton().interactable()) << "below 60 the hint leads to the shop";
    ASSERT_TRUE(h.Tap("HintBtn"));
    h.StepSeconds(1);
    EXPECT_TRUE(Dialog::CheckDialogShowing("ShopDialog"));
    EXPECT_TRUE(controller().allHintWidget().empty()) << "no hint was paid for";
    EXPECT_EQ(UserData::Money(), 59);
    // The shop has to be closed and seen to be gone, otherwise the check after the coin button
    // would pass on the dialog that is already open.
    ASSERT_TRUE(h.Tap("CloseButton"));
    h.StepSeconds(1);
    EXPECT_FALSE(Dialog::CheckDialogShowing("ShopDialog"));
    ASSERT_TRUE(h.Tap("CoinBtn"));
    h.StepSeconds(1);
    EXPECT_TRUE(Dialog::CheckDialogShowing("ShopDialog"));
}

using ChallengeHintAsk = ChallengeGuide;

// The paid hint asks with the tip panel first, every time, until the player says not to ask again;
// only OK pays (and hints). The back key closes the panel as its close button does, and stays on
// the puzzle.
TEST_F(ChallengeHintAsk, TheHintAsksFirstUntilThePlayerSaysNotAgain) {
    // paid tells whether the answer buys the hint, asksNextTime whether the panel must appear
    // again on the following press.
    struct Case {
        const char* answer;  // a button of the panel, or "back" for the back key
        bool paid;
        bool asksNextTime;
    };
    for (const Case& c : {Case{"OkButton", true, true}, Case{"CloseButton", false, true},
                          Case{"back", false, true}, Case{"DontDisplayButton", false, false}}) {
        SCOPED_TRACE(c.answer);
        // Each case starts over with asking on, 200 coins and a newly opened level, so that
        // neither an earlier answer nor its hints leak into the next one.
        Keys::ChallengeGameRefreshDontTip.Set(0);
        UserData::SetMoney(200);
        OpenDaily(1);
        ASSERT_TRUE(h.Tap("HintBtn"));
        h.StepSeconds(0.3f);
        EXPECT_EQ(UserData::Money(), 200) << "nothing is spent before the answer";
        EXPECT_TRUE(controller().allHintWidget().empty());
        ASSERT_NE(engine::Harness::Find("TipPanel"), nullptr);
        EXPECT_EQ(engine::Harness::TextOf("TipPanel/Frame/TipText"), "It costs 60 gold pieces to hint.");
        // The string_view makes this a comparison of text; comparing the two pointers would not be
        // reliable.
        if (std::string_view(c.answer) == "back")
            h.Back();
        else
            ASSERT_TRUE(h.Tap(std::string("TipPanel/Frame/") + c.answer));
        h.StepSeconds(0.5f);
        EXPECT_EQ(engine::Harness::Find("TipPanel"), nullptr);
        EXPECT_EQ(*homeLoads, 0) << "the back key went to the panel, not to the way home";
        // Only OK spends: 200 - 60 = 140. Declining to be asked again does not buy a hint by
        // itself.
        EXPECT_EQ(UserData::Money(), c.paid ? 140 : 200);
        EXPECT_EQ(controller().allHintWidget().size(), c.paid ? 1u : 0u);

        // The next press: asked again, or straight to a hint for 60 coins.
        const int32_t balance = UserData::Money();
        const size_t hints = controller().allHintWidget().size();
        ASSERT_TRUE(h.Tap("HintBtn"));
        h.StepSeconds(0.3f);
        EXPECT_EQ(engine::Harness::Find("TipPanel") != nullptr, c.asksNextTime);
        EXPECT_EQ(UserData::Money(), c.asksNextTime ? balance : balance - 60);
        EXPECT_EQ(controller().allHintWidget().size(), c.asksNextTime ? hints : hints + 1);
    }
}

// The guide's hints are free: pressing the hint button there asks nothing.
TEST_F(ChallengeHintAsk, TheGuidesFreeHintAsksNothing) {
    // Asking is switched on, so a missing panel can only come from the guide and not from the
    // player's setting.
    Keys::ChallengeGameRefreshDontTip.Set(0);
    Open();
    ASSERT_TRUE(controller().isGuideState());
    const size_t hints = controller().allHintWidget().size();
    ASSERT_TRUE(h.Tap("HintBtn"));
    h.StepSeconds(0.3f);
    EXPECT_EQ(engine::Harness::Find("TipPanel"), nullptr);
    // The guide already gave one hint when it opened; the press adds one for another piece and
    // leaves the coins alone.
    EXPECT_EQ(controller().allHintWidget().size(), hints + 1);
    EXPECT_EQ(UserData::Money(), 100);
}

}  // namespace
