// Music loops stream from their files instead of being decoded whole; the mixer has one stream, so
// a second long clip while it plays falls back to a chunk, and every voice call reaches the right
// one. Runs on SDL's dummy sound driver, which mixes like a real device without a sound card.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/Resources.h"
#include "engine/sdl/SdlAudioBackend.h"

using engine::AudioClip;
using engine::sdl::SdlAudioBackend;

namespace {

AudioClip Clip(const std::string& path) {
    AudioClip clip;
    clip.path = path;
    clip.file = std::filesystem::path(BP_GENERATED_ASSETS) / (path + ".wav");
    return clip;
}

class SdlAudioStreamTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) GTEST_SKIP() << "no SDL audio: " << SDL_GetError();
        backend_ = SdlAudioBackend::Open();
        if (!backend_) GTEST_SKIP() << "the mixer cannot open the dummy device";
    }
    void TearDown() override {
        backend_.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::unique_ptr<SdlAudioBackend> backend_;
};

TEST_F(SdlAudioStreamTest, TheFirstMusicStreamsAndASecondPlaysBesideIt) {
    const AudioClip home = Clip("Sounds/Music/home"), play = Clip("Sounds/Music/play");
    const AudioClip cue = Clip("Sounds/Effect/button");
    ASSERT_GE(std::filesystem::file_size(home.file), SdlAudioBackend::kStreamBytes);
    ASSERT_LT(std::filesystem::file_size(cue.file), SdlAudioBackend::kStreamBytes);

    const auto music = backend_->Play(home, 1, true);
    const auto second = backend_->Play(play, 1, true);
    const auto click = backend_->Play(cue, 1, false);
    ASSERT_NE(music, 0u);
    ASSERT_NE(second, 0u);
    ASSERT_NE(click, 0u);
    EXPECT_TRUE(backend_->IsPlaying(music));
    EXPECT_TRUE(backend_->IsPlaying(second));

    backend_->SetPaused(music, true);
    EXPECT_FALSE(backend_->IsPlaying(music));
    EXPECT_TRUE(backend_->IsPlaying(second));  // pausing the stream holds only the stream
    backend_->SetPaused(music, false);
    EXPECT_TRUE(backend_->IsPlaying(music));

    backend_->PauseAll(true);
    EXPECT_FALSE(backend_->IsPlaying(music));
    EXPECT_FALSE(backend_->IsPlaying(second));
    backend_->PauseAll(false);
    EXPECT_TRUE(backend_->IsPlaying(music));

    backend_->Stop(music);
    EXPECT_FALSE(backend_->IsPlaying(music));
    EXPECT_TRUE(backend_->IsPlaying(second));
    backend_->Stop(music);  // a stale voice does nothing

    const auto again = backend_->Play(home, 1, true);  // the stream is free again
    EXPECT_TRUE(backend_->IsPlaying(again));
    EXPECT_TRUE(backend_->IsPlaying(second));
}

}  // namespace
