#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/anim/Animation.h"
#include "heart/frame/SoundController.h"

namespace heart {

// A gift popup: pops in, waits for a tap, opens with its reward text and returns to the level selection.
class RewardPopUp : public engine::Behaviour {
  public:
    void Awake() override;
    void OnEnable() override;
    void GiftClick();
    void ChangeScene();
    engine::Sequence ShowGift();
    engine::Sequence ChangeScene_E();

    static void register_type();

  private:
    engine::Ref<engine::GameObject> reward_text;
    engine::Ref<engine::Animation> gift_animation;
    engine::Ref<SoundController> _soundController;
};

}  // namespace heart
