/*
 * Plays the microscope's turn: a hit on its target opens a close-up of the tongue, where germs are
 * tapped away. MicroscopeTool only opens the panel and returns to its tray. Each TongueBacteria
 * reports its end to TongueScreenManager, which counts them and at the fourth calls NextTool on
 * GameplayMainManager, so the turn passes from the close-up and not from the tool.
 * BacteriaAnimation only changes a germ's picture.
 */
#include "dentist/teeth/Microscope.h"

#include "dentist/DentistTween.h"
#include "dentist/frame/Constants_Dentist.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "dentist/teeth/GameplayMainManager.h"
#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"

namespace dentist {

using engine::EaseType;

// The slot number given to the base and the 9 in both picture paths belong together, so a move to
// another slot changes all three.
MicroscopeTool::MicroscopeTool() : SlotTool(9) {
    targetTag = "MicroscopeCollider";
    movableSprite = "Gameplay/ToolsMove/9";
    stationarySprite = "Gameplay/Tray/9";
}

void MicroscopeTool::play_pick_up_sound() {
    if (auto* b = bank()) b->PlayButtonTapSound();
}

// canMove is tested and cleared here, so one hit runs the steps once. The scene is marked as held
// before anything moves, which makes the free tools wait.
void MicroscopeTool::on_target(engine::Collider2D& target) {
    if (!canMove) return;
    setToolSelected(true);
    canMove = false;
    isBegin = false;
    forget_hold();
    otherGO = &target.game_object();
    if (moveableParent) move_under(*moveableParent);
    hide_hint();
    if (auto* b = bank()) b->PlayPuttingTeethBackSound();
    dentist::move_local(game_object(), target.transform().local_position(), 1);
    // The target goes only after its position has been handed to the tween, and once gone it
    // cannot be hit again.
    engine::destroy(&target.game_object());
    start_sequence("MoveBackE");
}

// The panel opens at once, while the tool rests on the tongue for 2 s. The second wait is as long
// as the way back, so the pulse is switched off on arrival.
engine::Sequence MicroscopeTool::MoveBackE() {
    set_active(panelTongueScreen, true);
    canMove = false;
    co_await engine::Wait{2};
    return_to_tray(MyConstants::moveBackSpeedMain, EaseType::Linear);
    co_await engine::Wait{MyConstants::moveBackSpeedMain};
    set_pulse(false);
}

void MicroscopeTool::register_type() {
    using T = MicroscopeTool;
    engine::Registry::instance()
        .add<T>("MicroscopeTool")
        .base<SlotTool>()
        .field("panelTongueScreen", &T::panelTongueScreen)
        .sequence("MoveBackE", &T::MoveBackE);
}

// ---- the close-up

void TongueScreenManager::Start() {
    if (auto* b = SoundController_Dentist::live()) b->PlayPopupWooshSound();
}

// The fourth germ makes count 4 and starts the end. Later germs still count and sound, but ending_
// keeps them from starting it again, which would call NextTool twice and skip a slot.
void TongueScreenManager::KilledBacteria() {
    ++count;
    if (auto* b = SoundController_Dentist::live()) b->PlayGermsKillingPuchukSound();
    if (count > 3 && !ending_) {
        ending_ = true;
        start_sequence("TongueScreenEndE");
    }
}

engine::Sequence TongueScreenManager::TongueScreenEndE() {
    engine::GameObject& panel = tongueScreenPanel ? *tongueScreenPanel : game_object();
    engine::Ref<engine::GameObject> held(&panel);
    dentist::scale_local(panel, dentist::uniform(1.3f), 0.15f, EaseType::Linear);
    co_await engine::Wait{0.13f};
    if (bgTongue) bgTongue->set_active(false);
    dentist::scale_local(*held, {0, 0, 0}, 0.7f, EaseType::Linear);
    if (auto* m = engine::find_object_of_type<GameplayMainManager>()) m->NextTool();
    co_await engine::Wait{0.8f};
    held->set_active(false);
}

void TongueScreenManager::register_type() {
    using T = TongueScreenManager;
    engine::Registry::instance()
        .add<T>("TongueScreenManager")
        .field("bgTongue", &T::bgTongue)
        .field("tongueScreenPanel", &T::tongueScreenPanel)
        .method("KilledBacteria", &T::KilledBacteria)
        .sequence("TongueScreenEndE", &T::TongueScreenEndE);
}

// The scene is searched only when no manager was linked.
void TongueBacteria::Start() {
    if (!_tongueScreenManager) _tongueScreenManager = engine::find_object_of_type<TongueScreenManager>();
}

void TongueBacteria::ObjectPointerDown() {
    if (squashed_) return;
    squashed_ = true;
    // Bursting, it is no longer one to tap: taps pass to what it grows over.
    if (auto* image = get_component<engine::Image>()) image->raycast_target = false;
    start_sequence("PuchukAnimE");
}

// The animator goes off first, so that it does not keep driving the germ while the scale is set
// here. The burst picture comes at 0.3 s and grows for 0.5 s; the germ is reported at 0.9 s and
// destroyed at 1.9 s, after its 1 s fade.
engine::Sequence TongueBacteria::PuchukAnimE() {
    if (auto* anim = get_component<engine::Animator>()) anim->set_enabled(false);
    transform().set_local_scale({1, 1, 1});
    auto* image = get_component<engine::Image>();
    if (image) image->set_enabled(true);
    if (transform().child_count() > 0) transform().get_child(0)->game_object().set_active(false);
    co_await engine::Wait{0.3f};
    if (image) image->sprite = engine::Sprite::placeholder(spriteOfPuchukBacteria);
    dentist::scale_local(game_object(), dentist::uniform(3), 0.5f);
    co_await engine::Wait{0.6f};
    if (image) image->cross_fade_alpha(0, 1, true);
    if (_tongueScreenManager) _tongueScreenManager->KilledBacteria();
    co_await engine::Wait{1};
    engine::destroy(&game_object());
}

void TongueBacteria::register_type() {
    using T = TongueBacteria;
    engine::Registry::instance()
        .add<T>("TongueBacteria")
        .field("_tongueScreenManager", &T::_tongueScreenManager)
        .field("spriteOfPuchukBacteria", &T::spriteOfPuchukBacteria)
        .method("ObjectPointerDown", &T::ObjectPointerDown)
        .sequence("PuchukAnimE", &T::PuchukAnimE);
}

// Each look lasts 0.2 s, and canAnim, cleared by the tap, is what ends the change of looks.
engine::Sequence BacteriaAnimation::BacteriaAnimE() {
    co_await dentist::flip_looks(get_component<engine::Image>(), sprite1, sprite2, 0.2f, canAnim);
}

void BacteriaAnimation::register_type() {
    using T = BacteriaAnimation;
    engine::Registry::instance()
        .add<T>("BacteriaAnimation")
        .field("canAnim", &T::canAnim)
        .method("ObjectPointerDown", &T::ObjectPointerDown)
        .sequence("BacteriaAnimE", &T::BacteriaAnimE);
}

}  // namespace dentist
