/*
 * Follows the alpha and the on/off state of a full-screen picture through the fades of
 * kit::SceneFade. NotingFade stands in for a variant: it turns the base class's choices into scene
 * fields and logs its hooks. The fixture registers it, loads a scene with one image and one fade,
 * and remembers the load time, so a test can name moments in seconds after the load. Checks sit
 * just before and just after the expected end of a fade, since frames don't land exactly on it.
 */
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "kit/SceneFade.h"
#include "kit/tests/KitTestSupport.h"

namespace {

using Json = nlohmann::json;

// A variant that notes when its hooks run, and whether the picture was on at that moment.
class NotingFade : public kit::SceneFade {
  public:
    bool keepOnAfterFadeOut = false;
    bool clearsOnFailedLoad = false;
    std::vector<std::string> calls;

    // The base class's flags are filled from the scene's fields before its own Awake runs, so it
    // already sees the variant's choices there.
    void Awake() override {
        offAfterFadeOut = !keepOnAfterFadeOut;
        clearOnFailedLoad = clearsOnFailedLoad;
        SceneFade::Awake();
    }

  protected:
    void on_start() override { note("start"); }
    void before_fade_in() override { note("before fade in"); }
    void before_fade_in_fade_out() override { note("before fade in fade out"); }
    void after_fade_in_fade_out() override { note("after fade in fade out"); }

  private:
    // Reads imgOfFade without a null check, so a hook may only run once the picture has been
    // found.
    void note(const char* what) {
        calls.push_back(std::string(what) + (imgOfFade->enabled() ? " (on)" : " (off)"));
    }
};

class SceneFades : public kittest::KitTest {
  protected:
    // Registration has to come before load(), which names the type in its JSON. Declaring the base
    // lets a scene set SceneFade's own fields, such as delayAmount, on this type as well.
    void SetUp() override {
        KitTest::SetUp();
        engine::Registry::instance()
            .add<NotingFade>("KitTest.NotingFade")
            .base<kit::SceneFade>()
            .field("keepOnAfterFadeOut", &NotingFade::keepOnAfterFadeOut)
            .field("clearsOnFailedLoad", &NotingFade::clearsOnFailedLoad);
    }

    // Can be called again within one test: the sim's clock runs on, so each load records a new
    // zero for run_to.
    void load(Json fade = Json::object()) {
        fade["type"] = "KitTest.NotingFade";
        Json scene = {{"objects",
                       {{{"name", "Fade"},
                         {"rect", true},
                         {"components", {{{"type", "Image"}, {"color", {0, 0, 0, 1}}}, fade}}}}}};
        ASSERT_TRUE(sim.load_json(scene.dump()));
        loaded_ = sim.time();
    }
    engine::Image& picture() { return component<engine::Image>("Fade"); }
    NotingFade& fade() { return component<NotingFade>("Fade"); }
    // Runs to `t` seconds after the load.
    void run_to(double t) { sim.run(loaded_ + t - sim.time()); }

