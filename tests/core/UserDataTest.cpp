/*
 * These tests drive the coin balance through its whole path: a change in UserData is written to
 * the stored settings under "Money", then MoneyChengeEvt tells the subscribers the new value.
 * CoinText stands at the end of that path and records what it hears. The event is static and
 * outlives each test, so subscriptions have to be undone by the test that made them. Two further
 * tests take the event type by itself and the music and sound switches of GameOptions.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/GameOptions.h"
#include "core/UserData.h"
#include "engine/StoredSettings.h"

using engine::StoredSettings;

namespace {
// A coin display: records every balance it is told about.
struct CoinText {
    std::vector<int32_t> seen;
    void UpdateCoin(int32_t val) { seen.push_back(val); }
    // Builds a new delegate on each call, so removal works only because delegates with the same
    // object and method count as equal.
    UserData::MoneyEvt Handler() { return UserData::MoneyEvt(this, &CoinText::UpdateCoin); }
};

class UserDataTest : public ::testing::Test {
  protected:
    void SetUp() override { StoredSettings::OpenInMemory(); }
    // The static event would otherwise keep delegates pointing into this destroyed fixture.
    // Removing a handler that was not subscribed has to be harmless, since several tests add none.
    void TearDown() override {
        for (CoinText* t : {&home, &arcade})
            UserData::MoneyChengeEvt.Remove(t->Handler());
        StoredSettings::Close();
    }
    CoinText home, arcade;
};
}  // namespace

TEST_F(UserDataTest, AFreshInstallReadsOneHundredWithoutStoringIt) {
    EXPECT_EQ(UserData::Money(), 100);
    EXPECT_FALSE(StoredSettings::HasKey("Money"));
    UserData::AddMoney(10);
    // The fallback of -1 tells a missing key from a stored balance; 110 shows that the addition
    // started from the unstored default of 100.
    EXPECT_EQ(StoredSettings::GetInt("Money", -1), 110);
}

TEST_F(UserDataTest, ChangesStoreThenNotifyEverySubscriberInOrder) {
    struct Case {
        const char* what;
        int32_t start;
        void (*change)(int32_t);
        int32_t amount;
        int32_t stored;
        bool notified;
    };
    // The edges are clamped, not wrapped: 50 - 60 stores 0, and INT32_MAX - 1 plus 10 stores
    // INT32_MAX. A negative set changes nothing and so notifies nobody.
    const Case cases[] = {
        {"add", 100, UserData::AddMoney, 60, 160, true},
        {"reduce", 100, UserData::ReduceMoney, 60, 40, true},
        {"reduce below zero stops at zero", 50, UserData::ReduceMoney, 60, 0, true},
        {"set", 100, UserData::SetMoney, 0, 0, true},
        {"set negative is ignored", 100, UserData::SetMoney, -5, 100, false},
        {"add never wraps", INT32_MAX - 1, UserData::AddMoney, 10, INT32_MAX, true},
        {"reduce by a negative amount never wraps", INT32_MAX, UserData::ReduceMoney, -10, INT32_MAX, true},
    };
    UserData::MoneyChengeEvt.Add(home.Handler());
    UserData::MoneyChengeEvt.Add(arcade.Handler());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Writing the setting directly bypasses the event, so the lists hold only what c.change
        // raises.
        StoredSettings::SetInt("Money", c.start);
        home.seen.clear();
        arcade.seen.clear();
        c.change(c.amount);
        EXPECT_EQ(StoredSettings::GetInt("Money", -1), c.stored);
        const std::vector<int32_t> expected =
            c.notified ? std::vector<int32_t>{c.stored} : std::vector<int32_t>{};
        EXPECT_EQ(home.seen, expected);
        EXPECT_EQ(arcade.seen, expected);
    }
}

TEST_F(UserDataTest, WithoutSubscribersAChangeIsStoredAndRaisesNothing) {
    UserData::MoneyChengeEvt.Add(home.Handler());
    UserData::MoneyChengeEvt.Remove(home.Handler());
    UserData::AddMoney(5);
    EXPECT_EQ(UserData::Money(), 105);
    EXPECT_TRUE(home.seen.empty());
}

TEST_F(UserDataTest, GetBasicInfoIsTheBalanceAsPlainDecimalText) {
    UserData::SetMoney(1234);
    EXPECT_EQ(UserData::GetBasicInfo(), "1234");
}

// A subscriber that leaves during a notification (a screen torn down by another subscriber) is not
// called any more; one that joins during it is first called by the next change.
TEST_F(UserDataTest, SubscribingAndUnsubscribingDuringANotification) {
    struct Juggler {
        CoinText* leaving;
        CoinText* joining;
        std::vector<int32_t> seen;
        void On(int32_t val) {
            seen.push_back(val);
            UserData::MoneyChengeEvt.Remove(leaving->Handler());
            UserData::MoneyChengeEvt.Add(joining->Handler());
            // Without this, the second change would call juggler again and subscribe home twice,
            // while TearDown removes it once.
            UserData::MoneyChengeEvt.Remove(UserData::MoneyEvt(this, &Juggler::On));
        }
    } juggler{&arcade, &home, {}};
    UserData::MoneyChengeEvt.Add(UserData::MoneyEvt(&juggler, &Juggler::On));
    UserData::MoneyChengeEvt.Add(arcade.Handler());
    UserData::SetMoney(7);
    EXPECT_EQ(juggler.seen, std::vector<int32_t>{7});
    EXPECT_TRUE(arcade.seen.empty());
    EXPECT_TRUE(home.seen.empty());
    UserData::SetMoney(8);
    EXPECT_EQ(home.seen, std::vector<int32_t>{8});
    EXPECT_EQ(juggler.seen, std::vector<int32_t>{7});
}

// The calls trace as 1, 1 with two subscriptions, 2 with one left, and nothing for 3.
TEST(EventOfDelegates, ADoubleSubscriptionIsCalledTwiceAndRemovedOneAtATime) {
    Core::Event<int32_t> evt;
    CoinText text;
    evt.Add(text.Handler());
    evt.Add(text.Handler());
    evt.Raise(1);
    evt.Remove(text.Handler());
    evt.Raise(2);
    evt.Remove(text.Handler());
    evt.Raise(3);
    EXPECT_EQ(text.seen, (std::vector<int32_t>{1, 1, 2}));
    EXPECT_TRUE(evt.Empty());
}

// The sound manager copies the stored switches into GameOptions whenever a run starts, so the
// fields hold whatever the last test's run left; this one sets its own starting point.
TEST(GameOptions, TogglesMusicAndSoundTogether) {
    GameOptions& options = GameOptions::Instance();
    EXPECT_EQ(&options, &GameOptions::Instance());
    options.IsBgMusicOn(false);
    options.IsBtnSoundOn(false);
    // Music starts on and sound off, so the toggle has to flip each switch by itself: on/off
    // becomes off/on, then on/off again.
    options.IsBgMusicOn(true);
    options.ToggleSound();
    EXPECT_FALSE(options.IsBgMusicOn());
    EXPECT_TRUE(options.IsBtnSoundOn());
    options.ToggleSound();
    EXPECT_TRUE(options.IsBgMusicOn());
    EXPECT_FALSE(options.IsBtnSoundOn());
    EXPECT_FALSE(options.isNotificationOn);
    EXPECT_FALSE(options.IsHapticOn());
    // The instance is shared by the process, so both switches are left off for whatever runs next.
    options.IsBgMusicOn(false);
}
