/*
 * Runs the shared life of a surgery tool: a drag picks it up, trigger contacts do its work, and a
 * release or a finished job brings it back. The intermediate tools turn contacts into progress, by
 * frame, by rub, by carrying or by attaching, and report milestones through virtual hooks that
 * concrete tools fill in. Tag and hold state decide together whether the finger may move the tool,
 * so a step that takes over must detach or lock it before placing it. Finishing runs as a timed
 * sequence that ends in a hand-over to the next tool.
 */
#include "foot/frame/FootTool.h"

#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/iTween.h"
#include "engine/ui/RectTransform.h"
#include "foot/SoundController_Foot.h"
#include "foot/frame/LastPopup.h"
#include "foot/frame/MyConstants_FootSurgery.h"
#include "kit/MyUtils.h"

namespace FootSurgery_Module {

namespace {

// Rubs are counted in whole rubs: the float drift of repeated steps must not ask for one more.
constexpr float kRubSlack = 1e-4f;

// Any tint on the image is replaced by white; only the alpha carries progress. The value is not
// clamped here.
void set_alpha_white(engine::Image& image, float alpha) {
    engine::Color c = engine::Color::white();
    c.a = alpha;
    image.set_color(c);
}

}  // namespace

// ---- the base

FootTool::FootTool(const engine::Vector3& finalPos) {
    home = finalPos;
    followDepth = 100;
    returnTime = 0.25f;
    returnEase = engine::EaseType::Linear;
    lockedTag = "NotMove";
}

void FootTool::BeginDrag() {
    if (!may_pick_up()) return;
    // Recorded before pick_up, while the tool still lies where the drag found it; once it follows
    // the finger that place is lost.
    if (!itemPosFromScene) ItemPos = transform().local_position();
    pick_up();
}

void FootTool::EndDrag() {
    if (may_let_go()) let_go();
    // Runs even when let_go was refused, for example because a contact locked the tool during the
    // drag. A hold left standing would make may_pick_up refuse the next drag.
    forget_hold();
}

void FootTool::ShowHandPicture() {
    kit::DragTool::ShowHandPicture();
    // Does nothing for a tool without sprites, so the kit's pictures and the sprite swap can be
    // used alone or together.
    show_sprite(0);
}

void FootTool::ShowTrayPicture() {
    kit::DragTool::ShowTrayPicture();
    show_sprite(1);
}

void FootTool::show_hint() {
    if (hint) hintController->HintEnable(*hint);
    if (!hints.empty()) hintController->HintEnable(hints);
}

void FootTool::hide_hint() {
    if (hint) hintController->HintDisable(*hint);
    if (!hints.empty()) hintController->HintDisable(hints);
}

void FootTool::glide_home() {
    // A tool with returnToItemPos goes back to where this drag began, which may differ from its
    // tray slot after it has been moved.
    slideTo(returnToItemPos ? ItemPos : home, returnTime);
}

engine::Image& FootTool::image() const {
    auto* own = get_component<engine::Image>();
    if (!own) throw engine::MissingReference(game_object().name() + " has no image");
    return *own;
}

void FootTool::show_sprite(size_t index) {
    if (index < sprites.size()) set_picture(image(), sprites[index], nativeSize);
}

void FootTool::set_picture(engine::Image& image, const engine::Sprite& sprite, bool native) {
    image.sprite = sprite;
    // An empty sprite is still assigned, but the old size stays because there is no picture to
    // measure.
    if (!native || sprite.empty()) return;
    if (auto* rt = image.rect_transform()) rt->set_size_delta({sprite.rect().width, sprite.rect().height});
}

void FootTool::unlock() {
    // Overwrites the "NotMove" tag that the constructor chose as lockedTag, which is what kept the
    // tool in place.
    game_object().set_tag("Untagged");
}

engine::Sequence FootTool::unlockAfter(float seconds, bool colliderOn) {
    co_await engine::Wait{seconds};
    unlock();
    // A tool that had its box switched off and passes false here can be dragged again but still
    // makes no contacts until setOwnCollider turns the box on.
    if (colliderOn) setOwnCollider(true);
}

void FootTool::setOwnCollider(bool on) {
    if (auto* box = get_component<engine::BoxCollider2D>()) box->set_enabled(on);
}

void FootTool::slideTo(const engine::Vector3& local, float time) {
    if (time <= 0) {
        // A slide still running would keep writing the position and pull the tool off the place
        // set next, so it is stopped before the jump.
        engine::iTween::stop(game_object(), "move");
        transform().set_local_position(local);
        return;
    }
    engine::iTween::move_to(game_object(), {{"position", local},
                                            {"time", time},
                                            {"delay", 0.0f},
                                            {"easetype", engine::EaseType::Linear},
                                            {"islocal", true}});
}

void FootTool::placeUnder(engine::GameObject& parent, const engine::Vector3& local) {
    // The slide works in local coordinates, so one left running would carry on under the new
    // parent towards a point meant for the old one.
    engine::iTween::stop(game_object(), "move");
    transform().set_parent(&parent.transform(), true);
    transform().set_local_position(local);
}

void FootTool::backUnder(engine::GameObject& parent) {
    transform().set_parent(&parent.transform(), true);
    // Keeping the world place across a parent change also keeps the world size: coming from a
    // parent at scale 2 to one at scale 1 would leave the tool at 2.
    transform().set_local_scale(engine::Vector3::one());
}

void FootTool::play(void (SoundController_Foot::*sound)()) {
    if (SoundController_Foot* bank = SoundController_Foot::live()) (bank->*sound)();
}

// None still calls the bank, with an empty string in place of a voice. Without a live bank the
// reaction is dropped, while finishAt has already placed the sparkle.
void FootTool::react(Emotion emotion) {
    SoundController_Foot* bank = SoundController_Foot::live();
    if (!bank) return;
    bank->FinishParticlesSound(emotion == Emotion::Happy ? bank->_happyString
                               : emotion == Emotion::Sad ? bank->_sadString
                                                         : std::string());
}

void FootTool::finishAt(engine::GameObject& at, Emotion emotion) {
    gameManager->EnableParticle(at);
    react(emotion);
}

void FootTool::HandOver() {
    // Needs nextTool to be set; the last tool of a surgery takes the endSurgery path instead.
    toolController->ToolChange(game_object(), *nextTool);
}

void FootTool::HandOverTrayStays() {
    toolController->ToolChangeWithTrayStop(game_object(), *nextTool);
}

// Locks first so the finger cannot take the tool during the slide or the wait. The slide takes
// 0.25 s and is not awaited: with a wait of 0.1 the hand-over comes while the tool is still
// moving. Only the sprite changes here; parkAndHandOver also restores the kit's tray picture.
engine::Sequence FootTool::finishAndHandOver(float wait) {
    lock();
    slideHome();
    show_sprite(1);
    co_await engine::Wait{wait};
    HandOver();
}

engine::Sequence FootTool::parkAndHandOver(float wait) {
    lock();
    // This is a virtual call: a CarryTool with `picked` still true keeps its hand look, so the
    // dish has to clear `picked` before parking it.
    ShowTrayPicture();
    slideHome();
    co_await engine::Wait{wait};
    HandOver();
}

void FootTool::sparkleUnderGrandparent() {
    // A tool without a parent or grandparent leaves the sparkle where it is.
    if (engine::Transform* parent = transform().parent())
        if (engine::Transform* grand = parent->parent())
            gameManager->finishParticles->transform().set_parent(grand, true);
}

void FootTool::endSurgery(LastPopup& popup, int doneKey) {
    // The next level's key and the done key are one write: a killed game keeps both or neither.
    kit::MyUtils::WriteTogether([&] {
        // Opens the next level's key through CheckLevelLock. With a popup of level 3 and doneKey
        // 3, the unlock key for 4 and the done key for 3 are stored together. The panel itself
        // appears later, from the sequence this call starts.
        popup.LastPopUpScaleUp();
        kit::MyUtils::SetInt(MyConstants_FootSurgery::surgery_key(doneKey), 1);
    });
}

void FootTool::tilt(bool down) {
    auto* tween = get_component<engine::TweenRotation>();
    // The rotation tween is required here, unlike the cap's tweens, which are skipped when absent.
    if (!tween) throw engine::MissingReference(game_object().name() + " has no rotation tween");
    tween->play(down);
}

engine::GameObject* FootTool::child(engine::GameObject& o, int index) {
    // An index outside the children gives null instead of reaching get_child, so showChildImage
    // can be called for parts that some objects lack.
    if (index < 0 || index >= o.transform().child_count()) return nullptr;
    return &o.transform().get_child(index)->game_object();
}

void FootTool::showChildImage(engine::GameObject& o, int index, bool on) {
    if (engine::GameObject* c = child(o, index))
        if (auto* image = c->get_component<engine::Image>()) image->set_enabled(on);
}

engine::Sequence FootTool::CapAnimation() {
    auto* move = cap->get_component<engine::TweenPosition>();
    auto* turn = cap->get_component<engine::TweenRotation>();
    if (capRemoved_) {
        capRemoved_ = false;
        if (move) move->play_reverse();
        if (turn) turn->play_reverse();
        // Hiding the cap at once would cut off its way back, so it stays active while the reverse
        // tweens play.
        co_await engine::Wait{0.2f};
        cap->set_active(false);
    } else {
        // The flag flips before the first wait, so isCapRemoved gives the new state while the cap
        // is still moving.
        capRemoved_ = true;
        cap->set_active(true);
        co_await engine::NextFrame{};
        if (move) move->play_forward();
        if (turn) turn->play_forward();
    }
}

// Registers the base and the intermediate tools in one go. The string names are used for lookup:
// toggleCap starts "CapAnimation" by name, so renaming it here alone breaks the toggle.
void FootTool::register_type() {
    engine::Registry::instance()
        .add<FootTool>("FootSurgery_Module.FootTool")
        .base<kit::DragTool>()
        .field("gameManager", &FootTool::gameManager)
        .field("toolController", &FootTool::toolController)
        .field("hintController", &FootTool::hintController)
        .field("hint", &FootTool::hint)
        .field("hints", &FootTool::hints)
        .field("sprites", &FootTool::sprites)
        .field("nativeSize", &FootTool::nativeSize)
        .field("ItemPos", &FootTool::ItemPos)
        .field("itemPosFromScene", &FootTool::itemPosFromScene)
        .field("returnToItemPos", &FootTool::returnToItemPos)
        .field("cap", &FootTool::cap)
        .method("HandOverTrayStays", &FootTool::HandOverTrayStays)
        .sequence("CapAnimation", &FootTool::CapAnimation);
    auto& r = engine::Registry::instance();
    r.add<HoldTool>("FootSurgery_Module.HoldTool").base<FootTool>();
    r.add<RubTool>("FootSurgery_Module.RubTool")
        .base<FootTool>()
        .field("dirtyPicture", &RubTool::dirtyPicture);
    r.add<CarryTool>("FootSurgery_Module.CarryTool").base<FootTool>();
    r.add<Dish>("FootSurgery_Module.Dish");
    r.add<TapTool>("FootSurgery_Module.TapTool")
        .base<FootTool>()
        .field("hintToClick", &TapTool::hintToClick)
        .method("OnClick", &TapTool::OnClick);
    r.add<AttachTool>("FootSurgery_Module.AttachTool").base<FootTool>().field("count", &AttachTool::count);
}

// ---- hold per frame

HoldTool::HoldTool(const engine::Vector3& finalPos, float step_, float doneAt_)
    : FootTool(finalPos), step(step_), doneAt(doneAt_) {}

engine::Image* HoldTool::worked() const {
    return current ? current->get_component<engine::Image>() : nullptr;
}

void HoldTool::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!is_target(other)) return;
    // The newest contact wins. If the tool touches A and then B before leaving A, work moves to B.
    current = &other;
    touching = true;
    on_touch(other);
}

