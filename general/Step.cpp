/*
 * Supplies the building blocks the step scripts share: scene lookups, tweened moves, alpha
 * changes, the finish burst and the spray sequence. Awake fills the references that the other
 * helpers use, so it has to run before them.
 */
#include "general/Step.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/iTween.h"
#include "general/ToolDrag.h"

namespace GeneralHospital_Module {

// A subclass that overrides Awake must call this one, as PlungerDraw does, or its driver, sounds
// and tray handler stay unset.
void Step::Awake() {
    _HeadSurgeryGameManager = engine::find_object_of_type<HeadSurgeryGameManager>();
    _SoundController = engine::find_object_of_type<SoundController>();
    _ItemsDrag = engine::find_object_of_type<ItemsDrag>();
}

// Valid only once Awake has found a driver in the scene.
HeadSurgeryGameManager& Step::manager() const {
    return *_HeadSurgeryGameManager;
}

void Step::finish_burst(engine::GameObject& target, const engine::Vector3& at) {
    // The parent comes first, because the local position is measured from it.
    particle->transform().set_parent(&target.transform(), false);
    particle->transform().set_local_position(at);
    finish_burst_in_place();
}

void Step::finish_burst_in_place() {
    play(&SoundController::FinishParticleSound);
    particle->play();
}

// `under` is held by value, so the sequence keeps its own reference across the wait.
engine::Sequence Step::late_burst(engine::Ref<engine::GameObject> under, float wait) {
    if (under) {
        particle->transform().set_parent(&under->transform(), false);
        particle->transform().set_local_position({0, 0, -90});
    }
    co_await engine::Wait{wait};
    finish_burst_in_place();
}

void Step::move(engine::GameObject& object, const engine::Vector3& to, float time, engine::EaseType ease) {
    engine::iTween::move_to(object,
                            {{"position", to}, {"time", time}, {"easetype", ease}, {"islocal", true}});
}

void Step::scale_to(engine::GameObject& object, const engine::Vector3& to, float time,
                    engine::EaseType ease) {
    engine::iTween::scale_to(object, {{"scale", to}, {"time", time}, {"easetype", ease}});
}

void Step::set_box(engine::GameObject& object, bool on) {
    if (auto* box = object.get_component<engine::BoxCollider2D>()) box->set_enabled(on);
}

// Without a tray handler in the scene, the step's own current place stands in.
engine::Vector3 Step::item_pos() const {
    return _ItemsDrag ? _ItemsDrag->ItemPos : transform().local_position();
}

void Step::rub(engine::Image& image, float step) {
    engine::Color c = image.color();
    // The colour becomes white whatever it was; only the alpha carries over. A step of -0.05 on
    // 0.02 gives -0.03, and thresholds below 0 depend on such values.
    image.set_color({1, 1, 1, c.a + step});
}

void Step::fade(engine::Image& image, float to, float time, bool unscaled) {
    image.cross_fade_alpha(to, time, unscaled);
}

// Lasts 6.5 s up to after_puffs: 1.5 s of lead, three pressed seconds and two pauses. Missing
// pictures or mist are skipped without changing the timing.
engine::Sequence Step::SprayAnim() {
    auto* image = get_component<engine::Image>();
    engine::Transform* mistHolder = transform().get_child(0);
    auto* mist = mistHolder ? mistHolder->game_object().get_component<engine::ParticleSystem>() : nullptr;
    co_await engine::Wait{1.5f};
    for (int puff = 0; puff < 3; ++puff) {
        if (image && spraySprites.size() > 1) image->sprite = spraySprites[1];
        play(&SoundController::SpraySound);
        if (mist) mist->play();
        co_await engine::Wait{1};
        if (image && !spraySprites.empty()) image->sprite = spraySprites[0];
        // No pause after the third puff, so the tool starts home at once.
        if (puff < 2) co_await engine::Wait{1};
    }
    untag();
    transform().set_local_euler_angles({0, 0, 0});
    move({0, 47, 0}, 0.8f);
    set_scale(0.5f);
    after_puffs();
}

void Step::register_base() {
    engine::Registry::instance()
        .add<Step>("GeneralHospital_Module.Step")
        .field("particle", &Step::particle)
        .sequence("SprayAnim", &Step::SprayAnim);
}

}  // namespace GeneralHospital_Module
