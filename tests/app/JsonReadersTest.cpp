/*
 * Feeds the same broken JSON texts to four readers and expects from each a report with the right
 * line, printable text and untouched defaults. The readers differ in where the report comes out,
 * so each table entry wraps its own way of fetching it. Two further tests cover valid input near
 * the limits and a badly encoded settings file in a full scenario run.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Launch.h"
#include "app/Scenario.h"
#include "engine/JsonText.h"
#include "engine/Trace.h"
#include "engine/testing/Sim.h"
#include "platform/ServiceIds.h"
#include "platform/Settings.h"
#include "tests/app/FixtureTypes.h"

namespace {

namespace fs = std::filesystem;

// Texts no reader may throw on; each goes wrong on its third line.
struct Malformed {
    const char* what;
    std::string text;
};

std::vector<Malformed> malformed_texts() {
    const std::string head = "{\n \"online\": false,\n";
    return {
        {"a number too large for a double", head + " \"big\": 1e999\n}"},
        {"a number too small for a double", head + " \"small\": -1e999\n}"},
        {"broken UTF-8 in a text", head + " \"name\": \"\xff\xfe\"\n}"},
        {"nested far too deeply",
         head + " \"deep\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
        {"cut short", head + " \"online\": "},
        {"something after the end", head + " \"x\": 1} {}"},
    };
}

// dump throws on bytes that are not UTF-8, so serialising the text is the test.
bool valid_utf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

// What each reader reports about a text, and whether it fell back to its defaults.
struct Reader {
    const char* name;
    std::function<std::string(engine::testing::Sim&, const std::string& text, bool& defaults)> read;
};

std::string last_error(const engine::testing::Sim& sim) {
    for (auto it = sim.log().rbegin(); it != sim.log().rend(); ++it)
        if (it->level == engine::LogLevel::Error) return it->text;
    return "";
}

// The process id keeps test processes running side by side off each other's files. The stream is a
// temporary, so the file is closed before the path is returned; the caller removes it.
std::string write_file(const std::string& name, const std::string& text) {
    fs::path p = fs::temp_directory_path() / ("json-readers-" + std::to_string(::getpid()) + "-" + name);
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
}

const Reader kReaders[] = {
    {"settings",
     [](engine::testing::Sim& sim, const std::string& text, bool& defaults) {
         // Every broken text sets online to false, so true here can only be the default.
         platform::Settings s = platform::Settings::parse(text, "settings.json");
         defaults = s.online;
         return last_error(sim);
     }},
    {"settings file given on the command line",
     [](engine::testing::Sim&, const std::string& text, bool& defaults) {
         std::string path = write_file("settings.json", text);
         // Both calls read the file, so it is removed only after the second.
         defaults = app::load_settings(path).online;
         std::string problem = app::settings_file_problem(path);
         fs::remove(path);
         return problem;
     }},
    {"service ids",
     [](engine::testing::Sim& sim, const std::string& text, bool& defaults) {
         platform::ServiceIds ids = platform::ServiceIds::parse(text, "services.json");
         defaults = ids.package_id.empty();
         return last_error(sim);
     }},
    {"scenario or playthrough",
     [](engine::testing::Sim&, const std::string& text, bool& defaults) {
         std::string error;
         // This reader hands its error back through an argument, so the log is not consulted.
         defaults = !app::Scenario::parse(text, "play.json", error);
         return error;
     }},
};

TEST(JsonReaders, EveryMalformedTextIsReportedWithItsLineAndTheDefaultsStand) {
    for (const Reader& reader : kReaders) {
        for (const Malformed& m : malformed_texts()) {
            SCOPED_TRACE(std::string(reader.name) + ", " + m.what);
            // Made anew for each text, so that an error from an earlier one cannot pass for this
            // one's.
            engine::testing::Sim sim;  // captures the log
            bool defaults = false;
            std::string report;
            ASSERT_NO_THROW(report = reader.read(sim, m.text, defaults));
            EXPECT_TRUE(defaults);
            EXPECT_NE(report.find("line 3: not valid JSON"), std::string::npos) << report;
            EXPECT_TRUE(valid_utf8(report)) << "bytes from the file are escaped";
        }
    }
}

TEST(JsonReaders, TheParserKeepsWhatIsValid) {
    std::string error;
    // Valid counterparts of the broken texts: 200 levels of nesting instead of 100000, 1e308 still
    // within a double, and an accented letter in proper UTF-8.
    auto doc = engine::parse_json("// a comment\n{\"deep\": " + std::string(200, '[') +
                                      std::string(200, ']') + ", \"big\": 1e308, \"text\": \"caf\xc3\xa9\"}",
                                  error);
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ((*doc)["big"].get<double>(), 1e308);
    // The valid pair c3 a9 stays. ff can never occur in UTF-8, c3 before a space lacks its second
    // byte, and ed a0 80 encodes a surrogate, so these are escaped byte by byte.
    EXPECT_EQ(engine::escape_invalid_utf8("caf\xc3\xa9 \xff\xc3 \xed\xa0\x80"),
              "caf\xc3\xa9 \\xff\\xc3 \\xed\\xa0\\x80");
}

TEST(JsonReaders, ASettingsFileThatIsNotUtf8LeavesAScenarioTracePrintable) {
    app_test::register_fixture_types();
    app::ScenarioOptions options;
    options.scene_dirs = {app_test::fixture_scenes()};
    // e9 is an accented e in Latin-1; in UTF-8 it would need continuation bytes, and the v after
    // it is none.
    options.settings_path = write_file("latin1.json", "{\"device_date\": \"26 f\xe9vrier 2024\"}");
    app::ScenarioResult result =
        app::run_scenario_file(app_test::fixture_scenarios() + "/drag_cotton.json", options);
    fs::remove(options.settings_path);
    EXPECT_TRUE(result.ok) << result.message;
    bool reported = false;
    for (const auto& e : result.trace) {
        std::string line;
        ASSERT_NO_THROW(line = engine::Trace::to_json(e).dump());
        // The log holds one backslash before xe9 and dump doubles it, which takes four in this
        // literal.
        reported = reported || line.find("\\\\xe9") != std::string::npos;
    }
    EXPECT_TRUE(reported) << "the settings error, with the byte escaped, is in the trace";
}

}  // namespace
