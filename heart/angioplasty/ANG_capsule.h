#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "heart/checkup/StationTool.h"

namespace heart {

class ANG_rod;

// The capsule: dragged to the patient's mouth, a 10-second clock runs; in level 1 the level-complete popup
// follows, in levels 2 and 3 the station's tool 5. The capsule itself is what moves: it has no picture of its
// own for the hand.
class ANG_capsule : public StationTool {
  public:
    // A position tween component brings it in; its first child carries the hand's rotation tween.
    engine::Ref<engine::GameObject> TimerObj;
    engine::Ref<engine::GameObject> Mounth;
    // Owns the level-complete popup.
    engine::Ref<ANG_rod> ang;
    engine::Ref<engine::GameObject> capsule_collider;

    ANG_capsule() { targetName = "CapsuleCollider"; }
    // Its parts are found when the scene starts, not when it is created.
    void Awake() override {}
    void Start() override;
    void HintDhekaDO() override;
    void ShowHandPicture() override {}
    engine::Sequence TimerMoveIn();
    engine::Sequence EnablePopup();

    static void register_type();

  protected:
    int hintNumber() const override { return 4; }
    void hideGhostOnEndDrag() override;
    void on_target(engine::Collider2D& other) override;
};

}  // namespace heart
