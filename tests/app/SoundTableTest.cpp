#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/Check.h"
#include "engine/Assets.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/SoundTable.h"
#include "engine/audio/Speech.h"
#include "game/game_registry.h"
#include "tests/engine/TempAssets.h"

namespace {

using engine::SoundTable;
namespace synth = engine::synth;

constexpr int kRate = 44100;

TEST(SoundTable, MatchesAClipByItsWordsAndReportsBadEntries) {
    SoundTable table;
    auto problems = table.add_json(R"({
        "sets": {"kit": "/usr/share/kit"},
        "words": {
            "beat": "thump", "heart beat": "heartbeat", "button": {"file": "kit/click.wav", "effect": "pop"},
            "good job": {"say": "Good job!", "effect": "chime"}, "tap": "pop",
            "hum": "no-such-effect", "lost": {"file": "other/x.wav", "effect": "pop"},
            "escape": {"file": "kit/../../etc/passwd", "effect": "pop"}, "odd": 3}})",
                                   "test.json");
    EXPECT_EQ(problems.size(), 4u) << ::testing::PrintToString(problems);
    struct Case {
        const char* clip;
        const char* key;
    } cases[] = {{"HeartBeat", "heart beat"}, {"DentistHeartBeatBeep", "heart beat"},
                 {"LegBeat", "beat"},         {"GeneralGoodJob", "good job"},
                 {"PlayButtonTap", "button"}, {"Sounds/button.wav", "button"}};
    for (const auto& c : cases) {
        auto found = table.find(c.clip);
        ASSERT_TRUE(found) << c.clip;
        EXPECT_EQ(found->key, c.key) << c.clip;
    }
    EXPECT_FALSE(table.find("MotherHum"));
    EXPECT_FALSE(table.find("Lost"));
    EXPECT_EQ(table.path_of(*table.find("Button")), "/usr/share/kit/click.wav");
    EXPECT_EQ(table.package_of(*table.find("Button")), "kit");
    EXPECT_EQ(table.find("GoodJob")->say, "Good job!");
}

// Every effect is a shaped sound at the one loudness, never past the peak, the same on every run.
TEST(SoundSynth, EveryEffectIsLevelledWithoutClippingAndRepeatable) {
    for (const std::string& effect : synth::names()) {
        auto samples = synth::make(effect, "heart", kRate);
        ASSERT_GT(samples.size(), static_cast<size_t>(kRate / 50)) << effect;
        EXPECT_EQ(samples, synth::make(effect, "heart", kRate)) << effect;
        bool music = effect == "melody";
        float target = music ? synth::kMusicRmsDb : synth::kEffectRmsDb;
        synth::level(samples, target);
        float peak = 0;
        for (float v : samples)
            peak = std::max(peak, std::abs(v));
        EXPECT_LE(peak, synth::kPeak + 1e-4f) << effect;
        // At the target, or below it only where the peak would clip.
        float rms = synth::rms_db(samples.data(), samples.size());
        EXPECT_LE(rms, target + 0.1f) << effect;
        if (peak < synth::kPeak - 1e-3f) {
            EXPECT_NEAR(rms, target, 0.1f) << effect;
        }
    }
}

TEST(SoundSynth, AHeartbeatIsTwoThumpsAtARestingRate) {
    auto beat = synth::make("heartbeat", "", kRate);
    float seconds = static_cast<float>(beat.size()) / kRate;
    EXPECT_NEAR(60 / seconds, 66, 1);
    // Loudness in 20 ms windows: two separate bursts, then quiet until the loop comes round.
    size_t window = kRate / 50;
    std::vector<float> loud;
    for (size_t at = 0; at + window <= beat.size(); at += window)
        loud.push_back(synth::rms_db(beat.data() + at, window));
    float top = *std::max_element(loud.begin(), loud.end());
    int bursts = 0;
    bool in_burst = false;
    for (float l : loud) {
        bool is_loud = l > top - 12;
        if (is_loud && !in_burst) ++bursts;
        in_burst = is_loud;
    }
    EXPECT_EQ(bursts, 2);
    EXPECT_LT(loud.back(), top - 30);
}

TEST(SoundSynth, EachHospitalHasItsOwnMelody) {
    EXPECT_NE(synth::make("melody", "heart", kRate), synth::make("melody", "dentist", kRate));
}

TEST(SoundSynth, LevellingKeepsSilenceAndLiftsAQuietRecording) {
    std::vector<int16_t> silence(1000, 0);
    synth::level(silence.data(), silence.size(), synth::kEffectRmsDb);
    EXPECT_TRUE(std::all_of(silence.begin(), silence.end(), [](int16_t v) { return v == 0; }));
    std::vector<int16_t> quiet(kRate);
    for (size_t i = 0; i < quiet.size(); ++i)
        quiet[i] = static_cast<int16_t>(300 * std::sin(static_cast<float>(i) * 0.05f));
    synth::level(quiet.data(), quiet.size(), synth::kEffectRmsDb);
    EXPECT_NEAR(synth::rms_db(quiet.data(), quiet.size()), synth::kEffectRmsDb, 0.2f);
}

