/*
 * Runs the tissue, cotton, laser and dropper steps of the eye level and registers their types. A
 * finished step asks the shared manager for the next tool: the tissue for the tweezer, the laser
 * for the cotton, the cotton for the dropper. The pimples are separate scripts that meet through
 * the manager's static flags. The dropper ends the chain: it sends the tray away, saves the unlock
 * and finishes the level.
 */
#include "general/levels/EyeLevel.h"

#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/iTween.h"
#include "general/TweezerTray.h"
#include "general/frame/MyConstants_Genral.h"

namespace GeneralHospital_Module {

using M = HeadSurgeryGameManager;

void TissueCollisionEye::on_complete(engine::Collider2D& touched) {
    lock();
    set_scale(0.5f);
    own_box(false);
    set_box(touched.game_object(), false);
    // The 0.5 s glide ends before the tray leaves, because the swap started by ActiveTweezer first
    // waits 1 s.
    move({0, 20, 0}, 0.5f);
    manager().ActiveTweezer();
    finish_burst(touched.game_object());
}

void CottonEyeCollision::on_complete(engine::Collider2D& touched) {
    lock();
    set_scale(0.5f);
    jump({0, 0, 0});
    manager().ActiveDropper();
    finish_burst(touched.game_object());
}

void LaserCollision::laser_sprite(const engine::Sprite& sprite) {
    if (auto* image = laser->get_component<engine::Image>()) image->sprite = sprite;
}

void LaserCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.name() != "Laser") return;
    isEnter = true;
    laser_sprite(laser2);
    play(&SoundController::LaserSound);
}

void LaserCollision::OnTriggerExit2D(engine::Collider2D& other) {
    if (other.name() != "Laser") return;
    isEnter = false;
    laser_sprite(laser1);
    if (_SoundController && _SoundController->aud) _SoundController->aud->pause();
}

// The tag picks the flag shared with the other pimples. Any other tag gives null, and Update then
// never burns that object.
bool* LaserCollision::my_flag() {
    if (compare_tag("Pimple1")) return &M::pimp1Comp;
    if (compare_tag("Pimple2")) return &M::pimp2Comp;
    if (compare_tag("Pimple3")) return &M::pimp3Comp;
    if (compare_tag("Pimple4")) return &M::pimp4Comp;
    return nullptr;
}

// A draw of 1 shows laser1, anything else laser2. Update calls this on each burning frame, so the
// beam flickers.
void LaserCollision::LaserEnableDisable() {
    laser_sprite(engine::Random::range(0, 2) == 1 ? laser1 : laser2);
}

void LaserCollision::Update() {
    bool* flag = my_flag();
    if (isEnter && flag) {
        auto* image = get_component<engine::Image>();
        // An alpha of exactly 0 still counts as unfinished; the pimple ends on the first frame
        // that finds it below 0. Without an image it ends at once.
        if (image && alpha(*image) >= 0) {
            LaserEnableDisable();
            rub(*image, -0.01f);
        } else {
            // Update runs on after the object is switched off. The flag has to be set before the
            // test of all four below, so that the last pimple to go passes it and brings the
            // cotton.
            game_object().set_active(false);
            *flag = true;
            laser_sprite(laser1);
            isEnter = false;
            if (_SoundController && _SoundController->aud) _SoundController->aud->stop();
            finish_burst(*pimple);
        }
    }
    if (M::pimp1Comp && M::pimp2Comp && M::pimp3Comp && M::pimp4Comp) {
        laser->set_tag("NotMove");
        move(*laser, {0, 0, 0}, 1);
        manager().ActiveCotton();
    }
}

void DropperCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.name() != "Eye") return;
    manager().hide_hint(14);
    other.set_enabled(false);
    lock();
    move({-78, 950, 0}, 1);
    transform().set_local_euler_angles({0, 0, 45});
    isDropFall = true;
    start_sequence(hintActive());
}

engine::Sequence DropperCollision::hintActive() {
    // The dropper travels for 1 s, so the hint appears 0.5 s after it arrives. Presses count even
    // earlier, as isDropFall is set without waiting.
    co_await engine::Wait{1.5f};
    hintOnDropper->set_active(true);
}

void DropperCollision::PointerDown() {
    start_sequence(DropAnim());
}

// An accepted press clears isDropFall at once, so presses during a fall are ignored. The fall
// takes 0.5 s and DropEnableFalse adds 0.5 s, so the next press counts about 1 s after the last.
// dropCount goes 3, 2, 1, 0, and reaching 0 runs the level end.
engine::Sequence DropperCollision::DropAnim() {
    if (!isDropFall) co_return;
    isDropFall = false;
    auto* image = get_component<engine::Image>();
    if (image) image->sprite = squeezeDropper;
    drop->set_active(true);
    play(&SoundController::DropSound);
    move(*drop, {-213, -337, 0}, 0.5f);
    co_await engine::Wait{0.5f};
    if (image) image->sprite = openDropper;
    drop->set_active(false);
    drop->transform().set_local_position({-20, -127, 0});
    engine::iTween::stop(*drop);
    --dropCount;
    start_sequence(DropEnableFalse());
    if (dropCount != 0) co_return;
    isDropFall = false;
    hintOnDropper->set_active(false);
    lock();
    move({0, 47, 0}, 1);
    manager().TrayAnim(14);
    save_level_end(MyConstants_Genral::LEVEL_3_UNLOCK);
    finish_level(*eye);
}

engine::Sequence DropperCollision::DropEnableFalse() {
    co_await engine::Wait{0.5f};
    isDropFall = true;
}

void register_eye_level() {
    auto& r = engine::Registry::instance();
    // Inherited members are bound under a name of this step's own. A pointer to such a member
    // carries the base class's type, so the value type is spelled out; fields declared in the
    // class itself need no such help.
    r.add<TissueCollisionEye>("GeneralHospital_Module.TissueCollisionEye")
        .base<Step>()
        .field<engine::Ref<engine::Image>>("wateryTissue", &TissueCollisionEye::overlay)
        .field<std::vector<engine::Ref<engine::Image>>>("water", &TissueCollisionEye::watched);
    r.add<CottonEyeCollision>("GeneralHospital_Module.CottonEyeCollision")
        .base<Step>()
        .field<engine::Ref<engine::Image>>("dirtyCotton", &CottonEyeCollision::overlay);
    r.add<LaserCollision>("GeneralHospital_Module.LaserCollision")
        .base<Step>()
        .field("laser", &LaserCollision::laser)
        .field("laser1", &LaserCollision::laser1)
        .field("laser2", &LaserCollision::laser2)
        .field("pimple", &LaserCollision::pimple)
        .method("LaserEnableDisable", &LaserCollision::LaserEnableDisable);
    r.add<DropperCollision>("GeneralHospital_Module.DropperCollision")
        .base<LastStep>()
        .field("drop", &DropperCollision::drop)
        .field("hintOnDropper", &DropperCollision::hintOnDropper)
        .field("eye", &DropperCollision::eye)
        .field("squeezeDropper", &DropperCollision::squeezeDropper)
        .field("openDropper", &DropperCollision::openDropper)
        .method("PointerDown", &DropperCollision::PointerDown)
        .sequence("hintActive", &DropperCollision::hintActive)
        .sequence("DropAnim", &DropperCollision::DropAnim)
        .sequence("DropEnableFalse", &DropperCollision::DropEnableFalse);
    register_tweezers();
}

}  // namespace GeneralHospital_Module
