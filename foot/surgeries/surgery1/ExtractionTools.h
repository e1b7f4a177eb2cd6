#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foot/FootSurgeryPlayITween.h"
#include "foot/frame/FootTool.h"

namespace FootSurgery_Module {

// The tweezer pulls a thorn or pin out and carries it in its tips to the dish, which takes it.
class TweezerScript : public CarryTool {
  public:
    engine::Sprite thorn;
    engine::Sprite pin;
    engine::Ref<engine::GameObject> plate;
    engine::Ref<PlayITween> cameraShake;

    TweezerScript();

    static void register_type();

  protected:
    void on_target(engine::Collider2D& object) override;
};

// The tube puts gel on the three small wounds and the screw's wound, moving back and forth on each.
class TubeScript : public AttachTool {
  public:
    engine::Ref<engine::GameObject> tray;
    std::vector<engine::Vector3> tubePos;

    TubeScript();
    engine::Sequence Treat(engine::Ref<engine::GameObject> wound, engine::Ref<engine::Image> gel);

    static void register_type();

  protected:
    void on_pick_up() override { toggleCap(); }
    void on_let_go() override { toggleCap(); }
    void on_target(engine::Collider2D& wound) override;

  private:
    bool woundEnable = false;
};

// The ointment is squeezed onto the two pin cuts.
class OintmentScript : public AttachTool {
  public:
    std::vector<engine::Ref<engine::Image>> medicine;
    engine::Ref<engine::ParticleSystem> medicineParticle;

    OintmentScript();
    void Start() override;
    engine::Sequence Squeeze(engine::Ref<engine::GameObject> cut, engine::Ref<engine::Image> gel);

    static void register_type();

  protected:
    void on_pick_up() override { toggleCap(); }
    void on_let_go() override;
    void on_target(engine::Collider2D& cut) override;

  private:
    engine::Ref<engine::GameObject> tempParent;
};

}  // namespace FootSurgery_Module
