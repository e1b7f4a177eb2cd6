/*
 * Runs the built hospital program as a separate process and checks its exit status and combined
 * output. The helpers find the program beside the test executable, build a shell command with
 * limits on time and memory, and collect what it prints. The fixture supplies a temporary folder
 * for input files, which must be written before the program is started. The tests cover wrong
 * arguments and files, headless play, files that cannot be opened, and an installed layout with
 * its own data.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Assets.h"
#include "tests/app/FixtureTypes.h"
#include "tests/app/Sanitized.h"

namespace {

namespace fs = std::filesystem;

// Puts a text in single quotes so the shell takes it literally. A quote inside closes the quoting,
// adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string shell_word(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A status of -1 means the command could not be started or its shell did not exit normally;
// otherwise it is the exit code.
struct Ran {
    int status;
    std::string output;  // stdout and stderr
};

// The address sanitizer reserves terabytes of shadow memory up front, so it cannot run under a memory cap.
#if defined(HOSPITAL_ADDRESS_SANITIZED)
constexpr const char* kMemoryCap = "";
#else
// The shell counts this limit in KiB, so it is a little under 4 GiB. It is set in the shell that
// then starts the program, which inherits it.
constexpr const char* kMemoryCap = "ulimit -v 4000000 && ";
#endif

// The link under /proc/self leads to the running test executable, so the program is found whatever
// the working folder.
fs::path built_program() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "hospital";
}

// A program, bounded in time and memory so that a fault shows as a failure, not a hung test.
Ran run_in(const std::string& folder, const fs::path& program, const std::string& args) {
    // The folder and the program are quoted here, but the arguments are inserted as they are, so
    // callers must quote any path in them. When the 60 seconds run out, timeout ends the program
    // and returns 124, which matches no status expected here.
    std::string command = "cd " + shell_word(folder) + " && " + kMemoryCap + "timeout 60 " +
                          shell_word(program.string()) + " " + args + " 2>&1";
    Ran run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    // The pipe is drained before it is closed. Closing waits for the command to end, and a command
    // blocked on a full pipe would not get there.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, n);
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The built program, run in the checkout.
Ran hospital(const std::string& args) {
    // Running from the root of the checkout lets tests name playthroughs by relative paths.
    return run_in(engine::Assets::default_root(), built_program(), args);
}

class CommandLine : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("hospital-cli-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Creates missing parent folders, so a name may contain slashes, and returns the full path for
    // use in a command. The temporary stream closes at the end of its statement, so the text is
    // written out before any program reads it.
    std::string file(const std::string& name, const std::string& text) {
        fs::path p = dir_ / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
        return p.string();
    }
    fs::path dir_;
};

TEST_F(CommandLine, BadArgumentsAndFilesFailNamingWhatIsWrong) {
    // This tree has an area with a valid scene, so the empty build list is the only thing left to
    // complain about.
    file("empty/heart/scenes/Only.json", R"({"objects": [{"name": "A"}]})");
    file("empty/assets/build.json", R"({"scenes": []})");
    file("odd/Odd.json", R"({"objects": [{"name": "A", "children": [{"prefab": 3}]}]})");
    // The value is far above 2147483647, the largest 32-bit whole number, and the line breaks put
    // it on the line that the message must name: 3 for the frames, 2 for the key.
    std::string huge_frames =
        file("frames.json", "{\"start\": \"Splash\",\n\"steps\": [\n{\"frames\": 99999999999}]}");
    std::string huge_key = file(
        "keys.json", "{\"start\": \"Splash\",\n\"keys\": {\"TotalCoins\": 99999999999},\n\"steps\": []}");
    struct Case {
        const char* what;
        std::string args;
        const char* says;
        // Rows without a number of their own expect 1, a failure found while working; rows about
        // the way the command was written state 2.
        int status = 1;  // 2: a usage error, as other Linux programs give it
    };
    const Case cases[] = {
        {"an unknown verb", "fly", "hospital: unknown verb \"fly\"", 2},
        {"no verb", "", "say what to do: play, autoplay, scenario or check (see hospital --help)", 2},
        {"an unknown option", "check --colour", "hospital: The following argument was not expected: --colour",
         2},
        {"a scene the game does not have", "play --scene Nope --seconds 1",
         "the game has no scene \"Nope\": a scene is a file in a hospital's scenes/ folder", 2},
        {"an assets folder that does not exist", "--assets /nonexistent check",
         "/nonexistent: no such assets folder"},
        {"a scene folder for check", "check --scenes " + shell_word(app_test::fixture_scenes() + "/broken"),
         "NoSuchComponent"},
        {"a scene file check once died on", "check --scenes " + shell_word((dir_ / "odd").string()),
         "/odd/Odd.json: A/GameObject: prefab: expected a prefab name"},
        {"a scene folder that does not exist", "check --scenes /nonexistent",
         "/nonexistent: no such scene folder"},
        {"a build list with no scene", "--assets " + shell_word((dir_ / "empty").string()) + " check",
         "the build list names no scene"},
        {"frames beyond a whole number", "scenario " + shell_word(huge_frames),
         "frames.json: line 3: step 1: \"frames\" needs a whole number from 0 to 2147483647"},
        {"a store key beyond a whole number", "scenario " + shell_word(huge_key),
         "keys.json: line 2: store entry \"TotalCoins\" must be a number or a text"},
        {"a folder as the scenario", "scenario " + shell_word(dir_.string()),
         "cannot be read: it is a folder"},
        {"negative seconds", "play --seconds -5", "must be 0 or more seconds", 2},
    };
    for (const auto& c : cases) {
        // Adds the description of the case to each failure inside the loop, since all the cases
        // share one test.
        SCOPED_TRACE(c.what);
        Ran run = hospital(c.args);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
}

// What a Linux program answers: its version, and without a display the scene and time asked for, played
// headless, quietly (the simulated services' narration only with --verbose).
TEST_F(CommandLine, VersionAndAHeadlessPlayOfOneSceneForItsSeconds) {
    // The child inherits the environment, so removing the variable here makes it run without a
    // display. The old value is copied before the removal, and the destructor puts it back even if
    // the test ends early.
    struct NoDisplay {
        std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
        NoDisplay() { ::unsetenv("DISPLAY"); }
        ~NoDisplay() {
            if (!display.empty()) ::setenv("DISPLAY", display.c_str(), 1);
        }
    } headless;
    Ran run = hospital("--version");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.rfind("hospital ", 0), 0u) << run.output;

    run = hospital("play --scene MainMenu --seconds 3");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("playing \"MainMenu\" headless for 3 s"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("played 3"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Dentist"), std::string::npos) << "one scene, not every level";
    EXPECT_EQ(run.output.find("Tavrisk:"), std::string::npos) << run.output;

    run = hospital("--verbose play --scene mainmenu --seconds 1");
    EXPECT_EQ(run.status, 0) << run.output;
    // The scene was asked for in lower case but is reported with its own spelling.
    EXPECT_NE(run.output.find("playing \"MainMenu\""), std::string::npos) << "names are found in any case";
}

TEST_F(CommandLine, AHeadlessRunReportsWhatItCouldNotOpenAndGoesOn) {
    // A plain file where the store expects a folder makes opening the store fail, and /dev/zero
    // never ends, so only the size limit stops the settings from being read.
    std::string not_a_folder = file("data", "a file where the store's folder should be");
    Ran run = hospital("--settings /dev/zero --data-dir " + shell_word(not_a_folder) +
                       " scenario frame/playthroughs/FirstLaunch.json");
    // Neither failure ends the run: both are reported and the playthrough still finishes with
    // status 0.
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("/dev/zero: settings file cannot be read (it is larger than 16 MiB)"),
              std::string::npos)
        << run.output;
    // The store's open error is in the trace, among the run's JSON lines.
    EXPECT_NE(run.output.find("{\"data\":\"Prefs: cannot open store " + not_a_folder), std::string::npos)
        << run.output.substr(0, 2000);
}

// An installed game is <prefix>/bin/hospital with its data in <prefix>/share/hospital; it finds that data
// from where the program is, from any working folder, and a program with no data beside it keeps to the
// checkout.
TEST_F(CommandLine, AProgramInAPrefixReadsTheDataBesideIt) {
    fs::path program = built_program();
    // Beside the built program, so that a hard link can stand in for an installed copy.
    fs::path prefix = program.parent_path() / ("installed-" + std::to_string(::getpid()));
    // Process ids are reused, so a folder from an interrupted run may still be here.
    fs::remove_all(prefix);
    fs::create_directories(prefix / "bin");
    fs::path data = prefix / "share" / "hospital";
    fs::create_directories(data / "assets");
    fs::create_directories(data / "heart" / "scenes");
    std::ofstream(data / "assets" / "build.json") << R"({"scenes": ["Only"]})";
    std::ofstream(data / "heart" / "scenes" / "Only.json") << R"({"objects": [{"name": "A"}]})";
    std::error_code ec;
    // A hard link has a path of its own inside the prefix, while following a symbolic link would
    // lead back to the build folder. The error code keeps a refused link from throwing, and a real
    // copy is made instead.
    fs::create_hard_link(program, prefix / "bin" / "hospital", ec);
    if (ec) fs::copy_file(program, prefix / "bin" / "hospital");
    fs::path installed = prefix / "bin" / "hospital";

    // Starting from the root folder rules out finding the data through the working folder.
    Ran run = run_in("/", installed, "check");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("assets: " + data.string() + "\n"), std::string::npos) << run.output;
    // Exactly one scene and no playthroughs shows that the small tree was checked and not the
    // checkout.
    EXPECT_NE(run.output.find("1 scenes and 0 playthroughs checked, 0 problems"), std::string::npos)
        << run.output;

    // Only the data goes; the same program file stays in the prefix and must now fall back to the
    // checkout. Just the folder it names is compared, not the exit status.
    fs::remove_all(data);
    run = run_in("/", installed, "check");
    EXPECT_NE(run.output.find("assets: " + engine::Assets::default_root() + "\n"), std::string::npos)
        << run.output;
    fs::remove_all(prefix);
}

}  // namespace
