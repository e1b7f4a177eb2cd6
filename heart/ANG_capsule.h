#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "heart/SP_Manager.h"
#include "heart/SoundController.h"

class ANG_rod;

// The capsule: dragged to the patient's mouth, a 10-second clock runs; in level 1 the level-complete popup
// follows, in levels 2 and 3 the station's tool 5.
class ANG_capsule : public engine::Behaviour {
  public:
    engine::Vector3 returnPosition;
    engine::Ref<engine::Image> tray_img;
    engine::Ref<engine::GameObject> bottom_tray;
    // A position tween component brings it in; its first child carries the hand's rotation tween.
    engine::Ref<engine::GameObject> TimerObj;
    engine::Ref<engine::GameObject> Mounth;
    engine::Ref<engine::GameObject> HintObject;
    // Owns the level-complete popup.
    engine::Ref<ANG_rod> ang;
    engine::Ref<engine::GameObject> capsule_collider;
    bool canMove = false;
    engine::Ref<SP_Manager> _manager;
    engine::Ref<SoundController> _sc;

    void Start() override;
    void BeginDrag();
    void Drag();
    void EndDrag();
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void HintDhekaDO();
    void ChangeImages();
    engine::Sequence TimerMoveIn();
    engine::Sequence EnablePopup();

    static void register_type();

  private:
    bool dragAllowed() const { return !game_object().compare_tag("Untagged"); }
    void setPulse(bool on);
};
