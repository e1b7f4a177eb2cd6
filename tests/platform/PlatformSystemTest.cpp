/*
 * Checks when callbacks posted to the queue run, and which services count as current. The callback
 * tests start the services, post lambdas that record into locals, then step simulated frames and
 * compare what was recorded. Nothing is delivered until frames advance, so the number of frames
 * between two checks is part of what is tested.
 */
#include <stdexcept>

#include "engine/Time.h"
#include "platform/PlatformSystem.h"
#include "tests/platform/PlatformFixture.h"

namespace platform::testing {
namespace {

using Callbacks = PlatformTest;

TEST_F(Callbacks, ArriveInALaterFrameInOrderOfDueTimeThenOfPosting) {
    CallbackQueue& q = start().queue();
    std::vector<std::string> got;
    // Posted first but due 0.05 s later, so it comes behind the two posted with no delay.
    q.post(0.05, "late", [&] { got.push_back("late"); });
    q.post(0, "a", [&] {
        got.push_back("a");
        q.post(0, "from a", [&] { got.push_back("from a"); });
    });
    q.post(0, "b", [&] { got.push_back("b"); });
    EXPECT_TRUE(got.empty()) << "never inside the call";
    sim.frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b"})) << "one posted while delivering waits a frame";
    sim.frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "from a"}));
    sim.run(0.05);
    EXPECT_EQ(got.back(), "late");
}

TEST_F(Callbacks, DelaysCountRealTimeWhileTheGameIsFrozen) {
    CallbackQueue& q = start().queue();
    sim.frames(1);
    engine::Time::set_time_scale(0);
    bool done = false;
    q.post(0.5, "frozen", [&] { done = true; });
    // 0.45 s stays short of the 0.5 s delay; the further 0.1 s makes 0.55 s and passes it, while
    // game time stands still.
    sim.run(0.45);
    EXPECT_FALSE(done);
    sim.run(0.1);
    EXPECT_TRUE(done);
}

TEST_F(Callbacks, AFailingCallbackIsLoggedAndTheRestStillRun) {
    CallbackQueue& q = start().queue();
    bool after = false;
    q.post(0, "bad", [] { throw std::runtime_error("boom"); });
    q.post(0, "good", [&] { after = true; });
    sim.frames(1);
    EXPECT_TRUE(after);
    EXPECT_TRUE(sim.logged("callback bad failed: boom", engine::LogLevel::Error));
}

TEST_F(Callbacks, ServicesAreThoseOfTheCurrentEngineAndInstalledOnDemand) {
    EXPECT_EQ(Services::current_or_null(), nullptr);
    Services& lazy = Services::current();
    EXPECT_TRUE(sim.logged("used before they were installed"));
    EXPECT_EQ(&lazy, Services::current_or_null());
    // online is true by default, so reading false below shows that the settings of the second
    // install are in force.
    settings.online = false;
    Services& again = start();
    EXPECT_EQ(&again, &Services::current()) << "a second install replaces the services";
    EXPECT_FALSE(Services::current().settings().online);
}

}  // namespace
}  // namespace platform::testing
