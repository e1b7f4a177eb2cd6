#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/ui/Image.h"
#include "heart/heartblock/HB_Tool.h"

namespace heart {

class HB_Artery;

// The dropper, the heart block's last tool: dropped on a spot it sits there until pressed, once per spot;
// a press lets one drop fall and the dropper goes back. The second drop ends the sub-game.
class HB_Dropper : public HB_Tool {
  public:
    int collision_no = 0;

    HB_Dropper() { targetTag = "DropperColliderTag"; }
    void Awake() override;
    void DropperPress();
    void DropperUnpress();
    engine::Sequence DropperAnimation();
    void DropperBack();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& other) override;

  private:
    engine::Ref<engine::GameObject> dropper_pressed;
    engine::Ref<engine::GameObject> drop;
    engine::Ref<engine::Image> this_collider;
    engine::Ref<HB_Artery> _artery;
};

}  // namespace heart
