/*
 * Tests the SDL_mixer backend from two sides. Generated clips are examined directly as sample
 * arrays, with no device open. Playback is driven by hand-built events on a backend the fixture
 * opens, and the results are read from SDL_mixer's own channel counts and volumes rather than from
 * the backend.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/SdlMixerAudioBackend.h"

namespace {

using engine::AudioClip;
using engine::SdlMixerAudioBackend;

// Works in int because the magnitude of -32768 does not fit in int16_t. An empty buffer gives 0.
int peak(const std::vector<int16_t>& s) {
    int p = 0;
    for (int16_t v : s)
        p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
}

TEST(GeneratedSound, AToneIsAudibleAndStartsAndEndsWithoutAClick) {
    auto tone =
        SdlMixerAudioBackend::generate(AudioClip::generated("Pop", AudioClip::kToneLength, false), 44100);
    // Each frame holds two interleaved samples, hence the doubling after the frame count is
    // truncated.
    EXPECT_EQ(tone.size(), static_cast<size_t>(AudioClip::kToneLength * 44100) * 2);
    EXPECT_GT(peak(tone), 8000);
    EXPECT_LT(std::abs(tone.front()), 400);
    EXPECT_LT(std::abs(tone.back()), 400);
    auto other =
        SdlMixerAudioBackend::generate(AudioClip::generated("Click", AudioClip::kToneLength, false), 44100);
    EXPECT_NE(tone, other);
}

TEST(GeneratedSound, MusicIsASoftLoopWithoutASeam) {
    auto music =
        SdlMixerAudioBackend::generate(AudioClip::generated("bgm", AudioClip::kMusicLength, true), 44100);
    EXPECT_EQ(music.size(), static_cast<size_t>(AudioClip::kMusicLength * 44100) * 2);
    EXPECT_GT(peak(music), 1000);
    EXPECT_LT(peak(music), 12000);
    // Going round the loop is no bigger a step than the music takes anywhere else.
    int largest_step = 0;
    // Stepping by two compares samples of the same channel; neighbours in the array belong to
    // different ones.
    for (size_t i = 2; i < music.size(); i += 2)
        largest_step = std::max(largest_step, std::abs(music[i] - music[i - 2]));
    EXPECT_LE(std::abs(music.front() - music[music.size() - 2]), largest_step);
}

// On SDL's silent "dummy" sound driver, so no sound device is needed.
class SdlMixerBackend : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        // The driver variable is set only around this call, so it does not leak into later tests.
        backend = SdlMixerAudioBackend::open(error);
        ::unsetenv("SDL_AUDIODRIVER");
        if (!backend) GTEST_SKIP() << "no dummy sound driver: " << error;
    }
    static engine::SoundEvent sound(uint64_t source, uint64_t voice, const char* clip, bool one_shot = false,
                                    bool loop = false) {
        engine::SoundEvent e;
        e.source = source;
        e.voice = voice;
        e.clip = AudioClip::generated(clip, loop ? 2.0f : 0.4f, false);
        e.one_shot = one_shot;
        e.loop = loop;
        return e;
    }
    std::unique_ptr<SdlMixerAudioBackend> backend;
};

TEST_F(SdlMixerBackend, ASourcesOwnClipReplacesItsLastOneWhileOneShotsPlayOn) {
    backend->play(sound(1, 1, "Music", false, true));
    backend->play(sound(1, 2, "Ding", true));
    // Source 1's loop "Music" gives way to "Other", while the one-shot "Ding" stays: with "Drop"
    // that makes three.
    backend->play(sound(1, 3, "Other", false, true));
    backend->play(sound(2, 4, "Drop"));
    EXPECT_EQ(Mix_Playing(-1), 3);
    // Voice 0 matches no single play here: the stop ends both "Ding" and "Other", leaving source
    // 2's "Drop".
    backend->stop(sound(1, 0, "Other"));
    EXPECT_EQ(Mix_Playing(-1), 1);
    backend->stop(sound(2, 4, "Drop"));
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlMixerBackend, PausingTheListenerKeepsASourcesOwnPause) {
    backend->play(sound(1, 1, "A", false, true));
    backend->play(sound(2, 2, "B", false, true));
    backend->pause(sound(1, 0, "A"));
    EXPECT_EQ(Mix_Paused(-1), 1);
    backend->set_listener(1, true);
    EXPECT_EQ(Mix_Paused(-1), 2);
    // Only B may resume here, as A was paused by its own source.
    backend->set_listener(1, false);
    EXPECT_EQ(Mix_Paused(-1), 1);
    backend->resume(sound(1, 0, "A"));
    EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(SdlMixerBackend, VolumeFollowsTheSourceMuteAndTheListener) {
    auto e = sound(1, 1, "A", false, true);
    e.volume = 0.5f;
    backend->play(e);
    int channel = -1;
    // Passing -1 reads the channel count without changing it. With one sound playing, the scan
    // finds its channel.
    for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
        if (Mix_Playing(c)) channel = c;
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    // The two volumes multiply: 0.5 x 0.5 of 128 is 32.
    backend->set_listener(0.5f, false);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);
    e.muted = true;
    backend->update(e);
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
}

}  // namespace
