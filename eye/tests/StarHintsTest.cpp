#include <string>

#include "eye/tests/EyeTestSupport.h"
#include "eye/vision/WireJoining.h"

namespace {

using eyetest::Json;

class StarHints : public eyetest::EyeTest {
  protected:
    static Json star(const std::string& name, const char* type, bool active) {
        Json s = {{"name", name},
                  {"rect_transform", {{"anchored_position", {0, 0}}, {"size", {40, 40}}}},
                  {"components", {{{"type", "Image"}}, {{"type", type}}}}};
        if (!active) s["active"] = false;
        return s;
    }
    int lit() {
        int n = 0;
        for (int k = 1; k <= 9; ++k)
            n += active("Hint/Star" + std::to_string(k));
        return n;
    }
};

// The path lights its nine stars a tenth of a second apart and goes off 5.9 s after it came on; switched on
// while on it does nothing, switched on again after it replays from the first star.
TEST_F(StarHints, APathLightsItsStarsInTurnAndSwitchesItselfOff) {
    Json stars = Json::array(), refs = Json::array();
    for (int k = 1; k <= 9; ++k) {
        stars.push_back(star("Star" + std::to_string(k), "StarHint", false));
        refs.push_back({{"ref", "Hint/Star" + std::to_string(k)}});
    }
    bootIntoFixture(Json::array({{{"name", "Hint"},
                                  {"active", false},
                                  {"components", {{{"type", "HintForStar"}, {"hintStar", refs}}}},
                                  {"children", stars}}}));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        sim.engine().find_objects_of_type<eye::HintForStar>(true).front()->game_object().set_active(true);
        EXPECT_EQ(lit(), 1);
        sim.run(0.45);
        EXPECT_EQ(lit(), 5);
        object("Hint").set_active(true);
        sim.run(0.5);
        EXPECT_EQ(lit(), 9) << "a second switch-on did not restart the path";
        sim.run(1.1);
        EXPECT_EQ(lit(), 8) << "each star shrinks away 2 s after it lit";
        sim.run(3.8);
        EXPECT_TRUE(active("Hint"));
        sim.run(0.1);
        EXPECT_FALSE(active("Hint"));
        auto* first = sim.engine().find_objects_of_type<eye::HintForStar>(true).front();
        EXPECT_EQ(first->hintStar[0]->transform().local_scale().x, 1) << "ready for the next path";
    }
}

// The trail drops a star every tenth of a second, each gone 2 s later: about twenty at a time.
TEST_F(StarHints, TheTrailKeepsAboutTwentyStars) {
    bootIntoFixture(Json::array(
        {{{"name", "Camera"},
          {"tag", "MainCamera"},
          {"transform", {{"position", {0, 0, -10}}}},
          {"components", {{{"type", "Camera"}, {"orthographic_size", 5}}}}},
         {{"name", "Trail"}},
         {{"name", "Templates"}, {"active", false}, {"children", {star("TrailStar", "Star", true)}}},
         {{"name", "Dropper"},
          {"components",
           {{{"type", "StarTrailGenerator"},
             {"parentOfStar", {{"ref", "Trail"}}},
             {"starGO", {{"ref", "Templates/TrailStar"}}}}}}}}));
    sim.run(1);
    EXPECT_NEAR(object("Trail").transform().child_count(), 10, 1);
    sim.run(3);
    EXPECT_NEAR(object("Trail").transform().child_count(), 20, 1);
}

}  // namespace
