#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/Image.h"
#include "tests/CaseName.h"
#include "tests/app/FixtureTypes.h"
#include "tests/app/Sanitized.h"

namespace {

namespace fs = std::filesystem;

std::string on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        fs::path p = fs::path(dirs.substr(start, end - start)) / program;
        if (::access(p.c_str(), X_OK) == 0) return p.string();
        start = end + 1;
    }
    return "";
}

std::string shell_quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The real SDL2 path under a virtual display: the window opens, draws the scene, and quits by itself.
TEST(WindowSmoke, PlayOpensAWindowDrawsAndQuitsUnderXvfb) {
    std::string xvfb = on_path("xvfb-run");
    if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path hospital = fs::read_symlink("/proc/self/exe").parent_path() / "hospital";
    if (!fs::exists(hospital)) GTEST_SKIP() << "the hospital program is not built next to the tests";

    fs::path dir = fs::temp_directory_path() / ("hospital-window-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::string command =
        shell_quoted(xvfb) + " -a -s '-screen 0 1280x720x24' " + shell_quoted(hospital.string()) +
        " play --seconds 3 --scenes " + shell_quoted(app_test::fixture_scenes()) +
        " --scene AppRenderFixture --data-dir " + shell_quoted((dir / "data").string()) + " --shots " +
        shell_quoted((dir / "shots").string()) + " > " + shell_quoted((dir.string() + ".log")) + " 2>&1";
    int status = std::system(command.c_str());
    auto log = [&] {
        std::ifstream in(dir.string() + ".log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_EQ(status, 0) << log();
    EXPECT_TRUE(fs::exists(dir / "data" / "store.sqlite")) << log();
    std::ifstream png(dir / "shots" / "play_end.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(png)), {});
    auto shot = engine::render::Image::decode_png(bytes);
    ASSERT_TRUE(shot) << log();
    EXPECT_EQ(shot->width(), 1280);
    // The filled quarter of the bar is green, the rest shows the black background.
    EXPECT_EQ(shot->get(445, 660), (engine::render::Rgba8{0, 255, 0, 255})) << log();
    EXPECT_EQ(shot->get(700, 660), (engine::render::Rgba8{0, 0, 0, 255})) << log();
    fs::remove_all(dir);
    fs::remove(dir.string() + ".log");
}

// A level of every area played to its end in a real window under a virtual display: each frame drawn by
// the game's renderer and presented, the level's own playthrough as the finger. Under the sanitizers a
// frame costs too much for whole levels; the smoke test above covers the window there.
class WindowPlaythrough : public ::testing::TestWithParam<std::string> {};

TEST_P(WindowPlaythrough, PlaysToItsEndInAWindow) {
#if defined(HOSPITAL_ADDRESS_SANITIZED)
    GTEST_SKIP() << "too slow under the sanitizers";
#endif
    std::string xvfb = on_path("xvfb-run");
    if (xvfb.empty()) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path hospital = fs::read_symlink("/proc/self/exe").parent_path() / "hospital";
    if (!fs::exists(hospital)) GTEST_SKIP() << "the hospital program is not built next to the tests";
    std::string log =
        (fs::temp_directory_path() / ("hospital-window-level-" + std::to_string(::getpid()) + ".log"))
            .string();
    std::string command = shell_quoted(xvfb) + " -a -s '-screen 0 1280x720x24' " +
                          shell_quoted(hospital.string()) + " autoplay " + shell_quoted(GetParam()) +
                          " --window > " + shell_quoted(log) + " 2>&1";
    // Tests that start virtual displays side by side can pick the same free display number; the one
    // that loses finds it taken and only has to try again.
    int status = 0;
    std::string text;
    for (int attempt = 0; attempt < 3; ++attempt) {
        status = std::system(command.c_str());
        std::ifstream in(log);
        text.assign(std::istreambuf_iterator<char>(in), {});
        if (text.find("Xvfb failed to start") == std::string::npos) break;
    }
    fs::remove(log);
    EXPECT_EQ(status, 0) << text;
    EXPECT_NE(text.find("1 passed, 0 failed"), std::string::npos) << text;
}

// The shortest level of each area, so that the window costs CI little (the injection hospital's both flows).
INSTANTIATE_TEST_SUITE_P(OneLevelOfEachArea, WindowPlaythrough,
                         ::testing::Values(std::string("heart/Level5"), "foot/Level4", "legclinic/Level11",
                                           "dentist/Level6", "eye/Level8", "general/Head",
                                           "mother/BrainCheckup", "levelgames/HeartLine",
                                           "injection/Patient1", "injection/Patient7"),
                         [](const auto& info) { return case_name::clean(info.param); });

}  // namespace
