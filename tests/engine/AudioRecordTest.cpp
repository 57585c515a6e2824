// The null audio backend's record of what played: bounded, newest last, and a count of every start,
// so a headless run of thousands of games stays flat while tests still see the recent cues.
#include <gtest/gtest.h>

#include "engine/Audio.h"

TEST(NullAudioRecord, KeepsOnlyTheLatestStartsAndCountsThemAll) {
    engine::NullAudioBackend backend;
    engine::AudioClip clip;
    const size_t plays = engine::NullAudioBackend::kRecordLimit + 44;
    for (size_t i = 0; i < plays; ++i) {
        clip.name = "cue" + std::to_string(i);
        backend.Play(clip, 1, false);
    }
    EXPECT_EQ(backend.startedCount(), plays);
    ASSERT_EQ(backend.started().size(), engine::NullAudioBackend::kRecordLimit);
    EXPECT_EQ(backend.started().front().clip, "cue44");
    EXPECT_EQ(backend.started().back().clip, "cue" + std::to_string(plays - 1));
    backend.ClearStarted();
    EXPECT_TRUE(backend.started().empty());
    EXPECT_EQ(backend.startedCount(), plays);
}
