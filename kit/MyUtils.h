#pragma once

#include <functional>
#include <string>

namespace kit {

// The key-value store as the game reads and writes it: the one way game code reaches the player's saved keys
// (the eye's `MyUtils_Eye` and the injection hospital's `Injection_Module::MyUtils` are this one under their
// names). A boolean is the int 1 or 0 and reads true only for exactly 1; a missing key reads its fallback.
class MyUtils {
  public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Every key written inside `changes` is kept, or none is, if the game is killed (coins with an unlock, a
    // reward); calls may nest.
    static void WriteTogether(const std::function<void()>& changes);
};

}  // namespace kit
