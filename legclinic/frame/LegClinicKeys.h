#pragma once

#include <string>

#include "kit/MyUtils.h"

namespace FootSurgery_Module {

// The leg clinic's own key names; its music and effects switches are apart from the app's.
struct Constants {
    static constexpr const char* KEY_BGSOUND = "BGSound_Key";
    static constexpr const char* KEY_SFX_SOUND = "SFXSound_Key";
    static constexpr const char* LEVEL = "LevelSelection";
    static constexpr const char* SELECTED = "SELECTED";
    static constexpr const char* Character = "Character";
    // A level's mark: 1 once the level before it is done.
    static std::string SURGERY(int level) { return "Surgery" + std::to_string(level); }
    // The rate button's page; none is set.
    static constexpr const char* RATE_APP_URL = "";
};

// The leg clinic's name for the store wrapper.
struct Prefs : kit::MyUtils {};

}  // namespace FootSurgery_Module
