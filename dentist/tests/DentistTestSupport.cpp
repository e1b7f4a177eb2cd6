/*
 * Drives a dentist scene for the tests: preferences go in first, then the scene loads and runs,
 * after which taps and drags act on objects by path and logged events are read back from the
 * trace.
 */
#include "dentist/tests/DentistTestSupport.h"

#include "engine/Prefs.h"
#include "engine/testing/SimInput.h"

namespace dentisttest {

void DentistScene::open(const std::string& scene, std::initializer_list<const char*> keys) {
    engine::Prefs::current().set_int("keysound", 1);
    engine::Prefs::current().set_int("SfxKeySound", 1);
    for (const char* k : keys)
        engine::Prefs::current().set_int(k, 1);
    // The load comes after the keys so that the starting scene already finds them.
    ASSERT_TRUE(sim.load(scene));
    sim.run(2.1);
}

std::vector<std::string> DentistScene::levelEvents(const std::string& parameter) {
    std::vector<std::string> values;
    for (auto& e : sim.trace().find("analytics", "LevelProgression_Dentist"))
        for (auto& p : e.data["params"])
            if (p[0] == parameter) values.push_back(p[1].get<std::string>());
    return values;
}

void DentistScene::tap(const std::string& path) {
    std::string error;
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(engine::testing::tap(sim, path, &error)) << error;
}

void DentistScene::drag(const std::string& from, const std::string& to, float hold) {
    std::string error;
    ASSERT_TRUE(engine::testing::drag(sim, from, to, hold, 0.4f, &error)) << error;
}

}  // namespace dentisttest
