#include "kit/MyUtils.h"

#include "engine/Prefs.h"

void MyUtils::SetInt(const std::string& key, int value) {
    engine::Prefs::current().set_int(key, value);
}

int MyUtils::GetInt(const std::string& key) {
    return engine::Prefs::current().get_int(key);
}

void MyUtils::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool MyUtils::GetBool(const std::string& key) {
    return GetInt(key) == 1;
}

void MyUtils::SetString(const std::string& key, const std::string& value) {
    engine::Prefs::current().set_string(key, value);
}

std::string MyUtils::GetString(const std::string& key) {
    return engine::Prefs::current().get_string(key);
}
