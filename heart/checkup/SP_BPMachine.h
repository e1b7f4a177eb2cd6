#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "heart/checkup/SP_Slowdown.h"
#include "heart/frame/SoundController.h"

namespace heart {

class SP_BP;

// The blood-pressure pump: each slow squeeze turns the needle 36 degrees on; the sixth slow press completes
// the reading. A press within 0.3 s of the previous one during the first five warns and starts again.
class SP_BPMachine : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> bp_arrow;
    // The bulb at rest; presses count only while its object is not tagged "Untagged".
    engine::Ref<engine::Image> moving_bp;
    engine::Ref<engine::Image> comp_bp;

    void Awake() override;
    void BringMachine();
    void MachineBack();
    void Press();
    void Unpress();
    engine::Sequence MoveBpArrow();
    engine::Sequence Reset();

    static void register_type();

  private:
    int clicks = 0;
    bool done = false;
    engine::Ref<SP_BP> _bp;
    engine::Ref<SP_Slowdown> _slowdown;
    engine::Ref<SoundController> _sc;
    float previousTime = 0;
    float currentTime = 0;
};

}  // namespace heart
