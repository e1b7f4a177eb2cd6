/*
 * Tests the store review, the rating dialog and the in-app update against a simulated platform
 * whose answers come from settings. A test fills in settings before bootReview(), which loads the
 * review manager and the rating dialog beneath the facade and goes on to the menu. It then drives
 * the facade and checks the log, the number of platform calls and whether app-open ads are paused.
 * The review is prepared during the boot and used up by its launch, so the order of boot, first
 * request and second request matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/GooglePlayReviewManager.h"
#include "services/tests/FirstSceneFixture.h"
#include "tests/CaseName.h"

namespace {

using platform::ReviewAnswer;
using platform::UpdateAnswer;
using services_testing::FirstSceneTest;

// Yields one JSON object for the facade's children; the flag is written as a bare true or false,
// since quotes would make it a string.
std::string reviewManager(bool enabled) {
    return std::string(
               R"({"name": "GooglePlayReviewManager", "components": [{"type": "GooglePlayReviewManager",
        "EnableInAppReview": )") +
           (enabled ? "true" : "false") + "}]}";
}

class ReviewTest : public FirstSceneTest {
  protected:
    // The extra field begins with a comma because it is appended after the last field of the
    // facade's component. Its reference, Tavrisk/Rating, is the Rating prefab loaded as a child
    // next to the review manager.
    void bootReview(bool enabled = true) {
        bootWithToMenu("", R"(, "RateUsDialog": {"ref": "Tavrisk/Rating"})",
                       reviewManager(enabled) + R"(, {"prefab": "Rating"})");
    }
    // Valid only after bootReview(), which loads the object that holds the instance.
    services::GooglePlayReviewManager& manager() { return *services::GooglePlayReviewManager::Instance(); }
    // The facade's request, which runs on its next frame.
    void askForStoreReview() {
        facade().openReviewDialogByGoogle();
        sim.frames(3);
    }
};

struct ReviewCase {
    const char* name;
    ReviewAnswer answer;
    std::vector<std::string> lines;
    const char* event;  // analytics event of the launch, or null when nothing launches
};

class ReviewOutcome : public ReviewTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewOutcome, PreparedAtInitLaunchedOnceAndReported) {
    settings.review.answer = GetParam().answer;
    bootReview();
    // The preparation has already happened during the boot, before anything asks for a review.
    EXPECT_EQ(count("review", "request_review_flow"), 1);
    askForStoreReview();
    for (const std::string& line : GetParam().lines)
        EXPECT_TRUE(sim.logged("Tavrisk: " + line)) << line;
    if (GetParam().event) {
        EXPECT_EQ(count("analytics", GetParam().event), 1);
    }
    // A failed preparation must not reach the launch, so the count is 0 for PrepareFails and 1 for
    // the others.
    EXPECT_EQ(count("review", "launch_review_flow"), GetParam().event ? 1 : 0);

    // Cleared so that the line below can only come from the second request.
    sim.clear_log();
    askForStoreReview();
    EXPECT_TRUE(
        sim.logged("Tavrisk: inAppReviewDialog: Review Manager is Null or _playReviewInfo is Null because "
                   "it has Failed or Shown once."))
        << "one preparation allows one launch";
    // At most one, because the case whose preparation failed has none.
    EXPECT_LE(count("review", "launch_review_flow"), 1);
    // Still the one from the boot: neither a launch nor a refusal prepares another review.
    EXPECT_EQ(count("review", "request_review_flow"), 1);
}

// Expected lines and event names are compared letter for letter, so their spelling has to follow
// the code that logs them.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReviewOutcome,
    ::testing::Values(ReviewCase{"Shows",
                                 ReviewAnswer::Shows,
                                 {"inAppReviewDialog: Tyring to launch Review Dialog.",
                                  "inAppReviewDialog Showing"},
                                 "inAppReviewDialogShown"},
                      ReviewCase{"Fails",
                                 ReviewAnswer::Fails,
                                 {"inAppReviewDialog Error While Showing..: ErrorUnknown"},
                                 "inAppReviewDialogFailed"},
                      ReviewCase{"PrepareFails",
                                 ReviewAnswer::PrepareFails,
                                 {"inAppReviewDialog Error While Loading.: PlayStoreNotFound"},
                                 nullptr}),
    case_name::ByName());

TEST_F(ReviewTest, ShownReviewKeepsAppOpenAdsAwayFor15Seconds) {
    bootReview();
    askForStoreReview();
    EXPECT_TRUE(facade().isOpenAdsPaused());
    // 14 s and then 1.5 s more bracket the 15 s pause.
    sim.run(14);
    EXPECT_TRUE(facade().isOpenAdsPaused());
    sim.run(1.5);
    EXPECT_FALSE(facade().isOpenAdsPaused());
}

TEST_F(ReviewTest, SwitchedOffInTheSceneNothingIsPreparedAndTheRatingDialogStaysShut) {
    // The switch covers both ways to a review: nothing is requested from the store, and the rating
    // dialog is refused through the facade and through the manager, even at level 5, where it
    // would otherwise open.
    bootReview(false);
    EXPECT_TRUE(sim.logged("Tavrisk: Cannot Show inApp Review its Disabled."));
    EXPECT_FALSE(traced("review", "request_review_flow"));
    EXPECT_FALSE(facade().ShowRateUsDialog(5));
    EXPECT_TRUE(sim.logged("Tavrisk: Review System is Disabled."));
    EXPECT_EQ(sim.find("Tavrisk/Rating"), nullptr);
    EXPECT_FALSE(manager().ShowRateUsDialog());
}

TEST_F(ReviewTest, RemoteConfigurationSwitchesTheReviewOff) {
    // The scene says true and the remote value says false; the remote value has to win.
    settings.remote_config.values = {{"SDKEnableInAppReview", "false"}};
    bootReview(true);
    EXPECT_FALSE(manager().EnableInAppReview);
    EXPECT_FALSE(facade().ShowRateUsDialog(5));
}

// The stored review mark and the level asked for, then whether the dialog opens and the line that
// explains it.
struct RatingCase {
    int reviewed;
    int level;
    bool opens;
    const char* line;
};

class RatingDialogRule : public ReviewTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingDialogRule, OpensAtTheRemoteLevelUntilTheUserHasReviewed) {
    bootReview();
    ASSERT_EQ(facade().UserReviewLevelNo, 5) << "the remote default";
    // Written after the boot, so the mark has to be read when the dialog is asked for, not once at
    // the start.
    sim.prefs().set_int("userhasreviewed", GetParam().reviewed);
    EXPECT_EQ(facade().ShowRateUsDialog(GetParam().level), GetParam().opens);
    EXPECT_TRUE(sim.logged(std::string("Tavrisk: ") + GetParam().line));
    EXPECT_EQ(sim.find("Tavrisk/Rating") != nullptr, GetParam().opens);
}

// The first two cases differ only in the level, and the first and third only in the mark. The
// value 7 shows that a mark other than 1 blocks the dialog too.
INSTANTIATE_TEST_SUITE_P(
    Levels, RatingDialogRule,
    ::testing::Values(RatingCase{0, 5, true, "Level Matched.Trying to Show Rating Dialog"},
                      RatingCase{0, 3, false, "Level Not Matched.Rating Dialog will not be shown."},
                      RatingCase{1, 5, false, "Cannot Show Review, Already done by User."},
                      RatingCase{7, 5, false, "Cannot Show Review, Already done by User."}),
    [](const auto& info) {
        // Builds names such as Reviewed0_Level5; test names have to be unique and made of letters,
        // digits and underscores.
        return "Reviewed" + std::to_string(info.param.reviewed) + "_Level" + std::to_string(info.param.level);
    });

struct UpdateCase {
    const char* name;
    UpdateAnswer answer;
    // Lets the check find an update and the installation fail, which the answer alone cannot
    // express.
    bool installFails;
    std::vector<std::string> lines;
    bool restarts;
};

class InAppUpdateFlow : public ReviewTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(InAppUpdateFlow, RunsOnceWhenRemoteConfigurationAsksForIt) {
    settings.remote_config.values = {{"SDKEnableForceUpdate", "true"}};
    settings.update.answer = GetParam().answer;
    settings.update.install_fails = GetParam().installFails;
    // These two values return in the log line expected by the Installs case.
    settings.update.staleness_days = 3;
    settings.update.priority = 2;
    // With a download of 2 s, the check 1 s after the request falls in the middle of it, and the 3
    // s that follow carry the flow past its end.
    settings.update.download_s = 2;
    bootReview();
    ASSERT_TRUE(facade().EnableForceUpdate);
    ASSERT_TRUE(sim.until([&] { return traced("update", "request_app_update_info"); }, 2));
    sim.run(1);
    // Only this answer has a download to wait for, so the other cases have no middle state to
    // check.
    if (GetParam().answer == UpdateAnswer::Available) {
        EXPECT_TRUE(facade().isOpenAdsPaused()) << "no app-open ad while the update downloads";
        EXPECT_FALSE(sim.logged("Tavrisk: App Update Finished."));
    }
    sim.run(3);
    for (const std::string& line : GetParam().lines)
        EXPECT_TRUE(sim.logged("Tavrisk: " + line)) << line;
    EXPECT_EQ(traced("update", "restart"), GetParam().restarts);
    EXPECT_FALSE(sim.logged("Tavrisk: App Update is Disabled."));
    // The case whose check fails is left out, so nothing is claimed about its ads.
    if (GetParam().answer != UpdateAnswer::CheckFails) {
        sim.run(15);
        EXPECT_FALSE(facade().isOpenAdsPaused())
            << "app-open ads come back 15 s after the completion request";
    }
    // Initialises the facade a second time in the same run; the count has to stay at one.
    facade().initTavrisk(platform::AdPosition::Top, platform::BannerAnchor::TopCenter, false);
    sim.frames(2);
    EXPECT_EQ(count("update", "request_app_update_info"), 1) << "once per run";
}

// Only a completed installation restarts the app. NoUpdate still logs a start and a finish before
// its error, so those two lines alone do not prove that something was installed.
INSTANTIATE_TEST_SUITE_P(
    Answers, InAppUpdateFlow,
    ::testing::Values(
        UpdateCase{
            "Installs",
            UpdateAnswer::Available,
            false,
            {"App Update Check is Successful.Starting Update Logic with Staneless Days: 3 and Priroty: 2",
             "App Update Started.", "App Update Finished."},
            true},
        UpdateCase{"InstallFails",
                   UpdateAnswer::Available,
                   true,
                   {"Update Failed with Error: ErrorInstallNotAllowed"},
                   false},
        UpdateCase{"NoUpdate",
                   UpdateAnswer::None,
                   false,
                   {"App Update Started.", "App Update Finished.",
                    "Update Failed with Error: ErrorDownloadNotPresent"},
                   false},
        UpdateCase{"CheckFails",
                   UpdateAnswer::CheckFails,
                   false,
                   {"App Update Check Failed with Error: ErrorApiNotAvailable"},
                   false}),
    case_name::ByName());

TEST_F(ReviewTest, UpdateCheckIsOffByDefault) {
    bootReview();
    EXPECT_TRUE(sim.logged("Tavrisk: App Update is Disabled."));
    // The flow test above allows 2 s for the request to appear, so its absence after the same time
    // means that none was made.
    sim.run(2);
    EXPECT_FALSE(traced("update", "request_app_update_info"));
}

}  // namespace
