#pragma once

#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "heart/heartblock/HB_Tool.h"

namespace heart {

// The laser: held on the popup's laser spots it burns them, 3 s of contact a spot (summed over spots since
// the last one burnt, kept when the laser leaves a spot); the beam blinks while it touches. After the
// popup's count of spots it goes back and brings the next tool.
class HB_Laser : public HB_Tool {
  public:
    float timer = 3;
    bool isCollided = false;
    int collision_no = 0;
    int total_collisions = 0;

    HB_Laser() = default;
    void Awake() override;
    void Update() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void LaserBack();
    engine::Sequence LaserBlinkAnimE();

    static void register_type();

  protected:
    void on_pick_up() override;
    void on_let_go() override;

  private:
    engine::Ref<engine::Image> beam;
};

}  // namespace heart
