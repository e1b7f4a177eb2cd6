#pragma once

#include "engine/Component.h"

namespace Mother_Module {

// The module's own main menu: its music and the banner.
class MainMenuManager : public engine::Behaviour {
  public:
    void Start() override;
    void CallAd() {}

    static void register_type();
};

}  // namespace Mother_Module
