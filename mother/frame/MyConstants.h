#pragma once

#include <string>

#include "platform/Services.h"

namespace Mother_Module {

// The mother module's key names. Its first-launch mark is the app's own entry.
class MyConstants {
  public:
    inline static const std::string SOUND = "soundtoggle";
    inline static const std::string MUSIC = "musictoggle";
    inline static const std::string KEY_IS_APP_LAUNCHED_FIRST_TIME = "isapplaunchedfirsttime";
    inline static const std::string RATE_CLICKED = "RateClicked";
    inline static const std::string TUTORIAL_DONE = "TutorialDone";
    inline static const std::string SCENE2UNLOCK = "unlockscene2";
    inline static const std::string SCENE3UNLOCK = "unlockscene3";
    inline static const std::string SCENE4UNLOCK = "unlockscene4";
    inline static const std::string SCENE5UNLOCK = "unlockscene5";
    inline static const std::string SCENE6UNLOCK = "unlockscene6";
    // Level button n of the module's selection screen is open.
    static std::string GAMEPLAY(int n) { return "gameplay-" + std::to_string(n); }

    // The outside addresses are the app's settings (assets/services.json).
    static std::string RATE_URL() { return platform::Services::current().ids().rate_page; }
    static std::string MORE_URL() { return platform::Services::current().ids().developer_page; }
    static std::string PRIVACY() { return platform::Services::current().ids().privacy_page; }
};

}  // namespace Mother_Module
