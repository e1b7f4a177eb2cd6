/*
 * Runs the steps before the surgery: oxygen mask, stethoscope and injection. A tool's contact
 * leads to a sequence of waits that plays the effect, calls put_under with the original parent and
 * then release_tool, and moves on to the next tool or panel. The injection goes in two stages
 * linked by its tag: the ampule turns "injectionTool" into "injectionFilled", which the prick
 * targets look for, and they turn it into "Untagged". Its targets also wait for a tap between
 * contact and effect.
 */
#include "mother/frame/PreOpTools.h"

#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "mother/frame/ExpressionController.h"
#include "mother/frame/EyeBlink.h"
#include "mother/frame/Fade_Mother.h"
#include "mother/frame/ToolRegulator.h"
#include "mother/frame/scrollManager.h"

namespace Mother_Module {

namespace {

// Can be empty when the scene has no tray regulator, so callers test the result before using it.
engine::Ref<ToolRegulator> tray() {
    return ToolRegulator::Instance();
}

}  // namespace

void stethoscopeDrag::register_type() {
    engine::Registry::instance().add<stethoscopeDrag>("Mother_Module.stethoscopeDrag").base<ToolDrag>();
}

void oxygenMaskDrag::register_type() {
    engine::Registry::instance().add<oxygenMaskDrag>("Mother_Module.oxygenMaskDrag").base<ToolDrag>();
}

// ---- oxygen mask

OxygenMaskTarget::OxygenMaskTarget() {
    toolTag = "oxygenTool";
    stepName = "moveback";
    contactSound = &SoundControlPanel::oxygenmaskfix;
}

// Starts the gas at once only when there is no delay; with a gasDelay of, say, 0.5 this does
// nothing and moveback starts the gas half a second later, so it is started once either way.
void OxygenMaskTarget::on_contact(engine::Collider2D& /*other*/) {
    if (gasDelay <= 0 && oxygenGas) oxygenGas->play();
}

// Holds the mask in place for holdTime with gas and sound, then returns it. A holdScale of 0 or
// less leaves its size alone. The 0.296 s after release_tool gives the mask time to travel before
// after_mask goes on.
engine::Sequence OxygenMaskTarget::moveback() {
    if (holdScale > 0)
        engine::iTween::scale_to(
            *tool, {{"scale", engine::Vector3(holdScale, holdScale, holdScale)}, {"islocal", true}});
    if (gasDelay > 0) {
        co_await engine::Wait{gasDelay};
        if (oxygenGas) oxygenGas->play();
    }
    SoundControlPanel::Play(&SoundControlPanel::playOxygenMaskSound);
    co_await engine::Wait{holdTime};
    if (oxygenGas) oxygenGas->stop();
    put_under(originalParent.get());
    co_await engine::Wait{putBackWait};
    if (stopsSound) SoundControlPanel::Play(&SoundControlPanel::stopOxygenMaskSound);
    release_tool();
    co_await engine::Wait{0.296f};
    after_mask();
}

void OxygenMaskTarget::register_type() {
    engine::Registry::instance()
        .add<OxygenMaskTarget>("Mother_Module.OxygenMaskTarget")
        .base<DropTarget>()
        .field("oxygenGas", &OxygenMaskTarget::oxygenGas)
        .sequence("moveback", &OxygenMaskTarget::moveback);
}

void oxygenMaskCollide::register_type() {
    engine::Registry::instance()
        .add<oxygenMaskCollide>("Mother_Module.oxygenMaskCollide")
        .base<OxygenMaskTarget>();
}

// ---- stethoscope

StethoscopeTarget::StethoscopeTarget() {
    toolTag = "stethoscopeTool";
    stepName = "Activate";
}

void StethoscopeTarget::beats(bool on) {
    for (engine::Ref<engine::Tweener>* beat : {&greenbeat, &bluebeat})
        if (*beat) (*beat)->set_enabled(on);
}

// The machine slides in at 0.7 s and out at 4.2 s, with beats and sound running in between. The
// tool is released after releaseWait, and 0.301 s later the tray moves on; after_switch then lets
// a derived target add its own step.
engine::Sequence StethoscopeTarget::Activate() {
    co_await engine::Wait{0.7f};
    if (engine::Ref<ToolRegulator> t = tray()) t->Induct(ECGMachine.get());
    beats(true);
    SoundControlPanel::Play(&SoundControlPanel::playECGSound);
    co_await engine::Wait{3.5f};
    SoundControlPanel::Play(&SoundControlPanel::stopECGSound);
    if (engine::Ref<ToolRegulator> t = tray()) t->takeback(ECGMachine.get());
    beats(false);
    put_under(originalParent.get());
    co_await engine::Wait{releaseWait};
    release_tool();
    co_await engine::Wait{0.301f};
    tray_next();
    co_await after_switch();
}

engine::Sequence StethoscopeTarget::after_switch() {
    co_return;
}

engine::Sequence stethoscopeCollision::after_switch() {
    if (ampuleWait > 0) co_await engine::Wait{ampuleWait};
    if (engine::Ref<ToolRegulator> t = tray()) t->Induct(injectionAmpule.get());
}

void StethoscopeTarget::register_type() {
    engine::Registry::instance()
        .add<StethoscopeTarget>("Mother_Module.StethoscopeTarget")
        .base<DropTarget>()
        .field("greenbeat", &StethoscopeTarget::greenbeat)
        .field("bluebeat", &StethoscopeTarget::bluebeat)
        .field("ECGMachine", &StethoscopeTarget::ECGMachine)
        .sequence("Activate", &StethoscopeTarget::Activate);
}

void stethoscopeCollision::register_type() {
    engine::Registry::instance()
        .add<stethoscopeCollision>("Mother_Module.stethoscopeCollision")
        .base<StethoscopeTarget>()
        .field("injectionAmpule", &stethoscopeCollision::injectionAmpule);
}

// ---- injection

injectionDrag::injectionDrag() {
    singleImage = true;
    rotatesOnPickUp = true;
}

void injectionDrag::Start() {
    ToolDrag::Start();
    if (hint) hint->set_active(true);
}

// The same injection changes lists as its tag changes: hints while it is empty, hints2 once the
// ampule has retagged it. With another tag, such as "Untagged" after the prick, there is no list
// and the result is null.
const HintList* injectionDrag::hint_list() const {
    HintController* hints = hint_controller();
    if (!hints) return nullptr;
    if (compare_tag("injectionTool")) return &hints->hints;
    if (compare_tag("injectionFilled")) return &hints->hints2;
    return nullptr;
}

void injectionDrag::on_pick_up() {
    if (hint) hint->set_active(false);
    if (hint2) hint2->set_active(false);
    ToolDrag::on_pick_up();
}

void injectionDrag::register_type() {
    engine::Registry::instance()
        .add<injectionDrag>("Mother_Module.injectionDrag")
        .base<ToolDrag>()
        .field("hint", &injectionDrag::hint)
        .field("hint2", &injectionDrag::hint2)
        .field<engine::Vector3>("injectionTrayRotation", &injectionDrag::trayRotation)
        .field<engine::Vector3>("injectionDragRotation", &injectionDrag::pickupRotation);
}

engine::Image* InjectionTapTarget::injection_image() const {
    return tool ? tool->get_component<engine::Image>() : nullptr;
}

// The picture takes taps only from half a second after contact, which leaves the tool time to
// turn. enableraycast is invoked by name, so it has to stay registered under that name.
void InjectionTapTarget::hold_for_tap() {
    invoke("enableraycast", 0.5f);
}

void InjectionTapTarget::enableraycast() {
    if (engine::Image* image = injection_image()) image->raycast_target = true;
    isCollided = true;
}

// Uses up the permission enableraycast gave: the first tap gets true and clears it, so a tap that
// comes too early, or a second one during the sequence, does nothing.
bool InjectionTapTarget::take_tap() {
    if (!isCollided) return false;
    isCollided = false;
    return true;
}

// Taking the list by value keeps a copy in the sequence across its waits. Each entry takes 0.2 s,
// so five pictures last 1 s; a missing one leaves the previous picture up for its turn.
engine::Sequence InjectionTapTarget::show_pictures(std::vector<engine::Ref<engine::Image>> pictures) {
    for (auto& picture : pictures) {
        if (engine::Image* image = injection_image(); image && picture) image->sprite = picture->sprite;
        co_await engine::Wait{0.2f};
    }
}

void InjectionTapTarget::register_type() {
    engine::Registry::instance()
        .add<InjectionTapTarget>("Mother_Module.InjectionTapTarget")
        .base<DropTarget>()
        .method("enableraycast", &InjectionTapTarget::enableraycast);
}

injectionCollision::injectionCollision() {
    toolTag = "injectionTool";
    // The injection keeps its collider while it hangs over the ampule.
    switchesToolColliderOff = false;
}

// The tag changes already at contact, so the tool no longer carries this ampule's toolTag and
// carries that of the prick targets. The tap that fills it becomes possible half a second later.
void injectionCollision::on_contact(engine::Collider2D& /*other*/) {
    if (hint) hint->set_active(true);
    tool->set_tag("injectionFilled");
    engine::iTween::rotate_to(*tool, {{"z", 180.0f}, {"islocal", true}});
    hold_for_tap();
}

void injectionCollision::siphon() {
    if (take_tap()) start_sequence("fillInjection");
}

// After the tap come half a second, the filling pictures, one more second and the hand-back. With
// five pictures the tool goes back under its original parent 2.5 s after the tap.
engine::Sequence injectionCollision::fillInjection() {
    if (hint) hint->set_active(false);
    co_await engine::Wait{0.5f};
    SoundControlPanel::Play(&SoundControlPanel::playInjectionFillingSound);
    co_await show_pictures(injectionFillImages);
    co_await engine::Wait{1};
    put_under(originalParent.get());
    co_await engine::Wait{0.2f};
    release_tool();
    co_await engine::Wait{0.301f};
    if (engine::Ref<ToolRegulator> t = tray()) t->takeback(&game_object());
    if (hint2) hint2->set_active(true);
    co_await engine::Wait{0.2f};
    // The injection stays the tray's tool: it is only made pickable again.
    if (engine::Ref<ToolRegulator> t = tray()) start_sequence(t->ScaleTools(tool.get()));
}

void injectionCollision::register_type() {
    engine::Registry::instance()
        .add<injectionCollision>("Mother_Module.injectionCollision")
        .base<InjectionTapTarget>()
        .field("hint", &injectionCollision::hint)
        .field("hint2", &injectionCollision::hint2)
        .field("injectionFillImages", &injectionCollision::injectionFillImages)
        .method("siphon", &injectionCollision::siphon)
        .sequence("fillInjection", &injectionCollision::fillInjection);
}

injectionPrickCollision::injectionPrickCollision() {
    toolTag = "injectionFilled";
    contactSound = &SoundControlPanel::InjectionFix;
}

// Hides the blood border from the start when is_short_level holds for one of the listed levels.
// Several matches make no difference, as OpenNextStep just switches the border off again; without
// a regulator nothing happens.
void injectionPrickCollision::Start() {
    engine::Ref<ToolRegulator> t = tray();
    for (int level : MyShortLevelsToChangeEnvoiremnt)
        if (t && t->is_short_level(level)) OpenNextStep();
}

void injectionPrickCollision::on_contact(engine::Collider2D& /*other*/) {
    if (tapHint) tapHint->set_active(true);
    // Without its tag the injection no longer matches the ampule or a prick target, so it can't be
    // used a second time.
    tool->set_tag("Untagged");
    show_face(&ExpressionController::PainFace);
    engine::iTween::rotate_to(*tool, {{"rotation", collisionRotation}, {"islocal", true}});
    hold_for_tap();
}

void injectionPrickCollision::inject() {
    if (take_tap()) start_sequence("injectionPrick");
}

void injectionPrickCollision::OpenNextStep() {
    if (bloodBorder) bloodBorder->set_active(false);
}

// The sound is switched on before the pictures and off after them, so it lasts as long as the list
// does. The pain face shown at contact gives way to the normal one, and the eyes close, before the
// tool is handed back.
engine::Sequence injectionPrickCollision::injectionPrick() {
    co_await engine::Wait{0.2f};
    if (tapHint) tapHint->set_active(false);
    co_await engine::Wait{0.5f};
    SoundControlPanel::Play(&SoundControlPanel::playInjectionSection, true);
    co_await show_pictures(injectionEmptyingImages);
    SoundControlPanel::Play(&SoundControlPanel::playInjectionSection, false);
    show_face(&ExpressionController::NormalFace);
    if (engine::Ref<EyeBlink> eyes = EyeBlink::Instance()) eyes->closeEyes();
    put_under(originalParent.get());
    co_await engine::Wait{0.5f};
    release_tool();
    engine::Ref<ToolRegulator> t = tray();
    // A short level stops here with the finish popup: the border stays as it is and the next panel
    // is not brought in. In a full level both follow 0.301 s after the release.
    if (t && t->IamShortLevel) {
        if (t->FinishPopUp) t->FinishPopUp->set_active(true);
        co_return;
    }
    co_await engine::Wait{0.301f};
    OpenNextStep();
    // The surgery panel comes in behind the fade, as every other pre-operation hands over.
    if (succeedingPanel) fade_to(succeedingPanel.get(), false);
}

void injectionPrickCollision::register_type() {
    engine::Registry::instance()
        .add<injectionPrickCollision>("Mother_Module.injectionPrickCollision")
        .base<InjectionTapTarget>()
        .field("bloodBorder", &injectionPrickCollision::bloodBorder)
        .field("injectionEmptyingImages", &injectionPrickCollision::injectionEmptyingImages)
        .field("collisionRotation", &injectionPrickCollision::collisionRotation)
        .field("tapHint", &injectionPrickCollision::tapHint)
        .field("MyShortLevelsToChangeEnvoiremnt", &injectionPrickCollision::MyShortLevelsToChangeEnvoiremnt)
        .field("succeedingPanel", &injectionPrickCollision::succeedingPanel)
        .method("inject", &injectionPrickCollision::inject)
        .sequence("injectionPrick", &injectionPrickCollision::injectionPrick);
}

PrickToPanelTarget::PrickToPanelTarget() {
    toolTag = "injectionFilled";
    contactSound = nullptr;
}

void PrickToPanelTarget::on_contact(engine::Collider2D& /*other*/) {
    if (holdsScroll) scrollManager::set_scrolling(false);
    tool->set_tag("Untagged");
    engine::iTween::rotate_to(*tool, {{"rotation", collisionRotation}, {"islocal", true}});
    hold_for_tap();
}

void PrickToPanelTarget::inject() {
    if (take_tap()) start_sequence("injectionPrick");
}

// With an empty list neither pictures nor sound play and just the 0.1 s wait remains. Otherwise
// the sound comes after the last picture.
engine::Sequence PrickToPanelTarget::empty_injection() {
    co_await show_pictures(injectionEmptyingImages);
    if (!injectionEmptyingImages.empty())
        SoundControlPanel::Play(&SoundControlPanel::playInjectionInsertSound);
    co_await engine::Wait{0.1f};
}

// Where holdsScroll is set, on_contact has stopped the scrolling, and it resumes here only after
// the tool has been released, before the fade to the next panel. An early return added above that
// point would leave the scrolling off.
engine::Sequence PrickToPanelTarget::injectionPrick() {
    co_await engine::Wait{0.2f};
    co_await engine::Wait{0.5f};
    co_await empty_injection();
    if (engine::Ref<EyeBlink> eyes = EyeBlink::Instance()) eyes->closeEyes();
    put_under(originalParent.get());
    co_await engine::Wait{0.1f};
    release_tool();
    co_await engine::Wait{0.301f};
    if (holdsScroll) scrollManager::set_scrolling(true);
    if (ToolDrag* d = drag()) d->canMove = false;
    fade_to(NoseSurgeryPanel.get(), false);
}

void PrickToPanelTarget::register_type() {
    engine::Registry::instance()
        .add<PrickToPanelTarget>("Mother_Module.PrickToPanelTarget")
        .base<InjectionTapTarget>()
        .field("NoseSurgeryPanel", &PrickToPanelTarget::NoseSurgeryPanel)
        .field("injectionEmptyingImages", &PrickToPanelTarget::injectionEmptyingImages)
        .field("collisionRotation", &PrickToPanelTarget::collisionRotation)
        .method("inject", &PrickToPanelTarget::inject)
        .sequence("injectionPrick", &PrickToPanelTarget::injectionPrick);
}

}  // namespace Mother_Module
