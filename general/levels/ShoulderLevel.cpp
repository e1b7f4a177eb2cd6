/*
 * Carries the shoulder level from popping two zits to the closing spray, with one class per tool.
 * The steps meet only through the manager: each one, when finished, locks its tool and asks for
 * the next, in the order tissue, tube, ice, pyodine, spray. Rub steps finish in on_complete, while
 * the others judge each contact themselves and use done_ to finish once. Splashes, gel fades and
 * late bursts run as sequences, so they go on after the contact that started them has returned.
 */
#include "general/levels/ShoulderLevel.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "general/frame/MyConstants_Genral.h"

namespace GeneralHospital_Module {

namespace {

// Looks the object up by name, so a scene without it, or an object without an image, is passed
// over. At 0.01 s the fade is as good as instant.
void fade_named_out(const char* name) {
    if (engine::GameObject* o = engine::find(name))
        if (auto* image = o->get_component<engine::Image>()) image->cross_fade_alpha(0, 0.01f, false);
}

}  // namespace

void ZitCollision::Start() {
    fade_named_out("Gel");
    fade_named_out("Gel1");
    fade_named_out("LiquidOnCut");
    manager().ActiveShoulderTissue();
}

void ZitCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (done_) return;
    if (other.name() == "BigZit") {
        // The count jumps straight to 5, which passes the > 4 test below, so a single touch pops
        // the zit. The small zit works the same way.
        bigZitCount = 5;
        play(&SoundController::RubbingSound);
        if (bigZitCount > 4) {
            bigZit->set_active(false);
            manager().show_hint_image(0, false);
            start_sequence(WoundSplashAnim(splash1, liquid1));
        }
    } else if (other.name() == "SmallZit") {
        smallZitCount = 5;
        play(&SoundController::RubbingSound);
        if (smallZitCount > 4) {
            smallZit->set_active(false);
            manager().show_hint_image(1, false);
            start_sequence(WoundSplashAnim(splash2, liquid2));
        }
    }
    // The zit popped in this very call is already inactive here, so the second pop goes on to
    // finish the step. If only the big one is gone, the small one is still active and the call
    // returns.
    if (smallZit->active_self() || bigZit->active_self()) return;
    done_ = true;
    lock();
    set_scale(0.5f);
    move({0, 70, 0}, 0.7f);
    manager().ActiveShoulderTissue();
    start_sequence(late_burst(Chalay));
}

// The references come by value because a coroutine outlives the call that starts it. Two of these
// can run side by side, one per zit, each with its own splash and liquid.
engine::Sequence ZitCollision::WoundSplashAnim(engine::Ref<engine::GameObject> splash,
                                               engine::Ref<engine::GameObject> liquid) {
    play(&SoundController::PuchukSound);
    scale_to(*splash, {1, 1, 1}, 0.5f, engine::EaseType::Linear);
    co_await engine::Wait{0.5f};
    splash->set_active(false);
    liquid->set_active(true);
}

void ShoulderTissueCollision::Update() {
    // Hints 0 and 1 pair with the first two watched images, and each goes off when its own liquid
    // has no alpha left, whichever is wiped first. A shorter list would be read past its end, and
    // an empty entry is skipped.
    if (watched.size() < 2) return;
    if (watched[0] && alpha(*watched[0]) <= 0) manager().show_hint_image(0, false);
    if (watched[1] && alpha(*watched[1]) <= 0) manager().show_hint_image(1, false);
}

void ShoulderTissueCollision::on_complete(engine::Collider2D&) {
    lock();
    set_scale(0.5f);
    move({0, 30, 0}, 0.5f);
    start_sequence(late_burst({}));
    manager().ActiveShoulderTube();
}

void ShoulderTubeCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Ref<engine::Image> gel;
    int hint = -1;
    if (other.name() == "ChalaBig") {
        gel = gel1;
        hint = 0;
    } else if (other.name() == "ChalaSmall") {
        gel = gel2;
        hint = 1;
    }
    // gel stays empty for any other object, and also when the blister's gel is not set in the
    // scene; such a contact is not counted.
    if (gel) {
        ++gelCount;
        play(&SoundController::TubeSound);
        fade(*gel, 1, 1);
        manager().show_hint_image(hint, false);
        start_sequence(GelDisappear(gel));
    }
    // Every blister contact counts, a second on the same blister too.
    if (done_ || gelCount < 2) return;
    // The first counted contact leaves gelCount at 1 and returns above; the second makes it 2 and
    // gets here. done_ is tested only after the gel work, so it holds back the finish, not the
    // gel.
    done_ = true;
    lock();
    set_scale(0.5f);
    move({0, 40, 0}, 0.5f);
    start_sequence(late_burst({}));
    manager().ActiveShoulderIce();
}

