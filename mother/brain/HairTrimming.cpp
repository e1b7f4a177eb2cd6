/*
 * Runs the hair shaving from the first touch to the return to the surgery panel. TrimmerTool
 * follows the pointer, stamps circles over the hair and counts mask contacts; when the count
 * reaches collidersCount, FadeInOutE fades the hair, has hairTrimmingController cover the screen,
 * switches the stage off and hands over to the controller. The controller then either moves the
 * panel on or, on a short level, shows the finish popup. The separate trimmerDrag only animates
 * the panel's tool while it is held.
 */
#include "mother/brain/HairTrimming.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/iTween.h"
#include "mother/frame/SoundControlPanel.h"
#include "mother/frame/ToolRegulator.h"
#include "mother/frame/toolRegulatorBrainPanel.h"

namespace Mother_Module {

namespace {

void stop_trimming_sound() {
    SoundControlPanel::Play(&SoundControlPanel::stoplaserSound);
}

}  // namespace

// ---- the stage

void hairTrimmingController::Start() {
    engine::Ref<toolRegulatorBrainPanel> panel = toolRegulatorBrainPanel::Instance();
    for (int level : MyShortLevelsToChangeEnvoiremnt)
        if (panel && panel->is_short_level(level)) start_sequence("transition");
}

void hairTrimmingController::set_stage(bool on) {
    for (auto* part : {HairMaskingParent.get(), BottomTool.get(), MaskingBG.get()})
        if (part) part->set_active(on);
}

void hairTrimmingController::activateHairTrimStuff() {
    set_stage(true);
}

void hairTrimmingController::deactivateHairTrimStuff() {
    set_stage(false);
}

engine::Image* hairTrimmingController::fade_image() const {
    return FadeImageFromRendererCanvas->get_component<engine::Image>();
}

// A fade of zero duration makes the freshly activated picture transparent at once, so FadeIn rises
// from clear instead of flashing at full strength.
void hairTrimmingController::Fadeprep() {
    FadeImageFromRendererCanvas->set_active(true);
    if (auto* image = fade_image()) image->cross_fade_alpha(0, 0, false);
}

void hairTrimmingController::FadeIn() {
    if (auto* image = fade_image()) image->cross_fade_alpha(1, 1.6f, false);
}

void hairTrimmingController::FadeOut() {
    if (auto* image = fade_image()) image->cross_fade_alpha(0, 1.6f, false);
    start_sequence("fadeDelay");
}

// Waits 1.65 s against FadeOut's 1.6 s, so the picture is switched off just after it has become
// invisible. Lengthening the fade means lengthening this wait too.
engine::Sequence hairTrimmingController::fadeDelay() {
    co_await engine::Wait{1.65f};
    FadeImageFromRendererCanvas->set_active(false);
}

void hairTrimmingController::disableHairInOriginalCanvas() {
    hairImageFromOriginalCanvas->set_active(false);
}

// Off a short level, or with no tray, transition takes over and does its own FadeOut, hence the
// early return. A short level ends here with the popup, leaving the original hair picture and the
// panel's tool as they are.
void hairTrimmingController::CustomfunctionforPostTrimTransition() {
    engine::Ref<ToolRegulator> tray = ToolRegulator::Instance();
    if (!tray || !tray->IamShortLevel) {
        start_sequence("transition");
        return;
    }
    FadeOut();
    if (tray->FinishPopUp) tray->FinishPopUp->set_active(true);
}

// After a shave the fade picture still covers the screen when this runs, so the original hair
// disappears behind it before the panel browses to its next tool.
engine::Sequence hairTrimmingController::transition() {
    engine::log_info("ABC");
    co_await engine::Wait{0.1f};
    stop_trimming_sound();
    FadeOut();
    disableHairInOriginalCanvas();
    if (engine::Ref<toolRegulatorBrainPanel> panel = toolRegulatorBrainPanel::Instance()) panel->browseTool();
}

void hairTrimmingController::register_type() {
    engine::Registry::instance()
        .add<hairTrimmingController>("Mother_Module.hairTrimmingController")
        .field("HairMaskingParent", &hairTrimmingController::HairMaskingParent)
        .field("BottomTool", &hairTrimmingController::BottomTool)
        .field("MaskingBG", &hairTrimmingController::MaskingBG)
        .field("FadeImageFromRendererCanvas", &hairTrimmingController::FadeImageFromRendererCanvas)
        .field("hairImageFromOriginalCanvas", &hairTrimmingController::hairImageFromOriginalCanvas)
        .field("MyShortLevelsToChangeEnvoiremnt", &hairTrimmingController::MyShortLevelsToChangeEnvoiremnt)
        .method("activateHairTrimStuff", &hairTrimmingController::activateHairTrimStuff)
        .method("deactivateHairTrimStuff", &hairTrimmingController::deactivateHairTrimStuff)
        .method("Fadeprep", &hairTrimmingController::Fadeprep)
        .method("FadeIn", &hairTrimmingController::FadeIn)
        .method("FadeOut", &hairTrimmingController::FadeOut)
        .method("disableHairInOriginalCanvas", &hairTrimmingController::disableHairInOriginalCanvas)
        .method("CustomfunctionforPostTrimTransition",
                &hairTrimmingController::CustomfunctionforPostTrimTransition)
        .sequence("transition", &hairTrimmingController::transition)
        .sequence("fadeDelay", &hairTrimmingController::fadeDelay);
}

// ---- the trimmer

void TrimmerTool::Start() {
    canBegin = true;
    _boxCollider2D = get_component<engine::BoxCollider2D>();
    _tweenScale = get_component<engine::TweenScale>();
    // Keeps a non-owning pointer to the mask's colour component; if several components are
    // Colorable, the last one wins. With none it stays null, and the later fade only spends its
    // time.
    if (maskHairGO)
        for (auto& c : maskHairGO->components())
            if (auto* tint = dynamic_cast<engine::Colorable*>(c.get())) srOfmaskHairGO = tint;
    stop_trimming_sound();
}

engine::Vector2 TrimmerTool::here() const {
    engine::Vector3 p = transform().position();
    return {p.x, p.y};
}

// Leaves a sound that is already playing alone, so crossing several mask pieces does not restart
// it at each one.
void TrimmerTool::start_sound() {
    engine::Ref<SoundControlPanel> bank = SoundControlPanel::Instance();
    if (bank && !(bank->_laserSound && bank->_laserSound->is_playing())) bank->playlaserSound();
}

// The collider is enabled even when canBegin is false; only the move itself is refused, as happens
// once trimming is complete. The scale tween rests while the trimmer is held, and go_home turns it
// on again.
void TrimmerTool::OnMouseDown() {
    if (_boxCollider2D) _boxCollider2D->set_enabled(true);
    engine::log_info(canBegin ? "True" : "False");
    if (!canBegin) return;
    canMove = true;
    if (_tweenScale) _tweenScale->set_enabled(false);
}

void TrimmerTool::OnMouseDrag() {
    // Stops following the pointer once the mask count is full; a collidersCount of 0 therefore
    // blocks dragging from the start.
    if (count >= collidersCount) return;
    if (canMove) {
        if (engine::Camera* camera = engine::Camera::main()) {
            engine::Vector3 pointer = engine::Input::mouse_position();
            transform().set_position(camera->screen_to_world_point({pointer.x, pointer.y, 10}));
        }
    }
    if (here() != currentPos && canDraw && canMove) DrawImage();
}

// Both the drag and the trigger-stay callbacks end up here, so the comparison with currentPos
// keeps a resting trimmer from piling circles on one spot. The circle sits 0.7 above the tool, for
// example at y 2.7 for a tool at y 2, while currentPos records the tool's own position.
void TrimmerTool::DrawImage() {
    engine::Vector2 at = here();
    if (at == currentPos || !circleGO) return;
    engine::GameObject* circle =
        game_object().engine().instantiate(*circleGO, {at.x, at.y + 0.7f, 0}, engine::Quaternion::identity());
    currentPos = at;
    if (circle && circleParent) {
        circle->set_active(true);
        circle->transform().set_parent(&circleParent->transform());
    }
}

void TrimmerTool::go_home() {
    stop_trimming_sound();
    if (_tweenScale) _tweenScale->set_enabled(true);
    engine::iTween::move_to(game_object(),
                            {{"position", engine::Vector3(0, 0, 0)}, {"time", 0.25f}, {"islocal", true}});
    // This also sets canMove after a finished trim, when FadeInOutE calls go_home; from then on
    // the count test in OnMouseDrag is what holds the trimmer back.
    canMove = true;
}

void TrimmerTool::OnMouseUp() {
    go_home();
    engine::log_info("onmouseup called");
}

// The hair area, tagged MaskImage, turns drawing and particles on, while MaskCollider entries
// advance the count.
void TrimmerTool::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::log_info("trimmer colliding " + other.game_object().name());
    if (other.compare_tag("MaskImage")) {
        start_sound();
        canDraw = true;
        if (hairParticle) hairParticle->set_active(true);
    } else if (other.compare_tag("MaskCollider")) {
        start_sound();
        engine::log_info("mask collider");
        ++count;
    }
    // With a collidersCount of 5, the fifth counted entry gives 5 > 4 and completes the trim.
    // trimmed_ is set first, so later entries cannot start the closing sequence twice.
    if (count > collidersCount - 1 && !trimmed_) {
        trimmed_ = true;
        canMove = false;
        canBegin = false;
        if (hairParticle && hairParticle->active_self()) hairParticle->set_active(false);
        engine::log_info("Trimmed");
        start_sequence("FadeInOutE");
    }
}

