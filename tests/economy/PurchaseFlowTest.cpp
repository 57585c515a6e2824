// Purchases the whole way through the desktop store: the buy press, the waiting dialog, the store's
// answer between frames, the coins, the three records in the encrypted file and the reports. Each
// confirmed purchase pays once, whatever the store sends and whichever scene is up when it arrives.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

#include "core/UserData.h"
#include "economy/ApplicationStart.h"
#include "economy/CoinPacks.h"
#include "economy/IapRow.h"
#include "economy/IapStrategy.h"
#include "economy/PaymentController.h"
#include "economy/WalletDump.h"
#include "engine/Button.h"
#include "platform/TestHelper.h"
#include "platform/desktop/DesktopStandIn.h"
#include "screens/LoadingDialog.h"
#include "tests/economy/EconomyScene.h"
#include "tests/support/LogCapture.h"

namespace {

// Drives purchases through a real shop row and judges them by what the wallet records hold
// afterwards. Totals written as 100 + 300 rely on every test starting from the 100 coins
// EconomyScene gives.
class PurchaseFlow : public EconomyScene {
  protected:
    // A shop row for the pack, pressed as the player presses it.
    void Buy(const PayableUnit& pack) {
        // The row lives only for the press. It is destroyed long before the store answers, so a
        // purchase has to finish without the row that began it.
        engine::GameObject* row = engine::GameObject::Create("Row");
        auto* iap = row->AddComponent<IapRow>();
        iap->Fill(pack);
        iap->OnPurchaseButtonPressed();
        engine::Destroy(row);
    }
    // The index follows shop order and is not checked, so it must be 0 to 3: 0 is coin_2 (300
    // coins), 1 is coin_5 (800), 2 is coin_10 (1800) and 3 is coin_40 (7500).
    static PayableUnit Pack(int index) { return CoinPacks::ShopList()[static_cast<size_t>(index)]; }
    nlohmann::json Wallet() const { return WalletDump(); }
};

TEST_F(PurchaseFlow, EachPackCreditsItsCoinsOnceAndIsRecorded) {
    // The expected balance is carried from pack to pack rather than reset: 100, 400, 1200, 3000,
    // then 10500. An extra or missing payment therefore shows up in the round where it happens.
    int32_t expected = UserData::Money();
    nlohmann::json records = nlohmann::json::array();
    for (const PayableUnit& pack : CoinPacks::ShopList()) {
        SCOPED_TRACE(pack.Sku());
        Buy(pack);
        // One frame is enough for the dialog and the pending record to appear but too short for
        // the store's answer, so the waiting state can be seen here.
        harness.StepFrames(1);
        EXPECT_TRUE(LoadingDialog::IsLoading());
        EXPECT_EQ(Wallet()["pending"]["sku"], pack.Sku());
        harness.StepSeconds(1.1f);
        expected += pack.Coins();
        EXPECT_EQ(UserData::Money(), expected);
        EXPECT_FALSE(LoadingDialog::IsLoading());
        // Nothing is pending any more, so these extra seconds give a repeated answer or a late
        // timer the chance to pay again.
        harness.StepSeconds(5);
        EXPECT_EQ(UserData::Money(), expected) << "paid once";
        // The price is widened to double because the JSON comparison at the end is exact, and the
        // stored number carries the rounding of the narrower type.
        records.push_back({{"sku", pack.Sku()}, {"price", static_cast<double>(pack.Price())}});
    }
    const nlohmann::json wallet = Wallet();
    EXPECT_TRUE(wallet["pending"].is_null());
    EXPECT_TRUE(wallet["isPurchased"]);
    EXPECT_EQ(wallet["lastPurchasedSku"], "coin_40");
    EXPECT_EQ(wallet["purchases"], records);
}

// One scripted answer of the store and what it must leave behind. The name becomes part of the
// test's name, so it may hold only letters, digits and underscores and must be unique.
struct AnswerCase {
    const char* name;
    const char* script;
    int32_t paid;         // coins the purchase of coin_5 brings
    const char* lastSku;  // "last_purchased_sku" afterwards
    const char* logged;   // a line the log must hold, or empty
};

// PurchaseFlow is already a gtest fixture, so only the parameter interface is added. Deriving from
// TestWithParam as well would bring in a second Test base.
class PurchaseAnswers : public PurchaseFlow, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PurchaseAnswers, PayOnlyForAConfirmedPurchaseOfThatProduct) {
    const AnswerCase& c = GetParam();
    LogCapture log;
    // The script has to be in place before the press, and the log capture before both, or the
    // answer and its log line would be missed.
    Store(c.script);
    const int32_t before = UserData::Money();
    Buy(Pack(1));
    // Long enough for the repeated answers of the Duplicates case to arrive as well as the first.
    harness.StepSeconds(3);
    EXPECT_EQ(UserData::Money(), before + c.paid);
    EXPECT_EQ(Wallet()["lastPurchasedSku"], c.lastSku);
    EXPECT_FALSE(LoadingDialog::IsLoading()) << "every answer ends the waiting";
    if (*c.logged) {
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
}

// In Duplicates the first answer pays 800 and clears the pending purchase, so the repeats find
// nothing to match and are only logged. In AnotherProduct the answer names coin_40 while coin_5 is
// pending: neither 7500 nor 800 is paid, yet the dialog still closes. UpperCase must pay and still
// record the sku in lower case.
INSTANTIATE_TEST_SUITE_P(
    Answers, PurchaseAnswers,
    ::testing::Values(AnswerCase{"Success", "{}", 800, "coin_5", ""},
                      AnswerCase{"Failure", R"({"outcome": "failure"})", 0, "", ""},
                      AnswerCase{"Duplicates", R"({"repeat": 3})", 800, "coin_5",
                                 "PaymentSuccess for \"coin_5\" matches no pending purchase"},
                      AnswerCase{"UpperCase", R"({"upperCase": true})", 800, "coin_5", ""},
                      AnswerCase{"AnotherProduct", R"({"answerSku": "coin_40"})", 0, "",
                                 "PaymentSuccess for \"coin_40\" matches no pending purchase"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PurchaseFlow, AFailureShowsTheStoresNoticeAndIsReported) {
    Store(R"({"outcome": "failure"})");
    Buy(Pack(0));
    harness.StepSeconds(1.2f);
    EXPECT_EQ(Wallet()["isPurchased"], false);
    EXPECT_EQ(desktop::DesktopStandIn::Get().NoticeText(), "Purchase not completed: coin_2");
    // The whole list is compared, so an extra, missing or reordered report fails. The last one
    // carries the pack's 300 coins even though none were credited.
    EXPECT_EQ(Reports(), (std::vector<std::string>{
                             "sendEvents shop_dialog click 1.99",
                             "sendRealTimeEvents sku_click 1.99 100",
                             "sendRealTimeEvents sku_click 1.99 failure",
                             "sendEvents purchase_coins failure 300",
                         }));
}

TEST_F(PurchaseFlow, ASuccessSendsEveryReportInOrder) {
    Buy(Pack(2));
    harness.StepSeconds(1.2f);
    // A success differs from a failure by the purchaseSuccess report, which must come after the
    // success click and before the coin report.
    EXPECT_EQ(Reports(), (std::vector<std::string>{
                             "sendEvents shop_dialog click 9.99",
                             "sendRealTimeEvents sku_click 9.99 100",
                             "sendRealTimeEvents sku_click 9.99 success",
                             "purchaseSuccess 9.99",
                             "sendEvents purchase_coins success 1800",
                         }));
}

TEST_F(PurchaseFlow, ASecondBuyWhileOneIsPendingIsRefused) {
    LogCapture log;
    Buy(Pack(0));
    // No frame runs between the two presses, so the first must record its pending purchase during
    // the press itself for the second to be refused.
    Buy(Pack(3));
    harness.StepSeconds(2);
    EXPECT_EQ(UserData::Money(), 100 + 300);
    EXPECT_TRUE(log.Contains("purchase of coin_40 refused: coin_2 is still waiting"));
}

TEST_F(PurchaseFlow, AnAnswerAfterASceneChangeStillPaysOnce) {
    Buy(Pack(1));
    harness.StepSeconds(0.5f);
    // The two loads separate the press from the answer, so the pending purchase and whatever
    // receives the answer must both outlive the scene.
    engine::SceneManager::LoadScene("GrassTheme");
    harness.StepSeconds(0.2f);
    engine::SceneManager::LoadScene("Main");
    harness.StepSeconds(2);
    EXPECT_EQ(UserData::Money(), 100 + 800);
}

// A scene may bring its own copy of the purchase objects, as an editor would place them: the first
// of the run keeps answering, and the copies remove themselves before they can listen or pay.
TEST_F(PurchaseFlow, CopiesOfThePurchaseObjectsMadeLaterNeverPayASecondTime) {
    // The first controller is taken before any copy exists, which fixes the instance that has to
    // survive.
    PaymentController& first = PaymentController::Get();
    // A Ref turns false once its object is gone. A raw pointer could not be checked after the copy
    // removed itself.
    engine::Ref<engine::GameObject> startCopy(engine::GameObject::Create("ApplicationStart"));
    startCopy->AddComponent<ApplicationStart>();
    engine::Ref<engine::GameObject> controllerCopy(engine::GameObject::Create("PaymentController"));
    controllerCopy->AddComponent<PaymentController>();
    harness.StepFrames(1);
    EXPECT_EQ(PaymentController::Instance(), &first);
    EXPECT_FALSE(startCopy);
    EXPECT_FALSE(controllerCopy);
    Buy(Pack(1));
    harness.StepSeconds(2);
    EXPECT_EQ(UserData::Money(), 100 + 800);
}

TEST_F(PurchaseFlow, WhenTheStoreIsSlowTheWaitingEndsAndALateSuccessStillPaysOnce) {
    // With this outcome the store never answers by itself, so only the timeout can end the
    // waiting. The purchase then moves from pending to the late list, where a later success can
    // still find it.
    Store(R"({"outcome": "none"})");
    Buy(Pack(1));
    harness.StepSeconds(PaymentController::kAnswerTimeout + 0.5f);
    EXPECT_FALSE(LoadingDialog::IsLoading());
    EXPECT_TRUE(Wallet()["pending"].is_null());
    ASSERT_EQ(Wallet()["late"].size(), 1u);
    Buy(Pack(0));  // the shop is free again
    // coin_5 is matched against the late list while coin_2 is pending. The first message pays 800
    // and removes the late entry, the second finds none, and coin_2 stays pending because nothing
    // answered it.
    engine::Messages::Post("PaymentController", "PaymentSuccess", "coin_5");
    engine::Messages::Post("PaymentController", "PaymentSuccess", "coin_5");
    harness.StepFrames(2);
    EXPECT_EQ(UserData::Money(), 100 + 800);
    EXPECT_TRUE(Wallet()["late"].empty());
    EXPECT_EQ(Wallet()["pending"]["sku"], "coin_2");
}

TEST_F(PurchaseFlow, WithoutAStoreThePurchaseFailsAtOnce) {
    engine::AndroidInterop::SetBackend(nullptr);
    AndroidAPI none;  // a fresh one: resolved handles outlive a failed Initialize
    none.Initialize();
    // The registry now points at a local object, so the fixture's own API has to be put back
    // before this test returns.
    Core::Reg::SetPlatformAPI(&none);
    Buy(Pack(0));
    // Checked without stepping a frame: the failure must clear the pending purchase within the
    // press itself.
    EXPECT_TRUE(Wallet()["pending"].is_null());
    harness.StepSeconds(1);
    EXPECT_FALSE(LoadingDialog::IsLoading());
    EXPECT_EQ(engine::Harness::Find("LoadingDialog(Clone)"), nullptr) << "the waiting dialog closed";
    EXPECT_EQ(UserData::Money(), 100);
    // The checks above are EXPECTs, which do not return early, so a failing one cannot skip this
    // line and leave a dangling pointer.
    Core::Reg::SetPlatformAPI(&api);
}

TEST_F(PurchaseFlow, NoAdsFromTheStoreWhileNothingIsPendingOnlySetsTheFlag) {
    // The flag is static and outlives the test, so it is cleared before and after.
    Core::Reg::IsNOAdFree = false;
    engine::Messages::Post("PaymentController", "PaymentSuccess", "no_ads");
    // The controller only has to exist by the time the frames deliver the queued message, not when
    // it is posted.
    PaymentController::Get();
    harness.StepFrames(2);
    EXPECT_TRUE(Core::Reg::IsNOAdFree);
    EXPECT_FALSE(Wallet()["isPurchased"]);
    EXPECT_TRUE(Reports().empty());
    Core::Reg::IsNOAdFree = false;
}

TEST_F(PurchaseFlow, AStoredListThatIsNotAnArrayIsReplacedByANewOne) {
    LogCapture log;
    // Valid JSON of the wrong shape: an object where a list belongs. Its content is dropped, not
    // wrapped into the new list.
    Core::KVStorage::SetString(IapStrategy::kPurchasedList, R"({"sku":"coin_2"})");
    Buy(Pack(0));
    harness.StepSeconds(1.2f);
    // One entry only, the new purchase. 1.9900000095367432 is 1.99 in single precision written out
    // as a double.
    EXPECT_EQ(Wallet()["purchases"],
              nlohmann::json::parse(R"([{"sku":"coin_2","price":1.9900000095367432}])"));
    EXPECT_TRUE(log.Contains("not a JSON array"));
}

TEST_F(PurchaseFlow, TheRecordsAreInTheEncryptedFileAsTheToolReadsThem) {
    Buy(Pack(3));
    harness.StepSeconds(1.2f);
    // The path is quoted so that a folder name with spaces stays one argument to the shell.
    const std::string command = std::string(BP_KVTOOL) + " list --device-id " + kDeviceId + " --data-dir '" +
                                folder.path().string() + "'";
    // pclose as the deleter closes the pipe on every way out of the test, and it must be pclose
    // because popen made the stream.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_TRUE(pipe);
    std::string listing;
    std::array<char, 256> chunk{};
    // fgets hands over at most 255 characters at a time, so a longer line arrives in pieces that
    // are joined again here.
    while (fgets(chunk.data(), chunk.size(), pipe.get()))
        listing += chunk.data();
    EXPECT_NE(listing.find("is_purchased\tSystem.Boolean\tTrue\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("last_purchased_sku\tSystem.String\tcoin_40\n"), std::string::npos) << listing;
    // The match covers the exact stored text: keys in alphabetical order and the price to 15
    // significant digits.
    EXPECT_NE(
        listing.find(
            "iap_purchased_sku_list\tSystem.String\t[{\"price\":39.9900016784668,\"sku\":\"coin_40\"}]\n"),
        std::string::npos)
        << listing;
}

}  // namespace