engine::Sequence ShoulderTubeCollision::GelDisappear(engine::Ref<engine::Image> gel) {
    // Lets the fade-in begun at contact run for its second before the fade-out starts on the same
    // image.
    co_await engine::Wait{1};
    fade(*gel, 0, 1);
}

void ShoulderIceCollision::on_complete(engine::Collider2D& touched) {
    manager().hide_hint(2);
    lock();
    set_scale(0.5f);
    own_box(false);
    move({0, 30, 0}, 0.5f);
    start_sequence(late_burst(&touched.game_object()));
    manager().ActiveShoulderPyodine();
}

void TissueAntisepticCollsion::after_rub(engine::Collider2D& touched) {
    // The veins under the cut fade with the liquid, a step behind it.
    auto* liquid = touched.get_component<engine::Image>();
    // Only the alpha of the veins changes. Liquid at 0.5 puts them at 0.45, and they reach 0 while
    // the liquid still has 0.05. Without veins or a liquid image nothing happens.
    if (veins && liquid) {
        engine::Color c = veins->color();
        veins->set_color({c.r, c.g, c.b, alpha(*liquid) - 0.05f});
    }
}

void TissueAntisepticCollsion::on_complete(engine::Collider2D& touched) {
    lock();
    set_scale(0.5f);
    move({0, 30, 0}, 0.5f);
    manager().hide_hint(2);
    start_sequence(late_burst(&touched.game_object()));
    manager().ActiveShoulderSpray();
}

void ShoulderSprayCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (done_ || !other.compare_tag("Chalay")) return;
    done_ = true;
    // Kept because after_puffs gets no argument and dereferences it, so it must be set before the
    // sequence starts.
    target_ = &other.game_object();
    lock();
    own_box(false);
    manager().hide_hint(3);
    move({60, 749, 0}, 1);
    transform().set_local_euler_angles({0, 0, 70});
    start_sequence(SprayAnim());
}

void ShoulderSprayCollision::after_puffs() {
    finish_level(*target_);
    // The 3 is a hint index, the one already hidden at contact. TrayAnim sends the tray away
    // without bringing it back, so it belongs at the end of a level.
    manager().TrayAnim(3);
    save_level_end(MyConstants_Genral::LEVEL_5_UNLOCK);
}

void register_shoulder_level() {
    auto& r = engine::Registry::instance();
    // Scene data finds classes and fields by these quoted names, so renaming a C++ member must not
    // change them. They can differ from the member: "liquids" fills watched and "dirtyTissue"
    // fills overlay.
    r.add<ZitCollision>("GeneralHospital_Module.ZitCollision")
        .base<Step>()
        .field("bigZit", &ZitCollision::bigZit)
        .field("smallZit", &ZitCollision::smallZit)
        .field("splash1", &ZitCollision::splash1)
        .field("splash2", &ZitCollision::splash2)
        .field("liquid1", &ZitCollision::liquid1)
        .field("liquid2", &ZitCollision::liquid2)
        .field("Chalay", &ZitCollision::Chalay);
    r.add<ShoulderTissueCollision>("GeneralHospital_Module.ShoulderTissueCollision")
        .base<Step>()
        .field<engine::Ref<engine::Image>>("dirtyTissue", &ShoulderTissueCollision::overlay)
        .field<std::vector<engine::Ref<engine::Image>>>("liquids", &ShoulderTissueCollision::watched);
    r.add<ShoulderTubeCollision>("GeneralHospital_Module.ShoulderTubeCollision")
        .base<Step>()
        .field("gel1", &ShoulderTubeCollision::gel1)
        .field("gel2", &ShoulderTubeCollision::gel2);
    r.add<ShoulderIceCollision>("GeneralHospital_Module.ShoulderIceCollision")
        .base<Step>()
        .field<std::vector<engine::Ref<engine::Image>>>("redness", &ShoulderIceCollision::watched);
    r.add<TissueAntisepticCollsion>("GeneralHospital_Module.TissueAntisepticCollsion")
        .base<Step>()
        .field<engine::Ref<engine::Image>>("dirtyTissue", &TissueAntisepticCollsion::overlay)
        .field<std::vector<engine::Ref<engine::Image>>>("liquidOnCut", &TissueAntisepticCollsion::watched)
        .field("veins", &TissueAntisepticCollsion::veins);
    // The one step here registered on LastStep, in line with its C++ base.
    r.add<ShoulderSprayCollision>("GeneralHospital_Module.ShoulderSprayCollision")
        .base<LastStep>()
        .field<std::vector<engine::Sprite>>("spraySprites", &ShoulderSprayCollision::spraySprites);
}

}  // namespace GeneralHospital_Module
