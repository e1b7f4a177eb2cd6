/*
 * Checks that a purchase is not left half saved when the process dies. A forked child buys eight
 * hospitals over and over against a store on disk and reports each round through a pipe; the
 * parent waits for the first report, kills the child after a random delay, reopens the store and
 * adds the coins to the prices of the unlocked hospitals. The sum must equal the starting coins
 * after each kill.
 */
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/Prefs.h"
#include "frame/ModeSelection.h"
#include "frame/tests/FrameTestSupport.h"
#include "game/game_areas.h"

namespace {

namespace fs = std::filesystem;

// More than the 2200 that all eight hospitals cost together, so a round cannot run out of coins.
constexpr int kStartCoins = 5000;
// Each hospital's price in the hub, modes 2 to 9.
constexpr std::array<int, 8> kPrices = {200, 300, 400, 200, 200, 200, 300, 400};

std::string mode_key(int mode) {
    return "MODE_" + std::to_string(mode) + "_unlock";
}

// Buys every hospital in the hub, round after round, telling the pipe after each round; never returns.
[[noreturn]] void buy_forever(const std::string& store, int report) {
    frametest::register_everything();
    engine::testing::Sim::Options options = game::sim_options();
    options.prefs_path = store;
    engine::testing::Sim sim(options);
    platform::Settings settings;
    platform::install(sim.engine(), settings);
    // _exit ends the child without running the exit handlers it inherited from the test process.
    if (!sim.load("ModeSelection")) _exit(2);
    sim.frames(1);
    frame::ModeSelection* hub = sim.find("ModeSelection")->get_component<frame::ModeSelection>();
    engine::Prefs& prefs = sim.prefs();
    for (int round = 0;; ++round) {
        // Locks and coins are reset as one write: a kill between them could leave locked hospitals
        // with 2800 coins and break the sum, though no purchase was cut short.
        prefs.write_together([&] {
            for (int mode = 2; mode <= 9; ++mode)
                prefs.delete_key(mode_key(mode));
            prefs.set_int("TotalCoins", kStartCoins);
        });
        hub->Mode_Eye();
        hub->Mode_Dentist();
        hub->Mode4();
        hub->Mode5("MiniGame1");
        hub->Mode6("MiniGame2");
        hub->Mode7("MiniGame3");
        hub->Mode_Genral();
        hub->Mode_FootSurgery();
        if (write(report, &round, sizeof round) != sizeof round) _exit(3);
    }
}

TEST(Purchase, AKilledGameKeepsTheCoinsOrTheHospitalNeverOnlyTheHospital) {
    std::string dir = (fs::temp_directory_path() / "purchase-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string store = dir + "/store.sqlite";
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> moment_us(0, 3000);
    for (int kill_no = 0; kill_no < 150; ++kill_no) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            buy_forever(store, fds[1]);
        }
        // With the parent's write end closed, read returns instead of hanging if the child dies
        // before its first report.
        close(fds[1]);
        int round = 0;
        // Killed at a random moment once it is buying.
        bool buying = read(fds[0], &round, sizeof round) == sizeof round;
        std::this_thread::sleep_for(std::chrono::microseconds(moment_us(rng)));
        kill(child, SIGKILL);
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(buying) << "the hub did not start buying (exit " << WEXITSTATUS(status) << ")";

        auto prefs = engine::Prefs::open(store);
        int spent = 0;
        for (int mode = 2; mode <= 9; ++mode)
            if (prefs->get_int(mode_key(mode)) == 1) spent += kPrices[mode - 2];
        // Buying mode 2 alone gives 4800 + 200; the hospital without the payment would give 5200,
        // the payment without the hospital 4800.
        ASSERT_EQ(prefs->get_int("TotalCoins") + spent, kStartCoins) << "after kill " << kill_no;
    }
    fs::remove_all(dir);
}

}  // namespace
