#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace Mother_Module {

// The module menu's Play button and link buttons. Play can be pressed once.
class PlayButtonScript : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> loadingPanel;

    void playBtn();
    void RateClicked();
    void MoreClicked();
    void PrivacyClicked();
    engine::Sequence buttonClick();

    static void register_type();
};

}  // namespace Mother_Module