void HoldTool::OnTriggerExit2D(engine::Collider2D& other) {
    // Leaving an older target must not stop work on the newer one: after A then B, the exit from A
    // is ignored and the exit from B stops. After stopWork there is no current target, so a late
    // exit does not call on_leave twice.
    if (!is_target(other) || current.get() != &other) return;
    stopWork();
}

void HoldTool::stopWork() {
    // Contact state is cleared before the hook, so on_leave already sees a tool that touches
    // nothing.
    touching = false;
    current.reset();
    on_leave();
}

void HoldTool::Update() {
    engine::Image* work = touching ? worked() : nullptr;
    if (!work) {
        on_idle();
        return;
    }
    on_frame();
    // The step is per frame, not per second: from alpha 1 with step -0.01 and doneAt 0 the work
    // takes about 100 frames of contact.
    float alpha = work->color().a + step;
    set_alpha_white(*work, alpha);
    // The sign of step picks the direction: a negative one erases down to doneAt, any other builds
    // up to it. While contact lasts, on_done comes again every frame until the tool calls
    // stopWork.
    if (step < 0 ? alpha <= doneAt : alpha >= doneAt) on_done();
}

// ---- rub per contact

RubTool::RubTool(const engine::Vector3& finalPos, float step_, float doneAt_, int number_, float dirtyStep_)
    : FootTool(finalPos), step(step_), doneAt(doneAt_), number(number_), dirtyStep(dirtyStep_) {}

