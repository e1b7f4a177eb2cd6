/*
 * Runs three lip steps: cotton and tissue each finish through on_complete, while a single spray
 * object treats three blisters in separate visits. A visit starts in OnTriggerEnter2D, which locks
 * and places the spray and counts the blister. It ends in SprayAnimOn, which resets the spray for
 * the next one, and the third visit also brings on the tube.
 */
#include "general/levels/LipLevel.h"

#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace GeneralHospital_Module {

void LipCottonCollision::on_complete(engine::Collider2D& touched) {
    lock();
    move({0, 0, 0}, 0.5f);
    manager().hide_hint(0);
    manager().ActiveArmTissue();
    finish_burst(touched.game_object());
}

void LipTissueCollision::on_complete(engine::Collider2D& touched) {
    lock();
    set_scale(0.5f);
    move({0, 26, 0}, 0.25f);
    manager().hide_hint(1);
    finish_burst(touched.game_object());
    manager().ActiveLipInjection();
}

void LipSprayCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    struct Blister {
        const char* name;
        engine::Vector3 to;
        int hint, off1, off2;
    };
    // Each row holds the blister's name, where the spray goes, its own hint and the other two
    // hints, whose images go off. Touching Chala2 sends the spray to {60, 325, 0}, hides hint 3
    // and switches off the images of hints 2 and 4.
    static const Blister blisters[] = {{"Chala1", {102, 161, 0}, 2, 3, 4},
                                       {"Chala2", {60, 325, 0}, 3, 2, 4},
                                       {"Chala3", {-40, 122, 0}, 4, 3, 2}};
    for (const Blister& b : blisters) {
        if (other.name() != b.name) continue;
        lock();
        // True for Chala3 alone, whose spray picture is mirrored; SprayAnimOn turns it back after
        // the visit.
        if (b.hint == 4) spray->transform().set_local_euler_angles({0, 180, 0});
        move(b.to, 0.25f);
        start_sequence(SprayAnimOn(&other.game_object()));
        ++chalayCount;
        manager().hide_hint(b.hint);
        manager().show_hint_image(b.off1, false);
        manager().show_hint_image(b.off2, false);
        return;
    }
}

engine::Sequence LipSprayCollision::SprayAnimOn(engine::Ref<engine::GameObject> blister) {
    co_await engine::Wait{0.5f};
    spray->sprite = closeSpray;
    play(&SoundController::SpraySound);
    sprayParticle->play();
    co_await engine::Wait{0.5f};
    spray->sprite = openSpray;
    co_await engine::Wait{0.2f};
    // Reached 1.2 s after contact (0.5 + 0.5 + 0.2); a blister without an image skips the fade but
    // still counts.
    if (auto* image = blister->get_component<engine::Image>()) fade(*image, 0, 1.5f);
    set_scale(0.5f);
    move({0, 39, 0}, 0.5f);
    untag();
    spray->transform().set_local_euler_angles({0, 0, 0});
    // The count went up at contact, before the waits above ended, so the third visit reads 3 and
    // moves the level on. phora is dereferenced only here and must be set in the scene.
    if (chalayCount > 2) {
        finish_burst(*phora);
        manager().ActiveLipTube();
    }
}

void register_lip_level() {
    auto& r = engine::Registry::instance();
    // The explicit field types are there because overlay and watched are inherited: their member
    // pointers belong to the base class that declares them, not to this one.
    r.add<LipCottonCollision>("GeneralHospital_Module.LipCottonCollision")
        .base<Step>()
        .field<engine::Ref<engine::Image>>("Cotton", &LipCottonCollision::overlay)
        .field<std::vector<engine::Ref<engine::Image>>>("blood", &LipCottonCollision::watched);
    r.add<LipTissueCollision>("GeneralHospital_Module.LipTissueCollision")
        .base<Step>()
        .field<engine::Ref<engine::Image>>("tissue", &LipTissueCollision::overlay)
        .field<std::vector<engine::Ref<engine::Image>>>("dryBlood", &LipTissueCollision::watched);
    r.add<LipSprayCollision>("GeneralHospital_Module.LipSprayCollision")
        .base<Step>()
        .field("spray", &LipSprayCollision::spray)
        .field("openSpray", &LipSprayCollision::openSpray)
        .field("closeSpray", &LipSprayCollision::closeSpray)
        .field("sprayParticle", &LipSprayCollision::sprayParticle)
        .field("phora", &LipSprayCollision::phora);
}

}  // namespace GeneralHospital_Module
