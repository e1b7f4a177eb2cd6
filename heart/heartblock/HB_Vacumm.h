#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "heart/heartblock/HB_Tool.h"

namespace heart {

// The vacuum: 3 s of unbroken contact sucks a spot away (a bulge runs down the hose); a contact broken off
// early asks 5 s of the next one. It works from where the finger left it, and after the popup's count of
// spots goes back and brings the next tool.
class HB_Vacumm : public HB_Tool {
  public:
    float timer = 3;
    bool isStartTimer = false;
    int collision_no = 0;
    int total_collisions = 0;

    void Awake() override;
    void Update() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    engine::Sequence SuckerAnimation(engine::GameObject* target);
    void VaccumBack();

    static void register_type();

  private:
    engine::Ref<engine::GameObject> sucker_bulge;
};

}  // namespace heart
