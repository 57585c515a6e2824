// The dump's "audio" section: the track playing with its volume and mute, and the cues heard since
// the previous dump, in order, each reported once; a long stretch without a dump keeps the latest
// cues and says how many older ones it dropped.
#include <nlohmann/json.hpp>

#include "audio/AudioDump.h"
#include "engine/ScriptDump.h"
#include "tests/audio/SoundScene.h"

namespace {

TEST_F(SoundScene, TheDumpTellsTheTrackItsVolumeAndTheCuesSinceTheLastDump) {
    Enter("Main");
    h.StepSeconds(SoundManager::kTrackFadeIn + 0.2f);
    SoundManager::NormalButtonClick();
    SoundManager::BlockPutButtonClick();
    nlohmann::json audio = engine::ScriptDump::Make(h.world())["audio"];
    EXPECT_EQ(audio["music"], "home");
    EXPECT_NEAR(audio["volume"].get<float>(), music().soundVolume, 1e-6);
    EXPECT_EQ(audio["muted"], false);
    EXPECT_EQ(audio["cues"], nlohmann::json({"button", "block_put"}));
    EXPECT_FALSE(audio.contains("cuesDropped"));

    SoundManager::SetMusicOn(false);
    h.StepFrames(1);
    audio = engine::ScriptDump::Make(h.world())["audio"];
    EXPECT_EQ(audio["cues"], nlohmann::json::array()) << "each cue is reported once";
    EXPECT_EQ(audio["muted"], true);
}

TEST_F(SoundScene, ALongStretchWithoutADumpKeepsTheLatestCues) {
    Enter("Main");
    const size_t extra = 6;
    for (size_t i = 0; i < SoundManager::kPlayedCuesKept + extra; ++i)
        (i % 2 ? SoundManager::BlockPutButtonClick : SoundManager::NormalButtonClick)();
    SoundManager::LoseButtonClick();
    const nlohmann::json audio = AudioDump();
    ASSERT_EQ(audio["cues"].size(), SoundManager::kPlayedCuesKept);
    EXPECT_EQ(audio["cues"].back(), "lose");
    EXPECT_EQ(audio["cuesDropped"], extra + 1);
}

TEST_F(SoundScene, NoManagerNoAudioSection) {
    EXPECT_TRUE(AudioDump().is_null());
}

}  // namespace
