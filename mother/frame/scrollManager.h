#pragma once

#include "engine/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "mother/MotherSingleton.h"

namespace Mother_Module {

// Lets steps lock the scene's scroll view while they play.
class scrollManager : public Mother_Module::Singleton<scrollManager> {
  public:
    engine::Ref<engine::ScrollRect> scrolling;

    void enableScroll() { scrolling->set_enabled(true); }
    void disableScroll() { scrolling->set_enabled(false); }
    // The scene's scroll view on or off; a scene without one has nothing to hold.
    static void set_scrolling(bool on);

    static void register_type();
};

}  // namespace Mother_Module