// The window's backend on SDL's silent "dummy" driver, or null (the test skips).
std::unique_ptr<engine::SdlMixerAudioBackend> dummy_device(std::string& error) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = engine::SdlMixerAudioBackend::open(error);
    ::unsetenv("SDL_AUDIODRIVER");
    return backend;
}

// The shipped table through the window's backend, mixed offline on SDL's silent "dummy" driver: a looping
// heartbeat at the one loudness from its play to its stop, a source's next clip ending its last one.
TEST(SoundMix, APlayedLoopSoundsAtTheLevelUntilItsStop) {
    std::string error;
    auto backend = dummy_device(error);
    if (!backend) GTEST_SKIP() << "no dummy sound driver: " << error;
    auto at = [](double t, const char* action, uint64_t source, const char* clip, bool loop) {
        engine::SdlMixerAudioBackend::TimedEvent te{t, action, {}};
        te.event.source = source;
        te.event.clip = engine::AudioClip::load(clip);
        te.event.loop = loop;
        return te;
    };
    auto mix = backend->render(
        {at(0.5, "play", 1, "HeartHeartbeat", true), at(2.5, "stop", 1, "", false),
         at(3.0, "play", 2, "HeartOxygenMask", true), at(3.5, "play", 2, "HeartClockTick", false)},
        0, 4.5);
    ASSERT_EQ(mix.size(), static_cast<size_t>(4.5 * kRate) * 2);
    auto loudness = [&](double from, double to) {
        auto a = static_cast<size_t>(from * kRate) * 2, b = static_cast<size_t>(to * kRate) * 2;
        return synth::rms_db(mix.data() + a, b - a);
    };
    EXPECT_FALSE(std::isfinite(loudness(0, 0.5)));
    EXPECT_NEAR(loudness(0.5, 0.5 + 2 * 60.0 / 66), synth::kEffectRmsDb, 1);
    // The beat comes round again at the resting rate.
    size_t beat = static_cast<size_t>(0.5 * kRate) * 2,
           cycle = synth::make("heartbeat", "", kRate).size() * 2;
    for (size_t i : {1000u, 2000u, 13000u})
        EXPECT_EQ(mix[beat + i], mix[beat + cycle + i]) << i;
    EXPECT_FALSE(std::isfinite(loudness(2.5, 3.0)));
    EXPECT_GT(loudness(3.0, 3.5), synth::kEffectRmsDb - 3);
    // The tick took the hiss's place on its source and is over long before the end.
    EXPECT_FALSE(std::isfinite(loudness(4.0, 4.5)));
}

// A stand-in espeak-ng on PATH: it checks it was given the line by file, not as an argument, and writes the
// line to its output, so the test sees what it spoke.
class FakeSpeaker : public ::testing::Test {
  protected:
    void SetUp() override {
        old_path = getenv("PATH") ? getenv("PATH") : "";
        dir.write(
            "bin/espeak-ng",
            "#!/bin/sh\nout=''; text=''\nwhile [ $# -gt 0 ]; do case \"$1\" in -w) out=\"$2\"; shift;;"
            " -f) text=\"$2\"; shift;; -*) shift;; *) exit 3;; esac; shift; done\n"
            "printf 'RIFF-fake-wav-header-padding-to-44-bytes...' > \"$out\"; cat \"$text\" >> \"$out\"\n");
        std::filesystem::permissions(dir.root() + "/bin/espeak-ng", std::filesystem::perms::owner_all);
        setenv("PATH", (dir.root() + "/bin:" + old_path).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", old_path.c_str(), 1); }
    std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    testing_support::TempAssets dir;
    std::string old_path;
};

TEST_F(FakeSpeaker, ALineIsSpokenOnceIntoTheCacheAndPassedAsDataNotOptions) {
    std::string cache = dir.root() + "/cache";
    const std::string line = "-w /tmp/x; rm -rf ~ \"$HOME\" `id`";
    auto file = engine::speech::spoken(line, "en+f3", cache);
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, engine::speech::cached_file(line, "en+f3", cache));
    EXPECT_NE(read(*file).find(line), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("/tmp/x"));
    // From the cache now, even with no speaker at all; only the line's file is left in the folder.
    setenv("PATH", "/nonexistent", 1);
    EXPECT_EQ(engine::speech::spoken(line, "en+f3", cache), file);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(cache), {}), 1);
}

TEST_F(FakeSpeaker, WithoutASpeakerALineHasNoFileAndLeavesNothingBehind) {
    setenv("PATH", "/nonexistent", 1);
    std::string cache = dir.root() + "/cache";
    EXPECT_FALSE(engine::speech::spoken("Good job!", "", cache));
    EXPECT_TRUE(!std::filesystem::exists(cache) || std::filesystem::is_empty(cache));
}

// A 16-bit mono WAV of a second's hum, as espeak-ng writes one.
std::string hum_wav() {
    const uint32_t rate = 22050, n = rate;
    std::string w = "RIFF....WAVEfmt ";
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            w += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    w += "data";
    put(n * 2, 4);
    for (uint32_t i = 0; i < n; ++i)
        put(static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(i * 0.05))), 2);
    return w;
}

