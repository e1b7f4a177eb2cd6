/*
 * Runs the closing bandage step of four levels from one table. A step picks its row by member name
 * when it is constructed; the first trigger hit on the row's target then places or grows the
 * bandage and leads to finish_level, either at once or through a coroutine that waits first. The
 * level end is saved in the trigger call itself, so it does not wait for that coroutine.
 */
#include "general/Bandage.h"

#include <stdexcept>
#include <vector>

#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "general/frame/MyConstants_Genral.h"

namespace GeneralHospital_Module {

// The table is a constant static, so the reference a step keeps stays valid. An unknown name
// throws and the step is not constructed.
const BandageRow& BandageRow::of(const std::string& member) {
    namespace C = MyConstants_Genral;
    static const std::vector<BandageRow> rows = {
        {"BandageCollision", "InjurySmall", true, {}, true, 1.5f, 1.5f, 4, false, C::LEVEL_2_UNLOCK},
        {"armBandageCollision",
         "Cut",
         false,
         {0.9f, 0.85f, 0.9f},
         true,
         0,
         1.5f,
         38,
         false,
         C::LEVEL_6_UNLOCK},
        {"FingerBandageCollision", "Cut", false, {1, 1, 1}, false, 1, 1.5f, 25, false, C::LEVEL_7_UNLOCK},
        // No level end opens button 8; the knee, seventh on the selection screen, does.
        {"KneeBandageCollsion", "Cut", false, {0.7f, 0.7f, 0.7f}, false, 0, 0, 5, true, C::LEVEL_8_UNLOCK},
    };
    for (const BandageRow& r : rows)
        if (member == r.member) return r;
    throw std::logic_error("no bandage row for " + member);
}

void BandageStep::OnTriggerEnter2D(engine::Collider2D& other) {
    // The flag is set on the first accepted hit, so touching the target again can't finish or save
    // the level twice.
    if (done_ || other.name() != row_.target) return;
    done_ = true;
    play(&SoundController::BandageSound);
    if (row_.toolStays) {
        own_box(false);
        lock();
        transform().set_parent(&other.transform(), true);
    } else {
        set_box(other.game_object(), false);
        lock();
        // Just the picture is switched off: the object itself may still have to move and run
        // ParticleActive.
        if (auto* image = get_component<engine::Image>()) image->set_enabled(false);
        if (bandage) scale_to(*bandage, row_.grownScale, 1, engine::EaseType::EaseOutBack);
    }
    if (row_.toolMoves) move({-10, 3, 0}, 0.4f);
    if (!row_.trayLast) manager().TrayAnim(row_.trayHint);
    // The head waits 1.5 s in the coroutine and then passes a popupWait of 1.5; the arm's
    // burstDelay of 0 calls finish_level directly with its 1.5.
    if (row_.burstDelay > 0)
        start_sequence(ParticleActive(&other.game_object()));
    else
        finish_level(other.game_object(), row_.popupWait);
    if (row_.trayLast) manager().TrayAnim(row_.trayHint);
    save_level_end(row_.unlocks);
}

engine::Sequence BandageStep::ParticleActive(engine::Ref<engine::GameObject> cut) {
    co_await engine::Wait{row_.burstDelay};
    // The cut may be gone after the wait, in which case finish_level is skipped.
    if (cut) finish_level(*cut, row_.popupWait);
}

namespace {

template <class T>
void register_bandage(const char* name) {
    engine::Registry::instance()
        .add<T>(name)
        .template base<LastStep>()
        .template field<engine::Ref<engine::GameObject>>("bandage", &T::bandage);
}

}  // namespace

void register_bandages() {
    register_bandage<BandageCollision>("GeneralHospital_Module.BandageCollision");
    register_bandage<armBandageCollision>("GeneralHospital_Module.armBandageCollision");
    register_bandage<FingerBandageCollision>("GeneralHospital_Module.FingerBandageCollision");
    register_bandage<KneeBandageCollsion>("GeneralHospital_Module.KneeBandageCollsion");
}

}  // namespace GeneralHospital_Module
