#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace services {

// The sliding rate popup: Rate opens the store page and remembers the click; either button slides the panel
// away, and until Rate has been pressed it slides back in after 100 to 149 s.
class RatePopuUp : public engine::Behaviour {
  public:
    // The panel that slides; its positions are local.
    engine::Ref<engine::GameObject> parent;

    void Rate();
    void Later();

    static void register_type();

  private:
    engine::Sequence slideAway();
    engine::Sequence slideIn();
    void moveTo(float y, float time);

    bool appear = true;
};

}  // namespace services
