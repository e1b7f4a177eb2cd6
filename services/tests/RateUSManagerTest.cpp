/*
 * Opens the star dialog under the facade, taps stars and the closing button, and checks the stars
 * shown, the stored answer, the analytics events and the request for a store review. One button
 * serves both endings: with no star chosen it dismisses, and after a choice it submits. The
 * helpers build their paths from the form in use, landscape unless a test changes it. The dialog
 * has to be booted and then opened before a helper can reach its stars or button.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Text.h"
#include "services/tests/FirstSceneFixture.h"

namespace {

using engine::ScreenOrientation;
using services_testing::FirstSceneTest;

// The star dialog beneath the facade, with a review manager so that good ratings reach the store.
class StarDialog : public FirstSceneTest {
  protected:
    void bootDialog() {
        bootWithToMenu(
            "", R"(, "RateUsDialog": {"ref": "Tavrisk/Rating"})",
            R"({"name": "GooglePlayReviewManager", "components": [{"type": "GooglePlayReviewManager"}]},
                          {"prefab": "Rating"})");
    }
    // Activates the dialog object directly, without asking ShowRateUsDialog, so it opens even
    // where the facade would refuse the offer.
    void open() {
        facade().RateUsDialog->set_active(true);
        sim.frames(1);
    }
    std::string form() const { return "Tavrisk/Rating/" + form_; }
    bool tapStar(int n) { return engine::testing::tap(sim, form() + "/Panel/Star" + std::to_string(n)); }
    bool close() { return engine::testing::tap(sim, form() + "/Panel/NotNowButton"); }
    std::string caption() {
        return sim.find(form() + "/Panel/NotNowButton/Label")->get_component<engine::Text>()->text;
    }
    // The "Filled" child of a star is found only while active, so this counts the stars drawn as
    // filled.
    int filled() {
        int n = 0;
        for (int i = 1; i <= 5; ++i)
            if (sim.find(form() + "/Panel/Star" + std::to_string(i) + "/Filled")) ++n;
        return n;
    }
    // Must name the form that is on screen before a helper is used; set it to "Portrait" for
    // upright screens.
    std::string form_ = "Landscape";
};

// The verdict is the name of the analytics event expected after the rating. The cases sit on both
// sides of the limit: 3 is still bad, 4 is already good and asks for the store review.
struct StarsCase {
    int stars;
    const char* verdict;
    bool storeReview;
};

class StarRating : public StarDialog, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(StarRating, SubmittingRecordsTheRatingAndGoodOnesAskTheStore) {
    bootDialog();
    open();
    ASSERT_TRUE(tapStar(GetParam().stars));
    EXPECT_EQ(filled(), GetParam().stars);
    EXPECT_EQ(caption(), "Submit");
    // Number of trace entries before submitting, which is also the index the next entry will get.
    // With 40 entries the rating must be at 40 or later, so a tap on a star that already sent it
    // would fail.
    int before = static_cast<int>(sim.trace().entries().size());
    ASSERT_TRUE(close());
    // Gives the store review time to be requested and launched, as its steps may answer in later
    // frames.
    sim.frames(3);
    EXPECT_EQ(sim.find("Tavrisk/Rating"), nullptr);
    EXPECT_EQ(sim.prefs().get_int("userhasreviewed"), 1);
    int rated = firstIndex("analytics", "UserRatedInGame");
    int verdict = firstIndex("analytics", GetParam().verdict);
    EXPECT_GE(rated, before);
    EXPECT_GT(verdict, rated) << "the verdict comes after the rating";
    EXPECT_EQ(count("review", "launch_review_flow"), GetParam().storeReview ? 1 : 0);
    // Asks with the facade's own review level, so a refusal comes from the stored review and not
    // from a wrong level.
    EXPECT_FALSE(facade().ShowRateUsDialog(facade().UserReviewLevelNo)) << "the offer is over for good";
}

INSTANTIATE_TEST_SUITE_P(Stars, StarRating,
                         ::testing::Values(StarsCase{1, "BadRatingGiven", false},
                                           StarsCase{3, "BadRatingGiven", false},
                                           StarsCase{4, "GoodRatingGiven", true},
                                           StarsCase{5, "GoodRatingGiven", true}),
                         [](const auto& info) { return "Stars" + std::to_string(info.param.stars); });

TEST_F(StarDialog, TheLastChoiceCountsAndDismissingWritesNothing) {
    bootDialog();
    open();
    EXPECT_EQ(caption(), "Not Now");
    EXPECT_EQ(filled(), 0);
    ASSERT_TRUE(tapStar(5));
    // Lowers the choice from 5 to 2: the stars above 2 must empty again, and just the bad verdict
    // may be sent.
    ASSERT_TRUE(tapStar(2));
    EXPECT_EQ(filled(), 2);
    ASSERT_TRUE(close());
    EXPECT_EQ(count("analytics", "BadRatingGiven"), 1);
    EXPECT_FALSE(traced("analytics", "GoodRatingGiven"));

    // Clears the record left by the submission above. Without this the later checks could not show
    // that a dismissal leaves it at 0 and the offer open.
    sim.prefs().set_int("userhasreviewed", 0);
    open();
    EXPECT_EQ(caption(), "Not Now") << "reopened empty";
    EXPECT_EQ(filled(), 0);
    ASSERT_TRUE(close());
    EXPECT_EQ(sim.find("Tavrisk/Rating"), nullptr);
    // The single event is the one from the first submission.
    EXPECT_EQ(count("analytics", "UserRatedInGame"), 1) << "a dismissal sends nothing";
    EXPECT_EQ(sim.prefs().get_int("userhasreviewed"), 0);
    EXPECT_TRUE(facade().ShowRateUsDialog(facade().UserReviewLevelNo)) << "and may be offered again";
}

TEST_F(StarDialog, PortraitScreensGetThePortraitForm) {
    // Set before the dialog first opens, when the form is chosen; upside-down portrait must count
    // as portrait too.
    engine::Application::set_orientation(ScreenOrientation::PortraitUpsideDown);
    bootDialog();
    open();
    form_ = "Portrait";
    EXPECT_NE(sim.find(form()), nullptr);
    EXPECT_EQ(sim.find("Tavrisk/Rating/Landscape"), nullptr);
    ASSERT_TRUE(tapStar(4));
    ASSERT_TRUE(close());
    sim.frames(3);
    EXPECT_EQ(count("analytics", "GoodRatingGiven"), 1);
}

}  // namespace
