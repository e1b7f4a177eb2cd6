#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace frame {

// The in-level pause popup: it comes to the front, its panel scales in over 0.2 s and then the game freezes;
// closing unfreezes at once, scales the panel out and hides the popup half a second later. Each hospital's
// pause is a variant that adds what its buttons do around these steps (the ad, the sound, its exit popup's
// flags, where Home goes).
class PausePopup : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> pausePopupParent;
    engine::Ref<engine::GameObject> popup;

    static void register_type();

  protected:
    PausePopup() = default;

    void open();
    void close();
    // Unfreezes for a scene change; a freeze still to come is called off.
    void unfreeze_to_leave();

    engine::Sequence scaleInAndFreeze();
    engine::Sequence hideLater();

  private:
    // A close that comes while the panel still scales in cancels the freeze it would end with.
    engine::SequenceHandle opening_;
    engine::SequenceHandle closing_;
};

}  // namespace frame
