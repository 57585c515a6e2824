// The generated sounds, read back from the build tree as the game will read them: 16-bit PCM mono
// WAV at 44.1 kHz, audible, peaking below -1 dBFS, one-shots starting and ending at silence, and
// music loops whose last sample leads into the first without a jump larger than the music's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Wav {
    int channels = 0, rate = 0, bits = 0, format = 0;
    std::vector<int16_t> samples;
};

uint32_t Le(const std::string& s, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

std::optional<Wav> ReadWav(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() < 12 || data.compare(0, 4, "RIFF") != 0 || data.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    Wav wav;
    for (size_t at = 12; at + 8 <= data.size();) {
        const std::string tag = data.substr(at, 4);
        const size_t size = Le(data, at + 4, 4);
        if (at + 8 + size > data.size()) return std::nullopt;
        if (tag == "fmt " && size >= 16) {
            wav.format = static_cast<int>(Le(data, at + 8, 2));
            wav.channels = static_cast<int>(Le(data, at + 10, 2));
            wav.rate = static_cast<int>(Le(data, at + 12, 4));
            wav.bits = static_cast<int>(Le(data, at + 22, 2));
        } else if (tag == "data") {
            for (size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<int16_t>(Le(data, at + 8 + i, 2)));
        }
        at += 8 + size + (size & 1);
    }
    return wav;
}

// Built up by appends: GCC 12 warns falsely (-Warray-bounds) on a literal-made string + "/" + ... .
std::string GeneratedWav(const std::string& path) {
    std::string file = BP_GENERATED_ASSETS;
    file += '/';
    file += path;
    file += ".wav";
    return file;
}

std::optional<Wav> LoadGenerated(const std::string& path) {
    return ReadWav(GeneratedWav(path));
}

class SoundFile : public ::testing::TestWithParam<const char*> {};

TEST_P(SoundFile, IsAudiblePcmBelowFullScale) {
    const std::string file = GeneratedWav(GetParam());
    ASSERT_TRUE(std::filesystem::exists(file)) << file << " missing: build the game_assets target";
    const auto wav = ReadWav(file);
    ASSERT_TRUE(wav) << file << " is not a readable WAV";
    EXPECT_EQ(wav->format, 1);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->rate, 44100);
    EXPECT_EQ(wav->bits, 16);
    ASSERT_FALSE(wav->samples.empty());
    int peak = 0;
    for (int16_t s : wav->samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    const double peakDb = 20 * std::log10(peak / 32768.0);
    EXPECT_LE(peakDb, -1.0) << "clips or sits too close to full scale";
    EXPECT_GE(peakDb, -3.0) << "quieter than the other sounds";
}

class SoundCue : public ::testing::TestWithParam<const char*> {};

TEST_P(SoundCue, IsShortAndStartsAndEndsInSilence) {
    const auto wav = LoadGenerated(GetParam());
    ASSERT_TRUE(wav && !wav->samples.empty());
    EXPECT_LE(static_cast<double>(wav->samples.size()) / 44100, 2.5) << "a cue should be short";
    EXPECT_LE(std::abs(wav->samples.front()), 64) << "starts with a click";
    EXPECT_LE(std::abs(wav->samples.back()), 64) << "ends with a click";
}

class MusicLoop : public ::testing::TestWithParam<const char*> {};

TEST_P(MusicLoop, LastsTheLengthOfALoop) {
    const auto wav = LoadGenerated(GetParam());
    ASSERT_TRUE(wav);
    const double seconds = static_cast<double>(wav->samples.size()) / 44100;
    EXPECT_GE(seconds, 16.0);
    EXPECT_LE(seconds, 30.0);
}

TEST_P(MusicLoop, JoinsItsStartWithoutAJump) {
    const auto wav = LoadGenerated(GetParam());
    ASSERT_TRUE(wav && wav->samples.size() > 44100);
    const auto& s = wav->samples;
    // The step from one sample to the next inside the music, at its 99th percentile: a click at
    // the seam would be a step far larger than nearly all of those.
    std::vector<int> steps;
    for (size_t i = 1; i < s.size(); ++i)
        steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    const int typical = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(s.front() - s.back()), typical);
    // And the music plays on across the seam rather than fading out and in.
    auto loudness = [&](size_t from) {
        double sum = 0;
        for (size_t i = from; i < from + 4410; ++i)
            sum += std::abs(s[i]);
        return sum / 4410;
    };
    EXPECT_GT(loudness(0), 100);
    EXPECT_GT(loudness(s.size() - 4410), 100);
}

#define BP_CUES                                                                                     \
    "Sounds/Effect/button", "Sounds/Effect/play_button", "Sounds/Effect/win", "Sounds/Effect/lose", \
        "Sounds/Effect/bomb", "Sounds/Effect/hammer", "Sounds/Effect/block_down",                   \
        "Sounds/Effect/block_pick_up", "Sounds/Effect/block_put", "Sounds/Effect/block_drop",       \
        "Sounds/Effect/score_pop", "Sounds/Effect/praise", "Sounds/Effect/new_best"
#define BP_MUSIC "Sounds/Music/home", "Sounds/Music/play"

std::string TestName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    name = name.substr(name.rfind('/') + 1);
    name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
    return name;
}

INSTANTIATE_TEST_SUITE_P(Generated, SoundFile, ::testing::Values(BP_CUES, BP_MUSIC), TestName);
INSTANTIATE_TEST_SUITE_P(Generated, SoundCue, ::testing::Values(BP_CUES), TestName);
INSTANTIATE_TEST_SUITE_P(Generated, MusicLoop, ::testing::Values(BP_MUSIC), TestName);

}  // namespace
