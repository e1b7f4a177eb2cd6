#pragma once

#include <string>

// The key-value store as the game reads it: a boolean is the int 1 or 0 and reads true only for exactly 1.
class MyUtils {
  public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key);
    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key);
};
