// The music channel on its own: fades move the volume from where it is to the target in the given
// time, a new fade stops the old one, a cross-fade keeps both sources looping and exempt from the
// listener volume, and a channel laid out without sources or asked for no clip logs and carries on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "audio/AudioController.h"
#include "audio/AudioFade.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Harness.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::AudioSource;

// The members are built in the order they are declared, so log is there before the harness and
// outlives it, and the clips are registered with a harness already in place. The tests call
// AudioFade directly instead of going through a sound manager, which leaves the harness steps as
// what moves a fade along.
class AudioFadeTest : public ::testing::Test {
  protected:
    AudioFadeTest() {
        // Each clip is registered under a full path and a short name. The loads below use the
        // path, and the pointers they return are what the tests compare, so a matching name alone
        // would not pass.
        for (const char* name : {"a", "b"})
            engine::Resources::RegisterAudioClip({std::string("Sounds/Music/") + name, name, {}, 20});
        a = engine::Resources::LoadAudioClip("Sounds/Music/a");
        b = engine::Resources::LoadAudioClip("Sounds/Music/b");
    }

    // The channel as an editor might leave it: sources that neither loop nor ignore the listener.
    AudioFade& Channel(bool withSources = true) {
        // The object gets its components and its two sources while still detached, and joins the
        // active scene last, fully wired. The scene then owns it through the moved pointer, so the
        // returned reference is good only while that scene holds the object.
        auto object = engine::GameObject::CreateDetached("Music");
        auto* fade = object->AddComponent<AudioFade>();
        if (withSources) {
            fade->mainAudio = engine::Ref<AudioSource>(object->AddComponent<AudioSource>());
            fade->auxiliaryAudio = engine::Ref<AudioSource>(object->AddComponent<AudioSource>());
        }
        object->AddComponent<AudioController>();
        engine::SceneManager::GetActiveScene().holder().AddChild(std::move(object));
        return *fade;
    }

    LogCapture log;
    engine::Harness h;
    const engine::AudioClip* a = nullptr;
    const engine::AudioClip* b = nullptr;
};

TEST_F(AudioFadeTest, FadeDownMovesFromTheCurrentVolumeToTheTargetInAQuarterSecond) {
    AudioFade& fade = Channel();
    fade.PlayWithoutFade(a);
    ASSERT_FLOAT_EQ(fade.mainAudio->volume(), 1);
    AudioController::Instance()->BackgroundMusicFadeDown(0.2f);
    // Half of the quarter second has gone, so a straight line gives 1 + (0.2 - 1) * 0.5 = 0.6. The
    // slope is 3.2 per second, so the tolerance of 0.06 forgives about 0.019 s of frame rounding.
    h.StepSeconds(0.125f);
    EXPECT_NEAR(fade.mainAudio->volume(), 0.6f, 0.06f) << "halfway, on a straight line";
    EXPECT_TRUE(fade.isFading);
    // The total is now 0.275 s, just past the end of the fade, so the volume must sit exactly on
    // the target and the music must still be playing: fading down is not stopping.
    h.StepSeconds(0.15f);
    EXPECT_FLOAT_EQ(fade.mainAudio->volume(), 0.2f);
    EXPECT_FALSE(fade.isFading);
    EXPECT_TRUE(fade.mainAudio->isPlaying());
}

TEST_F(AudioFadeTest, FadeByClipStopsTheRunningFadeAndRisesFromSilence) {
    AudioFade& fade = Channel();
    fade.PlayWithoutFade(a);
    // FadeOnly takes no target; it heads for soundVolume, which therefore has to be set before the
    // call.
    fade.soundVolume = 0.1f;
    fade.FadeOnly(2.0f, engine::Ease::Linear);  // slow, towards 0.1
    // After 0.2 s of 2 s the old fade has only come down to about 0.91, so it is still running
    // when the next one begins.
    h.StepSeconds(0.2f);

    fade.soundVolume = 0.8f;
    fade.FadeByClip(b, AudioFade::defaultFadeTime, engine::Ease::Linear);
    EXPECT_EQ(fade.mainAudio->clip(), b);
    // The volume is checked before any frame runs: FadeByClip itself changes the clip and drops to
    // zero, so the new clip is never heard at the old level.
    EXPECT_EQ(fade.mainAudio->volume(), 0);
    h.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(fade.mainAudio->volume(), 0.8f);
    // The old fade would have ended 2 s after its start. This wait passes that point, so a fade
    // left alive would have ended at 0.1 instead of 0.8.
    h.StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(fade.mainAudio->volume(), 0.8f) << "the old fade must not pull it down";
}

TEST_F(AudioFadeTest, FadeByClipOnAChannelThatNeverPlayedStartsNothing) {
    AudioFade& fade = Channel();
    // Unlike the test above, nothing was played first. FadeByClip replaces music that is already
    // there and does not start a silent channel, so the clip stays unset and no fade is left
    // running.
    fade.FadeByClip(a, AudioFade::defaultFadeTime, engine::Ease::Linear);
    EXPECT_EQ(fade.mainAudio->clip(), nullptr);
    EXPECT_FALSE(fade.mainAudio->isPlaying());
    EXPECT_FALSE(fade.isFading);
}

