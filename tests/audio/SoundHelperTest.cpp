// The playback module's shortcuts: the effect of a new arcade game follows the settings window's
// music switch ("MusicState", 0 on, absent on) and the player's sound switch; interface sounds
// follow GameOptions; music by name comes from the controller's cache before its path.
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "audio/SoundHelper.h"
#include "core/GameOptions.h"
#include "tests/audio/SoundScene.h"

namespace {

// The two switches run in opposite senses: a musicState of 0 is on and 1 is off, while a sound of
// 0 is off and 1 is on. Hence {0, 1} is heard and both {1, 1} and {0, 0} are silent.
struct EffectCase {
    const char* name;
    int musicState;  // -1: never stored
    int sound;       // -1: never stored
    bool heard;
};

class SoundHelperEffect : public SoundScene, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(SoundHelperEffect, PlaysTheNewGameEffectOnlyWithBothSwitchesOn) {
    const EffectCase c = GetParam();
    Enter("GrassTheme");
    // Values of -1 are skipped so that the key stays absent, which is a case of its own: with
    // neither key stored the effect is heard.
    if (c.musicState >= 0) engine::StoredSettings::SetInt("MusicState", c.musicState);
    if (c.sound >= 0) engine::StoredSettings::SetInt("Sound", c.sound);
    h.ClearCues();
    SoundHelper::PlaySoundEffect(SoundConstants::BLOCK_DRAP);
    EXPECT_EQ(h.PlayedCues(), c.heard ? std::vector<std::string>{"block_drop"} : std::vector<std::string>{});
    // The harness and the manager keep separate records of cues. The effect must appear in both or
    // in neither, since the dump is fed from the manager's.
    EXPECT_EQ(SoundManager::TakePlayedCues().names.size(), c.heard ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, SoundHelperEffect,
                         ::testing::Values(EffectCase{"NothingStored", -1, -1, true},
                                           EffectCase{"SettingsSwitchOn", 0, 1, true},
                                           EffectCase{"SettingsSwitchOff", 1, 1, false},
                                           EffectCase{"SoundOff", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundScene, InterfaceSoundsFollowGameOptions) {
    Enter("Main");
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        // With an argument IsBtnSoundOn sets the option. The sound is played before another frame
        // is stepped, because a frame brings the option back in line with the stored switch.
        GameOptions::Instance().IsBtnSoundOn(on);
        h.ClearCues();
        SoundHelper::PlaySound("button");
        EXPECT_EQ(h.PlayedCues(), on ? std::vector<std::string>{"button"} : std::vector<std::string>{});
    }
}

TEST_F(SoundScene, EffectsLayerOnTheEffectChannel) {
    Enter("Main");
    AudioController& controller = *AudioController::Instance();
    controller.PlaySoundEffect("Sounds/Effect/block_drop");
    controller.PlaySoundEffect("Sounds/Effect/block_drop");
    EXPECT_EQ(Starts("block_drop"), 2);
    // The count also takes in voices other than the two effects, such as the music, so the check
    // below is on the difference of two and not on a total.
    const size_t voices = recorder().VoicesNotStopped();
    controller.StopSoundEffect();
    EXPECT_EQ(recorder().VoicesNotStopped(), voices - 2) << "both layers stop together";
}

TEST_F(SoundScene, MusicByNameComesFromTheCacheBeforeItsPath) {
    Enter("Main");
    // This clip has the same name as the home track but another path, so only the pointer can tell
    // whether the cache or the path supplied it.
    engine::Resources::RegisterAudioClip({"Cached/home", "home", {}, 20});
    AudioController& controller = *AudioController::Instance();
    const engine::AudioClip* cached = engine::Resources::LoadAudioClip("Cached/home");
    controller.cacheAudioClips = {cached};
    const engine::AudioClip* found = nullptr;
    EXPECT_TRUE(controller.TryGetCacheAudioClip("home", found));
    EXPECT_EQ(found, cached);
    EXPECT_FALSE(controller.TryGetCacheAudioClip("Home", found)) << "names match exactly";
    // Only home is in the cache, so play has to be found by its path. The check accepts either
    // place and fails only when both come up empty.
    EXPECT_TRUE(controller.CheckBackgroundMusicIsExist("play"));
    EXPECT_FALSE(controller.CheckBackgroundMusicIsExist("nothing"));

    SoundHelper::PlayBackgroundMusic("home");
    // The clip is compared by pointer, as ClipOn would give "home" for both clips.
    EXPECT_EQ(mainMusic().clip(), cached);
    // With no cached play, the controller falls back to the path and gets the same clip that
    // loading it directly returns.
    SoundHelper::ChangeBackgroundMusic("play");
    EXPECT_EQ(ClipOn(mainMusic()), "play");
    EXPECT_EQ(mainMusic().clip(), engine::Resources::LoadAudioClip("Sounds/Music/play"));
}

}  // namespace
