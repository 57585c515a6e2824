// The shop as a player uses it: the four packs in order with their prices, a buy press that pays
// once, the video row's coins, and a close that happens only when the player closes it.
#include <gtest/gtest.h>

#include "core/UserData.h"
#include "economy/AppRewardAd.h"
#include "economy/ShopDialog.h"
#include "platform/desktop/DesktopStandIn.h"
#include "platform/desktop/PlaceholderVideo.h"
#include "screens/LoadingDialog.h"
#include "tests/economy/EconomyScene.h"

namespace {

class Shop : public EconomyScene {
  protected:
    ShopDialog* Open() {
        ShopDialog* shop = ShopDialog::ShowDialog(nullptr);
        // Gives the shop time to finish opening before a test reads or taps it.
        harness.StepSeconds(1);
        return shop;
    }
    std::string Text(const std::string& path) { return engine::Harness::TextOf(path).value_or("<none>"); }
    // Matches by prefix, so closes are counted whatever follows in the report.
    int StoreCloses() {
        int n = 0;
        for (const std::string& r : Reports())
            n += r.starts_with("sendEvents shop_dialog store_close") ? 1 : 0;
        return n;
    }
};

TEST_F(Shop, ListsThePacksInOrderThenTheVideo) {
    // Written before the shop opens so its rows pick it up. Only coin_10 is overridden, and its
    // text appears exactly as the store gave it; the other rows keep their own prices.
    WriteFile("desktop-store.json", R"({"prices": {"coin_10": "9,99 €"}})");
    Open();
    const char* coins[] = {"300  Coins", "800  Coins", "1,800  Coins", "7,500  Coins"};
    const char* prices[] = {"$1.99", "$4.99", "9,99 €", "$39.99"};
    for (int i = 0; i < 4; ++i) {
        // Object names count from 1, so index 2 is IapRow3 with the button Buy3.
        const std::string row = "ShopDialog(Clone)/Frame/Items/IapRow" + std::to_string(i + 1);
        EXPECT_EQ(Text(row + "/NumCoins"), coins[i]);
        EXPECT_EQ(Text(row + "/Buy" + std::to_string(i + 1)), prices[i]);
    }
    engine::GameObject* items = engine::Harness::Find("ShopDialog(Clone)/Frame/Items");
    // An ASSERT, because the pointer is dereferenced on the next line.
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->GetChild(items->childCount() - 1)->name(), "AdItem");
    EXPECT_EQ(Text("ShopDialog(Clone)/Frame/Balance/CoinText"), "100");
}

TEST_F(Shop, ABuyPressPaysOnceAndTheBalanceAndCoinsFollow) {
    Open();
    // The second row is coin_5: 100 + 800 gives the 900 expected below.
    ASSERT_TRUE(harness.Tap("Buy2"));
    EXPECT_TRUE(LoadingDialog::IsLoading());
    harness.StepSeconds(1.2f);
    EXPECT_EQ(UserData::Money(), 900);
    EXPECT_EQ(Text("ShopDialog(Clone)/Frame/Balance/CoinText"), "900");
    // The money is already credited here; the coins start to fall only a moment later.
    harness.StepSeconds(0.05f);
    EXPECT_NE(engine::Harness::Find("ShopDialog(Clone)/CoinPre"), nullptr) << "the coin rain";
    harness.StepSeconds(3);
    EXPECT_EQ(engine::Harness::Find("ShopDialog(Clone)/CoinPre"), nullptr)
        << "each coin flew into the balance";
    // The flying coins are for show. Their arrival must not add to the balance a second time.
    EXPECT_EQ(UserData::Money(), 900);
    EXPECT_TRUE(Dialog::CheckDialogShowing("ShopDialog")) << "the shop stays open";
}

TEST_F(Shop, StaysOpenUntilClosedAndCountsEachRealCloseOnce) {
    Open();
    harness.StepSeconds(5);
    EXPECT_TRUE(Dialog::CheckDialogShowing("ShopDialog"));
    EXPECT_EQ(StoreCloses(), 0);
    ASSERT_TRUE(harness.Tap("CloseButton"));
    // The result is ignored on purpose: whether or not the press lands, only one close may be
    // reported.
    harness.Tap("CloseButton");  // a second press while it slides away
    harness.StepSeconds(1);
    EXPECT_FALSE(Dialog::CheckDialogShowing("ShopDialog"));
    EXPECT_EQ(StoreCloses(), 1);
    // The reports add up across both openings, so the second close brings the count to 2.
    Open();
    EXPECT_TRUE(Dialog::TryCloseDialog());  // what every screen does with the back key
    harness.StepSeconds(1);
    EXPECT_FALSE(Dialog::CheckDialogShowing("ShopDialog")) << "the back key closes it like its button";
    EXPECT_EQ(StoreCloses(), 2);
}

TEST_F(Shop, TheVideoRowPaysAHundredCoins) {
    Open();
    ASSERT_TRUE(harness.Tap("BuyVideo"));
    harness.StepFrames(2);
    ASSERT_TRUE(harness.Tap("Skip"));
    harness.StepFrames(3);
    EXPECT_EQ(UserData::Money(), 200);
    EXPECT_EQ(Text("ShopDialog(Clone)/Frame/Balance/CoinText"), "200");
}

TEST_F(Shop, AVideoThatIsNotReadySaysSo) {
    Open();
    ASSERT_TRUE(harness.Tap("BuyVideo"));
    harness.StepFrames(2);
    // Only two frames follow the skip, too few for the next video to fill, so the second press
    // meets the unready state.
    harness.Tap("Skip");
    harness.StepFrames(2);
    ASSERT_TRUE(harness.Tap("BuyVideo"));  // the next one is still loading
    harness.StepFrames(1);
    EXPECT_EQ(desktop::DesktopStandIn::Get().NoticeText(),
              "The video is not ready yet. Try again in a moment.");
    // 100 at the start plus 100 for the first video; the refused press adds nothing.
    EXPECT_EQ(UserData::Money(), 200);
}

}  // namespace
