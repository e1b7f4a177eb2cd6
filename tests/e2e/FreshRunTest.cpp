/*
 * Checks that static values do not leak from one game into the next. For each case a first Sim is
 * created, the statics are changed and the Sim is destroyed; a second Sim must then find them at
 * their launch values. The statics are shared by the whole process, so the two games have to
 * follow one another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/testing/Sim.h"
#include "eye/frame/Constants_Eye.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/Gameplay_Selection.h"
#include "heart/Constans.h"
#include "injection/frame/StaticVariables.h"
#include "mother/frame/selectionManager.h"

namespace {

// What the hub and the hospitals hand each other through statics is back at its launch value in a fresh game,
// whichever kind of class carries it (a plain class, a popup variant's template, a hospital's namespace).
TEST(FreshRun, TheHandedOverValuesStartAtTheirLaunchValues) {
    // The lambdas capture nothing, as they reach the statics directly; change must set something
    // atLaunch rejects.
    struct Case {
        std::string name;
        std::function<void()> change;
        std::function<bool()> atLaunch;
    };
    // Several launch values are 1 or true, not zero, so a reset that merely cleared the statics
    // would fail here.
    const Case cases[] = {
        {"the path's next flag and step",
         [] {
             frame::Gameplay_Selection::next = true;
             frame::Gameplay_Selection::_currentGamePlayNo = 12;
         },
         [] {
             return !frame::Gameplay_Selection::next && frame::Gameplay_Selection::_currentGamePlayNo == 0;
         }},
        {"the heart's level and character",
         [] {
             heart::Constans::GP_NO = 6;
             heart::Constans::CHAR_NO = 3;
         },
         [] { return heart::Constans::GP_NO == 1 && heart::Constans::CHAR_NO == 1; }},
        {"the eye's level", [] { eye::Constants_Eye::GP_NO = 4; },
         [] { return eye::Constants_Eye::GP_NO == 1; }},
        {"the injection's chosen patient", [] { Injection_Module::StaticVariables::CharacterSelect = 4; },
         [] { return Injection_Module::StaticVariables::CharacterSelect == 1; }},
        {"the mother module's path flag", [] { Mother_Module::selectionManager::fromLevelPath = true; },
         [] { return !Mother_Module::selectionManager::fromLevelPath; }},
        {"the exit popup's loading gate", [] { frame::Exit_HeartInjection::stopAtLoading = false; },
         [] { return frame::Exit_HeartInjection::stopAtLoading; }},
    };
    for (const Case& c : cases) {
        {
            engine::testing::Sim played;
            c.change();
            // Guards against a case that proves nothing: if change left the launch value in place,
            // the last check would pass without any reset.
            ASSERT_FALSE(c.atLaunch()) << c.name;
        }
        // The inner scope has already destroyed the played game, so only one Sim is alive at a
        // time.
        engine::testing::Sim fresh;
        EXPECT_TRUE(c.atLaunch()) << c.name;
    }
}

}  // namespace
