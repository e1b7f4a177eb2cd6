/*
 * Forwards typed reads and writes to the preferences store that engine::Prefs::current() returns
 * at the moment of the call; neither the store nor a value is cached here. Booleans have no type
 * of their own in the store and travel through the int methods.
 */
#include "kit/MyUtils.h"

#include "engine/Prefs.h"

namespace kit {

void MyUtils::SetInt(const std::string& key, int value) {
    engine::Prefs::current().set_int(key, value);
}

int MyUtils::GetInt(const std::string& key, int fallback) {
    return engine::Prefs::current().get_int(key, fallback);
}

void MyUtils::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

// A missing key comes back from GetInt as its default 0 and so reads false; HasKey tells it apart
// from a stored false.
bool MyUtils::GetBool(const std::string& key) {
    return GetInt(key) == 1;
}

void MyUtils::SetFloat(const std::string& key, float value) {
    engine::Prefs::current().set_float(key, value);
}

float MyUtils::GetFloat(const std::string& key, float fallback) {
    return engine::Prefs::current().get_float(key, fallback);
}

void MyUtils::SetString(const std::string& key, const std::string& value) {
    engine::Prefs::current().set_string(key, value);
}

std::string MyUtils::GetString(const std::string& key, const std::string& fallback) {
    return engine::Prefs::current().get_string(key, fallback);
}

bool MyUtils::HasKey(const std::string& key) {
    return engine::Prefs::current().has_key(key);
}

void MyUtils::DeleteKey(const std::string& key) {
    engine::Prefs::current().delete_key(key);
}

void MyUtils::WriteTogether(const std::function<void()>& changes) {
    engine::Prefs::current().write_together(changes);
}

}  // namespace kit