TEST_F(AudioFadeTest, CrossFadeKeepsBothSourcesLoopingAndExemptFromTheListener) {
    AudioFade& fade = Channel();
    fade.soundVolume = 0.7f;
    fade.PlayWithoutFade(a);
    // The two references trade places in a cross-fade, so the source itself is remembered here to
    // tell which one the old music stayed on.
    AudioSource* first = fade.mainAudio.Get();
    fade.CrossFade(b, 0.5f, 0.25f, engine::Ease::Linear, engine::Ease::Linear);
    EXPECT_NE(fade.mainAudio.Get(), first) << "the sources swap";
    EXPECT_EQ(fade.auxiliaryAudio.Get(), first);
    // With the listener at zero, a source that is not exempt would have an effective volume of
    // zero. Channel leaves both flags unset, so the channel must have set them on both sources.
    engine::AudioListener::volume(0);
    for (AudioSource* source : {fade.mainAudio.Get(), fade.auxiliaryAudio.Get()}) {
        EXPECT_TRUE(source->loop());
        EXPECT_TRUE(source->ignoreListenerVolume());
        EXPECT_TRUE(source->isPlaying());
    }
    // No frame has run since the cross-fade began, so the old music still stands at its full 0.7.
    EXPECT_FLOAT_EQ(fade.auxiliaryAudio->EffectiveVolume(), 0.7f);

    // Both fades, 0.5 s and 0.25 s long, are over by now. The old source rests at
    // auxiliaryAudioVolume but keeps playing, so whoever starts a cross-fade must call
    // StopAuxiliaryAudio afterwards.
    h.StepSeconds(0.6f);
    EXPECT_FALSE(fade.isFading);
    EXPECT_FLOAT_EQ(fade.mainAudio->volume(), 0.7f);
    EXPECT_EQ(fade.auxiliaryAudio->volume(), fade.auxiliaryAudioVolume);
    EXPECT_TRUE(fade.auxiliaryAudio->isPlaying()) << "the old music plays on until it is stopped";
    fade.StopAuxiliaryAudio();
    EXPECT_FALSE(fade.auxiliaryAudio->isPlaying());
}

TEST_F(AudioFadeTest, ACrossFadeToNoClipLeavesTheMusicAsItIs) {
    AudioFade& fade = Channel();
    fade.PlayWithoutFade(a);
    // Three ways of asking for no clip, each expected to warn and return before touching the
    // source, hence at least three warnings below.
    fade.CrossFade(nullptr, 0.5f, 0.5f, engine::Ease::Linear, engine::Ease::Linear);
    fade.FadeByClip(nullptr, 0.5f, engine::Ease::Linear);
    fade.PlayWithoutFade(nullptr);
    EXPECT_EQ(fade.mainAudio->clip(), a);
    EXPECT_TRUE(fade.mainAudio->isPlaying());
    EXPECT_FALSE(fade.isFading);
    EXPECT_GE(log.Count("warn"), 3u);
}

TEST_F(AudioFadeTest, AChannelWithoutSourcesLogsEveryRequestAndNeverCrashes) {
    AudioFade& fade = Channel(false);
    // Channel adds the controller even when it adds no sources, so Instance has something to
    // return here.
    AudioController& controller = *AudioController::Instance();
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"FadeByClip", [&] { fade.FadeByClip(a, 0.25f, engine::Ease::Linear); }},
        {"PlayWithoutFade", [&] { fade.PlayWithoutFade(a); }},
        {"FadeOnly", [&] { fade.FadeOnly(0.25f, engine::Ease::Linear); }},
        {"CrossFade", [&] { fade.CrossFade(a, 0.25f, 0.25f, engine::Ease::Linear, engine::Ease::Linear); }},
        {"Stop", [&] { fade.Stop(); }},
        {"Pause", [&] { fade.Pause(); }},
        {"Resume", [&] { fade.Resume(); }},
        {"IsMute", [&] { fade.IsMute(true); }},
        {"StopAuxiliaryAudio", [&] { fade.StopAuxiliaryAudio(); }},
        {"PlayBackgroundMusic", [&] { controller.PlayBackgroundMusic(a, 1, true); }},
        {"PlaySoundEffect", [&] { controller.PlaySoundEffect(a); }},
        {"PlaySound", [&] { controller.PlaySound(a); }},
    };
    // The frame after each request gives a fade that was wrongly started the chance to touch a
    // missing source while the trace still names the request to blame.
    for (const auto& [name, request] : requests) {
        SCOPED_TRACE(name);
        request();
        h.StepFrames(1);
    }
    // The list asked for mute through the same name with an argument. With no source to carry it,
    // the answer stays false.
    EXPECT_FALSE(fade.IsMute());
    EXPECT_GE(log.Count("warn"), 5u);
}

}  // namespace