  private:
    double loaded_ = 0;
};

// The alpha falls evenly from 1 to 0 over two seconds, so it is half at one second. This opening
// clear calls no hook besides on_start.
TEST_F(SceneFades, TheSceneOpensCoveredAndIsClearAndOffTwoSecondsLater) {
    load();
    sim.frames(1);
    EXPECT_TRUE(picture().enabled());
    EXPECT_NEAR(picture().fade_alpha(), 1, 0.02);
    run_to(1);
    EXPECT_NEAR(picture().fade_alpha(), 0.5, 0.05);
    run_to(1.95);
    EXPECT_TRUE(picture().enabled());
    run_to(2.05);
    EXPECT_FALSE(picture().enabled());
    EXPECT_EQ(picture().fade_alpha(), 0);
    EXPECT_EQ(fade().calls, std::vector<std::string>{"start (on)"});
}

// The delay of 1.5 seconds comes before the usual two: half clear at 1.5 + 1 = 2.5 and off at 3.5.
TEST_F(SceneFades, ADelayedStartKeepsTheSceneStateForTheDelayThenCovers) {
    load({{"delayFadeInStart", true}, {"delayAmount", 1.5}});
    sim.frames(1);
    // The picture as the scene has it: the image's own alpha until the clear begins.
    EXPECT_NEAR(picture().fade_alpha(), 1, 1e-6);
    run_to(1.45);
    EXPECT_TRUE(picture().enabled());
    run_to(2.5);
    EXPECT_NEAR(picture().fade_alpha(), 0.5, 0.05);
    run_to(3.45);
    EXPECT_TRUE(picture().enabled());
    run_to(3.55);
    EXPECT_FALSE(picture().enabled());
}

TEST_F(SceneFades, FadeInSwitchesAnOffPictureOnAndStaysDark) {
    load();
    run_to(2.5);
    ASSERT_FALSE(picture().enabled());
    fade().FadeIn();
    EXPECT_TRUE(picture().enabled());
    sim.frames(1);
    // Switching the picture on must not flash it dark: the darkening starts from near 0.
    EXPECT_LT(picture().fade_alpha(), 0.05);
    sim.run(1.05);
    // The darkening takes one second and stops at the held value. The five seconds after it show
    // that no switch-off was left waiting.
    EXPECT_EQ(picture().fade_alpha(), kit::kHeldFadeAlpha);
    sim.run(5);
    EXPECT_TRUE(picture().enabled());
    // The hook ran before the picture was switched on.
    EXPECT_EQ(fade().calls.back(), "before fade in (off)");
}

TEST_F(SceneFades, FadeOutClearsInASecondAndSwitchesOffOnlyWhereTheVariantSaysSo) {
    for (bool keepOn : {false, true}) {
        SCOPED_TRACE(keepOn ? "keeps the picture on" : "switches the picture off");
        load({{"keepOnAfterFadeOut", keepOn}});
        run_to(2.5);
        fade().FadeIn();
        sim.run(1.1);
        fade().FadeOut();
        sim.frames(1);
        EXPECT_GT(picture().fade_alpha(), 0.95);
        sim.run(0.9);
        EXPECT_TRUE(picture().enabled());
        sim.run(0.15);
        EXPECT_EQ(picture().fade_alpha(), 0);
        EXPECT_EQ(picture().enabled(), keepOn);
    }
}

TEST_F(SceneFades, AFailedLoadGivesTheScreenBackOnlyWhereTheVariantSaysSo) {
    for (bool clears : {false, true}) {
        SCOPED_TRACE(clears ? "clears on a failed load" : "stays dark");
        load({{"clearsOnFailedLoad", clears}});
        run_to(2.5);
        fade().FadeIn();
        sim.run(0.5);
        // No scene has this name, so the load fails halfway through the darkening and the old
        // scene stays.
        engine::load_scene("NoSuchScene");
        sim.frames(2);
        EXPECT_EQ(picture().enabled(), !clears);
        if (clears) {
            EXPECT_EQ(picture().fade_alpha(), 0);
        }
    }
}

TEST_F(SceneFades, DarkenAndClearTakesOneSecondEachWithAHoldBetweenAndEndsOff) {
    load();
    run_to(2.5);
    fade().FadeInFadeOut();
    double began = 2.5;
    EXPECT_TRUE(picture().enabled());
    // One second of darkening, a hold of 0.2 and one second of clearing make 2.2 seconds. At 1.7
    // the clearing has run for 1.7 - 1.2 = 0.5, so the alpha is half.
    run_to(began + 1.05);
    EXPECT_EQ(picture().fade_alpha(), 1);
    run_to(began + 1.7);
    EXPECT_NEAR(picture().fade_alpha(), 0.5, 0.05);
    run_to(began + 2.15);
    EXPECT_TRUE(picture().enabled());
    // Just before the end the closing hook has not run yet; it comes after the switch-off, as its
    // (off) shows.
    EXPECT_EQ(fade().calls.size(), 2u);
    run_to(began + 2.25);
    EXPECT_FALSE(picture().enabled());
    EXPECT_EQ(fade().calls, (std::vector<std::string>{"start (on)", "before fade in fade out (off)",
                                                      "after fade in fade out (off)"}));
}

TEST_F(SceneFades, WhilePausedTheAlphaRunsButThePictureStaysOn) {
    load();
    run_to(2.5);
    fade().FadeInFadeOut();
    engine::Time::set_time_scale(0);
    sim.run(4);
    // The darkening ran on real time; the hold and the switch-off wait for the game.
    EXPECT_EQ(picture().fade_alpha(), 1);
    EXPECT_TRUE(picture().enabled());
    engine::Time::set_time_scale(1);
    // Game time stood still during the pause, so this allows for the whole 2.2 seconds again.
    sim.run(2.3);
    EXPECT_FALSE(picture().enabled());
}

}  // namespace
