/*
 * Drives the foot scenes through simulated time and input, and reads the outcome back from the
 * analytics trace and the live components. A test boots first, directly or through bootInto, and
 * then drags, taps and queries.
 */
#include "foot/tests/FootTestSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "foot/SoundController_Foot.h"

namespace foottest {

void FootTest::boot() {
    GameTest::boot(true);
    sim.run(2.1);
}

// A failed ASSERT leaves only this function, so the calling test carries on unless it checks for
// the failure itself.
void FootTest::bootInto(const std::string& scene) {
    boot();
    ASSERT_TRUE(sim.load(scene)) << scene;
    sim.frames(1);
}

std::vector<std::string> FootTest::events(const std::string& event, const std::string& parameter) {
    std::vector<std::string> out;
    for (auto& e : sim.trace().find("analytics", event))
        for (auto& p : e.data["params"])
            if (p[0] == parameter) out.push_back(p[1].get<std::string>());
    return out;
}

void FootTest::drag(const std::string& from, const std::string& to, float hold, float duration) {
    std::string error;
    ASSERT_TRUE(engine::testing::drag(sim, from, to, hold, duration, &error)) << error;
}

void FootTest::tap(const std::string& path) {
    std::string error;
    ASSERT_TRUE(engine::testing::tap(sim, path, &error)) << error;
}

// Without a live bank this gives an empty name and continuousLoops gives false, so neither result
// alone proves that a bank exists.
std::string FootTest::continuousClip() {
    auto* bank = FootSurgery_Module::SoundController_Foot::live();
    return bank ? bank->audioSourceForContinousSounds->clip().name() : "";
}

bool FootTest::continuousLoops() {
    auto* bank = FootSurgery_Module::SoundController_Foot::live();
    return bank && bank->audioSourceForContinousSounds->loop();
}

float FootTest::alpha(const std::string& imagePath) {
    return component<engine::Image>(imagePath).color().a;
}

}  // namespace foottest
