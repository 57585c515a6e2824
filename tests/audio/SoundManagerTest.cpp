// The sound manager as the player hears it: each cue plays its clip when "Sound" is on (absent
// counts as on) and not when it is off; a cue pressed twice restarts; one manager for the whole run
// however often the scenes that carry a copy are entered; the switches through the stored settings
// and GameOptions.
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "core/GameOptions.h"
#include "tests/audio/SoundScene.h"

namespace {

// The cues are plain static functions without arguments, so the table holds pointers to them. A
// new cue needs one row here to be covered both by the switch test and by the test without a
// manager.
struct CueCase {
    const char* name;
    void (*play)();
    const char* clip;
};

const CueCase kCues[] = {
    {"Button", SoundManager::NormalButtonClick, "button"},
    {"PlayButton", SoundManager::PlayButtonClick, "play_button"},
    {"Win", SoundManager::WinButtonClick, "win"},
    {"Bomb", SoundManager::BombButtonClick, "bomb"},
    {"Hammer", SoundManager::HammerButtonClick, "hammer"},
    {"BlockDown", SoundManager::BlockDownButtonClick, "block_down"},
    {"BlockPickUp", SoundManager::BlockPickUpButtonClick, "block_pick_up"},
    {"BlockPut", SoundManager::BlockPutButtonClick, "block_put"},
    {"Lose", SoundManager::LoseButtonClick, "lose"},
};

class SoundCueSwitch : public SoundScene, public ::testing::WithParamInterface<CueCase> {};

TEST_P(SoundCueSwitch, PlaysItsClipOnlyWhileTheSoundSwitchIsOn) {
    Enter("Main");
    struct Switch {
        const char* stored;  // nullptr: never stored
        bool heard;
    };
    // The absent case comes first because a stored value stays for the rounds after it. The order
    // also moves the switch from on to off within one scene, so the manager must read it at each
    // cue and not once at the start.
    for (const Switch s : {Switch{nullptr, true}, Switch{"1", true}, Switch{"0", false}}) {
        SCOPED_TRACE(s.stored ? s.stored : "absent");
        if (s.stored) engine::StoredSettings::SetInt("Sound", std::stoi(s.stored));
        h.ClearCues();
        // Taking the cues empties the manager's own record, which ClearCues on the harness is not
        // relied on to do. Without this, cues from before the round could turn up in the second
        // comparison.
        SoundManager::TakePlayedCues();
        GetParam().play();
        const std::vector<std::string> expected =
            s.heard ? std::vector<std::string>{GetParam().clip} : std::vector<std::string>{};
        EXPECT_EQ(h.PlayedCues(), expected);
        // A cue silenced by the switch must be missing from the manager's record as well, or the
        // dump would report sounds nobody heard.
        EXPECT_EQ(SoundManager::TakePlayedCues().names, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCue, SoundCueSwitch, ::testing::ValuesIn(kCues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundScene, ACuePressedTwiceRestartsInsteadOfOverlapping) {
    Enter("Main");
    SoundManager::NormalButtonClick();
    // The voices are counted after the first click, so the count includes it. A restart stops one
    // voice and starts another, leaving the number equal, where layering would make it one higher.
    const size_t voices = recorder().VoicesNotStopped();
    // The first click must still be sounding at the second press, or there would be nothing to cut
    // and the test would prove nothing.
    h.StepFrames(3);  // well inside the click
    SoundManager::NormalButtonClick();
    // Two starts show that the second press did play, so the equal voice count cannot come from a
    // press that was ignored.
    EXPECT_EQ(Starts("button"), 2);
    EXPECT_EQ(recorder().VoicesNotStopped(), voices) << "the first click must be cut, not layered";
    EXPECT_TRUE(manager().ButtonSound->isPlaying());
}

TEST_F(SoundScene, CuesWithoutAManagerAreSkippedQuietly) {
    // No scene has been entered yet, so no manager exists: nothing plays and nothing breaks.
    ASSERT_EQ(SoundManager::Instance(), nullptr);
    // The static functions have to look for the instance on each call and return when there is
    // none. The harness list at the end shows that they did not play by another way.
    for (const CueCase& c : kCues)
        c.play();
    EXPECT_TRUE(h.PlayedCues().empty());
}

TEST_F(SoundScene, OneManagerForTheWholeRunHoweverOftenTheScenesAreEntered) {
    Enter("Main");
    // The first manager is remembered by address, so the checks after the visits can tell the same
    // object from an equal copy that replaced it.
    SoundManager* first = SoundManager::Instance();
    ASSERT_NE(first, nullptr);
    for (int visit = 0; visit < 5; ++visit) {
        Enter("GrassTheme");
        Enter("Main");
    }
    // Both scenes are searched because the survivor lives in the persistent one, while a copy that
    // was not removed would sit in the active one. The list must hold the first manager and no
    // other.
    std::vector<SoundManager*> managers;
    for (engine::Scene* scene :
         {&engine::SceneManager::PersistentScene(), &engine::SceneManager::GetActiveScene()})
        for (SoundManager* m : scene->holder().GetComponentsInChildren<SoundManager>(true))
            managers.push_back(m);
    EXPECT_EQ(managers, std::vector<SoundManager*>{first});
    EXPECT_EQ(first->gameObject()->name(), "MainSoundManager");
    EXPECT_EQ(first->gameObject()->scene(), &engine::SceneManager::PersistentScene());
    // The controller is a second single instance on the same object. If a copy's controller
    // registered itself before the copy was removed, Instance would no longer point at the one
    // beside the surviving manager.
    EXPECT_EQ(AudioController::Instance(), first->gameObject()->GetComponent<AudioController>())
        << "a copy's controller must not take over";
    EXPECT_EQ(engine::Harness::Find("SoundManager"), nullptr);
    // One start for the first entry and one for each of the five returns make six. A copy that
    // also started its track on arrival would push the count higher.
    EXPECT_EQ(Starts("home"), 6) << "once per arrival home, never once per copy";

    h.ClearCues();
    SoundManager::NormalButtonClick();
    EXPECT_EQ(h.PlayedCues(), std::vector<std::string>{"button"}) << "played once, not once per copy";
}

// The switches as the home screen and the pause dialog use them.
TEST_F(SoundScene, SwitchesWriteTheStoredSettingsAndGameOptionsTogether) {
    Enter("Main");
    SoundManager::SetSoundOn(false);
    // The default of -1 tells a stored 0 from a key that was never written, which a default of 0
    // would hide.
    EXPECT_EQ(engine::StoredSettings::GetInt("Sound", -1), 0);
    EXPECT_FALSE(GameOptions::Instance().IsBtnSoundOn());
    EXPECT_FALSE(SoundManager::IsSoundOn());
    SoundManager::SetMusicOn(false);
    EXPECT_EQ(engine::StoredSettings::GetInt("Music", -1), 0);
    EXPECT_FALSE(GameOptions::Instance().IsBgMusicOn());

    // Switching back on must write 1 and not just remove the key, though an absent key also counts
    // as on. The default of -1 would expose the difference.
    SoundManager::SetSoundOn(true);
    SoundManager::SetMusicOn(true);
    EXPECT_EQ(engine::StoredSettings::GetInt("Sound", -1), 1);
    EXPECT_EQ(engine::StoredSettings::GetInt("Music", -1), 1);
    EXPECT_TRUE(GameOptions::Instance().IsBtnSoundOn());
    EXPECT_TRUE(GameOptions::Instance().IsBgMusicOn());
}

// GameOptions starts all off in memory; the game must not be silent because of that.
struct StoredSwitches {
    // Zero is the only value that means off; -1 and 1 both lead to an option that is on.
    int sound, music;  // -1: never stored
};

class GameOptionsAtStart : public SoundScene, public ::testing::WithParamInterface<StoredSwitches> {};

TEST_P(GameOptionsAtStart, AreReadFromTheStoredSwitches) {
    const StoredSwitches c = GetParam();
    if (c.sound >= 0) engine::StoredSettings::SetInt("Sound", c.sound);
    if (c.music >= 0) engine::StoredSettings::SetInt("Music", c.music);
    GameOptions::Instance().IsBtnSoundOn(c.sound == 1);  // anything but the stored answer
    GameOptions::Instance().IsBgMusicOn(c.music == 1);
    // Entering the scene brings in the manager, which copies the stored switches into GameOptions.
    // Both the settings and the options therefore have to be in place before this call.
    Enter("Main");
    // With nothing stored, the options were set to off above and must come out on, so the manager
    // has to treat an absent key as on and write that over the value in memory.
    EXPECT_EQ(GameOptions::Instance().IsBtnSoundOn(), c.sound != 0);
    EXPECT_EQ(GameOptions::Instance().IsBgMusicOn(), c.music != 0);
}

// The rows {0, 1} and {1, 0} set the two switches apart, so reading one key into the other option
// would fail.
INSTANTIATE_TEST_SUITE_P(Table, GameOptionsAtStart,
                         ::testing::Values(StoredSwitches{-1, -1}, StoredSwitches{0, 1}, StoredSwitches{1, 0},
                                           StoredSwitches{0, 0}));

TEST_F(SoundScene, GameOptionsFollowASwitchStoredDirectlyFromTheNextFrame) {
    Enter("Main");
    // Writing the keys directly leaves GameOptions behind until the manager's next frame. Code
    // that needs the two to agree at once has to use SetSoundOn and SetMusicOn.
    engine::StoredSettings::SetInt("Sound", 0);
    engine::StoredSettings::SetInt("Music", 0);
    h.StepFrames(1);
    EXPECT_FALSE(GameOptions::Instance().IsBtnSoundOn());
    EXPECT_FALSE(GameOptions::Instance().IsBgMusicOn());
}

TEST_F(SoundScene, ACueWithoutItsSourceOrClipIsLoggedAndTheOthersPlayOn) {
    Enter("Main");
    // Two different gaps are made: the button loses its reference to a source, while the lose cue
    // keeps its source but has no clip. A cue has to check for both before it plays.
    manager().ButtonSound = {};
    manager().LoseSound->clip(nullptr);
    h.ClearCues();
    SoundManager::NormalButtonClick();
    SoundManager::LoseButtonClick();
    // The win cue comes after the two broken ones, so it shows that a failed cue leaves the
    // manager working. The broken ones must not appear among the played cues either.
    SoundManager::WinButtonClick();
    EXPECT_EQ(h.PlayedCues(), std::vector<std::string>{"win"});
    EXPECT_TRUE(log.Contains("a cue has no source or no clip"));
}

}  // namespace
