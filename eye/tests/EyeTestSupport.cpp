/*
 * Starts the game for the eye tests and builds their JSON scenes. The boot helpers start the game
 * before they load a scene, by name or from a list of objects. That list can come from eyeScene(),
 * which wraps the caller's objects, such as a frame made by levelFrame().
 */
#include "eye/tests/EyeTestSupport.h"

#include "eye/frame/Constants_Eye.h"

namespace eyetest {

void EyeTest::bootInto(const std::string& scene, int level) {
    boot();
    // The level is a static, so it is set before the load: whatever starts with the scene already
    // finds it.
    eye::Constants_Eye::GP_NO = level;
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(sim.load(scene));
}

void EyeTest::bootIntoFixture(const Json& objects) {
    boot();
    ASSERT_TRUE(sim.load_json(Json{{"objects", objects}}.dump()));
}

// Searches the whole trace, so a scene already left still counts, whereas reach() compares the
// current one.
bool EyeTest::loaded(const std::string& scene) {
    return !sim.trace().find("scene", scene).empty();
}

bool EyeTest::reach(const std::string& scene, double timeout) {
    return sim.until([&] { return sim.scene() == scene; }, timeout);
}

Json levelFrame(const std::string& manager, const Json& fields) {
    auto ref = [](const std::string& path, const char* component = nullptr) {
        Json r = {{"ref", path}};
        if (component) r["component"] = component;
        return r;
    };
    Json m = {{"type", manager},
              {"exit", ref("EyeFrame/ExitPopup", "Exit_HeartInjection")},
              {"_completePopUp", ref("EyeFrame/LevelComplete")},
              {"_skillsSlider", ref("EyeFrame/LevelComplete/Panel/SkillSlider", "Slider")},
              {"_dedicationSlider", ref("EyeFrame/LevelComplete/Panel/DedicationSlider", "Slider")},
              {"_buttonTween", ref("EyeFrame/LevelComplete/Panel/DoneButton", "TweenScale")},
              {"_buttonTween2", ref("EyeFrame/LevelComplete/Panel/HomeButton", "TweenScale")},
              {"Loading", ref("EyeFrame/Loading")}};
    // Copied last, so a field named like a default, say "exit", replaces it.
    for (auto& [k, v] : fields.items())
        m[k] = v;
    return {{"prefab", "EyeLevelFrame"}, {"components", Json::array({m})}};
}

Json eyeScene(const Json& objects) {
    Json all = Json::array({{{"prefab", "EyeSoundBank"}},
                            {{"name", "Main Camera"},
                             {"tag", "MainCamera"},
                             {"transform", {{"position", {0, 0, -10}}}},
                             {"components", {{{"type", "Camera"}, {"orthographic_size", 5}}}}},
                            {{"name", "EventSystem"}, {"components", {{{"type", "EventSystem"}}}}}});
    for (auto& o : objects)
        all.push_back(o);
    all.push_back({{"prefab", "EyeFade"}});
    return all;
}

}  // namespace eyetest