void TrimmerTool::OnTriggerStay2D(engine::Collider2D& /*other*/) {
    engine::log_info(std::string("can draw above ") + (canDraw ? "True" : "False"));
    if (!canDraw) return;
    engine::log_info("can draw nin");
    DrawImage();
}

// Leaving a MaskCollider changes nothing; sound, drawing and particles stop only when the hair
// area itself is left.
void TrimmerTool::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.compare_tag("MaskImage")) return;
    stop_trimming_sound();
    canDraw = false;
    if (hairParticle) hairParticle->set_active(false);
}

// The hair fades for 1 s, in 20 steps of 0.05 in both alpha and time, starting at 0.95. After
// another 0.356 s the cover fades in, and the stage is switched off at about 2.957 s.
engine::Sequence TrimmerTool::FadeInOutE() {
    go_home();
    stop_trimming_sound();
    float a = 1;
    for (int i = 0; i < 20; ++i) {
        a -= 0.05f;
        if (srOfmaskHairGO) srOfmaskHairGO->set_color({1, 1, 1, a});
        co_await engine::Wait{0.05f};
    }
    co_await engine::Wait{0.256f};
    co_await engine::Wait{0.1f};
    engine::Ref<hairTrimmingController> stage = hairTrimmingController::Instance();
    stage->Fadeprep();
    stage->FadeIn();
    stop_trimming_sound();
    // Just outlasts FadeIn's 1.6 s, so the stage objects vanish and the tray is taken back behind
    // a fully opaque picture.
    co_await engine::Wait{1.601f};
    for (auto* part : {bgForMasking.get(), bottomGOForMasking.get(), maskingParentGO.get()})
        if (part) part->set_active(false);
    if (engine::Ref<toolRegulatorBrainPanel> panel = toolRegulatorBrainPanel::Instance())
        panel->takeback(panel->panelTray.get());
    // Comes last because both of its branches begin fading the cover out.
    stage->CustomfunctionforPostTrimTransition();
}