engine::Image* RubTool::rubbed(engine::Collider2D& target) const {
    return target.get_component<engine::Image>();
}

void RubTool::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!is_target(other)) return;
    engine::Image* image = rubbed(other);
    // A target without an image is no rub: no sound, no dirt and no count.
    if (!image) return;
    float alpha = image->color().a + step;
    set_alpha_white(*image, alpha);
    // dirtyStep is added like step, so it must be negative for the picture to fade.
    if (dirtyPicture) set_alpha_white(*dirtyPicture, dirtyPicture->color().a + dirtyStep);
    if (auto* bank = SoundController_Foot::live()) bank->RubbingSound();
    on_rub(other);
    // Five rubs of -0.2 from 1 towards 0 may end a hair above 0 through rounding; the slack
    // accepts that as clean instead of asking for a sixth.
    if (step < 0 ? alpha > doneAt + kRubSlack : alpha < doneAt - kRubSlack) return;
    on_clean(other);
    // The count rises with each rub that ends at or past doneAt, so on_clean must take the target
    // out of play, or another contact counts it again. Testing for equality lets on_all_clean run
    // only when the count reaches number, not on later contacts.
    if (++cleaned == number) on_all_clean();
}

// ---- carry to a dish

CarryTool::CarryTool(const engine::Vector3& finalPos) : FootTool(finalPos) {}