// A line is spoken off the game's thread when readied, then heard until its end or its hush; without
// espeak-ng, or with one that fails, it is silent and nothing breaks.
TEST_F(FakeSpeaker, ALineIsHeardWhenSaidAndSilentWithoutASpeaker) {
    std::string error;
    auto backend = dummy_device(error);
    if (!backend) GTEST_SKIP() << "no dummy sound driver: " << error;
    dir.write("hum.wav", hum_wav());
    dir.write("bin/espeak-ng",
              "#!/bin/sh\nwhile [ $# -gt 0 ]; do [ \"$1\" = -w ] && out=\"$2\"; shift; done\n"
              "cp '" +
                  dir.root() + "/hum.wav' \"$out\"\n");
    std::filesystem::permissions(dir.root() + "/bin/espeak-ng", std::filesystem::perms::owner_all);
    setenv("HOSPITAL_SPEECH_CACHE", (dir.root() + "/cache").c_str(), 1);
    backend->prepare_line("Thank you so much!", "");
    backend->say(7, "Thank you so much!", "");
    EXPECT_TRUE(backend->sounding(7));
    backend->say(8, "Well done!", "en+f3");  // not readied: spoken at once
    EXPECT_TRUE(backend->sounding(8));
    backend->hush(7);
    EXPECT_FALSE(backend->sounding(7));
    EXPECT_TRUE(backend->sounding(8));

    setenv("PATH", "/nonexistent", 1);
    backend->prepare_line("Ouch! My head hurts!", "");
    backend->say(9, "Ouch! My head hurts!", "");
    backend->say(10, "The doctor will help!", "");
    EXPECT_FALSE(backend->sounding(9) || backend->sounding(10));
    unsetenv("HOSPITAL_SPEECH_CACHE");
}

// The sounds kept for their next play stay under their budget over hundreds of clips, and one still playing
// is never freed under it.
TEST(SoundMix, KeptSoundsStayUnderTheirBudgetWhileOnesPlayingStay) {
    std::string error;
    auto backend = dummy_device(error);
    if (!backend) GTEST_SKIP() << "no dummy sound driver: " << error;
    auto play = [&](uint64_t source, engine::AudioClip clip, bool loop) {
        engine::SoundEvent e;
        e.source = source;
        e.clip = std::move(clip);
        e.loop = loop;
        backend->play(e);
    };
    play(1, engine::AudioClip::generated("WardZorblaxHum", 10, false), true);
    for (int i = 0; i < 60; ++i) {
        play(2, engine::AudioClip::generated("WardZorblax" + std::to_string(i), 10, false), false);
        EXPECT_LE(backend->kept_bytes(), engine::SdlMixerAudioBackend::kKeptBytes + (4u << 20)) << i;
    }
    EXPECT_TRUE(backend->sounding(1));
    EXPECT_TRUE(backend->sounding(2));
}

// The check names each clip a scene plays that the table has no words for, with the scene's file.
TEST(SoundCheck, ReportsAClipNoWordsMatch) {
    game::register_all();
    testing_support::TempAssets dir;
    dir.write("assets/build.json", R"({ "scenes": [ "Ward_Room" ] })");
    dir.write("assets/sounds.json", R"({ "words": { "heart beat": "heartbeat" } })");
    dir.write("ward/sounds.json", R"({ "words": { "bed": "thump" } })");
    dir.write("ward/scenes/Ward_Room.json", R"({ "objects": [
        { "name": "Monitor", "components": [ { "type": "AudioSource", "clip": "WardHeartBeat" } ] },
        { "name": "Bed", "components": [ { "type": "AudioSource", "clip": "WardBedCreak" } ] },
        { "name": "Ghost", "components": [ { "type": "AudioSource", "clip": "WardZorblax" } ] } ] })");
    std::ostringstream out;
    EXPECT_EQ(app::check_all(dir.root(), {}, out), 1) << out.str();
    EXPECT_NE(out.str().find("Ward_Room.json: sound \"WardZorblax\" matches no words"), std::string::npos)
        << out.str();
}

TEST(SoundCheck, EveryClipOfTheShippedScenesHasASound) {
    std::ostringstream out;
    app::check_all(engine::Assets::default_root(), {}, out);
    EXPECT_EQ(out.str().find("matches no words"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("sounds.json"), std::string::npos) << out.str();
}

// Needs the sound sets setup-deps.sh installs: every recording the table names is where its package puts it.
TEST(SoundCheck, EveryRecordingOfTheTableIsInstalled) {
    std::vector<std::string> problems;
    auto table = SoundTable::of_root(engine::Assets::default_root(), problems);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    std::set<std::string> missing;
    for (const auto& c : table->choices())
        if (!c.file.empty() && !std::filesystem::is_regular_file(table->path_of(c)))
            missing.insert(table->package_of(c) + " (" + table->path_of(c) + ")");
    EXPECT_TRUE(missing.empty()) << "install with scripts/setup-deps.sh: "
                                 << ::testing::PrintToString(missing);
}

}  // namespace
