#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Ref.h"

namespace app_test {

// A target that writes a store entry when a tool touches it, and hides `target` if it has one.
class StoreOnContact : public engine::Behaviour {
  public:
    std::string key = "touched";
    int value = 1;
    engine::Ref<engine::GameObject> target;

    void OnTriggerEnter2D(engine::Collider2D&) override {
        engine::Prefs::current().set_int(key, value);
        if (target) target->set_active(false);
    }
};

}  // namespace app_test
