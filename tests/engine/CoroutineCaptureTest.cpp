/*
 * Checks that a sequence waiting on a predicate that owns a shared pointer resumes once the
 * predicate holds, and lets go of the pointer when it ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Sequence.h"
#include "engine/testing/Sim.h"

namespace {

// The form game code uses for predicates that own something: a named awaitable.
engine::Sequence waits_on_shared(std::shared_ptr<int> p, bool& done) {
    engine::Until ready{[p] { return *p > 0; }};
    co_await ready;
    done = true;
}

class Holder : public engine::Behaviour {};

TEST(SequenceCaptures, NamedPredicateOwningAPointerWaitsAndReleasesIt) {
    engine::testing::Sim sim;
    auto& h = sim.engine().create_object("H").add_component<Holder>();
    auto p = std::make_shared<int>(0);
    bool done = false;
    h.start_sequence(waits_on_shared(p, done));
    sim.frames(3);
    EXPECT_FALSE(done);
    *p = 1;
    sim.frames(2);
    EXPECT_TRUE(done);
    // The coroutine's parameter and the predicate's copy are gone; only the test's own pointer is
    // left.
    EXPECT_EQ(p.use_count(), 1);
}

}  // namespace
