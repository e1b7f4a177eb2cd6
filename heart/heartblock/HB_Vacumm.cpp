/*
 * Turns time spent touching a spot into a suck-up animation and a count. OnTriggerStay2D starts
 * the clock, Update runs it down, and OnTriggerExit2D stops it when contact breaks off. When the
 * time is up the spot is handed to SuckerAnimation, which either readies the tool for another spot
 * or sends it back through goBack.
 */
#include "heart/heartblock/HB_Vacumm.h"

#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenRotation.h"
#include "engine/ui/Image.h"
#include "heart/HeartTween.h"
#include "heart/Lookup.h"
#include "heart/heartblock/HB_Artery.h"

namespace heart {

void HB_Vacumm::Awake() {
    HB_Tool::Awake();
    sucker_bulge = &heart::child(moving(), 1);
}

void HB_Vacumm::Update() {
    if (isStartTimer) timer -= engine::Time::delta_time();
}

void HB_Vacumm::OnTriggerStay2D(engine::Collider2D& other) {
    if (!other.compare_tag("VaccumColliderTag")) return;
    engine::GameObject& spot = other.game_object();
    isStartTimer = true;
    heart::need<engine::TweenRotation>(spot).set_enabled(true);
    if (timer > 0) return;
    // Read before the spot is re-parented below, because popupInfo climbs from the spot's present
    // parents.
    total_collisions = popupInfo(spot).sucker_coll;
    isStartTimer = false;
    timer = 3;
    ++collision_no;
    heart::need<engine::BoxCollider2D>(spot).set_enabled(false);
    heart::need<engine::TweenRotation>(spot).set_enabled(false);
    spot.transform().set_parent(&transform());
    spot.transform().set_sibling_index(0);
    // Takes the drag tag away while the bulge runs; SuckerAnimation gives it back unless this was
    // the last spot.
    game_object().set_tag("Untagged");
    heart::need<engine::Image>(heart::child(spot, 0)).set_enabled(false);
    start_sequence(SuckerAnimation(&spot));
    _sc->particlesEffect();
}

void HB_Vacumm::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.compare_tag("VaccumColliderTag") || timer <= 0) return;
    heart::need<engine::TweenRotation>(other.game_object()).set_enabled(false);
    isStartTimer = false;
    timer = 5;
}

// Runs about 1 s in all (0.1 + 0.3 + 0.6). The last wait is 0.1 s longer than the bulge's 0.5 s
// run, so the bulge is shrunk and put back at the top only after it has arrived.
engine::Sequence HB_Vacumm::SuckerAnimation(engine::GameObject* target) {
    heart::scale_to(*target, {0, 0, 0}, 0.2f, engine::EaseType::Linear);
    heart::move_local(*target, {-100, 250, 0}, 0.2f, engine::EaseType::Linear);
    co_await engine::Wait{0.1f};
    heart::scale_to(*sucker_bulge, {1, 1, 1}, 0.3f, engine::EaseType::Linear);
    co_await engine::Wait{0.3f};
    heart::move_local(*sucker_bulge, {-8, -800, 0}, 0.5f, engine::EaseType::Linear);
    co_await engine::Wait{0.6f};
    sucker_bulge->transform().set_local_scale({0, 0, 0});
    sucker_bulge->transform().set_local_position({-8, -100, 0});
    if (collision_no == total_collisions)
        VaccumBack();
    else
        game_object().set_tag("MoveToolTag");
}

void HB_Vacumm::VaccumBack() {
    goBack(true);
}

void HB_Vacumm::register_type() {
    engine::Registry::instance()
        .add<HB_Vacumm>("HB_Vacumm")
        .base<HB_Tool>()
        .field<std::vector<engine::Ref<engine::GameObject>>>("vacumm_hints", &HB_Vacumm::targetHints)
        .method("VaccumBack", &HB_Vacumm::VaccumBack)
        .sequence("SuckerAnimation", &HB_Vacumm::SuckerAnimation);
}

}  // namespace heart
