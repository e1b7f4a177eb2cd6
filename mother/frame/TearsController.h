#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenScale.h"

namespace Mother_Module {

// The waiting patient cries: two random tears roll every cycle, then dry, until the surgery is done.
class TearsController : public engine::Behaviour {
  public:
    bool IsSurgeryDone = false;
    std::vector<engine::Ref<engine::TweenScale>> tears;
    std::vector<engine::Ref<engine::TweenColor>> tearFade;

    void Start() override;
    void TearTweens(int Index);
    void DryTears();
    engine::Sequence Cry();
    engine::Sequence ResetTweens();

    static void register_type();

  private:
    int x = 0;
    int y = 0;
};

}  // namespace Mother_Module
