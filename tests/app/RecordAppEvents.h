#pragma once

#include "engine/Component.h"
#include "engine/Prefs.h"
#include "engine/input/Input.h"

namespace app_test {

// Counts back-key presses and records the app's pause and focus in the store, where scenarios can see them.
class RecordAppEvents : public engine::Behaviour {
  public:
    void Update() override {
        if (engine::Input::get_key_down(engine::Key::Escape))
            engine::Prefs::current().set_int("back", engine::Prefs::current().get_int("back") + 1);
    }
    void OnApplicationPause(bool paused) override {
        engine::Prefs::current().set_int("paused", paused ? 1 : 0);
    }
    void OnApplicationFocus(bool focused) override {
        engine::Prefs::current().set_int("focused", focused ? 1 : 0);
    }
};

}  // namespace app_test
