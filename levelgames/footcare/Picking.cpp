/*
 * Runs two grab-and-pull tools. A trigger contact that is accepted makes the tool hold a piece,
 * Update then measures how far the pointer has moved from a stored start point, and the distance
 * decides between a weak and a strong pull. Collition_Stayed marks that a piece is held and
 * tapedOnPoint that a pull is being measured; both must be set for a pull to count. Picker lets
 * its piece go when the piece leaves the trigger and counts pieces down to the end of its step,
 * while Clipper lets go inside OnPress and is ended by a separate call to ToolWorkCompleted.
 */
#include "levelgames/footcare/Picking.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/iTween.h"
#include "levelgames/footcare/GameManager_Hyper.h"
#include "levelgames/footcare/MoveMe.h"

namespace levelgames {

namespace {

engine::Vector2 pointer() {
    engine::Vector3 p = engine::Input::mouse_position();
    return {p.x, p.y};
}

float distance(const engine::Vector2& a, const engine::Vector2& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

void set_layer(const engine::Ref<engine::GameObject>& arm, const std::string& layer) {
    if (!arm) return;
    if (auto* r = arm->get_component<engine::SpriteRenderer>()) r->sorting_layer_name = layer;
}

}  // namespace

// The drag component is looked up on _pickerParent, the object that CollionWork moves onto the
// piece's spot.
MoveMe* Picker::drag() const {
    return _pickerParent ? _pickerParent->get_component<MoveMe>() : nullptr;
}

void Picker::Start() {
    // Taken before any pull moves the head, so SetIntialPostion can put it back after each piece.
    if (_picker_Object) TwizzerIntialPostion = _picker_Object->transform().local_position();
    if (!pullPoint)
        if (auto* p = get_component_in_children<Picker_Pull>(true)) pullPoint = engine::Ref<Picker_Pull>(p);
}

void Picker::OnTriggerEnter2D(engine::Collider2D& other) {
    if (accepts(other)) CollionWork(other);
}

void Picker::CollionWork(engine::Collider2D& other) {
    set_layer(Back, _moving_SortingOrderName);
    if (GameManager_Hyper::instance) GameManager_Hyper::instance->ToolCanMove = false;
    engine::GameObject& piece = other.game_object();
    _pickable = engine::Ref<engine::GameObject>(&piece);
    // The parent must be read before the piece is hung on the picker head below: pulled_out needs
    // the old parent for the particles and the shrinking.
    engine::Transform* spot = piece.transform().parent();
    _pickableParent =
        spot ? engine::Ref<engine::GameObject>(&spot->game_object()) : engine::Ref<engine::GameObject>();
    // The picker moves onto the spot before the piece is attached, so the move does not carry the
    // piece along.
    if (_pickerParent && spot) _pickerParent->transform().set_position(spot->position());
    if (_picker_Object) piece.transform().set_parent(&_picker_Object->transform(), true);
    ClosePicker();
    Collition_Stayed = true;
    // A press made before the grab does not count; the pull has to start with a new pointer_down.
    tapedOnPoint = false;
    buzz();
}

void Picker::ClosePicker() {
    if (_picker_Object) engine::iTween::punch_rotation(*_picker_Object, engine::Vector3{0, 0, 1.5f}, 1.5f);
    // At the default of 0.2 the arms take 0.7 to close, less than half of the 1.5 given to the
    // head's punch.
    float time = time_Picker_Animation + 0.5f;
    if (Frount)
        engine::iTween::rotate_to(*Frount,
                                  {{"rotation", Frount_object_Close}, {"time", time}, {"islocal", true}});
    if (Back)
        engine::iTween::rotate_to(*Back,
                                  {{"rotation", Back_object_Close}, {"time", time}, {"islocal", true}});
}

void Picker::pointer_down(bool value) {
    if (Collition_Stayed) tapedOnPoint = value;
}

void Picker::Update() {
    // The distance runs from where the pointer came onto the pull point, not from the press. With
    // the defaults 10 and 30, a distance of 10 does nothing, 12 makes a half pull and 30 a full
    // one. This is tested every frame and a pull clears tapedOnPoint, so a slow drag gives its
    // half pull soon after passing 10, and a further pull needs another pointer_down.
    if (Collition_Stayed && tapedOnPoint && pullPoint) {
        float d = distance(pointer(), pullPoint->intpos);
        if (d >= pullPoint->FullPick) {
            tapedOnPoint = false;
            Pick_Completely(_completePull);
        } else if (d > pullPoint->HalfPick) {
            Pick_Half(_litePull);
            tapedOnPoint = false;
        }
    }
    if (engine::Input::get_mouse_button_up(0)) tapedOnPoint = false;
}

// Each pull plays the head's tween again: enabling an already enabled player would not restart it, and a
// full pull after a half one would leave the piece stuck in the foot.
void Picker::pull(const engine::Vector3& v) {
    auto* tween = _picker_Object ? _picker_Object->get_component<PlayITween>() : nullptr;
    if (!tween) return;
    // Set before the tween starts, because the same player serves both the half and the full pull.
    tween->tweenValue = v;
    if (tween->enabled())
        tween->PlayTween();
    else
        tween->set_enabled(true);
    engine::iTween::punch_rotation(*_picker_Object, engine::Vector3{0, 3, 3}, tween->duration);
}

void Picker::Pick_Half(engine::Vector3 v) {
    if (!Collition_Stayed) return;
    // The second half pull becomes a full one: a drag of 12 sets halfpick and plays _litePull, and
    // another drag of 12 clears it and plays _completePull.
    if (halfpick) {
        halfpick = false;
        Pick_Completely(_completePull);
        return;
    }
    halfpick = true;
    pull(v);
}

// This only moves the head. The piece stays held until its collider leaves the trigger and
// OnTriggerExit2D calls pulled_out.
void Picker::Pick_Completely(engine::Vector3 v) {
    if (Collition_Stayed) pull(v);
    buzz();
}

void Picker::OnTriggerExit2D(engine::Collider2D& other) {
    // Since pulled_out clears Collition_Stayed, a later exit is ignored and the piece is counted
    // once.
    if (Collition_Stayed && same_tag(other.game_object())) pulled_out();
}

void Picker::pulled_out() {
    if (_pickableParent) {
        spawn(Particals, _pickableParent->transform().position());
        // The old parent shrinks away, not the piece, which has hung on the picker head since the
        // grab.
        engine::iTween::scale_to(*_pickableParent, engine::Vector3{0, 0, 0}, 6);
    }
    if (MainCameraItween) MainCameraItween->PlayTween();
    if (_pickable) engine::log_info(_pickable->name());
    Collition_Stayed = false;
    OpenPicker();
    // With its collider off, the falling piece cannot be picked up again.
    if (_pickable)
        if (auto* c = _pickable->get_component<engine::Collider2D>()) c->set_enabled(false);
}

// Lets go without particles, shrinking or the camera tween, yet the piece still counts, as
// OpenPicker lowers the total.
void Picker::OncollisionExitWork(engine::Collider2D&) {
    Collition_Stayed = false;
    OpenPicker();
}

void Picker::OpenPicker() {
    if (_pickable)
        if (auto* body = _pickable->get_component<engine::Rigidbody2D>()) body->set_gravity_scale(3);
    if (GameManager_Hyper::instance) GameManager_Hyper::instance->ToolCanMove = true;
    // Each call counts as one piece done, so call this once per release. With a total of 2 the
    // first release leaves 1 and the second leaves 0, which schedules the end of the step. A total
    // left at 0 ends it on the first release.
    --TotalObjectCount;
    if (TotalObjectCount <= 0) invoke("ToolWorkCompleted", 1.3f);
    // At 0.2 this comes well before the 1.3 of ToolWorkCompleted, so the head is back in place
    // before the step is reported. Both are invoked by name and must match the names in
    // register_type.
    invoke("SetIntialPostion", 0.2f);
}

void Picker::SetIntialPostion() {
    engine::log_info("Cliper Open");
    if (!_picker_Object) return;
    _picker_Object->transform().set_local_position(TwizzerIntialPostion);
    engine::Vector3 p = _picker_Object->transform().local_position();
    engine::log_info(_picker_Object->name() + " " + std::to_string(p.x) + ", " + std::to_string(p.y));
}

void Picker::ToolWorkCompleted() {
    // The arm stays on the moving layer between pieces and returns to the default one only here,
    // after the last.
    set_layer(Back, _Default_SortingOrderName);
    done_effect();
    report_done();
}

void Picker::register_type() {
    engine::Registry::instance()
        .add<Picker>("Picker")
        .base<FootCareTool>()
        .field("TotalObjectCount", &Picker::TotalObjectCount)
        .field("_litePull", &Picker::_litePull)
        .field("_completePull", &Picker::_completePull)
        .field("TimeToPull", &Picker::TimeToPull)
        .field("EmitParticals", &Picker::EmitParticals)
        .field("Particals", &Picker::Particals)
        .field("DeclayInParticals", &Picker::DeclayInParticals)
        .field("Collition_Stayed", &Picker::Collition_Stayed)
        .field("_pickerParent", &Picker::_pickerParent)
        .field("_picker_Object", &Picker::_picker_Object)
        .field("force", &Picker::force)
        .field("Wound_Point", &Picker::Wound_Point)
        .field("Frount", &Picker::Frount)
        .field("Back", &Picker::Back)
        .field("Frount_object_open", &Picker::Frount_object_open)
        .field("Back_object_open", &Picker::Back_object_open)
        .field("Frount_object_Close", &Picker::Frount_object_Close)
        .field("Back_object_Close", &Picker::Back_object_Close)
        .field("time_Picker_Animation", &Picker::time_Picker_Animation)
        .field("_moving_SortingOrderName", &Picker::_moving_SortingOrderName)
        .field("_Default_SortingOrderName", &Picker::_Default_SortingOrderName)
        .field("HalfPulled", &Picker::HalfPulled)
        .field("MainCameraItween", &Picker::MainCameraItween)
        .field("pullPoint", &Picker::pullPoint)
        .method("pointer_down", &Picker::pointer_down)
        .method("OpenPicker", &Picker::OpenPicker)
        .method("ClosePicker", &Picker::ClosePicker)
        .method("SetIntialPostion", &Picker::SetIntialPostion)
        .method("ToolWorkCompleted", &Picker::ToolWorkCompleted);
}

// The start point is taken only while a piece is held; moving over the pull point with an empty
// picker leaves it unchanged.
void Picker_Pull::OnMouseEnter() {
    if (picker && picker->Collition_Stayed) intpos = pointer();
}

void Picker_Pull::OnMouseDown() {
    pointerDown.invoke();
}

void Picker_Pull::register_type() {
    engine::Registry::instance()
        .add<Picker_Pull>("Picker_Pull")
        .field("picker", &Picker_Pull::picker)
        .field("HalfPick", &Picker_Pull::HalfPick)
        .field("FullPick", &Picker_Pull::FullPick)
        .field("pointerDown", &Picker_Pull::pointerDown);
}

// Without a ToolsManager no work is allowed. With one, the flag is down for toolDelayTime after
// each tool change.
bool Clipper::work_allowed() const {
    engine::Ref<ToolsManager> tm = ToolsManager::Instance();
    return tm && tm->toolCanWork;
}

void Clipper::OnTriggerEnter2D(engine::Collider2D& other) {
    if (accepts(other)) CollionWork(other);
}

void Clipper::CollionWork(engine::Collider2D& other) {
    engine::GameObject& target = other.game_object();
    // OnPress detaches the grabbed child, so a target whose children have all been released ends
    // here, and get_child(0) is not called on an empty one.
    if (target.transform().child_count() == 0) return;
    Pimple = engine::Ref<engine::GameObject>(&target.transform().get_child(0)->game_object());
    PimpleParent = engine::Ref<engine::GameObject>(&target);
    if (TwizerParent) {
        // Parented first, so that the child's local position below is read in the same space, that
        // of the target.
        TwizerParent->transform().set_parent(&target.transform(), true);
        TwizerParent->transform().set_local_position(Pimple->transform().local_position());
    }
    // While this flag is down OnTriggerExit2D keeps the hold, so a shake that breaks contact does
    // not drop the piece.
    if (engine::Ref<ToolsManager> tm = ToolsManager::Instance()) tm->ToolCanMove = false;
    Collition_Stayed = true;
    buzz();
}

void Clipper::OnTriggerExit2D(engine::Collider2D&) {
    engine::Ref<ToolsManager> tm = ToolsManager::Instance();
    if (tm && tm->ToolCanMove) Collition_Stayed = false;
}

void Clipper::OnMouseEnter() {
    // Coming onto the tool while it holds something starts the measuring; unlike the picker, no
    // press is needed.
    if (!Collition_Stayed) return;
    tapedOnPoint = true;
    intpos = pointer();
}

void Clipper::Update() {
    if (Collition_Stayed && tapedOnPoint) {
        engine::Vector2 p = pointer();
        float d = distance(p, intpos);
        float dx = std::abs(p.x - intpos.x), dy = std::abs(p.y - intpos.y);
        // The long pull is tested first. A move of (30, 40) is 50 long and releases; (25, 22) is
        // about 33 and shakes on X only, as X is tested before Y; (15, 15) is about 21 but passes
        // 20 on neither axis, so measuring goes on. A shake also ends the measuring, so a release
        // needs the pointer to get from within 20 on both axes to 50 or more between two frames.
        if (d >= 50) {
            OnPress();
            tapedOnPoint = false;
        } else if (dx > 20) {
            engine::log_info("--X--  :  " + std::to_string(dx));
            if (Pimple) engine::iTween::punch_scale(*Pimple, engine::Vector3{ShakeSize.x, 0, 0}, TimeToPump);
            tapedOnPoint = false;
        } else if (dy > 20) {
            engine::log_info("--Y--  :  " + std::to_string(dy));
            if (Pimple) engine::iTween::punch_scale(*Pimple, engine::Vector3{0, ShakeSize.y, 0}, TimeToPump);
            tapedOnPoint = false;
        }
    }
    if (engine::Input::get_mouse_button_up(0)) tapedOnPoint = false;
}

void Clipper::OnPress() {
    if (!Collition_Stayed || !Pimple) return;
    // Cleared at once, so a second call for the same piece returns above. Pimple itself is kept,
    // because ToolWorkCompleted spawns the particles at its position.
    Collition_Stayed = false;
    if (auto* body = Pimple->get_component<engine::Rigidbody2D>()) body->set_gravity_scale(1);
    if (auto* tween = Pimple->get_component<PlayITween>()) tween->set_enabled(true);
    engine::iTween::move_to(*Pimple, engine::Vector3{0.5f, 0.5f, 0}, 1);
    // Detached from the target, so the piece stays visible when ToolWorkCompleted deactivates
    // PimpleParent.
    Pimple->transform().set_parent(nullptr, true);
    buzz();
}

void Clipper::ToolWorkCompleted() {
    MoveMe* m = drag();
    engine::log_info("------" + (m ? m->game_object().name() : std::string()));
    // This raises the step-done event, so subscribers, such as an enabled ToolsManager moving to
    // its next tool, run before the effects below.
    if (m) m->This_ToolWorkCompleted();
    done_effect();
    if (engine::Ref<ToolsManager> tm = ToolsManager::Instance()) tm->ToolCanMove = true;
    if (Pimple) spawn(Particals, Pimple->transform().position());
    if (PimpleParent) PimpleParent->set_active(false);
}

void Clipper::register_type() {
    engine::Registry::instance()
        .add<Clipper>("Clipper")
        .base<FootCareTool>()
        .field("ShakeSize", &Clipper::ShakeSize)
        .field("TimeToPump", &Clipper::TimeToPump)
        .field("MaxPimpleSize", &Clipper::MaxPimpleSize)
        .field("EmitParticals", &Clipper::EmitParticals)
        .field("Particals", &Clipper::Particals)
        .field("DeclayInParticals", &Clipper::DeclayInParticals)
        .field("Collition_Stayed", &Clipper::Collition_Stayed)
        .field("TwizerParent", &Clipper::TwizerParent)
        .field("force", &Clipper::force)
        .field("SortingOrderName", &Clipper::SortingOrderName)
        .method("OnPress", &Clipper::OnPress)
        .method("ToolWorkCompleted", &Clipper::ToolWorkCompleted);
}

}  // namespace levelgames
