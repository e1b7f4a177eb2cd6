#pragma once

#include <string>

#include "engine/Prefs.h"

namespace FootSurgery_Module {

// The leg clinic's own key names; its music and effects switches are apart from the app's.
struct Constants {
    static constexpr const char* KEY_BGSOUND = "BGSound_Key";
    static constexpr const char* KEY_SFX_SOUND = "SFXSound_Key";
    static constexpr const char* LEVEL = "LevelSelection";
    static constexpr const char* SELECTED = "SELECTED";
    static constexpr const char* Character = "Character";
    // The rate button's page; none is set.
    static constexpr const char* RATE_APP_URL = "";
};

// The leg clinic's store wrapper: a boolean is the int 1 or 0 and reads true only for exactly 1.
struct Prefs {
    static engine::Prefs& store() { return engine::Prefs::current(); }
    static void SetInt(const std::string& key, int value) { store().set_int(key, value); }
    static void SetString(const std::string& key, const std::string& value) {
        store().set_string(key, value);
    }
    static void SetFloat(const std::string& key, float value) { store().set_float(key, value); }
    static int GetInt(const std::string& key) { return store().get_int(key); }
    static std::string GetString(const std::string& key) { return store().get_string(key); }
    static float GetFloat(const std::string& key) { return store().get_float(key); }
    static void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
    static bool GetBool(const std::string& key) { return GetInt(key) == 1; }
};

}  // namespace FootSurgery_Module
