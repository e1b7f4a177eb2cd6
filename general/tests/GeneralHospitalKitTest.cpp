/*
 * Runs the blink and camera focus components on small JSON scenes and checks them frame by frame.
 * Both blink tests share one scene text, while the camera test builds its own, with the focus
 * component on the camera object itself. Frames must be stepped between a call and its check,
 * because the easing advances with simulated time.
 */
#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "kit/CamFocus2D.h"
#include "kit/tests/FaceTestSupport.h"
#include "kit/tests/Fixtures.h"

namespace {

using engine::Vector3;
using kittest::Json;

// The general hospital's own camera focus and eye blink.
class GeneralHospitalKit : public kittest::FaceAnimations {};

// A camera at (0, 0, -10) with an orthographic size of 2.8125, carrying `extra`.
Json camera(Json extra) {
    return {{"name", "Main Camera"},
            {"tag", "MainCamera"},
            {"transform", {{"position", {0, 0, -10}}}},
            {"components", {{{"type", "Camera"}, {"orthographic_size", 2.8125}}, extra}}};
}

const std::string& kBlink = kittest::fixture(
    "general/blink",
    kittest::blink_scene("GeneralHospital_Module.EyeBlinkCanvas", {{"parentImg", {{"ref", "Face"}}}}).dump());

TEST_F(GeneralHospitalKit, BlinkHidesTheFaceUnderTheClosedEyes) {
    ASSERT_TRUE(sim.load_json(kBlink));
    // Exactly one of the two images may be enabled after each frame; both on or both off stops the
    // test at that frame.
    for (int i = 0; i < 600; ++i) {
        sim.frames(1);
        ASSERT_NE(image("Eyes").enabled(), image("Face").enabled()) << "frame " << i;
    }
}

TEST_F(GeneralHospitalKit, BlinkDoesNotResumeAfterReenabling) {
    EXPECT_FALSE(blinks_after_reenabling(kBlink, "GeneralHospital_Module.EyeBlinkCanvas"));
}

TEST_F(GeneralHospitalKit, CamFocusEasesToItsTargetAndResetCamReturnsHome) {
    Json focus = {{"type", "GeneralHospital_Module.CamFocus2D"},
                  {"cam", {{"ref", "Main Camera"}}},
                  {"camPosition", {0, 0, 0}},
                  {"camOrthoSize", 2.8125},
                  {"speed", 5}};
    ASSERT_TRUE(sim.load_json(Json{{"objects", {camera(focus)}}}.dump()));
    sim.frames(1);
    auto& f = component<kit::CamFocus2D>("Main Camera");
    // Already at home: one frame of easing, then done.
    f.ResetCam();
    EXPECT_TRUE(f.changingCam);
    sim.frames(1);
    EXPECT_FALSE(f.changingCam);
    EXPECT_EQ(f.camTargetPosition, (Vector3{0, 0, -10}));  // the camera keeps its depth

    // The z of 99 must not reach the camera: x and y ease to 3 and 2 and the size from 2.8125 to
    // 1, while z stays exactly -10.
    f.SetCamValues({3, 2, 99}, 1);
    sim.run(3);
    engine::Vector3 p = object("Main Camera").transform().local_position();
    EXPECT_NEAR(p.x, 3, 1e-3);
    EXPECT_NEAR(p.y, 2, 1e-3);
    EXPECT_EQ(p.z, -10);
    EXPECT_NEAR(component<engine::Camera>("Main Camera").orthographic_size, 1, 1e-3);
}

}  // namespace
