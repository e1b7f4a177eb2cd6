#include <functional>
#include <nlohmann/json.hpp>

#include "engine/input/InputSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "injection/StaticVariables.h"
#include "kit/tests/KitTestSupport.h"

namespace {

using Json = nlohmann::json;

struct Stretch {
    bool on;
    double seconds;
};

// Lengths of the stretches in which `state` held one value, over `seconds` of frames (the first stretch, cut
// by the start of sampling, is dropped, and so is the last, cut by its end).
std::vector<Stretch> runs(engine::testing::Sim& sim, const std::function<bool()>& state, double seconds) {
    std::vector<Stretch> out;
    double dt = sim.engine().frame_time();
    bool current = state();
    double length = 0;
    bool first = true;
    for (double t = 0; t < seconds; t += dt) {
        sim.frames(1);
        bool now = state();
        if (now == current) {
            length += dt;
            continue;
        }
        if (!first) out.push_back({current, length});
        first = false;
        current = now;
        length = dt;
    }
    if (out.size() < 2) ADD_FAILURE() << "the state hardly changed in " << seconds << " s";
    return out;
}

constexpr double kFrame = 1.0 / 60;

class FaceAnimations : public kittest::KitTest {
  protected:
    engine::Image& image(const char* path) { return component<engine::Image>(path); }
    std::function<bool()> shown(const char* path) {
        return [this, path] { return image(path).enabled(); };
    }
};

Json blink_scene(const char* type, Json fields = Json::object()) {
    fields["type"] = type;
    return {{"objects",
             {{{"name", "Face"}, {"components", {{{"type", "Image"}}}}},
              {{"name", "Eyes"}, {"components", {{{"type", "Image"}, {"enabled", false}}, fields}}}}}};
}

TEST_F(FaceAnimations, BlinkLoopsCloseForATenthAndStayOpenForWholeSecondsPlusATenth) {
    struct Case {
        const char* type;
        std::vector<double> pauses;  // possible open stretches
    };
    for (Case c : {Case{"EyeBlinkCanvas", {1.1, 2.1}}, Case{"FootSurgery_Module.EyeBlinkCanvas", {1.1, 2.1}},
                   Case{"Injection_Module.EyeBlinkCanvas", {1.1, 2.1}}}) {
        ASSERT_TRUE(sim.load_json(blink_scene(c.type).dump()));
        auto stretches = runs(sim, shown("Eyes"), 30);
        ASSERT_GT(stretches.size(), 12u) << c.type;
        bool saw[2] = {};
        for (const Stretch& r : stretches) {
            if (r.on) {
                EXPECT_NEAR(r.seconds, 0.1, 1.5 * kFrame) << c.type;
                continue;
            }
            bool matched = false;
            for (size_t i = 0; i < c.pauses.size(); ++i)
                if (std::abs(r.seconds - c.pauses[i]) < 2.5 * kFrame) matched = saw[i] = true;
            EXPECT_TRUE(matched) << c.type << " open for " << r.seconds;
        }
        EXPECT_TRUE(saw[0] && saw[1]) << c.type;
    }
}

TEST_F(FaceAnimations, TwoFrameBlinkWaitsASecondThenShowsBothFrames) {
    ASSERT_TRUE(sim.load_json(
        blink_scene(
            "Injection_Module.EyeBlinkCanvas",
            {{"BlinkWithTwo", true}, {"eyeBlinkSprite1", "Eyes/half"}, {"eyeBlinkSprite2", "Eyes/closed"}})
            .dump()));
    sim.run(0.95);
    EXPECT_FALSE(image("Eyes").enabled());
    sim.run(0.1);
    EXPECT_TRUE(image("Eyes").enabled());
    EXPECT_EQ(image("Eyes").sprite.name(), "half");
    sim.run(0.1);
    EXPECT_EQ(image("Eyes").sprite.name(), "closed");
    auto stretches = runs(sim, shown("Eyes"), 40);
    for (const Stretch& r : stretches) {
        if (r.on)
            EXPECT_NEAR(r.seconds, 0.2, 1.5 * kFrame);
        else
            EXPECT_TRUE(std::abs(r.seconds - 1) < 2.5 * kFrame || std::abs(r.seconds - 2) < 2.5 * kFrame ||
                        std::abs(r.seconds - 3) < 2.5 * kFrame)
                << r.seconds;
    }
}

TEST_F(FaceAnimations, GeneralHospitalBlinkHidesTheFaceUnderTheClosedEyes) {
    ASSERT_TRUE(sim.load_json(
        blink_scene("GeneralHospital_Module.EyeBlinkCanvas", {{"parentImg", {{"ref", "Face"}}}}).dump()));
    for (int i = 0; i < 600; ++i) {
        sim.frames(1);
        ASSERT_NE(image("Eyes").enabled(), image("Face").enabled()) << "frame " << i;
    }
}

TEST_F(FaceAnimations, ReenablingResumesBlinkingExceptInTheGeneralHospitalCopy) {
    struct Case {
        const char* type;
        bool resumes;
    };
    for (Case c : {Case{"EyeBlinkCanvas", true}, Case{"FootSurgery_Module.EyeBlinkCanvas", true},
                   Case{"Injection_Module.EyeBlinkCanvas", true},
                   Case{"GeneralHospital_Module.EyeBlinkCanvas", false}}) {
        Json fields = Json::object();
        if (!c.resumes) fields["parentImg"] = {{"ref", "Face"}};
        ASSERT_TRUE(sim.load_json(blink_scene(c.type, fields).dump()));
        // The first enable precedes creation: exactly one loop runs, so no stretch is shorter than a blink.
        for (const Stretch& r : runs(sim, shown("Eyes"), 6))
            EXPECT_GT(r.seconds, 0.08) << c.type;
        engine::GameObject& eyes = object("Eyes");
        sim.run(0.05);
        eyes.set_active(false);
        sim.run(3);
        eyes.set_active(true);
        image("Eyes").set_enabled(false);
        int closed_frames = 0;
        for (int i = 0; i < 300; ++i) {
            sim.frames(1);
            closed_frames += image("Eyes").enabled();
        }
        EXPECT_EQ(closed_frames > 0, c.resumes) << c.type;
    }
}

TEST_F(FaceAnimations, EyeCloseAnimFlashesTwoFramesEveryThreeSeconds) {
    for (bool with_sprites : {false, true}) {
        Json anim = {{"type", "EyeCloseAnim"}, {"eyeClose", {{"ref", "Eyes"}}}};
        if (with_sprites) {
            anim["eyesSprite1"] = "Eyes/one";
            anim["eyesSprite2"] = "Eyes/two";
        }
        Json s = {{"objects",
                   {{{"name", "Eyes"},
                     {"components", {{{"type", "Image"}, {"enabled", false}, {"sprite", "Eyes/open"}}}}},
                    {{"name", "Anim"}, {"components", {anim}}}}}};
        ASSERT_TRUE(sim.load_json(s.dump()));
        sim.run(0.45);
        EXPECT_FALSE(image("Eyes").enabled());
        sim.run(0.1);
        EXPECT_TRUE(image("Eyes").enabled());
        EXPECT_EQ(image("Eyes").sprite.name(), with_sprites ? "one" : "open");
        sim.run(0.1);
        EXPECT_EQ(image("Eyes").sprite.name(), with_sprites ? "two" : "open");
        for (const Stretch& r : runs(sim, shown("Eyes"), 10)) {
            if (r.on)
                EXPECT_NEAR(r.seconds, 0.2, 2 * kFrame);
            else
                EXPECT_NEAR(r.seconds, 2.8, 2 * kFrame);
        }
    }
}

TEST_F(FaceAnimations, PainExpressionPlaysItsFramesInTurnAndAnEmptyListIsHarmless) {
    Json s = {
        {"objects",
         {{{"name", "F0"}, {"components", {{{"type", "Image"}, {"enabled", false}}}}},
          {{"name", "F1"}, {"components", {{{"type", "Image"}, {"enabled", false}}}}},
          {{"name", "Pain"},
           {"components", {{{"type", "NewExpression"}, {"expImages", {{{"ref", "F0"}}, {{"ref", "F1"}}}}}}}},
          {{"name", "Empty"}, {"components", {{{"type", "NewExpression"}}}}}}}};
    ASSERT_TRUE(sim.load_json(s.dump()));
    EXPECT_TRUE(image("F0").enabled());
    for (int i = 0; i < 240; ++i) {
        sim.frames(1);
        ASSERT_EQ(image("F0").enabled() + image("F1").enabled(), 1) << "frame " << i;
    }
    for (const Stretch& r : runs(sim, shown("F1"), 3))
        EXPECT_NEAR(r.seconds, 0.25, 1.5 * kFrame);
    EXPECT_EQ(sim.errors(), 0);
}

TEST_F(FaceAnimations, EyeballFollowsThePointerInsideItsBox) {
    // A pointer at the screen's upper right corner: the eyeball glides there but stays inside its limits, z
    // at 0.
    Json s = {{"objects",
               {{{"name", "Main Camera"},
                 {"tag", "MainCamera"},
                 {"transform", {{"position", {0, 0, -10}}}},
                 {"components", {{{"type", "Camera"}}}}},
                {{"name", "Eye"},
                 {"children",
                  {{{"name", "Ball"},
                    {"transform", {{"position", {0, 0, 5}}}},
                    {"components",
                     {{{"type", "MoveEyeBallToCursor"},
                       {"minX", -1},
                       {"maxX", 1},
                       {"minY", -1},
                       {"maxY", 0.5}}}}}}}}}}};
    ASSERT_TRUE(sim.load_json(s.dump()));
    auto& input = engine::InputSystem::ensure(sim.engine());
    input.set_pointer_position({1280, 720});
    sim.frames(1);
    engine::Vector3 first = object("Eye/Ball").transform().local_position();
    EXPECT_GT(first.x, 0);
    EXPECT_LT(first.x, 1);
    EXPECT_EQ(first.z, 0);
    sim.run(3);
    engine::Vector3 local = object("Eye/Ball").transform().local_position();
    EXPECT_FLOAT_EQ(local.x, 1);
    EXPECT_FLOAT_EQ(local.y, 0.5);
    EXPECT_EQ(local.z, 0);
    input.set_pointer_position({0, 0});
    sim.run(3);
    local = object("Eye/Ball").transform().local_position();
    EXPECT_FLOAT_EQ(local.x, -1);
    EXPECT_FLOAT_EQ(local.y, -1);
}

TEST_F(FaceAnimations, HeartBeatSwapsChestFramesOnItsBeat) {
    Json s = {{"objects",
               {{{"name", "Chest"},
                 {"components",
                  {{{"type", "Image"}, {"sprite", "Chest/scene"}},
                   {{"type", "HeartBeat_Animationn"},
                    {"ChestSprtie1", "Chest/one"},
                    {"ChestSprtie2", "Chest/two"}}}}},
                {{"name", "Plain"},
                 {"components",
                  {{{"type", "Image"}, {"sprite", "Chest/scene"}}, {{"type", "HeartBeat_Animationn"}}}}}}}};
    ASSERT_TRUE(sim.load_json(s.dump()));
    auto name = [&](const char* path) { return image(path).sprite.name(); };
    sim.run(0.28);
    EXPECT_EQ(name("Chest"), "scene");
    sim.run(0.05);
    EXPECT_EQ(name("Chest"), "one");
    std::vector<Stretch> stretches = runs(
        sim, [&] { return name("Chest") == "one"; }, 9);
    for (const Stretch& r : stretches)
        EXPECT_NEAR(r.seconds, r.on ? 0.8 : 0.7, 2 * kFrame);
    EXPECT_EQ(name("Plain"), "scene");
    EXPECT_TRUE(image("Chest").enabled());
}

TEST_F(FaceAnimations, InjectionPatientShowsTheChosenFigureAndItsFaces) {
    Injection_Module::StaticVariables::CharacterSelect = 2;
    Json s = {{"objects",
               {{{"name", "P1"}, {"active", false}},
                {{"name", "P2"}, {"active", false}},
                {{"name", "EyeClose"}, {"components", {{{"type", "Image"}, {"enabled", false}}}}},
                {{"name", "Pain"}, {"components", {{{"type", "Image"}, {"enabled", false}}}}},
                {{"name", "Patient"},
                 {"components",
                  {{{"type", "Injection_Module.CharacterAnimation"},
                    {"Character", {{{"ref", "P1"}}, {{"ref", "P2"}}}}}}}}}}};
    ASSERT_TRUE(sim.load_json(s.dump()));
    EXPECT_EQ(sim.find("P1"), nullptr);
    EXPECT_NE(sim.find("P2"), nullptr);
    // Eyes: called at 0.5 s and every 1.8 s, each run closed from +0.5 s for 0.4 s.
    sim.run(0.95);
    EXPECT_FALSE(image("EyeClose").enabled());
    sim.run(0.1);
    EXPECT_TRUE(image("EyeClose").enabled());
    sim.run(0.4);
    EXPECT_FALSE(image("EyeClose").enabled());

    // Two pain calls 1 s apart: the first one's hide ends the second one's face early.
    auto& patient = object("Patient");
    patient.send_message("PainAnimation");
    sim.run(1);
    patient.send_message("PainAnimation");
    sim.run(1.6);
    EXPECT_TRUE(image("Pain").enabled());
    sim.run(2.5);
    EXPECT_FALSE(image("Pain").enabled());
    sim.run(0.8);
    EXPECT_FALSE(image("Pain").enabled());  // hidden by the first run, still hidden
    EXPECT_EQ(sim.errors(), 0);

    Injection_Module::StaticVariables::CharacterSelect = 9;
    ASSERT_TRUE(sim.load_json(s.dump()));
    EXPECT_TRUE(sim.logged("CharacterAnimation: no figure for patient 9"));
}

TEST_F(FaceAnimations, TalkingMouthBlinksEveryFifthOfASecond) {
    ASSERT_TRUE(sim.load_json(
        R"({"objects": [{"name": "Mouth", "components": [{"type": "Image"}, {"type": "Injection_Module.speakAnimScript"}]}]})"));
    for (const Stretch& r : runs(sim, shown("Mouth"), 4))
        EXPECT_NEAR(r.seconds, 0.2, 1.5 * kFrame);
}

}  // namespace
