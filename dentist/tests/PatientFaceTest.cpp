#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dentist/checkup/PatientFace.h"
#include "dentist/tests/DentistTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/tests/Fixtures.h"

namespace {

using namespace dentist;

using dentisttest::DentistScene;
using Json = nlohmann::json;

class PatientFace : public DentistScene {
  protected:
    // The names shown, one entry per change, sampled each frame for `seconds`.
    template <class Name>
    std::vector<std::string> changes(Name name, double seconds) {
        std::vector<std::string> shown{name()};
        for (double t = 0; t < seconds; t += sim.engine().frame_time()) {
            sim.frames(1);
            if (name() != shown.back()) shown.push_back(name());
        }
        return shown;
    }
};

// The happy face plays its frames forwards and back while it shows; shown again, it starts from its first.
TEST_F(PatientFace, TheHappyFacePlaysItsFramesForwardsAndBack) {
    open("GameplayCommon_Dentist");
    auto& face = component<SetExpression>("Canvas/Patient");
    auto frame = [&] { return component<engine::Image>("Canvas/Patient/Head/Happy").sprite.name(); };
    face.Happy();
    std::vector<std::string> played = changes(frame, 10);
    const std::vector<std::string> cycle{"FaceHappy", "FaceHappyGrin", "FaceHappyLaugh", "FaceHappyGrin"};
    ASSERT_GE(played.size(), 8u);
    for (size_t i = 0; i < played.size(); ++i)
        EXPECT_EQ(played[i], cycle[i % cycle.size()]) << "change " << i;
    ASSERT_TRUE(sim.until([&] { return frame() == "FaceHappyLaugh"; }, 4));
    face.Normal();
    sim.run(1);
    face.Happy();
    sim.frames(1);
    EXPECT_EQ(frame(), "FaceHappy") << "a new run from the first frame";
    EXPECT_EQ(changes(frame, 0.5), (std::vector<std::string>{"FaceHappy", "FaceHappyGrin", "FaceHappyLaugh"}))
        << "one run, not two";
}

// Pain turns happy 4 s later even when another face came in between; the simple face is never cleared.
TEST_F(PatientFace, PainTurnsHappyLaterAndTheSimpleFaceStays) {
    open("GameplayCommon_Dentist");
    auto& face = component<SetExpression>("Canvas/Patient");
    const std::string head = "Canvas/Patient/Head/";
    face.Simple();
    face.Pain();
    sim.run(1);
    face.Normal();
    sim.run(2.9);
    EXPECT_TRUE(active(head + "Normal"));
    sim.run(0.2);
    EXPECT_TRUE(active(head + "Happy"));
    EXPECT_FALSE(active(head + "Normal"));
    EXPECT_FALSE(active(head + "Pain"));
    EXPECT_TRUE(active(head + "Simple"));
}

// A stop ends every rocking loop and turns the head upright; a start rocks it again.
TEST_F(PatientFace, TheHeadRestsUprightWhileStopped) {
    open("GameplayCommon_Dentist");
    auto& face = component<SetExpression>("Canvas/Patient");
    auto tilt = [&] { return object("Canvas/Patient/Head").transform().local_euler_angles().z; };
    face.StartFace();  // a second loop beside the scene's own
    sim.run(0.5);
    face.StopFace();
    sim.run(0.6);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(tilt(), 0, 0.01f);
        sim.run(1);
    }
    face.StartFace();
    sim.run(0.5);
    EXPECT_GT(std::abs(tilt()), 1);
}

// A sprite-drawn patient: after 2 s, groups of one or two blinks (half closed, closed, half closed, open),
// one to three seconds apart; the blinking does not come back once its object was switched off.
// A patient drawn by a sprite renderer: the dentist's own patients are drawn on canvases.
const std::string& kSpriteEyes = kittest::fixture("dentist/sprite-eyes", R"({"objects": [{"name": "Eyes",
  "components": [{"type": "SpriteRenderer", "sprite": "Eyes/painted"}, {"type": "SpriteRendererEyeBlink",
    "eyeFullOpenLocation": "Eyes/open", "eyeHalfOpenLocation": "Eyes/half", "eyeFullClosLocation": "Eyes/closed"}]}]})");

TEST_F(PatientFace, TheSpriteDrawnEyesBlinkInGroups) {
    ASSERT_TRUE(sim.load_json(kSpriteEyes));
    auto eyes = [&] { return component<engine::SpriteRenderer>("Eyes").sprite.name(); };
    sim.run(1.9);
    EXPECT_EQ(eyes(), "painted");

    struct Run {
        std::string name;
        double seconds;
    };
    std::vector<Run> runs;
    for (double t = 0; t < 40; t += sim.engine().frame_time()) {
        sim.frames(1);
        if (runs.empty() || runs.back().name != eyes()) runs.push_back({eyes(), 0});
        runs.back().seconds += sim.engine().frame_time();
    }
    if (runs.front().name == "painted") runs.erase(runs.begin());
    ASSERT_EQ(runs.front().name, "open");
    runs.pop_back();  // cut by the end of sampling
    int blinks = 0;
    bool sawOne = false, sawTwo = false;
    const std::vector<std::string> blink{"half", "closed", "half", "open"};
    for (size_t i = 1; i + blink.size() <= runs.size(); i += blink.size()) {
        for (size_t k = 0; k < blink.size(); ++k)
            ASSERT_EQ(runs[i + k].name, blink[k]) << "run " << i + k;
        EXPECT_NEAR(runs[i + 1].seconds, 0.1, 0.03);
        ++blinks;
        double open = runs[i + 3].seconds;
        if (open < 0.5) continue;  // the next blink of the group
        EXPECT_GT(open, 1) << "a pause between groups";
        EXPECT_LT(open, 3.3);
        sawOne = sawOne || blinks == 1;
        sawTwo = sawTwo || blinks == 2;
        EXPECT_LE(blinks, 2);
        blinks = 0;
    }
    EXPECT_TRUE(sawOne && sawTwo) << "groups of one and of two blinks";

    engine::GameObject& go = object("Eyes");
    go.set_active(false);
    sim.run(1);
    go.set_active(true);
    std::string now = eyes();
    EXPECT_EQ(changes(eyes, 6), std::vector<std::string>{now});
}

}  // namespace
