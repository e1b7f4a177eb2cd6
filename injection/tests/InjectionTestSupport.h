#pragma once

#include <string>
#include <vector>

#include "kit/tests/GameTest.h"

namespace injectiontest {

// An injection scene loaded on its own with a fresh run's state, its fade cleared when `open` returns.
class InjectionScene : public kittest::GameTest {
  protected:
    void open(const std::string& scene, float settle = 2.1f);
    // The values logged for one analytics event and parameter.
    std::vector<std::string> events(const std::string& name, const std::string& parameter);
    // The scenes asked for since the test began, loaded or not.
    std::vector<std::string> scenesAskedFor();
    void tap(const std::string& path);
    void drag(const std::string& from, const std::string& to, float hold = 0.3f, float duration = 0.4f);
    int key(const std::string& name);
    // The scene's file no longer loads (an unknown type in it): a load of it fails and the running scene
    // stays.
    void breakScene(const std::string& name);
};

}  // namespace injectiontest
