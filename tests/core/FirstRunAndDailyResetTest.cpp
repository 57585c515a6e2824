/*
 * Checks how stored integer keys behave on a fresh install, at the first run and when the calendar
 * date changes. The fixture opens an in-memory settings store and pins the clock, so values taken
 * from the date can be predicted. The tests change values through the typed keys and mostly read
 * them back by raw name, which also checks the name a value is stored under. Both Apply calls
 * return whether they did their one-time work, and the tests compare that answer with what ended
 * up in the store.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/DailyReset.h"
#include "core/FirstRunDefaults.h"
#include "core/Keys.h"
#include "engine/Device.h"
#include "engine/StoredSettings.h"

using namespace Core;
using engine::Clock;
using engine::LocalDateTime;
using engine::StoredSettings;

namespace {
class StoredKeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StoredSettings::OpenInMemory();
        Clock::Pin(kToday);
    }
    // GoogleTest runs this after a failed assertion too, so the pinned clock and the open store do
    // not leak into the next test.
    void TearDown() override {
        Clock::Unpin();
        StoredSettings::Close();
    }
    // One second before midnight: a clock left running would soon give the 10th, while the pinned
    // one keeps answering 2024, 3 and 9.
    static constexpr LocalDateTime kToday{2024, 3, 9, 23, 59, 59};
};

int32_t Stored(std::string_view key) {
    // A key that is not stored reads as -999. No expectation uses that number, so a missing key
    // cannot pass for a stored 0 or 1.
    return StoredSettings::GetInt(key, -999);
}
}  // namespace

TEST(KeysTable, HoldsEveryKeyOnceWithItsStore) {
    const auto keys = Keys::AllKeys();
    std::set<std::string_view> names;
    int engineKeys = 0, kvKeys = 0;
    for (const auto& key : keys) {
        EXPECT_TRUE(names.insert(key.name).second) << key.name;
        (key.store == KeyStore::Engine ? engineKeys : kvKeys)++;
    }
    // Adding a key, removing one or moving it to the other store fails here until the counts are
    // adjusted.
    EXPECT_EQ(engineKeys, 28);
    EXPECT_EQ(kvKeys, 3);
}

TEST_F(StoredKeysTest, AFreshInstallReadsItsDefaultsWithoutStoringThem) {
    struct Case {
        const EngineIntKey& key;
        int32_t expected;
    };
    // Year, Month and Day have no fixed default: they answer with the pinned date.
    const Case cases[] = {{Keys::Money, 100},    {Keys::Hammer, 3},      {Keys::Direction, 3},
                          {Keys::Bomb, 3},       {Keys::Sound, 1},       {Keys::Music, 1},
                          {Keys::MyLevelNum, 1}, {Keys::IsFirstGame, 1}, {Keys::MusicState, 0},
                          {Keys::Year, 2024},    {Keys::Month, 3},       {Keys::Day, 9}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.key.Get(), c.expected) << c.key.name;
        EXPECT_FALSE(c.key.IsStored()) << c.key.name;
    }
    EXPECT_TRUE(StoredSettings::All().empty());
}

TEST_F(StoredKeysTest, TheFirstRunStoresTheStartingValuesOnce) {
    EXPECT_TRUE(FirstRunDefaults::Apply());
    const std::pair<const char*, int32_t> expected[] = {
        {"PlayLevelId", 1}, {"NextLevelId", 1}, {"HintCount", 3},     {"HigherScore", 0},
        {"NeedGuide", 0},   {"GameTime", 0},    {"LockChallenge", 1}, {"ChallengeCount", 0},
        {"Year", 2024},     {"Month", 3},       {"Day", 9},           {"IsFirstGame", 0}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(Stored(key), value) << key;
    // The size check proves that nothing else was written; Money, for example, still lives from
    // its default.
    EXPECT_EQ(StoredSettings::All().size(), std::size(expected));

    // Later starts leave progress alone and only store the two flags again.
    Keys::PlayLevelId.Set(7);
    // Set to 1 so that the second Apply visibly puts it back to 0.
    Keys::NeedGuide.Set(1);
    EXPECT_FALSE(FirstRunDefaults::Apply());
    EXPECT_EQ(Stored("PlayLevelId"), 7);
    EXPECT_EQ(Stored("NeedGuide"), 0);
    EXPECT_EQ(Stored("IsFirstGame"), 0);
}

TEST_F(StoredKeysTest, TheFirstRunKeepsWhatWasEarnedBeforeIt) {
    // A board opened straight from the command line is played before the home screen's first start.
    Keys::HigherScore.Set(4200);
    // IsFirstGame is still unstored, so the next Apply counts as the first run although two of its
    // keys already hold values.
    Keys::ChallengeCount.Set(2);
    EXPECT_TRUE(FirstRunDefaults::Apply());
    EXPECT_EQ(Stored("HigherScore"), 4200);
    EXPECT_EQ(Stored("ChallengeCount"), 2);
    EXPECT_EQ(Stored("PlayLevelId"), 1) << "what was not there still starts at its default";
    EXPECT_EQ(Stored("IsFirstGame"), 0);
}

TEST_F(StoredKeysTest, DailyResetStartsTheDayOverOnlyWhenTheDateDiffers) {
    struct Case {
        const char* what;
        LocalDateTime storedDate;
        bool reset;
    };
    const Case cases[] = {
        {"same day", {2024, 3, 9}, false},
        {"next day", {2024, 3, 8}, true},
        {"same day of another month", {2024, 2, 9}, true},
        {"same day and month of another year", {2023, 3, 9}, true},
        {"a date in the future (clock set back)", {2024, 3, 10}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one store and a reset rewrites these keys, so each case has to set all
        // six again.
        Keys::Year.Set(c.storedDate.year);
        Keys::Month.Set(c.storedDate.month);
        Keys::Day.Set(c.storedDate.day);
        Keys::PlayLevelId.Set(4);
        // Different from PlayLevelId, so a reset shows where its value comes from: 4 becomes 6 on
        // a new day and stays 4 on the same day.
        Keys::NextLevelId.Set(6);
        Keys::ChallengeCount.Set(2);
        EXPECT_EQ(DailyReset::Apply(), c.reset);
        EXPECT_EQ(Stored("PlayLevelId"), c.reset ? 6 : 4);
        EXPECT_EQ(Stored("ChallengeCount"), c.reset ? 0 : 2);
        EXPECT_EQ(Stored("Year"), 2024);
        EXPECT_EQ(Stored("Month"), 3);
        EXPECT_EQ(Stored("Day"), c.reset ? 9 : c.storedDate.day);
    }
}

TEST_F(StoredKeysTest, DailyResetWithoutAStoredDateCountsAsToday) {
    // The three date keys fall back to the pinned date, so the comparison finds no difference and
    // nothing is reset.
    EXPECT_FALSE(DailyReset::Apply());
    EXPECT_FALSE(Keys::PlayLevelId.IsStored());
}

TEST_F(StoredKeysTest, DailyResetOnANewDayTakesNextLevelIdOrOne) {
    // Year and Month stay unstored and read as today, so the stored day alone makes the date
    // 2024-3-1 differ from 2024-3-9.
    Keys::Day.Set(1);
    EXPECT_TRUE(DailyReset::Apply());
    EXPECT_EQ(Stored("PlayLevelId"), 1);  // "NextLevelId" never stored: its default
}
