/*
 * Drives a speaking character and a typewriter board through a simulated scene built as JSON. The
 * two work side by side: the typewriter adds letters to the text and sets IsCompleted, while the
 * character arrives, moves its mouth until the text is done, then leaves if it may continue by
 * itself. The tests start the writing by hand and read the results from positions, enabled images
 * and the sound trace. IsCompleted has to be cleared before PlayText is started, because the waits
 * and the mouth loop end on that flag.
 */
#include <nlohmann/json.hpp>

#include "engine/Transform.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/CharacterSpeakingAnim.h"
#include "kit/TypeWriter.h"
#include "kit/tests/Fixtures.h"
#include "kit/tests/KitTestSupport.h"

namespace {

using Json = nlohmann::json;

// A story board with its panel, text, sounds and out movement, and a speaking character bound to it.
Json speaking_scene(bool autoContinue, const char* story = "") {
    Json board = {{"name", "Board"},
                  {"components", {{{"type", "TweenPosition"}, {"to", {0, 800, 0}}, {"duration", 0.5}}}}};
    Json panel = {{"name", "Panel"}, {"components", {{{"type", "Image"}}}}};
    // The text already holds three characters, so typed letters can be told from the starting
    // text: with the story "abc" it ends as "Hi abc".
    Json text = {{"name", "Text"}, {"components", {{{"type", "Text"}, {"text", "Hi "}}}}};
    Json sounds = {{"name", "Sounds"},
                   {"children",
                    {{{"name", "Writing"},
                      {"components", {{{"type", "AudioSource"}, {"clip", "Typing"}, {"loop", true}}}}},
                     {{"name", "Going"}, {"components", {{{"type", "AudioSource"}, {"clip", "BoardGoing"}}}}},
                     {{"name", "Whoosh"}, {"components", {{{"type", "AudioSource"}, {"clip", "Whoosh"}}}}}}}};
    Json writer = {{"name", "Writer"},
                   {"components",
                    {{{"type", "TypeWriter"},
                      {"writingSound", {{"ref", "Sounds/Writing"}}},
                      {"boardGoingSound", {{"ref", "Sounds/Going"}}},
                      {"storyBoard", {{"ref", "Board"}}},
                      {"storyPanel", {{"ref", "Panel"}}},
                      {"textField", {{"ref", "Text"}}},
                      {"story", story}}}}};
    Json mouths = Json::array();
    for (const char* n : {"M0", "M1", "M2"})
        mouths.push_back({{"ref", std::string("Character/") + n}});
    Json character = {{"name", "Character"},
                      {"children",
                       {{{"name", "M0"}, {"components", {{{"type", "Image"}}}}},
                        {{"name", "M1"}, {"components", {{{"type", "Image"}, {"enabled", false}}}}},
                        {{"name", "M2"}, {"components", {{{"type", "Image"}, {"enabled", false}}}}}}}};
    Json bubble = {{"name", "Bubble"}};
    Json speaker = {{"name", "Speaker"},
                    {"components",
                     {{{"type", "CharacterSpeakingAnim"},
                       {"whooshSound", {{"ref", "Sounds/Whoosh"}}},
                       {"autoContinue", autoContinue},
                       {"typewriter", {{"ref", "Writer"}}},
                       {"character", {{"ref", "Character"}}},
                       {"chatBox", {{"ref", "Bubble"}}},
                       {"expressions", mouths}}}}};
    // The order matters: NoMouthFramesMeansWaitingForTheText edits the speaker as objects[7], so
    // an object put before it would make that test edit another one.
    return {{"objects", {board, panel, text, sounds, writer, character, bubble, speaker}}};
}

// A board that nothing starts, with its speaker and typewriter.
const std::string& kIdleBoard = kittest::fixture("kit/speaking/idle", speaking_scene(false).dump());

class Speaking : public kittest::KitTest {
  protected:
    // Gives the simulated times at which a clip got an action, in trace order, so a test can check
    // both how often and when. An entry with no action reads as an empty string and matches
    // neither play nor stop.
    std::vector<double> sound_times(const char* clip, const char* action = "play") {
        std::vector<double> out;
        for (auto& e : sim.trace().find("sound", clip))
            if (e.data.value("action", "") == action) out.push_back(e.time);
        return out;
    }
    bool mouth(const char* name) {
        return component<engine::Image>((std::string("Character/") + name).c_str()).enabled();
    }
};

TEST_F(Speaking, ABoardThatNothingStartsIsClosedAndCompleteFromTheStart) {
    ASSERT_TRUE(sim.load_json(kIdleBoard));
    auto& writer = component<kit::TypeWriter>("Writer");
    EXPECT_TRUE(writer.IsCompleted);
    EXPECT_EQ(sim.find("Panel"), nullptr);
    EXPECT_FALSE(object("Board").get_component<engine::TweenPosition>()->enabled());
    // The character arrives, plays no mouth pass and stays.
    sim.run(0.7);
    // The whoosh of the arrival falls between 0.7 s and 0.8 s after the load; checking both sides
    // pins it down.
    EXPECT_TRUE(sound_times("Whoosh").empty());
    sim.run(0.1);
    EXPECT_EQ(sound_times("Whoosh").size(), 1u);
    sim.run(3);
    EXPECT_TRUE(mouth("M0"));
    EXPECT_FALSE(mouth("M1"));
    EXPECT_EQ(object("Character").transform().local_position(), engine::Vector3{});
    EXPECT_EQ(sound_times("Whoosh").size(), 1u);

    // GoOut still runs the exit.
    object("Speaker").send_message("GoOut");
    sim.run(1.2);
    EXPECT_NEAR(object("Bubble").transform().local_scale().x, 0, 1e-3);
    engine::Vector3 p = object("Character").transform().local_position();
    EXPECT_NEAR(p.x, -640, 0.01);
    EXPECT_NEAR(p.y, -332, 0.01);
    EXPECT_NEAR(p.z, -1, 0.01);
    EXPECT_EQ(sound_times("Whoosh").size(), 2u);
}

TEST_F(Speaking, TypingWritesLetterByLetterAndSendsTheBoardAway) {
    ASSERT_TRUE(sim.load_json(speaking_scene(true, "abc").dump()));
    auto& writer = component<kit::TypeWriter>("Writer");
    auto& text = component<engine::Text>("Text");
    writer.storyPanel->game_object().set_active(true);
    writer.IsCompleted = false;
    writer.start_sequence("PlayText");
    double start = sim.time();
    // The text starts at three characters, so a size above 3 means the first letter has just been
    // written.
    sim.until([&] { return text.text.size() > 3; }, 3);
    EXPECT_NEAR(sim.time() - start, 1.3, 0.02);
    EXPECT_EQ(text.text, "Hi a");
    EXPECT_FALSE(writer.IsCompleted);
    ASSERT_EQ(sound_times("Typing").size(), 1u);
    sim.until([&] { return writer.IsCompleted; }, 3);
    // Two more letters in about 0.04 s make roughly 0.02 s a letter.
    EXPECT_NEAR(sim.time() - start, 1.34, 0.04);
    EXPECT_EQ(text.text, "Hi abc");
    EXPECT_EQ(sound_times("Typing", "stop").size(), 1u);
    EXPECT_TRUE(object("Board").get_component<engine::TweenPosition>()->enabled());
    EXPECT_FALSE(writer.storyPanel->raycast_target);
    sim.run(0.6);
    auto going = sound_times("BoardGoing");
    ASSERT_EQ(going.size(), 1u);
    // The board's sound follows about 0.52 s after completion, near 1.86 s from the start, which
    // the 0.6 s just run covers.
    EXPECT_NEAR(going[0] - start, 1.34 + 0.52, 0.06);
}

TEST_F(Speaking, MouthCyclesWhileTheTextIsTypedAndFinishesItsPass) {
    ASSERT_TRUE(sim.load_json(speaking_scene(true, "Hello there, doctor!").dump()));
    auto& writer = component<kit::TypeWriter>("Writer");
    writer.IsCompleted = false;
    writer.start_sequence("PlayText");
    sim.run(0.8);
    // Talking: exactly one mouth frame at a time, changing every 0.15 s.
    std::string last;
    int changes = 0;
    // There is no time limit here: the loop ends when the writer sets IsCompleted. Stepping by
    // single frames keeps a short mouth frame from being missed.
    while (!writer.IsCompleted) {
        sim.frames(1);
        int shown = mouth("M0") + mouth("M1") + mouth("M2");
        // Between passes the resting mouth and the first frame of the next pass are the same image.
        ASSERT_LE(shown, 1);
        // Empty means that no mouth image is on. Such a frame is skipped and last keeps its value,
        // so a gap between two showings of the same image adds no change.
        std::string now = mouth("M0") ? "M0" : mouth("M1") ? "M1" : mouth("M2") ? "M2" : "";
        if (now != last && !now.empty()) ++changes;
        if (!now.empty()) last = now;
    }
    // The first image seen counts too, since last starts empty: more than 6 means at least seven
    // counted images, or six real switches.
    EXPECT_GT(changes, 6);
    // The pass under way finishes, then the resting mouth shows and the character leaves.
    sim.run(0.5);
    // Three frames of 0.15 s make a pass of 0.45 s, so the 0.5 s just run is enough for one begun
    // before the text was complete.
    EXPECT_TRUE(mouth("M0"));
    sim.run(1.5);
    EXPECT_NEAR(object("Character").transform().local_position().x, -640, 0.01);
}

TEST_F(Speaking, NoMouthFramesMeansWaitingForTheText) {
    Json s = speaking_scene(true);
    s["objects"][7]["components"][0]["expressions"] = Json::array();
    ASSERT_TRUE(sim.load_json(s.dump()));
    // The story is empty and the writer is complete from the start, so the wait for the text ends
    // without typing and 2.5 s is enough for arrival and exit.
    sim.run(2.5);
    EXPECT_NEAR(object("Character").transform().local_position().x, -640, 0.01);
    EXPECT_EQ(sim.errors(), 0);
}

}  // namespace
