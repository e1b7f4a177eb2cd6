#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Image.h"
#include "general/frame/SoundController.h"
#include "general/levels/HeadSurgeryGameManager.h"

namespace GeneralHospital_Module {

class ItemsDrag;

// What every step script of the general hospital shares: the scene's tray driver, sound bank and first
// tray-tool handler, looked up when its object first becomes active, and the moves its steps are made of.
class Step : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> particle;
    // The sprays' two pictures: at rest, pressed.
    std::vector<engine::Sprite> spraySprites;

    // The puff sequence: 1.5 s, then three puffs of the mist (the tool's first child) 2 s apart, then the
    // tool back to its tray place, then after_puffs.
    engine::Sequence SprayAnim();

    void Awake() override;

    static void register_base();

  protected:
    engine::Ref<HeadSurgeryGameManager> _HeadSurgeryGameManager;
    engine::Ref<SoundController> _SoundController;
    engine::Ref<ItemsDrag> _ItemsDrag;

    virtual void after_puffs() {}

    void play(void (SoundController::*clip)()) { sound(_SoundController, clip); }
    HeadSurgeryGameManager& manager() const;

    // The finish burst: the step's particle under `target` at `at`, the finish clip and the sparks.
    void finish_burst(engine::GameObject& target, const engine::Vector3& at = {0, 0, -90});
    // The burst where the scene put the particle.
    void finish_burst_in_place();
    // The particle under `under` at once (where it is when empty), its clip and sparks `wait` later.
    engine::Sequence late_burst(engine::Ref<engine::GameObject> under, float wait = 0.6f);

    void lock() { game_object().set_tag("NotMove"); }
    void untag() { game_object().set_tag("Untagged"); }
    void set_scale(float s) { transform().set_local_scale({s, s, s}); }
    void jump(const engine::Vector3& p) { transform().set_local_position(p); }
    // A local move by the tween library, linear unless told.
    static void move(engine::GameObject& object, const engine::Vector3& to, float time,
                     engine::EaseType ease = engine::EaseType::Linear);
    void move(const engine::Vector3& to, float time) { move(game_object(), to, time); }
    static void scale_to(engine::GameObject& object, const engine::Vector3& to, float time,
                         engine::EaseType ease);
    static void set_box(engine::GameObject& object, bool on);
    void own_box(bool on) { set_box(game_object(), on); }
    // The place the scene's first tray-tool handler recorded when its last drag began.
    engine::Vector3 item_pos() const;

    // A rub of `step` on an image: its alpha moves by `step`, never clamped.
    static void rub(engine::Image& image, float step);
    static float alpha(const engine::Image& image) { return image.color().a; }
    static void fade(engine::Image& image, float to, float time, bool unscaled = false);
};

}  // namespace GeneralHospital_Module
