#pragma once

#include <string>

namespace Injection_Module {

// The injection hospital's state carried from scene to scene for the whole run; never saved.
class StaticVariables {
  public:
    inline static bool beltStretchEnable = false;
    inline static bool beltShrinkEnable = false;
    inline static float CottonAlpha = 0;
    inline static bool handPress = false;
    inline static bool injHandleBool = false;
    inline static bool BloodTestBool = false;
    inline static bool SyrengeMoveOut = false;
    inline static bool VeinHide = false;
    inline static int CharacterSelect = 1;
    inline static int CharacterSelectAsli = 0;
    inline static bool cameAfterLevelEnd = false;
    inline static std::string BloodType;
    inline static bool sceneTypeBool = false;
    inline static bool isFinalScreen = false;
    inline static int mode2level = 1;
    inline static int GameType = 1;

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
