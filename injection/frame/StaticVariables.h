#pragma once

#include <string>
#include "kit/RunState.h"

namespace Injection_Module {

// The injection hospital's state carried from scene to scene for the whole run; never saved.
class StaticVariables {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        bool beltStretchEnable = false;
        bool beltShrinkEnable = false;
        float CottonAlpha = 0;
        bool handPress = false;
        bool injHandleBool = false;
        bool BloodTestBool = false;
        bool SyrengeMoveOut = false;
        bool VeinHide = false;
        int CharacterSelect = 1;
        int CharacterSelectAsli = 0;
        bool cameAfterLevelEnd = false;
        std::string BloodType;
        bool sceneTypeBool = false;
        bool isFinalScreen = false;
        int mode2level = 1;
        int GameType = 1;
    };
    inline static bool& beltStretchEnable = kit::RunState::of<RunValues>().beltStretchEnable;
    inline static bool& beltShrinkEnable = kit::RunState::of<RunValues>().beltShrinkEnable;
    inline static float& CottonAlpha = kit::RunState::of<RunValues>().CottonAlpha;
    inline static bool& handPress = kit::RunState::of<RunValues>().handPress;
    inline static bool& injHandleBool = kit::RunState::of<RunValues>().injHandleBool;
    inline static bool& BloodTestBool = kit::RunState::of<RunValues>().BloodTestBool;
    inline static bool& SyrengeMoveOut = kit::RunState::of<RunValues>().SyrengeMoveOut;
    inline static bool& VeinHide = kit::RunState::of<RunValues>().VeinHide;
    inline static int& CharacterSelect = kit::RunState::of<RunValues>().CharacterSelect;
    inline static int& CharacterSelectAsli = kit::RunState::of<RunValues>().CharacterSelectAsli;
    inline static bool& cameAfterLevelEnd = kit::RunState::of<RunValues>().cameAfterLevelEnd;
    inline static std::string& BloodType = kit::RunState::of<RunValues>().BloodType;
    inline static bool& sceneTypeBool = kit::RunState::of<RunValues>().sceneTypeBool;
    inline static bool& isFinalScreen = kit::RunState::of<RunValues>().isFinalScreen;
    inline static int& mode2level = kit::RunState::of<RunValues>().mode2level;
    inline static int& GameType = kit::RunState::of<RunValues>().GameType;

    // The blood-draw flow's home buttons: clears the step flags; the belt's shrink flag and the scene variant
    // stay.
    static void resetAllVariables();
    // A blood-draw patient starts: every arm and syringe flag clear, the belt's shrink flag too, so a level
    // left midway cannot hand its belt release to this one. The patient stays.
    static void startBloodDraw();
    // Every field back to its value at app start.
    static void resetToLaunchValues();
};

}  // namespace Injection_Module
