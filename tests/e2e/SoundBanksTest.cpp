// Every hospital's sound bank on an object whose scene set none of its sources: each of its operations runs
// with every switch on and leaves the step that called it going. Only the mother module reports the gap.
#include <gtest/gtest.h>

#include <string>

#include "engine/Arg.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Reflection.h"
#include "kit/tests/GameTest.h"

namespace {

struct Bank {
    const char* type;
    bool reportsMissingSources;
};

constexpr Bank kBanks[] = {
    {"SoundController", false},
    {"SoundController_Dentist", false},
    {"SoundController_Eye", false},
    {"GeneralHospital_Module.SoundController", false},
    {"GeneralHospital_Module.DontDestroy", false},
    {"FootSurgery_Module.SoundController_Foot", false},
    {"FootSurgery_Module.SoundControllerScript", false},
    {"Injection_Module.SoundController", false},
    {"Mother_Module.SoundControlPanel", true},
};

class BareBank : public kittest::GameTest, public ::testing::WithParamInterface<Bank> {};

TEST_P(BareBank, EveryOperationRunsWithoutItsSources) {
    const Bank& bank = GetParam();
    for (const char* key :
         {"keysound", "SfxKeySound", "soundtoggle", "musictoggle", "BGSound_Key", "SFXSound_Key"})
        engine::Prefs::current().set_int(key, 1);
    std::string scene =
        std::string(R"({"objects": [{"name": "Bank", "components": [{"type": ")") + bank.type + R"("}]}]})";
    ASSERT_TRUE(sim.load_json(scene, "Bare"));
    sim.frames(2);
    engine::GameObject& object = this->object("Bank");
    engine::Component* component = object.get_component(bank.type);
    ASSERT_TRUE(component) << bank.type;
    const engine::ClassInfo* info = engine::Registry::instance().find(bank.type);
    // Both ways of a play-or-stop operation; a string operation refuses `true`, which is not what is tested.
    for (const engine::MethodInfo& m : info->methods)
        for (const engine::Arg& arg : {engine::Arg{}, engine::Arg{true}})
            EXPECT_NO_THROW(component->call(m.name, arg)) << bank.type << "." << m.name;
    sim.frames(2);
    int errors = 0;
    for (const auto& e : sim.log())
        if (e.level == engine::LogLevel::Error &&
            e.text.find("cannot take the argument") == std::string::npos) {
            ++errors;
            if (!bank.reportsMissingSources) ADD_FAILURE() << e.text;
        }
    if (bank.reportsMissingSources) {
        EXPECT_GT(errors, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Banks, BareBank, ::testing::ValuesIn(kBanks), [](const auto& info) {
    std::string name = info.param.type;
    for (char& c : name)
        if (c == '.') c = '_';
    return name;
});

}  // namespace
