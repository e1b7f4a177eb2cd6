/*
 * Checks the fade picture in a small scene that holds only the fade and, on request, the exit
 * popup. Each test loads the scene and lets the opening fade clear before it asks for another. The
 * waits sit just before or after a fade's end, so changed timings break them.
 */
#include "engine/testing/SimInput.h"
#include "engine/ui/Image.h"
#include "eye/frame/Fade_Eye.h"
#include "eye/tests/EyeTestSupport.h"
#include "frame/Exit_HeartInjection.h"

namespace {

using namespace eye;

using eyetest::Json;

class EyeFade : public eyetest::EyeTest {
  protected:
    void load(bool withExitPopup) {
        Json objects = Json::array();
        if (withExitPopup) objects.push_back({{"prefab", "ExitPopup"}});
        objects.push_back(
            {{"name", "Fade"},
             {"rect", true},
             {"components", {{{"type", "Image"}, {"color", {0, 0, 0, 1}}}, {{"type", "Fade_Eye"}}}}});
        // Boots once per test, so a second load() replaces the scene within the running game.
        if (!booted_) {
            boot();
            booted_ = true;
        }
        ASSERT_TRUE(sim.load_json(Json{{"objects", objects}}.dump()));
    }
    engine::Image& picture() { return *sim.find("Fade")->get_component<engine::Image>(); }
    // The press is real: a true answer leaves the popup open.
    bool exitOpensOnBack() {
        engine::testing::back(sim);
        sim.frames(1);
        return sim.find("ExitPopup/ExitPopupParent") != nullptr;
    }

  private:
    bool booted_ = false;
};

TEST_F(EyeFade, TheNewestFadeIsTheInstanceAndFadeOutLeavesThePictureOn) {
    load(false);
    Fade_Eye* first = Fade_Eye::instance.get();
    load(false);
    ASSERT_TRUE(Fade_Eye::instance);
    // The first fade's scene has been replaced, so its pointer is only compared, never followed.
    EXPECT_NE(Fade_Eye::instance.get(), first);
    sim.run(2.1);
    EXPECT_FALSE(picture().enabled());
    Fade_Eye::instance->FadeIn();
    sim.run(1.1);
    Fade_Eye::instance->FadeOut();
    sim.run(1.5);
    // Clear but still enabled, unlike after the opening fade, which switched the picture off.
    EXPECT_EQ(picture().fade_alpha(), 0);
    EXPECT_TRUE(picture().enabled());
}

TEST_F(EyeFade, DarkenAndClearHoldsTheBackKeyOffUntilTheExitDelayHasPassedAfterIt) {
    load(true);
    // Outlasts the popup's own 3 s from the load, so the flag starts false.
    sim.run(3.1);
    ASSERT_FALSE(frame::Exit_HeartInjection::stopAtLoading);
    Fade_Eye::instance->FadeInFadeOut();
    EXPECT_TRUE(frame::Exit_HeartInjection::stopAtLoading);
    // 2.2 s of darkening and clearing, then the popup's 3 s.
    sim.run(5.1);
    // At 5.1 s of 5.2 the key is still held off; the next 0.2 s passes the end.
    EXPECT_FALSE(exitOpensOnBack());
    sim.run(0.2);
    EXPECT_FALSE(picture().enabled());
    EXPECT_TRUE(exitOpensOnBack());
}

TEST_F(EyeFade, WithoutAnyExitPopupDarkenAndClearStillRunsAndTouchesNoBackKeyState) {
    load(false);
    sim.run(2.1);
    // Set by hand to true, so a fade that cleared it would show in the last check.
    frame::Exit_HeartInjection::stopAtLoading = true;
    Fade_Eye::instance->FadeInFadeOut();
    EXPECT_TRUE(picture().enabled());
    sim.run(1.05);
    EXPECT_EQ(picture().fade_alpha(), 1);
    sim.run(10);
    EXPECT_FALSE(picture().enabled());
    EXPECT_TRUE(frame::Exit_HeartInjection::stopAtLoading);
}

}  // namespace
