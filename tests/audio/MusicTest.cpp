// The music as the player hears it across scenes: the home track on "Main", the board track
// elsewhere, changed with a cross-fade that ends with the old track stopped; a theme-to-theme change
// that leaves the track running; the music switch muting without restarting; the listener volume
// (the effects' mute) never reaching the music, on either source of a cross-fade.
#include <string>

#include "audio/AudioController.h"
#include "tests/audio/SoundScene.h"

namespace {

// The margin of 0.2 s carries the clock past the last frame of the fade-in. The tests also count
// on the old track being faded out and stopped by then.
constexpr float kFadeDone = SoundManager::kTrackFadeIn + 0.2f;

class Music : public SoundScene {
  protected:
    // The target is read afresh from the channel at each check, so the tests hold for whatever
    // volume the manager sets.
    static float Volume() { return music().soundVolume; }
};

TEST_F(Music, HomeTrackOnMainBoardTrackElsewhereChangedWithACrossFade) {
    Enter("Main");
    h.StepSeconds(kFadeDone);
    EXPECT_EQ(ClipOn(mainMusic()), "home");
    EXPECT_TRUE(mainMusic().isPlaying());
    EXPECT_FLOAT_EQ(mainMusic().volume(), Volume());

    Enter("GrassTheme");
    EXPECT_EQ(ClipOn(mainMusic()), "play");
    EXPECT_EQ(ClipOn(oldMusic()), "home");
    // No time is stepped after Enter, so the cross-fade has barely begun. Half the target
    // separates the two sources: the new one must still be under it and the old one still over it.
    EXPECT_LT(mainMusic().volume(), Volume() / 2) << "the new track rises from silence";
    EXPECT_GT(oldMusic().volume(), Volume() / 2) << "the old one fades, it is not cut";
    EXPECT_TRUE(oldMusic().isPlaying());
    EXPECT_TRUE(music().isFading);

    h.StepSeconds(kFadeDone);
    EXPECT_FALSE(music().isFading);
    EXPECT_FLOAT_EQ(mainMusic().volume(), Volume());
    EXPECT_FALSE(oldMusic().isPlaying()) << "the faded-out track is stopped";
    for (engine::AudioSource* source : {&mainMusic(), &oldMusic()}) {
        EXPECT_TRUE(source->loop());
        EXPECT_TRUE(source->ignoreListenerVolume());
    }

    Enter("Main");
    h.StepSeconds(kFadeDone);
    EXPECT_EQ(ClipOn(mainMusic()), "home");
    // Home started on the first visit and again on the return, while the board track started once.
    // A change back begins the track anew instead of waking the old source.
    EXPECT_EQ(Starts("home"), 2);
    EXPECT_EQ(Starts("play"), 1);
}

TEST_F(Music, AThemeToThemeChangeDoesNotRestartTheTrack) {
    Enter("Main");
    Enter("GrassTheme");
    h.StepSeconds(kFadeDone);
    // A cross-fade swaps the sources, so the same address at the end shows that none took place,
    // even one from the track to itself.
    engine::AudioSource* playing = &mainMusic();
    for (const char* theme : {"SandTheme", "GrassTheme", "SandTheme"}) {
        Enter(theme);
        h.StepSeconds(0.5f);
    }
    EXPECT_EQ(Starts("play"), 1);
    EXPECT_EQ(&mainMusic(), playing);
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_FLOAT_EQ(playing->volume(), Volume());
}

TEST_F(Music, TheMusicSwitchMutesFromTheNextFrameAndResumesWhereTheTrackHasRunTo) {
    Enter("Main");
    h.StepSeconds(kFadeDone);
    // The setting is stored directly, past SetMusicOn, so the manager has to notice it by itself.
    // That is why one frame is stepped before the check.
    engine::StoredSettings::SetInt("Music", 0);
    h.StepFrames(1);
    EXPECT_TRUE(mainMusic().mute());
    EXPECT_EQ(mainMusic().EffectiveVolume(), 0);
    EXPECT_TRUE(mainMusic().isPlaying()) << "muted, not stopped";

    // A scene change while muted: the new track is silent too, on both sources of the cross-fade.
    Enter("GrassTheme");
    // No frame is stepped after the change, so a mute applied only on the next frame would let the
    // new track be heard for a moment.
    EXPECT_EQ(mainMusic().EffectiveVolume(), 0);
    EXPECT_EQ(oldMusic().EffectiveVolume(), 0);
    h.StepSeconds(kFadeDone);

    SoundManager::SetMusicOn(true);
    h.StepFrames(1);
    EXPECT_FALSE(mainMusic().mute());
    EXPECT_GT(mainMusic().EffectiveVolume(), 0);
    // The one start was counted while muted, when the theme was entered, and unmuting added none.
    EXPECT_EQ(Starts("play"), 1) << "heard again from where it is, not from the start";
}

TEST_F(Music, TheSoundSwitchLeavesTheMusicAlone) {
    engine::StoredSettings::SetInt("Sound", 0);
    Enter("Main");
    h.StepSeconds(kFadeDone);
    EXPECT_FALSE(mainMusic().mute());
    EXPECT_FLOAT_EQ(mainMusic().EffectiveVolume(), Volume());
}

TEST_F(Music, MutingTheEffectsNeverSilencesTheMusicEvenInACrossFade) {
    Enter("Main");
    h.StepSeconds(kFadeDone);
    AudioController::Instance()->MuteSound(true);
    // MuteSound works through the listener volume, which silences an ordinary source such as the
    // button's. The music keeps its level only because its sources are exempt.
    EXPECT_EQ(manager().ButtonSound->EffectiveVolume(), 0);
    EXPECT_FLOAT_EQ(mainMusic().EffectiveVolume(), Volume());

    Enter("GrassTheme");
    // Halfway through the fade-out both sources should be audible, so losing the exemption on
    // either one would show.
    h.StepSeconds(SoundManager::kTrackFadeOut / 2);
    EXPECT_GT(mainMusic().EffectiveVolume(), 0);
    EXPECT_GT(oldMusic().EffectiveVolume(), 0);
    AudioController::Instance()->MuteSound(false);
    EXPECT_EQ(engine::AudioListener::volume(), 1);
}

TEST_F(Music, MissingTracksAreLoggedOnceAndNothingBreaks) {
    Enter("Main");
    // The clips are removed only after the home track has started, so there is music left to play
    // on when the board track cannot be found.
    manager().MusicClips.clear();
    Enter("GrassTheme");
    // Half a second covers many frames, so a manager that retried and warned on each one would
    // fail the count of one.
    h.StepSeconds(0.5f);
    size_t warnings = 0;
    for (const LogCapture::Line& line : log.lines())
        warnings += line.text.find("no music track") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1u);
    EXPECT_EQ(ClipOn(mainMusic()), "home") << "the old track plays on";
}

}  // namespace
