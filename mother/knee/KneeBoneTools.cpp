/*
 * Gives each knee surgery tool its reaction to touching its target. `OnTriggerEnter2D` asks
 * `is_target` and passes a match to the tool's `on_target`; there all tools but Cotton_Marlix and
 * Patti_Marlix call `take` to fasten themselves to the target. Timed sequences then play the
 * effect, and the tool goes back to its slot, leaves for good or has the manager bring the next
 * one. The steps are held together by fixed waits beside tweens of known length, so the two have
 * to be changed together.
 */
#include "mother/knee/KneeBoneTools.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/iTween.h"
#include "mother/frame/Fade_Mother.h"
#include "mother/frame/SoundControlPanel.h"

namespace Mother_Module {

namespace {

// A null object is skipped, here and in the three helpers below, so a sequence keeps its timing
// when the scene lacks a part. All four work in local space at constant speed.
void move_local(engine::GameObject* object, const engine::Vector3& to, float time) {
    if (object)
        engine::iTween::move_to(
            *object, {{"position", to}, {"time", time}, {"easetype", "linear"}, {"islocal", true}});
}

// Names x alone, so the object's other coordinates are left as they are.
void move_x(engine::GameObject* object, float x, float time) {
    if (object)
        engine::iTween::move_to(*object,
                                {{"x", x}, {"time", time}, {"easetype", "linear"}, {"islocal", true}});
}

void turn_z(engine::GameObject* object, float z, float time) {
    if (object)
        engine::iTween::rotate_to(*object,
                                  {{"z", z}, {"time", time}, {"easetype", "linear"}, {"islocal", true}});
}

void scale_local(engine::GameObject* object, const engine::Vector3& to, float time) {
    if (object)
        engine::iTween::scale_to(*object,
                                 {{"scale", to}, {"time", time}, {"easetype", "linear"}, {"islocal", true}});
}

// Null for a null object or an index out of range. That lets calls be nested to reach a
// grandchild, and lets -1 stand for no child.
engine::GameObject* child(engine::GameObject* object, int index) {
    if (!object || index < 0 || index >= object->transform().child_count()) return nullptr;
    return &object->transform().get_child(index)->game_object();
}

engine::SpriteRenderer* sprite_of(engine::GameObject* object) {
    return object ? object->get_component<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

// ---- the design

void KneeToolScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (is_target(other.name())) on_target(other.game_object());
}

// `hintChild` is the index of the target's child to hide; -1 hides none, because `child` rejects
// it.
void KneeToolScript::take(engine::GameObject& target, int hintChild) {
    // The parent is set first because SetPos is a position in the target's space.
    transform().set_parent(&target.transform());
    transform().set_local_position(SetPos);
    game_object().set_tag("Untagged");
    // A target whose collider is off reports no further contact, so the tools that count their
    // uses count each target once.
    if (auto* collider = target.get_component<engine::Collider2D>()) collider->set_enabled(false);
    if (engine::GameObject* hint = child(&target, hintChild)) hint->set_active(false);
}

void KneeToolScript::animate(engine::GameObject& target) {
    if (auto* animation = target.get_component<engine::Animation>()) {
        animation->set_enabled(true);
        animation->play();
    }
}

void KneeToolScript::hide_inner_sprite(engine::GameObject& target) {
    // The sprite sits two levels down, on the first child of the target's first child.
    if (auto* sprite = sprite_of(child(child(&target, 0), 0))) sprite->set_enabled(false);
}

void KneeToolScript::working_sprite_at(int order) const {
    // The cast is needed because `child` takes a mutable object; what changes is the sorting of
    // the child's sprite, not this component.
    if (auto* sprite = sprite_of(child(const_cast<engine::GameObject*>(&game_object()), 0))) {
        sprite->sorting_layer_name = "MidGround";
        sprite->sorting_order = order;
    }
}

void KneeToolScript::play_sparkle() const {
    if (sparkle) sparkle->play();
}

void KneeToolScript::move_back_soon() const {
    // The return is put off by half a second while the sparkle starts at once. Without a drag
    // component the sparkle still plays.
    if (Tool_Drag_Marlix* d = drag()) d->invoke("MoveBack", 0.5f);
    play_sparkle();
}

// Gives the tool back the tag and the parent that `take` changed. The used target's collider stays
// off, so the next use needs another target. With no slot the tool stays under the target.
void KneeToolScript::send_home_for_next_use(engine::GameObject* slot) {
    game_object().set_tag("move");
    if (slot) transform().set_parent(&slot->transform());
    if (Tool_Drag_Marlix* d = drag()) d->EndDrag();
}

// ---- marker and knife

void Marker_Marlix::on_target(engine::GameObject& target) {
    SoundControlPanel::Play(&SoundControlPanel::playToolCollisionSound);
    animate(target);
    take(target, 14);
    start_sequence("back");
}

// The tool starts back 1.5 s after contact: one second here and the half second of move_back_soon.
engine::Sequence Marker_Marlix::back() {
    co_await engine::Wait{1};
    move_back_soon();
}

void Knife_Marlix::on_target(engine::GameObject& target) {
    SoundControlPanel::Play(&SoundControlPanel::playToolCollisionSound);
    animate(target);
    take(target, 1);
    start_sequence("back");
}

// The drawn marker line goes half a second after contact and the knife starts back half a second
// later.
engine::Sequence Knife_Marlix::back() {
    co_await engine::Wait{0.5f};
    if (markerImg) markerImg->set_active(false);
    move_back_soon();
}

// ---- bone marker and cutter: two uses each

void Marker2_Marlix::Start() {
    // Noted before the first use, because `take` puts the tool under the target and its slot could
    // not be read from the parent afterwards.
    parentObj = transform().parent() ? &transform().parent()->game_object() : nullptr;
    count = 0;
}

void Marker2_Marlix::on_target(engine::GameObject& target) {
    SoundControlPanel::Play(&SoundControlPanel::playToolCollisionSound);
    animate(target);
    take(target, -1);
    hide_inner_sprite(target);
    ++count;
    start_sequence("back");
}

engine::Sequence Marker2_Marlix::back() {
    co_await engine::Wait{1};
    // `on_target` has already counted this use. At 1 the second target is opened and the marker
    // goes home to be picked again; at 2 it leaves and does not get its "move" tag back here.
    if (count == 2) {
        move_back_soon();
        co_return;
    }
    if (secondCollider) secondCollider->set_active(true);
    send_home_for_next_use(parentObj.get());
}

void CutterScript_Marlix::Start() {
    // Kept for the return after the first cut, when the cutter's parent is the target.
    parentObj = transform().parent() ? &transform().parent()->game_object() : nullptr;
    count = 0;
}

void CutterScript_Marlix::on_target(engine::GameObject& target) {
    animate(target);
    take(target, -1);
    hide_inner_sprite(target);
    ++count;
    start_sequence("back");
}

engine::Sequence CutterScript_Marlix::back() {
    co_await engine::Wait{1};
    SoundControlPanel::Play(&SoundControlPanel::playDrillCutting, false);
    // The bones are finished against the order of their names: the first cut falls through to
    // bone2 below, the second finishes bone1 here.
    if (count == 2) {
        if (marker1) marker1->set_active(false);
        if (auto* sprite = sprite_of(bone1.get())) sprite->sprite = bone1cut;
        if (bone1CutPiece) bone1CutPiece->set_active(true);
        if (bone1) bone1->transform().set_local_position({0.04f, 1.07f, 1});
        move_back_soon();
        co_return;
    }
    // No wait separates the lines from here on, so the new target, the cutter's return and the cut
    // picture of bone2 come in the same frame.
    if (secondCollider) secondCollider->set_active(true);
    send_home_for_next_use(parentObj.get());
    if (marker2) marker2->set_active(false);
    if (auto* sprite = sprite_of(bone2.get())) sprite->sprite = bone2cut;
    if (bone2CutPiece) bone2CutPiece->set_active(true);
}

// ---- the pliers

engine::Sequence PlierScript::PlierAnim(engine::GameObject* object) {
    // The removal both pliers share: a pause, a wobble, a move to `loose_at()` and a sideways exit
    // to `out_x()`, with hooks between for what differs. The object is held by a Ref because the
    // sequence spans several waits, and it is tested once more at the end.
    engine::Ref<engine::GameObject> held(object);
    removing(true);
    co_await engine::Wait{0.5f};
    // Each turn takes 0.2 s and is waited for, so the wobble lasts 0.8 s; the last value, 0,
    // leaves the object straight.
    for (float z : {1.5f, -1.5f, 1.5f, 0.0f}) {
        turn_z(held.get(), z, 0.2f);
        co_await engine::Wait{0.2f};
    }
    if (sparkles) sparkles->play();
    after_loose();
    move_local(held.get(), loose_at(), 0.2f);
    // The move takes 0.2 s of this, so the loosened object rests for 0.3 s before it is pulled
    // out.
    co_await engine::Wait{0.5f};
    before_out();
    move_x(held.get(), out_x(), 0.2f);
    // This wait has to cover the 0.2 s exit move: `after_exit` follows it, and piler_Marlix
    // switches the object off there.
    co_await engine::Wait{out_wait()};
    if (engine::Ref<KneeSurgeryManager_Marlix> mg = manager()) mg->ToolExit();
    if (held) after_exit(*held);
}

void Plier_Marlix::on_target(engine::GameObject& target) {
    SoundControlPanel::Play(&SoundControlPanel::HoldSteelRod);
    take(target, 0);
    if (auto* sprite = sprite_of(child(&game_object(), 0))) sprite->sprite = closeImg;
    // The 0.3 s turn fits into the half second PlierAnim waits at its start, so the pliers are in
    // position before the steel begins to wobble.
    turn_z(&game_object(), 146, 0.3f);
    start_sequence(PlierAnim(steel.get()));
}

void Plier_Marlix::removing(bool on) const {
    SoundControlPanel::Play(&SoundControlPanel::RemovingSteelRod, on);
}

void piler_Marlix::on_target(engine::GameObject& target) {
    SoundControlPanel::Play(&SoundControlPanel::PlayBonePick);
    // The object's name picks the variant: "piler1" alone is turned, in zero time so no turning is
    // seen, and has its inner sprite reordered. Other instances keep the scene's setting.
    if (name() == "piler1") {
        turn_z(&game_object(), -174, 0);
        if (auto* jaw = sprite_of(child(child(&game_object(), 0), 0))) jaw->sorting_order = 2;
    }
    if (auto* sprite = sprite_of(clip2.get())) {
        sprite->sorting_layer_name = "MidGround";
        sprite->sorting_order = 11;
    }
    take(target, 0);
    start_sequence(PlierAnim(bone.get()));
}

void piler_Marlix::removing(bool on) const {
    SoundControlPanel::Play(&SoundControlPanel::BoneRemoving, on);
}

// `object` is the bone that PlierAnim has just moved out. The flag lets one instance open the next
// target while another, with the flag off, ends here.
void piler_Marlix::after_exit(engine::GameObject& object) {
    object.set_active(false);
    if (onSecondCollider && secondcollider) secondcollider->set_active(true);
}

// ---- the round bone and the clips

void CircularBone_Marlix::on_target(engine::GameObject& target) {
    take(target, 0);
    working_sprite_at(14);
    if (blood) blood->set_active(false);
    start_sequence("closeCut");
}

engine::Sequence CircularBone_Marlix::closeCut() {
    co_await engine::Wait{0.5f};
    // Both clips move in while the knee opening shrinks to zero width, its height unchanged; the
    // three tweens and the wait after them all last 0.5 s.
    move_local(clip2.get(), {2.33f, 0.33f, 1}, 0.5f);
    move_local(clip1.get(), {-2.61f, -1.11f, 1}, 0.5f);
    scale_local(knee.get(), {0, 1, 1}, 0.5f);
    co_await engine::Wait{0.5f};
    // The clips leave past each other: clip1 goes from -2.61 to 9 and clip2 from 2.33 to -9.
    move_x(clip1.get(), 9, 0.5f);
    move_x(clip2.get(), -9, 0.5f);
    co_await engine::Wait{0.5f};
    if (engine::Ref<KneeSurgeryManager_Marlix> mg = manager()) {
        mg->trayBack();
        // The tray gets a second to leave before the next tool is asked for, 2.5 s after contact
        // in all.
        mg->invoke("NextTool", 1);
    }
}

// One class serves both clips, so each answers to its own collider alone: Clip1 touching
// "ClipCollider2" does nothing.
bool ClipScript_Marlix::is_target(const std::string& n) const {
    return (n == "ClipCollider" && name() == "Clip1") || (n == "ClipCollider2" && name() == "Clip2");
}

void ClipScript_Marlix::on_target(engine::GameObject& target) {
    SoundControlPanel::Play(&SoundControlPanel::playToolCollisionSound);
    take(target, 0);
    working_sprite_at(9);
    engine::Ref<KneeSurgeryManager_Marlix> mg = manager();
    // The first clip has nothing to open yet, so it asks for the next tool at once; the knee opens
    // when the second is in place.
    if (name() == "Clip1") {
        if (mg) mg->NextTool();
        return;
    }
    start_sequence("startanim");
    // Comes before the opening starts, since startanim first waits 0.7 s.
    if (mg) mg->invoke("NextTool", 0.5f);
}

engine::Sequence ClipScript_Marlix::startanim() {
    co_await engine::Wait{0.7f};
    scale_local(openKnee.get(), {1, 1, 1}, 0.5f);
    // `clip1` is the other clip, moved here with this one so that both spread as the knee widens;
    // this clip arrives 0.15 s earlier.
    move_local(clip1.get(), {-4.19f, -2.28f, 1}, 0.5f);
    move_local(&game_object(), {3.25f, 1.96f, 1}, 0.35f);
}

// ---- cotton, stapler, steel plates, bandage

void Cotton_Marlix::on_target(engine::GameObject& target) {
    engine::Ref<SoundControlPanel> bank = SoundControlPanel::Instance();
    // A tissue sound still playing is left to run on, so quick repeated contacts do not restart
    // it.
    if (bank && !(bank->_tissueSound && bank->_tissueSound->is_playing()))
        SoundControlPanel::Play(&SoundControlPanel::playTissueSound);
    engine::log_info("trigger");
    engine::GameObject* stain = child(&target, 0);
    // Each contact fades the stain to `value` and then lowers it. From 0.15 the first two contacts
    // fade to 0.15 and 0.05, and the third finds -0.05 and finishes below. The target's collider
    // stays on for this, which is why `take` is not used.
    if (value >= 0) {
        if (stain) engine::iTween::fade_to(*stain, value, 0.1f);
        value -= 0.1f;
        return;
    }
    if (engine::GameObject* hint = child(&target, 1)) hint->set_active(false);
    if (stain) engine::iTween::fade_to(*stain, 0, 0.1f);
    play_sparkle();
    game_object().set_tag("Untagged");
    if (Tool_Drag_Marlix* d = drag()) d->MoveBack();
}

void Stapler_Marlix::Start() {
    // Read before `take` changes the parent; the handle is the first child of the stapler's first
    // child.
    oldParent = transform().parent() ? &transform().parent()->game_object() : nullptr;
    handle = child(child(&game_object(), 0), 0);
    count = 0;
}

void Stapler_Marlix::on_target(engine::GameObject& target) {
    take(target, -1);
    // The stapler cannot touch another target while its handle moves; CollidersOn switches this
    // back on after half a second.
    if (auto* own = get_component<engine::Collider2D>()) own->set_enabled(false);
    hide_inner_sprite(target);
    engine::log_info("triggered");
    start_sequence("handleAnim");
    // Has to come after handleAnim raises `count`, which happens 0.3 s after contact; an earlier
    // call would open the target just used.
    invoke("CollidersOn", 0.5f);
}

engine::Sequence Stapler_Marlix::handleAnim() {
    turn_z(handle.get(), 20, 0.2f);
    co_await engine::Wait{0.2f};
    turn_z(handle.get(), 0, 0.2f);
    SoundControlPanel::Play(&SoundControlPanel::playstitchSound);
    co_await engine::Wait{0.1f};
    game_object().set_tag("move");
    // `count` starts at 0 and rises once per stitch, so 7 here means the eighth contact: no new
    // picture, and the stapler leaves for good. The seven contacts before it show NewStitchImg[0]
    // to [6].
    if (count == 7) {
        game_object().set_tag("Untagged");
        if (Tool_Drag_Marlix* d = drag()) d->MoveBack();
        play_sparkle();
        co_return;
    }
    // The old count is the picture's index, so it is raised after this. A list that is too short
    // leaves the last picture, and the count still goes on.
    if (auto* skin = sprite_of(Skin.get()); skin && count < static_cast<int>(NewStitchImg.size()))
        skin->sprite = NewStitchImg[count];
    if (Skin) Skin->transform().set_local_position({1.8f, -1.6f, 1});
    ++count;
    send_home_for_next_use(oldParent.get());
}

// Opens the next target by the count already raised: after the first contact it is 1 and
// StaplerCollider[1] opens. Entry 0 is not opened by this method.
void Stapler_Marlix::CollidersOn() {
    if (count < static_cast<int>(StaplerCollider.size()) && StaplerCollider[count])
        StaplerCollider[count]->set_active(true);
    // The eighth contact gave the stapler back: it stays off.
    if (auto* own = get_component<engine::Collider2D>(); own && count < 7) own->set_enabled(true);
}

// Each plate fits the target of its own number, as with the clips, so the two cannot be swapped.
bool SteelBone::is_target(const std::string& n) const {
    return (n == "steelBone1" && name() == "SteelBone1") || (n == "steelBone2" && name() == "SteelBone2");
}

void SteelBone::on_target(engine::GameObject& target) {
    SoundControlPanel::Play(&SoundControlPanel::PlaySteelPlate);
    take(target, 0);
    // On the shared sorting layer the higher order draws in front, so SteelBone1 at 11 lies over
    // SteelBone2 at 9.
    working_sprite_at(name() == "SteelBone1" ? 11 : 9);
    if (engine::Ref<KneeSurgeryManager_Marlix> mg = manager()) {
        // The tray is sent off first and the next tool is asked for 0.6 s later.
        mg->trayBack();
        mg->invoke("NextTool", 0.6f);
    }
}

void Patti_Marlix::Start() {
    // Made transparent in zero time, so the fade on contact starts from nothing.
    if (patti) engine::iTween::fade_to(*patti, 0, 0);
}

void Patti_Marlix::on_target(engine::GameObject& target) {
    SoundControlPanel::Play(&SoundControlPanel::playToolCollisionSound);
    // Does by hand the parts of `take` it needs, because this tool is not fastened to the target.
    if (auto* collider = target.get_component<engine::Collider2D>()) collider->set_enabled(false);
    game_object().set_tag("Untagged");
    // The picture in the tray is swapped for the tool's own in the same frame.
    if (auto* tray = sprite_of(pattiTray.get())) tray->set_enabled(false);
    if (auto* own = get_component<engine::SpriteRenderer>()) own->set_enabled(true);
    if (engine::GameObject* hint = child(&target, 0)) hint->set_active(false);
    if (auto* bandage = sprite_of(patti.get())) {
        bandage->set_enabled(true);
        engine::iTween::fade_to(*patti, 1, 0.7f);
    }
    start_sequence("endGame");
}

engine::Sequence Patti_Marlix::endGame() {
    // The bandage needs 0.7 s to appear, so the fade below begins 0.2 s before it is complete.
    co_await engine::Wait{0.5f};
    fade_to(KneeSurgerySPRITEObject.get(), true);
    // Stays last, because this switches off the object that runs the sequence.
    game_object().set_active(false);
}

// ---- registration

void KneeToolScript::register_type() {
    // The same member is registered under two spellings, so scene data that uses either one fills
    // it.
    engine::Registry::instance()
        .add<KneeToolScript>("Mother_Module.KneeToolScript")
        .field("SetPos", &KneeToolScript::SetPos)
        .field<engine::Vector3>("setPos", &KneeToolScript::SetPos)
        .field("sparkle", &KneeToolScript::sparkle);
}

void Marker_Marlix::register_type() {
    // The base entry brings in the fields registered for KneeToolScript, so each tool lists just
    // its own.
    engine::Registry::instance()
        .add<Marker_Marlix>("Mother_Module.Marker_Marlix")
        .base<KneeToolScript>()
        .sequence("back", &Marker_Marlix::back);
}

void Knife_Marlix::register_type() {
    engine::Registry::instance()
        .add<Knife_Marlix>("Mother_Module.Knife_Marlix")
        .base<KneeToolScript>()
        .field("markerImg", &Knife_Marlix::markerImg)
        .sequence("back", &Knife_Marlix::back);
}

void Marker2_Marlix::register_type() {
    engine::Registry::instance()
        .add<Marker2_Marlix>("Mother_Module.Marker2_Marlix")
        .base<KneeToolScript>()
        .field("secondCollider", &Marker2_Marlix::secondCollider)
        .sequence("back", &Marker2_Marlix::back);
}

void CutterScript_Marlix::register_type() {
    engine::Registry::instance()
        .add<CutterScript_Marlix>("Mother_Module.CutterScript_Marlix")
        .base<KneeToolScript>()
        .field("secondCollider", &CutterScript_Marlix::secondCollider)
        .field("bone1", &CutterScript_Marlix::bone1)
        .field("bone2", &CutterScript_Marlix::bone2)
        .field("bone2CutPiece", &CutterScript_Marlix::bone2CutPiece)
        .field("bone1CutPiece", &CutterScript_Marlix::bone1CutPiece)
        .field("marker1", &CutterScript_Marlix::marker1)
        .field("marker2", &CutterScript_Marlix::marker2)
        .field("bone2cut", &CutterScript_Marlix::bone2cut)
        .field("bone1cut", &CutterScript_Marlix::bone1cut)
        .sequence("back", &CutterScript_Marlix::back);
}

void PlierScript::register_type() {
    // PlierAnim needs no entry: the pliers start it by calling it, not by name.
    engine::Registry::instance()
        .add<PlierScript>("Mother_Module.PlierScript")
        .base<KneeToolScript>()
        .field("sparkles", &PlierScript::sparkles);
}

void Plier_Marlix::register_type() {
    engine::Registry::instance()
        .add<Plier_Marlix>("Mother_Module.Plier_Marlix")
        .base<PlierScript>()
        .field("closeImg", &Plier_Marlix::closeImg)
        .field("steel", &Plier_Marlix::steel);
}

void piler_Marlix::register_type() {
    engine::Registry::instance()
        .add<piler_Marlix>("Mother_Module.piler_Marlix")
        .base<PlierScript>()
        .field("onSecondCollider", &piler_Marlix::onSecondCollider)
        .field("bone", &piler_Marlix::bone)
        .field("clip2", &piler_Marlix::clip2)
        .field("secondcollider", &piler_Marlix::secondcollider);
}

void CircularBone_Marlix::register_type() {
    engine::Registry::instance()
        .add<CircularBone_Marlix>("Mother_Module.CircularBone_Marlix")
        .base<KneeToolScript>()
        .field("knee", &CircularBone_Marlix::knee)
        .field("blood", &CircularBone_Marlix::blood)
        .field("clip1", &CircularBone_Marlix::clip1)
        .field("clip2", &CircularBone_Marlix::clip2)
        .sequence("closeCut", &CircularBone_Marlix::closeCut);
}

void ClipScript_Marlix::register_type() {
    engine::Registry::instance()
        .add<ClipScript_Marlix>("Mother_Module.ClipScript_Marlix")
        .base<KneeToolScript>()
        .field("openKnee", &ClipScript_Marlix::openKnee)
        .field("clip1", &ClipScript_Marlix::clip1)
        .sequence("startanim", &ClipScript_Marlix::startanim);
}

void Cotton_Marlix::register_type() {
    engine::Registry::instance().add<Cotton_Marlix>("Mother_Module.Cotton_Marlix").base<KneeToolScript>();
}

void Stapler_Marlix::register_type() {
    // handleAnim and CollidersOn are started by name, so the strings here and in `on_target` have
    // to stay the same.
    engine::Registry::instance()
        .add<Stapler_Marlix>("Mother_Module.Stapler_Marlix")
        .base<KneeToolScript>()
        .field("StaplerCollider", &Stapler_Marlix::StaplerCollider)
        .field("NewStitchImg", &Stapler_Marlix::NewStitchImg)
        .field("Skin", &Stapler_Marlix::Skin)
        .method("CollidersOn", &Stapler_Marlix::CollidersOn)
        .sequence("handleAnim", &Stapler_Marlix::handleAnim);
}

void SteelBone::register_type() {
    engine::Registry::instance().add<SteelBone>("Mother_Module.SteelBone").base<KneeToolScript>();
}

void Patti_Marlix::register_type() {
    engine::Registry::instance()
        .add<Patti_Marlix>("Mother_Module.Patti_Marlix")
        .base<KneeToolScript>()
        .field("patti", &Patti_Marlix::patti)
        .field("pattiTray", &Patti_Marlix::pattiTray)
        .field("KneeSurgerySPRITEObject", &Patti_Marlix::KneeSurgerySPRITEObject)
        .sequence("endGame", &Patti_Marlix::endGame);
}

}  // namespace Mother_Module
