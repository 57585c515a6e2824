// Music loops play from their files instead of being decoded whole: each on a channel of its own,
// so two tracks cross-fade as two streams and every voice call reaches the right one. A streamed
// clip sounds exactly like the same clip decoded whole, loops without a gap and ends in silence.
// Runs on SDL's dummy sound driver, which mixes like a real device without a sound card.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/Resources.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/WavStream.h"

using engine::AudioClip;
using engine::sdl::SdlAudioBackend;
using engine::sdl::WavStream;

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
        Mix_QuerySpec(&rate_, &format_, &channels_);
    }
    void TearDown() override {
        backend_.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    std::unique_ptr<WavStream> Open(const std::filesystem::path& file, bool loop) const {
        return WavStream::Open(file, rate_, format_, channels_, loop);
    }
    int FrameBytes() const { return channels_ * SDL_AUDIO_BITSIZE(format_) / 8; }
    // Reads the stream as the mixer does, a buffer at a time.
    std::vector<Uint8> Read(WavStream& stream, size_t bytes) const {
        const size_t buffer = static_cast<size_t>(1024 * FrameBytes());
        std::vector<Uint8> out(bytes);
        for (size_t at = 0; at < bytes; at += buffer)
            stream.Fill(out.data() + at, static_cast<int>(std::min(buffer, bytes - at)));
        return out;
    }

    std::unique_ptr<SdlAudioBackend> backend_;
    int rate_ = 0, channels_ = 0;
    Uint16 format_ = 0;
};

// A mono 16-bit clip at the mixer's rate whose samples count up: where each sample came from shows.
std::filesystem::path RampFile(int frames) {
    const auto path =
        std::filesystem::temp_directory_path() / ("bp_ramp_" + std::to_string(::getpid()) + ".wav");
    auto le = [](std::ofstream& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>(value >> (8 * i) & 0xff));
    };
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    le(out, 36 + frames * 2, 4);
    out << "WAVEfmt ";
    le(out, 16, 4), le(out, 1, 2), le(out, 1, 2), le(out, 44100, 4), le(out, 88200, 4), le(out, 2, 2),
        le(out, 16, 2);
    out << "data";
    le(out, frames * 2, 4);
    for (int i = 0; i < frames; ++i)
        le(out, static_cast<std::uint32_t>(i * 8 + 1), 2);
    return path;
}

TEST_F(SdlAudioStreamTest, AStreamedClipHoldsTheSamplesOfTheClipDecodedWhole) {
    const AudioClip home = Clip("Sounds/Music/home");
    Mix_Chunk* whole = Mix_LoadWAV(home.file.string().c_str());
    ASSERT_NE(whole, nullptr) << Mix_GetError();
    auto stream = Open(home.file, false);
    ASSERT_NE(stream, nullptr);
    const std::vector<Uint8> streamed = Read(*stream, whole->alen);
    EXPECT_TRUE(std::equal(streamed.begin(), streamed.end(), whole->abuf));
    EXPECT_FALSE(stream->finished());
    Mix_FreeChunk(whole);

    // Once the samples have run out, a clip that does not loop is silent and says it has finished.
    const std::vector<Uint8> after = Read(*stream, 4096 * 4);
    EXPECT_TRUE(stream->finished());
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](Uint8 b) { return b == 0; }));
}

TEST_F(SdlAudioStreamTest, ALoopStartsOverRightAfterItsLastSample) {
    if (rate_ != 44100) GTEST_SKIP() << "the ramp is made at 44.1 kHz, the mixer runs at " << rate_;
    constexpr int kFrames = 3001;  // not a multiple of any buffer
    const auto file = RampFile(kFrames);
    auto stream = Open(file, true);
    ASSERT_NE(stream, nullptr);
    const size_t period = static_cast<size_t>(kFrames * FrameBytes());
    const std::vector<Uint8> played = Read(*stream, period * 3 + 64);
    EXPECT_FALSE(stream->finished());
    EXPECT_NE(played[0], played[FrameBytes()]);  // the ramp moves
    for (size_t i = 0; i + period < played.size(); ++i)
        ASSERT_EQ(played[i], played[i + period]) << "byte " << i;
    std::filesystem::remove(file);
}

TEST_F(SdlAudioStreamTest, AFileThatDoesNotStreamIsRefused) {
    const auto file = std::filesystem::temp_directory_path() / ("bp_notwav_" + std::to_string(::getpid()));
    std::ofstream(file) << "RIFF not a wave at all";
    EXPECT_EQ(Open(file, true), nullptr);
    EXPECT_EQ(Open(file.string() + ".missing", true), nullptr);
    std::filesystem::remove(file);
}

TEST_F(SdlAudioStreamTest, TwoMusicTracksStreamSideBySideAndEachVoiceReachesItsOwn) {
    const AudioClip home = Clip("Sounds/Music/home"), play = Clip("Sounds/Music/play");
    const AudioClip cue = Clip("Sounds/Effect/button");
    ASSERT_GE(std::filesystem::file_size(home.file), SdlAudioBackend::kStreamBytes);
    ASSERT_GE(std::filesystem::file_size(play.file), SdlAudioBackend::kStreamBytes);
    ASSERT_LT(std::filesystem::file_size(cue.file), SdlAudioBackend::kStreamBytes);

    const auto music = backend_->Play(home, 1, true);
    const auto second = backend_->Play(play, 1, true);  // a cross-fade's incoming track
    const auto click = backend_->Play(cue, 1, false);
    ASSERT_NE(music, 0u);
    ASSERT_NE(second, 0u);
    ASSERT_NE(click, 0u);
    EXPECT_TRUE(backend_->IsPlaying(music));
    EXPECT_TRUE(backend_->IsPlaying(second));

    backend_->SetPaused(music, true);
    EXPECT_FALSE(backend_->IsPlaying(music));
    EXPECT_TRUE(backend_->IsPlaying(second));  // pausing one track holds only that one
    backend_->SetPaused(music, false);
    EXPECT_TRUE(backend_->IsPlaying(music));

    backend_->PauseAll(true);
    EXPECT_FALSE(backend_->IsPlaying(music));
    EXPECT_FALSE(backend_->IsPlaying(second));
    backend_->PauseAll(false);
    EXPECT_TRUE(backend_->IsPlaying(music));
    EXPECT_TRUE(backend_->IsPlaying(second));

    backend_->Stop(music);
    EXPECT_FALSE(backend_->IsPlaying(music));
    EXPECT_TRUE(backend_->IsPlaying(second));
    backend_->Stop(music);  // a stale voice does nothing

    const auto again = backend_->Play(home, 1, true);  // its channel is free again
    EXPECT_TRUE(backend_->IsPlaying(again));
    EXPECT_TRUE(backend_->IsPlaying(second));
    backend_->Stop(second);
    backend_->Stop(again);
    EXPECT_FALSE(backend_->IsPlaying(again));
}

}  // namespace
