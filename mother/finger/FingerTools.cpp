/*
 * Moves the finger re-attachment's tools between their resting pose and the hand. FingerToolDrag
 * holds the shared flow, while the variants supply angles, scales and pictures through their
 * constructors and virtual hooks. Start runs the base start, lights the resting hint and then
 * calls created(). The pick-up and let-go hooks tween the tool, and reset() brings pictures and
 * touch back after short waits. Tweens and following go through moved(), so a variant can redirect
 * them to another object by one override. scissorDrag and cellJoinerDrag also choose their hint
 * list by a flag that created() clears.
 */
#include "mother/finger/FingerTools.h"

#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/iTween.h"

namespace Mother_Module {

namespace {

// Starts two tweens with the same time and ease, so turn and scale finish together. Angles and
// scale are local, and one number scales all three axes.
void turn_and_scale(engine::GameObject& object, const engine::Vector3& angles, float scale, float time,
                    engine::EaseType ease) {
    engine::iTween::rotate_to(
        object,
        {{"rotation", angles}, {"time", time}, {"delay", 0.0f}, {"easetype", ease}, {"islocal", true}});
    engine::iTween::scale_to(object, {{"scale", engine::Vector3(scale, scale, scale)},
                                      {"time", time},
                                      {"delay", 0.0f},
                                      {"easetype", ease},
                                      {"islocal", true}});
}

// With the target off, the picture still draws but pointer rays pass through it to what lies
// beneath.
void raycast(engine::Image* image, bool on) {
    if (image) image->raycast_target = on;
}

}  // namespace

// ---- the design

FingerToolDrag::FingerToolDrag() {
    // These are defaults for the tray tools; a variant's constructor runs afterwards and may
    // replace them, as laserDrag does with the gate.
    gate = Gate::Tray;
    singleImage = true;
}

void FingerToolDrag::Start() {
    ToolDrag::Start();
    set_resting_hint(true);
    // Runs last, so what a variant sets here, such as cellJoinerDrag's home, stands over anything
    // the base start has set.
    created();
}

void FingerToolDrag::BeginDrag() {
    if (hintOffBeforeGate) set_resting_hint(false);
    ToolDrag::BeginDrag();
}

void FingerToolDrag::Drag() {
    // Moves moved() rather than the component's own object; for the dish that is its drag picture.
    if (may_follow()) hang_under_finger(moved().transform(), followOffset, followDepth);
}

void FingerToolDrag::set_resting_hint(bool on) {
    if (_Hint) _Hint->set_active(on);
}

void FingerToolDrag::show_picture(engine::Image* image, bool on) {
    if (image) image->set_enabled(on);
}

void FingerToolDrag::on_pick_up() {
    // Only tools that keep the hint through the gate, here the scissors, still have it to hide; a
    // touch that never gets this far leaves it lit.
    if (!hintOffBeforeGate) set_resting_hint(false);
    turn_and_scale(moved(), pickUpAngles, 1, 0.8f, engine::EaseType::EaseOutElastic);
}

void FingerToolDrag::on_let_go() {
    // Takes 0.5 s whatever returnTime is, so the turn and shrink can end before or after the glide
    // home.
    turn_and_scale(moved(), restingAngles, restingScale, 0.5f, engine::EaseType::EaseOutBack);
}

void FingerToolDrag::glide_home() {
    // The target is a local position, so home is only right under the parent it was measured in; a
    // tool moved to another parent must be put back first.
    engine::iTween::move_to(moved(), {{"position", home},
                                      {"time", returnTime},
                                      {"delay", 0.0f},
                                      {"easetype", returnEase},
                                      {"islocal", true}});
}

// ---- scissors

scissorDrag::scissorDrag() {
    // From rest to hand the scissors swing 50 degrees, from -40 to 10, and grow from 0.7 to full
    // size.
    pickUpSound = &SoundControlPanel::playToolPickupScissor;
    pickUpAngles = {0, 0, 10};
    restingAngles = {0, 0, -40};
    restingScale = 0.7f;
    hintOffBeforeGate = false;
}

void scissorDrag::created() {
    bandagesCut = false;
    // The drag picture stands in for the tool's own picture from the start, so the pick-up has
    // nothing to swap.
    show_picture(dragImage.get(), true);
    show_picture(thisImage(), false);
}

const HintList* scissorDrag::hint_list() const {
    HintController* hints = hint_controller();
    if (!hints) return nullptr;
    // Returns a pointer into the controller, chosen anew on each call, so setting bandagesCut is
    // enough to change the hints.
    return bandagesCut ? &hints->hints2 : &hints->hints;
}

engine::Sequence scissorDrag::reset() {
    co_await engine::Wait{0.1f};
    set_resting_hint(true);
    raycast(dragImage.get(), true);
}

// ---- tissue

tissueDrag::tissueDrag() {
    pickUpAngles = {0, 0, 50};
    restingAngles = {0, 0, 0};
    restingScale = 0.8f;
}

void tissueDrag::pick_up_pictures() {
    // The blood picture shows on every pick-up but takes no rays, so it cannot cover what lies
    // under the tissue.
    show_picture(bloodyTissueImage.get(), true);
    raycast(bloodyTissueImage.get(), false);
}

engine::Sequence tissueDrag::reset() {
    set_resting_hint(true);
    co_await engine::Wait{0.1f};
    // The tray picture comes on before the two hand pictures go off, with no wait between, so the
    // tissue never vanishes for a frame.
    show_picture(thisImage(), true);
    show_picture(dragImage.get(), false);
    show_picture(bloodyTissueImage.get(), false);
    co_await engine::Wait{0.1f};
    raycast(dragImage.get(), true);
    raycast(bloodyTissueImage.get(), true);
    // The whole object goes off, not just its image, and the tray picture takes touches again only
    // after that, 0.2 s into the reset.
    if (dragImage) dragImage->game_object().set_active(false);
    raycast(thisImage(), true);
}

// ---- finger dish

fingerDishDrag::fingerDishDrag() {
    pickUpAngles = {0, 0, 0};
    restingAngles = {0, 0, -50};
    restingScale = 0.7f;
}

void fingerDishDrag::Start() {
    FingerToolDrag::Start();
    // Must follow the base start, so that this fixed home is the one that stays.
    home = {3, 20, 0};
    // The collider is taken from the moved picture, since that is what travels over the hand; it
    // is looked up once, here.
    handCollider = moved().get_component<engine::Collider2D>();
}

engine::GameObject& fingerDishDrag::moved() {
    // Without a drag picture the dish falls back to its own object, so the reference is always
    // valid.
    return dragImage ? dragImage->game_object() : game_object();
}

void fingerDishDrag::created() {
    show_picture(dragImage.get(), true);
    if (dishImage) dishImage->game_object().set_active(true);
    show_picture(thisImage(), false);
}

void fingerDishDrag::pick_up_pictures() {
    show_picture(dragImage.get(), true);
    raycast(dragImage.get(), false);
    raycast(thisImage(), false);
}

engine::Sequence fingerDishDrag::reset() {
    set_resting_hint(true);
    co_await engine::Wait{0.1f};
    co_await engine::Wait{0.1f};
    // Touch returns 0.2 s after the reset begins, the sum of both waits, while the hint is lit at
    // once.
    raycast(dragImage.get(), true);
    raycast(thisImage(), true);
}

// ---- magnifier

magnifyingToolDrag::magnifyingToolDrag() {
    pickUpSound = &SoundControlPanel::playMGToolPickupSound;
    pickUpAngles = {0, 0, 50};
    // A tilt about the x axis: the glass lies back in its slot.
    restingAngles = {24, 0, 0};
    restingScale = 0.5f;
}

void magnifyingToolDrag::created() {
    show_picture(dragImage.get(), true);
    show_picture(thisImage(), false);
}

engine::Sequence magnifyingToolDrag::reset() {
    set_resting_hint(true);
    co_await engine::Wait{0.1f};
    co_await engine::Wait{0.1f};
    raycast(dragImage.get(), true);
}

// ---- laser

laserDrag::laserDrag() {
    gate = Gate::None;
    pickUpAngles = {0, 0, 0};
    restingAngles = {0, 0, 60};
    restingScale = 0.7f;
}

void laserDrag::created() {
    // An enabled image draws nothing on an inactive object, so the object is switched on too.
    if (dragImage) dragImage->game_object().set_active(true);
    show_picture(dragImage.get(), true);
    show_picture(thisImage(), false);
}

void laserDrag::pick_up_pictures() {
    show_picture(thisImage(), false);
    raycast(thisImage(), false);
    show_picture(laserBeamImage.get(), true);
    raycast(laserBeamImage.get(), false);
}

engine::Sequence laserDrag::reset() {
    co_await engine::Wait{0.1f};
    // The beam goes dark after 0.1 s and touch returns after 0.2 s; the resting hint is not lit
    // again here.
    show_picture(laserBeamImage.get(), false);
    co_await engine::Wait{0.1f};
    raycast(laserBeamImage.get(), true);
    raycast(dragImage.get(), true);
}

// ---- cell joiner

cellJoinerDrag::cellJoinerDrag() {
    gate = Gate::None;
    pickUpSound = &SoundControlPanel::playSparkCurrentSound;
    pickUpAngles = {0, 0, 0};
    restingAngles = {0, 0, -25};
    restingScale = 0.7f;
}

void cellJoinerDrag::created() {
    // The flag is static and outlives this object, so each new joiner clears it to start without a
    // cell.
    hasCollidedWithBottom = false;
    home = {80, -30, 0};
    if (dragImage) dragImage->game_object().set_active(true);
    show_picture(dragImage.get(), true);
    show_picture(thisImage(), false);
}

const HintList* cellJoinerDrag::hint_list() const {
    HintController* hints = hint_controller();
    if (!hints) return nullptr;
    return hasCollidedWithBottom ? &hints->hints2 : &hints->hints;
}

void cellJoinerDrag::pick_up_pictures() {
    raycast(thisImage(), false);
    raycast(dragImage.get(), false);
    raycast(sparkChildImage.get(), false);
    show_picture(sparkChildImage.get(), true);
    // Swaps the spark at once and then every 0.16 s, about six times a second, until on_let_go
    // cancels it by the same name.
    invoke_repeating("sparkAnim", 0, 0.16f);
}

void cellJoinerDrag::sparkAnim() {
    if (!sparkChildImage || !spark1 || !spark2) return;
    // Any sprite other than spark1's, including the one the scene starts with, turns into
    // spark1's, and from then on the two alternate.
    sparkChildImage->sprite = sparkChildImage->sprite == spark1->sprite ? spark2->sprite : spark1->sprite;
}

void cellJoinerDrag::on_let_go() {
    FingerToolDrag::on_let_go();
    SoundControlPanel::Play(&SoundControlPanel::stopSparkCurrentSound);
    // Ends the repeated swap begun at the pick-up, which would otherwise run on at rest; the spark
    // picture itself stays until reset() hides it 0.1 s in.
    cancel_invoke("sparkAnim");
}

engine::Sequence cellJoinerDrag::reset() {
    co_await engine::Wait{0.1f};
    show_picture(sparkChildImage.get(), false);
    co_await engine::Wait{0.1f};
    raycast(sparkChildImage.get(), true);
    raycast(dragImage.get(), true);
}

// ---- registration

void FingerToolDrag::register_type() {
    engine::Registry::instance()
        .add<FingerToolDrag>("Mother_Module.FingerToolDrag")
        .base<ToolDrag>()
        .field("_Hint", &FingerToolDrag::_Hint);
}

void scissorDrag::register_type() {
    engine::Registry::instance()
        .add<scissorDrag>("Mother_Module.scissorDrag")
        .base<FingerToolDrag>()
        .field("bandagesCut", &scissorDrag::bandagesCut);
}

void tissueDrag::register_type() {
    engine::Registry::instance()
        .add<tissueDrag>("Mother_Module.tissueDrag")
        .base<FingerToolDrag>()
        .field("bloodyTissueImage", &tissueDrag::bloodyTissueImage);
}

void fingerDishDrag::register_type() {
    engine::Registry::instance()
        .add<fingerDishDrag>("Mother_Module.fingerDishDrag")
        .base<FingerToolDrag>()
        .field("dishImage", &fingerDishDrag::dishImage);
}

void magnifyingToolDrag::register_type() {
    engine::Registry::instance()
        .add<magnifyingToolDrag>("Mother_Module.magnifyingToolDrag")
        .base<FingerToolDrag>();
}

void laserDrag::register_type() {
    engine::Registry::instance()
        .add<laserDrag>("Mother_Module.laserDrag")
        .base<FingerToolDrag>()
        .field("laserBeamImage", &laserDrag::laserBeamImage);
}

void cellJoinerDrag::register_type() {
    engine::Registry::instance()
        .add<cellJoinerDrag>("Mother_Module.cellJoinerDrag")
        .base<FingerToolDrag>()
        .field("spark1", &cellJoinerDrag::spark1)
        .field("spark2", &cellJoinerDrag::spark2)
        .field("sparkChildImage", &cellJoinerDrag::sparkChildImage)
        .method("sparkAnim", &cellJoinerDrag::sparkAnim);
}

}  // namespace Mother_Module