void CarryTool::ShowTrayPicture() {
    // Back in the tray with the object still in its tips.
    if (!picked) FootTool::ShowTrayPicture();
}

void CarryTool::take(engine::GameObject& object, engine::GameObject& holder, int index,
                     const engine::Vector3& local) {
    object.transform().set_parent(&holder.transform(), true);
    // The index ranks the object among the holder's children, so it can only be set once the
    // object is one of them. It decides what the object is drawn over.
    object.transform().set_sibling_index(index);
    object.transform().set_local_position(local);
}

void Dish::lay(engine::GameObject& object, const engine::Vector3& local, const engine::Vector3& scale) {
    object.transform().set_parent(&transform(), true);
    // With its collider off, a laid object can no longer be touched and picked up again.
    if (auto* collider = object.get_component<engine::Collider2D>()) collider->set_enabled(false);
    object.transform().set_local_position(local);
    object.transform().set_local_scale(scale);
}

// ---- attach and tap

TapTool::TapTool(const engine::Vector3& finalPos) : FootTool(finalPos) {}

void TapTool::OnClick() {
    if (tapsOpen) on_tap();
}

engine::Sequence TapTool::openTapsAfter(float seconds) {
    co_await engine::Wait{seconds};
    // Nothing in this class closes the taps again; a tool that needs that clears the flag itself.
    tapsOpen = true;
}

// ---- attach and animate

AttachTool::AttachTool(const engine::Vector3& finalPos, int number_) : FootTool(finalPos), number(number_) {}

void AttachTool::attachTo(engine::GameObject& parent, const engine::Vector3& local) {
    // Detaching first makes the coming release restore nothing, and the lock blocks a new drag
    // while the tool is worked on. A tool with more targets has to unlock afterwards, for example
    // with unlockAfter.
    detach();
    lock();
    placeUnder(parent, local);
}

}  // namespace FootSurgery_Module
