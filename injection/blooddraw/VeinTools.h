#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Injection_Module {

// The patient's hand: tapped once it clenches (and the tapping of the vein follows), tapped again after the
// blood draw it opens (and the cotton comes in).
class TapOnHandScript : public engine::Behaviour {
  public:
    bool forwardBoolAnim = false;
    engine::Ref<engine::Image> veins;
    engine::Ref<engine::Image> cottonMedicine;
    engine::Ref<engine::Image> CharacterImg1, CharacterImg2, CharacterImg3, CharacterImg4, CharacterImg5;
    std::vector<engine::Sprite> SprChar1, SprChar2, SprChar3, SprChar4, SprChar5;
    engine::Ref<engine::GameObject> TapHere;
    engine::Ref<engine::GameObject> circleHintForVeins;
    engine::Ref<engine::GameObject> handHintForVeins;
    engine::Ref<engine::GameObject> Tap7Times;
    engine::Ref<engine::GameObject> cottonTool;
    engine::Ref<engine::GameObject> cottonHint;
    int gamplayNum = 2;

    void TapOnHandEnable();
    void TapOnHandEnableReverse();
    void TapHandFunction();
    engine::Sequence HandPressAnimation();
    engine::Sequence ReverseHandAnimation();

    bool armed() const { return handPressEnable; }

    static void register_type();

  private:
    void arm();
    // The patient's hand picture and frames; null for a patient number outside 1 to 5.
    engine::Image* hand() const;
    const std::vector<engine::Sprite>* frames() const;
    bool handPressEnable = false;
    bool handPressAnimForward = false;
    bool handPressAnimReverse = false;
};

}  // namespace Injection_Module
