/*
 * Three resets of the shared run state that build on one another: the two wider ones first call
 * resetAllVariables, then set what it leaves alone.
 */
#include "injection/frame/StaticVariables.h"

namespace Injection_Module {

void StaticVariables::resetAllVariables() {
    beltStretchEnable = false;
    handPress = false;
    injHandleBool = false;
    BloodTestBool = false;
    SyrengeMoveOut = false;
    VeinHide = false;
    CottonAlpha = 0;
    CharacterSelect = 1;
}

void StaticVariables::startBloodDraw() {
    // Kept aside because the reset puts the patient back to 1: patient 2 would otherwise become
    // patient 1.
    int patient = CharacterSelect;
    resetAllVariables();
    CharacterSelect = patient;
    beltShrinkEnable = false;
}

void StaticVariables::resetToLaunchValues() {
    resetAllVariables();
    beltShrinkEnable = false;
    CharacterSelectAsli = 0;
    cameAfterLevelEnd = false;
    BloodType.clear();
    sceneTypeBool = false;
    isFinalScreen = false;
    mode2level = 1;
    GameType = 1;
}

}  // namespace Injection_Module
