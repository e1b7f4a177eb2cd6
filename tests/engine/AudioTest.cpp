/*
 * Checks audio sources and clips by advancing simulated time and reading two witnesses: what a
 * source reports of itself (playing, paused, time) and the "sound" entries that the simulation's
 * trace keeps for plays, pauses, resumes and stops. The fixture loads a scene of one object with
 * an AudioSource; a test then calls the source, runs the clock and compares the actions recorded
 * for a clip. A clip that ends by itself shows only in the source's state, as it adds no action to
 * the trace. The clip test at the end writes small sound files to see where a length comes from.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/testing/Sim.h"
#include "tests/engine/TempAssets.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::testing::Sim;

namespace {

class Audio : public ::testing::Test {
  protected:
    void SetUp() override { engine::register_audio_types(); }
    // The fields are spliced in after the type as raw JSON members, so they bring their own quotes
    // but no leading comma. The reference points into the loaded scene; another call loads a new
    // scene, so a reference from an earlier call must not be used after it.
    AudioSource& source(const std::string& fields = "") {
        std::string scene = R"({"objects": [{"name": "Bank", "components": [{"type": "AudioSource")" +
                            (fields.empty() ? "" : ", " + fields) + "}]}]}";
        EXPECT_TRUE(sim.load_json(scene));
        return *sim.find("Bank")->get_component<AudioSource>();
    }
    std::vector<std::string> actions(const std::string& clip = {}) {
        std::vector<std::string> out;
        for (auto& e : sim.trace().find("sound", clip))
            out.push_back(e.data["action"].get<std::string>());
        return out;
    }
    Sim sim;
};

TEST_F(Audio, PlayRestartsFromTheStartAndEndsAfterTheClipLength) {
    AudioSource& s = source(R"("clip": "tap", "volume": 0.8)");
    ASSERT_FLOAT_EQ(s.clip().length(), AudioClip::kToneLength);
    s.play();
    sim.run(0.2);
    EXPECT_NEAR(s.time(), 0.2f, 0.02f);
    // Without a restart the clip would be over at the next check, 0.5 s after the first play.
    // Counted from here it is at 0.3 s and still on, and at 0.45 s it has ended.
    s.play();
    EXPECT_FLOAT_EQ(s.time(), 0);
    sim.run(0.3);
    EXPECT_TRUE(s.is_playing());
    sim.run(0.15);
    EXPECT_FALSE(s.is_playing());

    auto plays = sim.trace().find("sound", "tap");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].data["action"], "play");
    EXPECT_EQ(plays[0].data["source"], "Bank");
    EXPECT_EQ(plays[0].data["one_shot"], false);
    EXPECT_EQ(plays[0].data["loop"], false);
    // A float 0.8 simply widened to double is about 0.800000012, which this comparison rejects, so
    // the trace has to hold the volume as the plain decimal.
    EXPECT_DOUBLE_EQ(plays[0].data["volume"].get<double>(), 0.8);
}

TEST_F(Audio, SoundRunsOnAudioTimeWhichOnlyTheListenerPauseHolds) {
    AudioSource& s = source(R"("clip": "tap")");
    engine::Time::set_time_scale(0);  // a pause popup freezes the game, not the sound
    s.play();
    sim.run(0.5);
    EXPECT_FALSE(s.is_playing());

    s.play();
    sim.run(0.1);
    engine::AudioListener::set_pause(true);
    sim.run(2);
    EXPECT_NEAR(s.time(), 0.1f, 0.02f);
    // The 2 s under the listener's pause do not count: the clip goes on from 0.1 s, is still on at
    // 0.35 s and has ended at 0.45 s.
    engine::AudioListener::set_pause(false);
    sim.run(0.25);
    EXPECT_TRUE(s.is_playing());
    sim.run(0.1);
    EXPECT_FALSE(s.is_playing());
}

TEST_F(Audio, OneShotsPlayOverTheClipWithoutStoppingIt) {
    AudioSource& s = source(R"("clip": {"name": "theme", "music": true}, "loop": true, "volume": 0.5)");
    s.play();
    // The scale multiplies the source's own volume: 0.5 x 0.5 gives the 0.25 expected below.
    s.play_one_shot(AudioClip::load("pop"), 0.5f);
    s.play_one_shot(AudioClip::load("pop"));
    sim.run(1);
    EXPECT_TRUE(s.is_playing());  // the music loops on
    // Passes of a loop are not recorded one by one, so a single play stands for the whole second.
    EXPECT_EQ(actions("theme"), (std::vector<std::string>{"play"}));
    auto pops = sim.trace().find("sound", "pop");
    ASSERT_EQ(pops.size(), 2u);
    EXPECT_EQ(pops[0].data["one_shot"], true);
    EXPECT_DOUBLE_EQ(pops[0].data["volume"].get<double>(), 0.25);

    s.stop();
    EXPECT_FALSE(s.is_playing());
    EXPECT_EQ(actions("theme"), (std::vector<std::string>{"play", "stop"}));

    // A one-shot alone counts as playing until it is over.
    s.play_one_shot(AudioClip::load("pop"));
    EXPECT_TRUE(s.is_playing());
    sim.run(0.5);
    EXPECT_FALSE(s.is_playing());
    // A default-made clip has nothing to play; the call is answered with a warning instead of a
    // sound.
    s.play_one_shot(AudioClip());
    EXPECT_TRUE(sim.logged("without a clip", engine::LogLevel::Warning));
}

TEST_F(Audio, PauseHoldsThePlaceAndUnPauseGoesOn) {
    AudioSource& s = source(R"("clip": "drill")");
    s.play();
    sim.run(0.1);
    s.pause();
    sim.run(1);
    EXPECT_FALSE(s.is_playing());
    EXPECT_TRUE(s.is_paused());
    EXPECT_NEAR(s.time(), 0.1f, 0.02f);
    s.un_pause();
    EXPECT_TRUE(s.is_playing());
    // The second spent paused is not counted: 0.1 s before it and 0.35 s after it make 0.45 s,
    // past the end of the tone.
    sim.run(0.35);
    EXPECT_FALSE(s.is_playing());
    EXPECT_EQ(actions("drill"), (std::vector<std::string>{"play", "pause", "resume"}));
}

TEST_F(Audio, LoopClipAndVolumeChanges) {
    AudioSource& s = source(R"("clip": "water", "loop": true)");
    s.play();
    // The times fit a tone of 0.4 s: three passes take 1.2 s, which leaves 0.1 s of the fourth.
    // With looping off, 0.35 s into that pass is still heard and 0.45 s is not.
    sim.run(1.3);
    EXPECT_TRUE(s.is_playing());
    s.set_loop(false);  // plays out its current pass: 0.1 s into it
    sim.run(0.25);
    EXPECT_TRUE(s.is_playing());
    sim.run(0.1);
    EXPECT_FALSE(s.is_playing());

    s.set_loop(true);
    s.play();
    s.set_clip(AudioClip::load("shower"));  // a new clip stops the playing one
    EXPECT_FALSE(s.is_playing());
    // The stop is recorded under the name of the clip that was playing, not of the one that
    // replaces it.
    EXPECT_EQ(actions("water").back(), "stop");

    struct Case {
        float set, want;
    };
    // Volumes of the source and of the listener are both held to the range 0 to 1: -1 becomes 0,
    // 0.3 stays and 7 becomes 1. The last case leaves both at 1 for the mute check below.
    for (Case c : {Case{-1, 0}, Case{0.3f, 0.3f}, Case{7, 1}}) {
        s.set_volume(c.set);
        EXPECT_FLOAT_EQ(s.volume(), c.want);
        engine::AudioListener::set_volume(c.set);
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.want);
    }
    // Muting neither prevents the play entry nor lowers its volume; it is told in a field of its
    // own.
    s.set_mute(true);
    s.play();
    auto last = sim.trace().find("sound", "shower").back();
    EXPECT_EQ(last.data["muted"], true);
    EXPECT_DOUBLE_EQ(last.data["volume"].get<double>(), 1.0);
}

TEST_F(Audio, DisabledSourcesStayQuietAndEnablingPlaysOnAwakeSources) {
    AudioSource& s = source(R"("clip": "hum", "loop": true, "play_on_awake": true)");
    // No frame has run yet: a play_on_awake source plays as soon as the scene is loaded.
    EXPECT_TRUE(s.is_playing());
    s.game_object().set_active(false);  // deactivating stops it
    EXPECT_FALSE(s.is_playing());
    // A refused play leaves a warning and no action, which is why the list at the end has no entry
    // for it.
    s.play();
    EXPECT_TRUE(sim.logged("disabled audio source", engine::LogLevel::Warning));
    s.game_object().set_active(true);
    EXPECT_TRUE(s.is_playing());
    s.set_enabled(false);
    s.set_enabled(true);
    EXPECT_EQ(actions("hum"), (std::vector<std::string>{"play", "stop", "play", "stop", "play"}));
}

// A stop or pause after a play is heard also when the clip has ended by itself; asked again with nothing
// played since (a step may do so each frame), or on a source that never played, it tells nothing new.
// Switching a quiet source off is no stop asked for.
TEST_F(Audio, AStopOrPauseIsHeardEvenOfAClipThatHasEnded) {
    AudioSource& s = source(R"("clip": "drill")");
    s.play();
    sim.run(1);
    ASSERT_FALSE(s.is_playing());
    s.stop();
    s.stop();
    // The first stop has already answered the last play, so the second stop, this pause and the
    // deactivation add nothing. Activating again does not play either, as play_on_awake is not
    // set.
    s.pause();
    s.game_object().set_active(false);
    s.game_object().set_active(true);
    EXPECT_EQ(actions("drill"), (std::vector<std::string>{"play", "stop"}));
    EXPECT_EQ(sim.trace().find("sound", "drill").back().data["source"], "Bank");

    // A one-shot counts as a play too, so one pause after it is heard even when it has ended; the
    // second pause and the stop are not.
    s.play_one_shot(AudioClip::load("drill"));
    sim.run(1);
    s.pause();
    s.pause();
    s.stop();
    EXPECT_EQ(actions("drill"), (std::vector<std::string>{"play", "stop", "play", "pause"}));

    // A held clip is still there to stop; a resumed one is heard pausing again.
    s.play();
    s.pause();
    s.pause();
    s.un_pause();
    s.pause();
    s.stop();
    EXPECT_EQ(actions("drill"), (std::vector<std::string>{"play", "stop", "play", "pause", "play", "pause",
                                                          "resume", "pause", "stop"}));

    // This loads a new scene, so the first source must not be touched from here on.
    AudioSource& never = source(R"("clip": "hum")");
    never.stop();
    never.pause();
    EXPECT_TRUE(actions("hum").empty());
}

// Builds a PCM WAV file of silence, mono with 16 bits a sample. Each sample takes two bytes, hence
// the doubled counts; 12000 samples at a rate of 8000 last 1.5 s.
std::string wav(int rate, int samples) {
    // Writes the low n bytes of v, lowest first, as RIFF wants: 8000 is 0x1F40 and becomes 40 1F
    // 00 00.
    auto le = [](uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += static_cast<char>((v >> (8 * i)) & 0xff);
        return s;
    };
    uint32_t data = static_cast<uint32_t>(samples) * 2;
    return "RIFF" + le(36 + data, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
           le(static_cast<uint32_t>(rate), 4) + le(static_cast<uint32_t>(rate) * 2, 4) + le(2, 2) +
           le(16, 2) + "data" + le(data, 4) + std::string(data, '\0');
}

// Builds just enough of an Ogg Vorbis file to tell its length: a first page with the sample rate
// and a last page with the sample total. With 88200 samples at 44100 that is 2 s. Zero bytes are
// added as counted strings or single characters, because a plain literal would end at its first
// zero.
std::string ogg(uint32_t rate, uint64_t samples) {
    std::string first = "OggS" + std::string(23, '\0') + std::string(1, '\x1e') + "\x01vorbis" +
                        std::string(4, '\0') + std::string(1, '\x01');
    for (int i = 0; i < 4; ++i)
        first += static_cast<char>((rate >> (8 * i)) & 0xff);
    first += std::string(20, '\0');
    // The flag 4 marks the end of the stream, and the eight bytes after it are the page's
    // position, which in Vorbis counts samples.
    std::string last = std::string("OggS") + '\0' + '\x04';
    for (int i = 0; i < 8; ++i)
        last += static_cast<char>((samples >> (8 * i)) & 0xff);
    return first + last + std::string(20, '\0');
}

TEST(AudioClips, LengthComesFromTheSoundFileOrTheGeneratedSound) {
    engine::register_audio_types();
    testing_support::TempAssets dir;
    dir.write("assets/sounds/long.wav", wav(8000, 12000));
    dir.write("assets/sounds/theme.ogg", ogg(44100, 88200));
    dir.write("assets/sounds/bad.wav", "RIFF nonsense");
    Sim::Options o;
    o.assets_root = dir.root();
    Sim sim(o);

    struct Case {
        // The clip's value as raw JSON, quotes included, so that a case can be a plain name or an
        // object.
        const char* json;
        float length;
        bool music;
        bool file;
    };
    // A readable file decides the length, then a length given in the scene, then the default for
    // music or a tone. An unreadable file still counts as the clip's file but gets the default
    // length. A name can make a clip music without the flag, and a name with a path in it is
    // refused a file.
    const Case cases[] = {
        {R"("long")", 1.5f, false, true},
        {R"("theme")", 2.0f, false, true},
        {R"("bad")", AudioClip::kToneLength, false, true},
        {R"("tap")", AudioClip::kToneLength, false, false},
        {R"("MainMenu_Music")", AudioClip::kMusicLength, true, false},
        {R"({"name": "tap", "length": 1.25})", 1.25f, false, false},
        {R"({"name": "loop", "music": true})", AudioClip::kMusicLength, true, false},
        {R"({"name": "long", "length": 9})", 1.5f, false, true},  // the file knows better
        {R"("../../etc/passwd")", AudioClip::kToneLength, false, false},
    };
    for (const Case& c : cases) {
        std::string scene =
            std::string(R"({"objects": [{"name": "S", "components": [{"type": "AudioSource", "clip": )") +
            c.json + "}]}]}";
        ASSERT_TRUE(sim.load_json(scene)) << c.json;
        const AudioClip& clip = sim.find("S")->get_component<AudioSource>()->clip();
        EXPECT_NEAR(clip.length(), c.length, 1e-4f) << c.json;
        EXPECT_EQ(clip.is_music(), c.music) << c.json;
        EXPECT_EQ(!clip.file().empty(), c.file) << c.json;
    }
    EXPECT_TRUE(sim.logged("bad.wav", engine::LogLevel::Warning));
    EXPECT_TRUE(sim.logged("not a plain sound name", engine::LogLevel::Warning));
    // A clip that is neither a name nor an object makes the whole scene fail to load.
    EXPECT_FALSE(
        sim.load_json(R"({"objects": [{"name": "S", "components": [{"type": "AudioSource", "clip": 3}]}]})"));
}

}  // namespace