void TrimmerTool::register_type() {
    engine::Registry::instance()
        .add<TrimmerTool>("Mother_Module.TrimmerTool")
        .field("canMove", &TrimmerTool::canMove)
        .field("circleGO", &TrimmerTool::circleGO)
        .field("circleParent", &TrimmerTool::circleParent)
        .field("bgForMasking", &TrimmerTool::bgForMasking)
        .field("bottomGOForMasking", &TrimmerTool::bottomGOForMasking)
        .field("maskingParentGO", &TrimmerTool::maskingParentGO)
        .field("hairParticle", &TrimmerTool::hairParticle)
        .field("collidersCount", &TrimmerTool::collidersCount)
        .field("maskHairGO", &TrimmerTool::maskHairGO)
        .method("DrawImage", &TrimmerTool::DrawImage)
        .sequence("FadeInOutE", &TrimmerTool::FadeInOutE);
}

// ---- the panel's trimmer

trimmerDrag::trimmerDrag() {
    gate = Gate::Panel;
    pickUpSound = nullptr;
    canMoveFromStart = false;
    resetWaits = {0.1f, 1};
}

// Plays the animation at once and then every 1.1 s, since the first repeat is itself delayed by
// 1.1 s. At 0.1 s a frame, ten frames finish in about 1 s, before the next run begins.
void trimmerDrag::on_pick_up() {
    trimAnim();
    invoke_repeating("trimAnim", 1.1f, 1.1f);
}

// Cancels further repeats only; a trim run already started plays on to its last frame.
void trimmerDrag::on_let_go() {
    cancel_invoke("trimAnim");
}

void trimmerDrag::trimAnim() {
    start_sequence("trim");
}

engine::Sequence trimmerDrag::trim() {
    co_await engine::Wait{0};
    // An unset frame still takes its 0.1 s, which keeps the rhythm, and an empty list shows
    // nothing.
    for (auto& frame : trimmers) {
        if (dragImage && frame) dragImage->sprite = frame->sprite;
        co_await engine::Wait{0.1f};
    }
}

// The names "trimAnim" and "trim" are used as strings by invoke_repeating, cancel_invoke and
// start_sequence, so a rename has to reach those calls as well.
void trimmerDrag::register_type() {
    engine::Registry::instance()
        .add<trimmerDrag>("Mother_Module.trimmerDrag")
        .base<ToolDrag>()
        .field("trimmers", &trimmerDrag::trimmers)
        .method("trimAnim", &trimmerDrag::trimAnim)
        .sequence("trim", &trimmerDrag::trim);
}

}  // namespace Mother_Module
