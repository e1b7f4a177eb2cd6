/*
 * Checks how settings are read from JSON, and how a clock built from them keeps to the dates it
 * can hold. In these cases reading still gives usable settings: a bad entry is named in the log
 * and keeps its default, and a file that is missing or not valid JSON gives the defaults. Limits
 * are checked both on reading and in the clock, because a clock may be given settings that were
 * never parsed. The fixture's Sim captures the log and supplies the engine the clocks need.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "tests/platform/PlatformFixture.h"

namespace platform::testing {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
  protected:
    // Writes the text to a temporary file and returns its path. The process id in the name keeps
    // test processes that run side by side apart. The stream is a temporary object, so the file is
    // flushed and closed before the path is returned. A second call in the same test overwrites
    // the same file.
    std::string write(const std::string& text) {
        fs::path p =
            fs::temp_directory_path() / ("platform-settings-" + std::to_string(::getpid()) + ".json");
        std::ofstream(p) << text;
        files.push_back(p);
        return p.string();
    }
    // Runs after a failed assertion too. A path listed twice does no harm, since fs::remove
    // returns false for a file that is already gone.
    ~SettingsTest() override {
        for (auto& f : files)
            fs::remove(f);
    }

    engine::testing::Sim sim;  // captures the log
    std::vector<fs::path> files;
};

TEST_F(SettingsTest, InvalidJsonNamesTheLineAndGivesTheDefaults) {
    Settings s = Settings::load(write("{\n  \"online\": false,\n  \"test_mode\": tru\n}\n"));
    EXPECT_TRUE(sim.logged(" line 3: not valid JSON", engine::LogLevel::Error));
    // The second line of the text turns online off before the error on the third, so true here
    // shows that nothing from the broken text is kept.
    EXPECT_TRUE(s.online);
}

TEST_F(SettingsTest, AMissingFileGivesTheDefaults) {
    Settings s = Settings::load("/nonexistent/settings.json");
    EXPECT_TRUE(sim.logged("/nonexistent/settings.json not found; using default settings"));
    EXPECT_TRUE(s.online);
    EXPECT_FALSE(s.test_mode) << "test mode is off as shipped";
    EXPECT_EQ(s.consent.answer, ConsentAnswer::Allowed);
    EXPECT_EQ(s.max.format(AdFormat::Interstitial).show_outcome, ShowOutcome::Completed);
}

TEST_F(SettingsTest, EverySectionIsRead) {
    Settings s = Settings::load(write(R"({
        // comments are allowed
        "online": false, "device_date": "2024-01-25T23:59:00", "device_utc_offset_minutes": 60, "test_mode": true,
        "ads": {
            "max": {"initializes": false, "all": {"load_succeeds": false, "load_delay_s": 2},
                    "rewarded": {"load_succeeds": true, "show_outcome": "skipped", "reward_delay_s": -0.5}},
            "admob": {"currency": "EUR", "interstitial": {"show_outcome": "fails", "load_error_code": 2}}
        },
        "consent": {"required": true, "answer": "denied", "form_shows": false},
        "analytics": {"dependencies": "unavailable"},
        "remote_config": {"values": {"SDKTestMode": true, "SDK_adTimerInter": 30, "ratio": 0.5, "name": "x"},
                          "fetch_succeeds": false, "fetch_delay_s": 1, "activate_succeeds": false},
        "notifications": {"permission": "denied", "launch_intent": {"id": 3, "channel": "channel_id", "text": "t"}},
        "review": {"answer": "prepare_fails"},
        "update": {"answer": "available", "accept": false, "staleness_days": 4, "priority": 2},
        "attribution": {"conversion": "fails", "request_status": 500},
        "gallery": {"pick": "/tmp/picture.png"},
        "screenshot": {"folder": "/tmp/shots"}
    })"));
    EXPECT_FALSE(sim.logged("Settings:")) << "no problems to report";
    EXPECT_FALSE(s.online);
    EXPECT_EQ(s.device_date, "2024-01-25T23:59:00");
    EXPECT_EQ(s.device_utc_offset_minutes, 60);
    EXPECT_TRUE(s.test_mode);
    EXPECT_FALSE(s.max.initializes);
    // "all" makes loading fail with a delay of 2 s. The rewarded section replaces only the first
    // of these, so it succeeds and keeps the 2 s, while banner, with no section of its own, takes
    // both.
    EXPECT_FALSE(s.max.format(AdFormat::Banner).load_succeeds);
    EXPECT_EQ(s.max.format(AdFormat::Banner).load_delay_s, 2);
    EXPECT_TRUE(s.max.format(AdFormat::Rewarded).load_succeeds) << "a format's own section overrides \"all\"";
    EXPECT_EQ(s.max.format(AdFormat::Rewarded).load_delay_s, 2);
    EXPECT_EQ(s.max.format(AdFormat::Rewarded).show_outcome, ShowOutcome::Skipped);
    // A negative value is accepted for this delay, unlike for load_delay_s.
    EXPECT_EQ(s.max.format(AdFormat::Rewarded).reward_delay_s, -0.5);
    EXPECT_EQ(s.admob.currency, "EUR");
    EXPECT_EQ(s.admob.format(AdFormat::Interstitial).show_outcome, ShowOutcome::Fails);
    EXPECT_EQ(s.admob.format(AdFormat::Interstitial).load_error_code, 2);
    EXPECT_TRUE(s.consent.required);
    EXPECT_EQ(s.consent.answer, ConsentAnswer::Denied);
    EXPECT_FALSE(s.consent.form_shows);
    EXPECT_EQ(s.analytics.dependencies, DependencyStatus::Unavailable);
    // The values are kept as text whatever their JSON type: true becomes "true" and 0.5 becomes
    // "0.5".
    EXPECT_EQ(s.remote_config.values,
              (std::map<std::string, std::string>{
                  {"SDKTestMode", "true"}, {"SDK_adTimerInter", "30"}, {"ratio", "0.5"}, {"name", "x"}}));
    EXPECT_FALSE(s.remote_config.fetch_succeeds);
    EXPECT_FALSE(s.remote_config.activate_succeeds);
    EXPECT_FALSE(s.notifications.permission_granted);
    ASSERT_TRUE(s.notifications.launch_intent);
    EXPECT_EQ(s.notifications.launch_intent->id, 3);
    EXPECT_EQ(s.review.answer, ReviewAnswer::PrepareFails);
    EXPECT_EQ(s.update.answer, UpdateAnswer::Available);
    EXPECT_FALSE(s.update.accept);
    EXPECT_EQ(s.update.staleness_days, 4);
    EXPECT_FALSE(s.attribution.conversion_succeeds);
    EXPECT_EQ(s.attribution.request_status, 500);
    EXPECT_EQ(s.gallery.pick, "/tmp/picture.png");
    EXPECT_EQ(s.screenshot.folder, "/tmp/shots");
}

// The text holds six mistakes, and each gets a message of its own that gives the path to the
// setting, so one bad value does not stop the reading of the rest.
TEST_F(SettingsTest, BadValuesAreNamedAndKeepTheirDefaults) {
    Settings s = Settings::parse(R"({
        "onlin": false,
        "device_date": "26 January 2024",
        "ads": {"max": {"interstitial": {"show_outcome": "maybe", "load_delay_s": -1, "clicked": "yes"}}},
        "consent": "denied"
    })",
                                 "fixture");
    EXPECT_TRUE(sim.logged("\"onlin\" is not a known setting"));
    EXPECT_TRUE(sim.logged("\"device_date\" is no ISO date-time"));
    EXPECT_TRUE(sim.logged(
        "\"ads.max.interstitial.show_outcome\" must be one of \"completed\", \"skipped\", \"fails\""));
    EXPECT_TRUE(sim.logged("\"ads.max.interstitial.load_delay_s\" must not be negative"));
    EXPECT_TRUE(sim.logged("\"ads.max.interstitial.clicked\" must be true or false"));
    EXPECT_TRUE(sim.logged("\"consent\" must be an object"));
    EXPECT_FALSE(s.device_date);
    EXPECT_EQ(s.max.format(AdFormat::Interstitial).show_outcome, ShowOutcome::Completed);
    EXPECT_EQ(s.max.format(AdFormat::Interstitial).load_delay_s, 0.5);
    EXPECT_EQ(s.consent.answer, ConsentAnswer::Allowed);
}

// A signed 64-bit count of nanoseconds from 1970 reaches from September 1677 to April 2262, and
// 1678 to 2261 are the whole years within it. An offset of -1081 minutes is refused, while -1080,
// 18 hours, is accepted at the end of the test. 2000000000 fits a 32-bit int and is reported as
// too wide; 99999999999 does not fit and is reported as out of range.
TEST_F(SettingsTest, DatesAndZonesTheClockCannotHoldAreRefused) {
    struct Case {
        const char* settings;
        const char* warning;
    };
    const Case cases[] = {
        {R"({"device_date": "1677-12-31"})", "\"device_date\" is outside the years 1678 to 2261"},
        {R"({"device_date": "2262-01-01T00:00:00Z"})", "\"device_date\" is outside the years 1678 to 2261"},
        {R"({"device_date": "0001-01-01"})", "\"device_date\" is outside the years 1678 to 2261"},
        {R"({"device_date": "9999-12-31T23:59:59+01:00"})", "\"device_date\" is outside the years"},
        {R"({"device_date": "2024-01-26", "device_utc_offset_minutes": 2000000000})",
         "\"device_utc_offset_minutes\" is wider than any time zone"},
        {R"({"device_utc_offset_minutes": -1081})",
         "\"device_utc_offset_minutes\" is wider than any time zone"},
        {R"({"device_utc_offset_minutes": 99999999999})", "\"device_utc_offset_minutes\" is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        // Several cases expect the same warning, so an entry left by the case before would satisfy
        // the check.
        sim.clear_log();
        Settings s = Settings::parse(c.settings, "fixture");
        EXPECT_TRUE(sim.logged(c.warning, engine::LogLevel::Warning));
        Clock clock(sim.engine(), s);
        // The clock the date gate reads: a real date this century, whatever the file said.
        auto local = std::chrono::floor<std::chrono::days>(clock.local_now());
        int year = static_cast<int>(std::chrono::year_month_day{local}.year());
        EXPECT_GE(year, 2024);
        EXPECT_LE(year, 2100);
    }
    // At 18 hours behind UTC, the last second of 2261 is 17:59:59 on 1 January 2262 in UTC. It is
    // accepted all the same, so the limit goes by the date as written.
    EXPECT_EQ(Settings::parse(R"({"device_date": "2261-12-31T23:59:59", "device_utc_offset_minutes": -1080})",
                              "fixture")
                  .device_date,
              "2261-12-31T23:59:59")
        << "the last day still holds";
}

TEST_F(SettingsTest, TheClockRefusesMovesPastTheYearsItCanHold) {
    Settings s;
    s.device_date = "2261-12-31T12:00:00Z";
    s.device_utc_offset_minutes = 1 << 30;  // built in code, not read from a file
    Clock clock(sim.engine(), s);
    // The constructor checks the offset itself and falls back to 0.
    EXPECT_TRUE(sim.logged("wider than any time zone", engine::LogLevel::Warning));
    EXPECT_EQ(clock.utc_offset_minutes(), 0);
    auto start = clock.now();
    // Drops the constructor's warning, so that the count below covers only the four refused calls.
    sim.clear_log();
    // 365 days on from 31 December 2261 is the end of 2262, past the limit.
    clock.advance(86400.0 * 365);
    // Far beyond a 64-bit integer, so it has to be refused before any conversion to an integer
    // count, which C++ leaves undefined for such a value.
    clock.advance(1e300);
    clock.set_utc_offset_minutes(-(1 << 30));
    // Gives 31 December 1677, one day before the first year allowed.
    clock.set_now(*Clock::parse_iso("1678-01-01", 0) - std::chrono::hours(24));
    EXPECT_EQ(clock.now(), start);
    EXPECT_EQ(clock.utc_offset_minutes(), 0);
    EXPECT_EQ(std::count_if(sim.log().begin(), sim.log().end(),
                            [](const engine::LogEntry& e) {
                                return e.text.find("Clock: refused") != std::string::npos;
                            }),
              4);
    // Refused moves leave the clock working: one hour on is 13:00 the same day, which is in range.
    clock.advance(3600);
    EXPECT_EQ(clock.now() - start, std::chrono::hours(1));
}

}  // namespace
}  // namespace platform::testing
