/*
 * Exercises the smaller device services, from store review and app update to the clock and link
 * opening. Tests put the wanted outcome into settings, start the services and make the call; where
 * the answer comes by callback, they run frames before reading it, since it does not arrive inside
 * the call. Review and update go through tables of outcomes, while the other tests each follow one
 * scenario and read recorded counts, files or the trace.
 */
#include <filesystem>
#include <fstream>

#include "tests/CaseName.h"
#include "tests/platform/PlatformFixture.h"

namespace platform::testing {
namespace {

namespace fs = std::filesystem;

using DeviceServices = PlatformTest;

struct ReviewCase {
    const char* name;
    ReviewAnswer answer;
    std::string prepare_error;
    std::string launch_error;
};

class Review : public PlatformTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(Review, PrepareThenLaunchOnce) {
    settings.review.answer = GetParam().answer;
    StoreReview& r = start().store_review();
    std::optional<StoreReview::ReviewInfo> info;
    // The marker tells a callback that has not run from one that has, whatever error text it
    // brings.
    std::string prepare_error = "unanswered", launch_error = "unanswered";
    r.request_review_flow([&](std::optional<StoreReview::ReviewInfo> i, const std::string& e) {
        info = i;
        prepare_error = e;
    });
    sim.frames(1);
    EXPECT_EQ(prepare_error, GetParam().prepare_error);
    // Without a prepared review there is nothing to launch, so the rest of the row goes unchecked.
    if (!info) return;
    r.launch_review_flow(*info, [&](const std::string& e) { launch_error = e; });
    EXPECT_EQ(launch_error, "unanswered");
    sim.frames(1);
    EXPECT_EQ(launch_error, GetParam().launch_error);
    // Reuses the same info. Even a launch that failed has used it up, so the error is the same in
    // the rows that get this far.
    r.launch_review_flow(*info, [&](const std::string& e) { launch_error = e; });
    sim.frames(1);
    EXPECT_EQ(launch_error, "ErrorInvalidRequest") << "a prepared review launches once";
}

INSTANTIATE_TEST_SUITE_P(Answers, Review,
                         ::testing::Values(ReviewCase{"Shows", ReviewAnswer::Shows, "", ""},
                                           ReviewCase{"Fails", ReviewAnswer::Fails, "", "ErrorUnknown"},
                                           ReviewCase{"PrepareFails", ReviewAnswer::PrepareFails,
                                                      "PlayStoreNotFound", ""}),
                         case_name::ByName());

// One row: answer and accept go into the settings, the other fields are expected results. When the
// check yields no info the test stops there, and only check_error has been compared.
struct UpdateCase {
    const char* name;
    UpdateAnswer answer;
    bool accept;
    std::string check_error;
    std::string start_error;
    bool restarts;
};

class Update : public PlatformTest, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(Update, CheckStartComplete) {
    settings.update.answer = GetParam().answer;
    settings.update.accept = GetParam().accept;
    // The run of 0.6 seconds after start_update() covers this download time with a little to
    // spare.
    settings.update.download_s = 0.5;
    AppUpdate& u = start().app_update();
    std::optional<AppUpdateInfo> info;
    std::string check_error = "unanswered", start_error = "unanswered", complete_error = "unanswered";
    u.request_app_update_info([&](std::optional<AppUpdateInfo> i, const std::string& e) {
        info = i;
        check_error = e;
    });
    sim.frames(1);
    EXPECT_EQ(check_error, GetParam().check_error);
    if (!info) return;
    u.start_update(*info, {}, [&](const std::string& e) { start_error = e; });
    sim.run(0.6);
    EXPECT_EQ(start_error, GetParam().start_error);
    // Called even when the update was refused or there was none; with nothing downloaded it
    // answers ErrorDownloadNotPresent and asks for no restart.
    u.complete_update([&](const std::string& e) { complete_error = e; });
    sim.frames(1);
    EXPECT_EQ(u.restart_requested(), GetParam().restarts);
    EXPECT_EQ(complete_error, GetParam().restarts ? "unanswered" : "ErrorDownloadNotPresent")
        << "an install that restarts the app never answers";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Update,
    ::testing::Values(UpdateCase{"Accepted", UpdateAnswer::Available, true, "", "", true},
                      UpdateCase{"Refused", UpdateAnswer::Available, false, "", "ErrorUserCanceled", false},
                      UpdateCase{"NoUpdate", UpdateAnswer::None, true, "", "ErrorUpdateUnavailable", false},
                      UpdateCase{"CheckFails", UpdateAnswer::CheckFails, true, "ErrorApiNotAvailable", "",
                                 false}),
    case_name::ByName());

TEST_F(DeviceServices, AttributionAnswersAfterStartAndKeepsConversionDataOutOfTheTrace) {
    Attribution& a = start().attribution();
    int status = 0;
    std::map<std::string, std::string> data;
    a.add_request_response_listener([&](int code) { status = code; });
    // Logged before start(), so its trace entry has to say that the service had not started.
    a.log_ad_revenue({"Admob", "googleadmob", "EUR", 0.0025, {}});
    a.init("dev-key", "app", {[&](const std::map<std::string, std::string>& d) { data = d; }, nullptr});
    a.start();
    EXPECT_EQ(status, 0);
    sim.frames(1);
    EXPECT_EQ(status, 200);
    EXPECT_FALSE(data.empty());
    auto conv = sim.trace().find("attribution", "conversion_data");
    ASSERT_EQ(conv.size(), 1u);
    // Compares the entire entry, so any conversion field that slipped into the trace beside the
    // flag would fail here.
    EXPECT_EQ(conv[0].data, nlohmann::json({{"received", true}}));
    auto revenue = sim.trace().find("attribution", "log_ad_revenue");
    EXPECT_EQ(revenue[0].data["started"], false);
    EXPECT_EQ(revenue[0].data["revenue"], 0.0025);
    // Searches the whole entry as text, so the key would be found under any field name.
    EXPECT_EQ(sim.trace().find("attribution", "init")[0].data.dump().find("dev-key"), std::string::npos);
}

TEST_F(DeviceServices, GalleryAnswersThePickOrACancel) {
    settings.gallery.pick = "/tmp/face.png";
    Gallery& g = start().gallery();
    // The outer optional means answered, the inner one holds the picked path or is empty for a
    // cancel.
    std::optional<std::optional<std::string>> got;
    g.pick_image([&](const std::optional<std::string>& p) { got = p; });
    EXPECT_FALSE(got);
    sim.frames(1);
    EXPECT_EQ(*got, "/tmp/face.png");
    services->settings().gallery.pick.reset();
    g.pick_image([&](const std::optional<std::string>& p) { got = p; });
    sim.frames(1);
    // Until the second callback runs, got still holds the first path, so this check also proves
    // that the cancel arrived.
    EXPECT_FALSE(got->has_value());
}

TEST_F(DeviceServices, ScreenshotsWriteAPlaceholderOrUseTheRenderersCapture) {
    fs::path dir = fs::temp_directory_path() /
                   ("platform-shots-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    settings.screenshot.folder = dir.string();
    ScreenshotCapture& s = start().screenshot();
    std::optional<std::string> path;
    s.capture("shot_1.5.png", 2, [&](const std::optional<std::string>& p) { path = p; });
    EXPECT_FALSE(path);
    sim.frames(1);
    ASSERT_TRUE(path);
    // With no capturer set, the file must still be a PNG. Its signature carries the letters PNG in
    // bytes 1 to 3, hence the skipped first byte.
    std::ifstream f(*path, std::ios::binary);
    char sig[8] = {};
    f.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");

    int asked_size = 0;
    // Stands in for the renderer: it writes the file itself and returns true for success. The size
    // must arrive unchanged, and the path must lead into the configured folder.
    s.set_capturer([&](const std::string& p, int size) {
        asked_size = size;
        std::ofstream(p) << "frame";
        return true;
    });
    // A null callback is allowed, and the file is written all the same.
    s.capture("shared img.png", 2, nullptr);
    sim.frames(1);
    EXPECT_EQ(asked_size, 2);
    EXPECT_TRUE(fs::exists(dir / "shared img.png"));

    // Starts with a value so that a refusal, reported as an empty optional, differs from no
    // answer. The name climbs out of the folder, so the check below looks in the parent.
    std::optional<std::string> refused = "unanswered";
    s.capture("../escape.png", 1, [&](const std::optional<std::string>& p) { refused = p; });
    sim.frames(1);
    EXPECT_FALSE(refused);
    EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.png"));
    fs::remove_all(dir);
}

// Of five addresses two open and three are refused: a file address, one with a space and one with
// nothing after the scheme. The handler must receive exactly the opened ones, in the same order.
TEST_F(DeviceServices, OnlySafeAddressesOpen) {
    OpenUrl& o = start().open_url();
    std::vector<std::string> handed;
    o.set_handler([&](const std::string& u) { handed.push_back(u); });
    EXPECT_TRUE(o.open("https://play.google.com/store/apps/details?id=com.example"));
    EXPECT_TRUE(o.open("market://details?id=com.example"));
    EXPECT_FALSE(o.open("file:///etc/passwd"));
    EXPECT_FALSE(o.open("https://example.com/a b"));
    EXPECT_FALSE(o.open("https://"));
    EXPECT_EQ(o.opened().size(), 2u);
    EXPECT_EQ(handed, o.opened());
    EXPECT_EQ(sim.trace().find("open_url", "refused").size(), 3u);
}

TEST_F(DeviceServices, TheClockStartsAtTheSetDateAndRunsWithRealTime) {
    // Read as local time two hours ahead of UTC, so one second past midnight here is 22:00:01 of
    // the day before in UTC.
    settings.device_date = "2024-01-26T00:00:01";
    settings.device_utc_offset_minutes = 120;
    Clock& c = start().clock();
    // Midnight written as UTC but compared with local_now(), which carries the local wall time in
    // the same kind of time point. The difference is therefore the time since local midnight.
    auto gate = *Clock::parse_iso("2024-01-26T00:00:00Z", 0);
    EXPECT_EQ(c.local_now() - gate, std::chrono::seconds(1)) << "the date is the device's local time";
    EXPECT_EQ(Clock::to_iso(c.now()), "2024-01-25T22:00:01.000Z");
    sim.run(1);
    // One second from the set date plus one second run gives 2; the tolerance allows for the size
    // of a frame.
    EXPECT_NEAR(std::chrono::duration<double>(c.local_now() - gate).count(), 2, 0.02);
    c.advance(12 * 3600.0);
    EXPECT_NEAR(std::chrono::duration<double>(c.local_now() - gate).count(), 2 + 12 * 3600.0, 0.02);
    // Sets the UTC time, so now() equals gate exactly as no frame runs in between. An offset of
    // minus 60 minutes then puts local time one hour behind it.
    c.set_now(gate);
    EXPECT_EQ(c.now(), gate);
    c.set_utc_offset_minutes(-60);
    EXPECT_EQ(gate - c.local_now(), std::chrono::hours(1));
    // February 2024 has 29 days, so the 30th must be rejected and not rolled over into March. In
    // the next check the zone in the text counts: 01:00 at +01:00 is midnight UTC.
    EXPECT_FALSE(Clock::parse_iso("2024-02-30", 0));
    EXPECT_EQ(Clock::parse_iso("2024-01-26T01:00:00+01:00", 0), gate);
}

// Runs no frame, because these calls take effect at once. Quit requests share the "native" trace
// category with plugin calls, while vibration has its own.
TEST_F(DeviceServices, QuitVibrationAndNativeCallsAreRecorded) {
    Services& s = start();
    int quits = 0;
    s.quit().set_handler([&] { ++quits; });
    s.quit().request_quit();
    s.vibration().vibrate();
    s.native_plugin().call_static("QualityControl", "create");
    s.native_plugin().call_static("QualityControl", "start");
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(s.quit().quit_requests(), 1);
    EXPECT_EQ(s.vibration().vibrations(), 1);
    EXPECT_EQ(s.native_plugin().calls().size(), 2u);
    EXPECT_EQ(trace_names("native"), (std::vector<std::string>{"quit", "call_static", "call_static"}));
    EXPECT_TRUE(sim.trace().has("vibration", "vibrate"));
}

TEST_F(DeviceServices, ReachabilityFollowsTheSettingsAndCanBeSwitched) {
    settings.online = false;
    Reachability& r = start().reachability();
    EXPECT_FALSE(r.is_reachable());
    r.set_online(true);
    EXPECT_EQ(r.internet_reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // Switching at run time also changes the services' settings, so the two cannot disagree.
    EXPECT_TRUE(services->settings().online);
}

}  // namespace
}  // namespace platform::testing
