/*
 * Runs the making of the toothpaste, from choosing ingredients to handing over to the brush.
 * Bar_Script shows honey and two random shelf items as the recipe and turns on their colliders;
 * MoveObjects_Script lets them be dragged, and BowlCollider takes in what touches it. The third
 * picture in the bowl wakes BowlStick, whose tap plays the mixing, starts the brush and removes
 * the panel. BowlCollider's animation_on tells the ingredients that the bowl is busy, and picture
 * tags tie a bowl picture to its twin on the bar.
 */
#include "dentist/teeth/PasteBowl.h"

#include "dentist/DentistTween.h"
#include "dentist/frame/SoundController_Dentist.h"
#include "dentist/teeth/Brush.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"

namespace dentist {

using engine::EaseType;

namespace {

// The answer changes as pictures are moved to other parents: once the first child has left, the
// same call gives the one that was second. Several steps below rely on this.
engine::GameObject* first_child(const engine::GameObject& go) {
    engine::Transform* t = go.transform().get_child(0);
    return t ? &t->game_object() : nullptr;
}

engine::Image* image_of(engine::GameObject* go) {
    return go ? go->get_component<engine::Image>() : nullptr;
}

void set_collider(engine::GameObject& go, bool on) {
    if (auto* c = go.get_component<engine::Collider2D>()) c->set_enabled(on);
}

// The image stays enabled with its alpha at 0, so a later cross-fade can bring it in.
void transparent(engine::GameObject* go) {
    if (auto* image = image_of(go)) image->cross_fade_alpha(0, 0, true);
}

// The match is exact, including the small s in Cucumber_shelf, so renaming a scene object stops
// the bowl from taking it.
bool is_vegetable(const std::string& name) {
    return name == "Tomato_Shelf" || name == "Cucumber_shelf" || name == "Carrot_Shelf";
}

}  // namespace

// ---- ingredient bar

void Bar_Script::Start() {
    for (engine::GameObject* item : engine::Engine::current().find_objects_with_tag("ShelfObjects"))
        Shelf_Objects.emplace_back(item);
    // The slide starts before the shelf is checked, so the bar comes in even when it stays empty.
    start_sequence("BarSlider");
    object1 = honey_stick;
    // Both picks skip the first shelf object, so the shelf needs two more.
    if (Shelf_Objects.size() < 3) {
        engine::log_warning("Bar_Script: " + std::to_string(Shelf_Objects.size()) +
                            " shelf objects, three are needed; the bar stays empty");
        return;
    }
    // The upper bound must be exclusive, since it is the list's size. With three objects the first
    // pick is index 1 or 2; after the erase two are left and the second pick can only be 1. The
    // erase keeps one item from being chosen twice.
    int pick = engine::Random::range(1, static_cast<int>(Shelf_Objects.size()));
    object2 = Shelf_Objects[pick];
    Shelf_Objects.erase(Shelf_Objects.begin() + pick);
    object3 = Shelf_Objects[engine::Random::range(1, static_cast<int>(Shelf_Objects.size()))];
    if (honey_bar) {
        honey_bar->transform().set_parent(&transform());
        if (auto* image = image_of(honey_bar.get())) image->set_enabled(true);
        honey_bar->transform().set_local_position({0, 0, 0});
    }
    // Honey is part of every filled bar, in the middle at x 0, with the two random items 150 to
    // either side.
    if (object1) set_collider(*object1, true);
    transparent(honey_bowl.get());
    if (object2) take_for_bar(*object2, -150);
    if (object3) take_for_bar(*object3, 150);
}

// The item's first child becomes its picture on the bar. The position is set after the change of
// parent because it is local to the bar.
void Bar_Script::take_for_bar(engine::GameObject& item, float x) {
    if (engine::GameObject* picture = first_child(item)) {
        picture->transform().set_parent(&transform());
        if (auto* image = image_of(picture)) image->set_enabled(true);
        picture->transform().set_local_position({x, 0, 0});
    }
    set_collider(item, true);
    // The bar picture has left by now, so this first child is the next one, the picture for the
    // bowl, hidden until the item is dropped in.
    transparent(first_child(item));
}

engine::Sequence Bar_Script::BarSlider() {
    co_await engine::Wait{0.5f};
    dentist::move_local(game_object(), {0, 425, 0}, 1);
}

void Bar_Script::register_type() {
    using T = Bar_Script;
    engine::Registry::instance()
        .add<T>("Bar_Script")
        .field("honey_stick", &T::honey_stick)
        .field("honey_bar", &T::honey_bar)
        .field("honey_bowl", &T::honey_bowl)
        .sequence("BarSlider", &T::BarSlider);
}

// ---- shelf ingredient

MoveObjects_Script::MoveObjects_Script() {
    returnTime = 0;
    lockedTag.clear();
}

// The return place is copied here and not in the constructor, because registered fields get their
// scene values only after construction.
void MoveObjects_Script::Start() {
    if (bowl) _BC = bowl->get_component<BowlCollider>();
    home = returnPosition;
}

// Without a bowl nothing counts as animating.
bool MoveObjects_Script::animating() const {
    return _BC && _BC->animation_on;
}

// Raising the parent to last sibling draws it over its neighbours while the item is dragged. For
// honey the stick is a child whose image is shown from the pick-up on.
void MoveObjects_Script::on_pick_up() {
    if (engine::Transform* parent = transform().parent()) parent->set_as_last_sibling();
    if (!honey()) return;
    if (engine::GameObject* stick = first_child(game_object())) {
        honey_stick = stick;
        if (auto* image = image_of(stick)) image->set_enabled(true);
    }
}

// For honey only the stick follows the finger and the object itself stays on the shelf; this is
// why the bowl looks for Honey_Stick and not for the honey's own object.
void MoveObjects_Script::Drag() {
    if (!may_follow()) return;
    if (!honey()) {
        follow_pointer();
        return;
    }
    if (honey_stick) hang_under_finger(honey_stick->transform(), followOffset, followDepth);
}

// The stick goes back to its parent's origin and is hidden again. Other ingredients need nothing
// here.
void MoveObjects_Script::on_let_go() {
    if (!honey() || !honey_stick) return;
    honey_stick->transform().set_local_position({0, 0, 0});
    if (auto* image = image_of(honey_stick.get())) image->set_enabled(false);
}

void MoveObjects_Script::register_type() {
    using T = MoveObjects_Script;
    engine::Registry::instance()
        .add<T>("MoveObjects_Script")
        .base<kit::DragTool>()
        .field("returnPosition", &T::returnPosition)
        .field("bowl", &T::bowl);
}

// ---- bowl

void BowlCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& name = other.name();
    bool veg = is_vegetable(name);
    // Other colliders that touch the bowl are ignored before any state changes.
    if (!veg && name != "Honey_Stick") return;
    engine::GameObject& ingredient = other.game_object();
    // The bowl is busy from here until StopParticles ends, about 2.5 s for a vegetable and 2.8 s
    // for honey. The collider goes off so that one ingredient cannot enter twice.
    animation_on = true;
    other.set_enabled(false);
    auto* b = SoundController_Dentist::live();
    if (veg) {
        ++vegetable;
        if (b) b->PlayVegetableCutting(vegetable);
        // The shelf has to be noted before the ingredient moves under the bowl, or the way back
        // would be lost. An ingredient without its drag script returns to the zero position.
        engine::Transform* parent = ingredient.transform().parent();
        Shelf = parent ? &parent->game_object() : nullptr;
        auto* shelf = ingredient.get_component<MoveObjects_Script>();
        returnPosition = shelf ? shelf->returnPosition : engine::Vector3{};
        ingredient.set_tag("Untagged");
    } else {
        if (b) b->PlayHoneyDrop();
        // The stick is a child of the honey object, so the shelf is two levels up and the tag is
        // cleared on the parent. Its return place is zero, measured under Honey_Shelf.
        engine::Transform* parent = ingredient.transform().parent();
        engine::Transform* grand = parent ? parent->parent() : nullptr;
        Shelf = grand ? &grand->game_object() : nullptr;
        returnPosition = {};
        if (parent) parent->game_object().set_tag("Untagged");
    }
    ingredient.transform().set_parent(&transform());
    if (engine::GameObject* picture = first_child(ingredient)) {
        // With i at 0 a vegetable's picture goes to x -40, and the increment sends the next one to
        // 40, so they lie side by side. Other pictures go near the middle.
        std::string kind = picture->tag();
        SetBowlImage(*picture);
        if (kind == "Carrot" || kind == "Cucumber" || kind == "Tomato") {
            picture->transform().set_local_position({i == 0 ? -40.0f : 40.0f, -50, 0});
            ++i;
        } else {
            picture->transform().set_local_position({1, -3, 0});
        }
        FadeBarObject(*picture);
        dentist::move_local(ingredient, {5, 120, 0}, 0.1f);
        // SetBowlImage has taken the picture out of the ingredient, so the first child is now the
        // one behind it, where the particles are looked for.
        engine::GameObject* behind = first_child(ingredient);
        ObjectParticles = behind ? behind->get_component<engine::ParticleSystem>() : nullptr;
        if (ObjectParticles) ObjectParticles->play();
        ObjectRotator(ingredient);
        FadeOutBowlObject(*picture);
    } else {
        dentist::move_local(ingredient, {5, 120, 0}, 0.1f);
    }
    // The sequence gets a Ref because it outlives this call by seconds and has to notice if the
    // ingredient is destroyed meanwhile.
    start_sequence(StopParticles(engine::Ref<engine::GameObject>(&ingredient)));
    // in_bowl rises only in SetBowlImage, so an ingredient without a picture does not count
    // towards the three. The 2 s delay lets the last one play out before the stick wakes.
    if (in_bowl == 3) invoke("CanMoveStick", 2);
}

// The ingredient swings between 10 and -10 degrees until StopParticles destroys the component,
// which is why it is kept in tween.
void BowlCollider::ObjectRotator(engine::GameObject& ingredient) {
    auto& wiggle = ingredient.add_component<engine::TweenRotation>();
    wiggle.duration = 0.3f;
    wiggle.from = {0, 0, 10};
    wiggle.to = {0, 0, -10};
    wiggle.style = engine::TweenStyle::PingPong;
    tween = &wiggle;
}

// Despite its name it brings the in-bowl picture in.
void BowlCollider::FadeOutBowlObject(engine::GameObject& picture) {
    if (auto* image = image_of(&picture)) image->cross_fade_alpha(1, 2, true);
}

// As first sibling the new picture is drawn beneath what is already in the bowl. The caller sets
// its position afterwards, since that is local to the new parent.
void BowlCollider::SetBowlImage(engine::GameObject& picture) {
    picture.transform().set_parent(&transform());
    picture.transform().set_as_first_sibling();
    if (auto* image = image_of(&picture)) image->set_enabled(true);
    ++in_bowl;
}

// Walks the whole tree under the bar with its own stack and dims every image whose tag equals the
// picture's to half, marking that part of the recipe as done.
void BowlCollider::FadeBarObject(const engine::GameObject& picture) {
    if (!bar) return;
    std::vector<engine::Transform*> todo{&bar->transform()};
    while (!todo.empty()) {
        engine::Transform* t = todo.back();
        todo.pop_back();
        if (t->game_object().compare_tag(picture.tag()))
            if (auto* image = t->get_component<engine::Image>()) image->cross_fade_alpha(0.5f, 0.2f, true);
        for (int c = 0; c < t->child_count(); ++c)
            todo.push_back(t->get_child(c));
    }
}

// Particles and swing stop at 2 s and the way home starts at 2.5 s. Each way out clears
// animation_on, even when the ingredient is gone; otherwise the bowl would stay busy.
engine::Sequence BowlCollider::StopParticles(engine::Ref<engine::GameObject> other) {
    engine::log_info("Inside Stop Patricles:" + (other ? other->name() : std::string()));
    co_await engine::Wait{2};
    if (ObjectParticles) ObjectParticles->stop();
    if (tween) engine::destroy(tween.get());
    co_await engine::Wait{0.5f};
    if (!other) {
        animation_on = false;
        co_return;
    }
    if (other->name() != "Honey_Stick") {
        if (Shelf) other->transform().set_parent(&Shelf->transform());
        dentist::move_local(*other, returnPosition, 0.25f);
        animation_on = false;
        co_return;
    }
    if (Honey_Shelf) other->transform().set_parent(&Honey_Shelf->transform());
    dentist::move_local(*other, returnPosition, 0.25f);
    // The stick's way back takes 0.25 s, so after 0.3 s it has arrived and can be hidden. The
    // reference is tested again because of this further wait.
    co_await engine::Wait{0.3f};
    if (other)
        if (auto* image = image_of(other.get())) image->set_enabled(false);
    animation_on = false;
}

// Called by name through invoke, so it must stay registered below. The bowl changes its parent
// before the stick is woken.
void BowlCollider::CanMoveStick() {
    if (newParent) transform().set_parent(&newParent->transform());
    if (bowlStickGO)
        if (auto* stick = bowlStickGO->get_component<BowlStick>()) stick->EnableStick();
}

void BowlCollider::register_type() {
    using T = BowlCollider;
    engine::Registry::instance()
        .add<T>("BowlCollider")
        .field("bar", &T::bar)
        .field("Honey_Shelf", &T::Honey_Shelf)
        .field("newParent", &T::newParent)
        .field("bowlStickGO", &T::bowlStickGO)
        .method("CanMoveStick", &T::CanMoveStick);
}

// ---- mixing stick

void BowlStick::Start() {
    // The paste starts invisible, so that the mixing can fade it in.
    if (auto* paste = image_of(pasteGO.get())) paste->cross_fade_alpha(0, 0.1f, true);
}

// The stick turns upright while moving 30 to the left of where it stands. The step is relative, so
// a second call would move it another 30.
void BowlStick::EnableStick() {
    dentist::rotate_local(game_object(), {0, 0, 0}, 0.3f, EaseType::Linear);
    engine::Vector3 p = transform().local_position();
    dentist::move_local(game_object(), {p.x - 30, p.y, p.z}, 0.3f, EaseType::Linear);
    if (auto* pulse = get_component<engine::TweenScale>()) pulse->set_enabled(true);
}

// The pulse can stop at any size, so the scale is put back to 1 before the mixing starts.
void BowlStick::ObjectPointerDown() {
    if (!canMove) return;
    if (auto* pulse = get_component<engine::TweenScale>()) pulse->set_enabled(false);
    transform().set_local_scale({1, 1, 1});
    start_sequence("BowlStickE");
}

// canMove is cleared before the first wait, so further taps are refused during the mixing. The
// paste fades in over 7 s of the 8 s mix. The animator goes off before the stick is moved aside,
// as both would drive the same transform.
engine::Sequence BowlStick::BowlStickE() {
    canMove = false;
    if (auto* paste = image_of(pasteGO.get())) paste->cross_fade_alpha(1, 7, true);
    if (auto* b = SoundController_Dentist::live()) b->MixingVeg(true);
    auto* anim = get_component<engine::Animator>();
    if (anim) anim->set_enabled(true);
    co_await engine::Wait{8};
    if (auto* b = SoundController_Dentist::live()) b->MixingVeg(false);
    if (anim) anim->set_enabled(false);
    dentist::move_local(game_object(), {81, -12, 0}, 1);
    dentist::rotate_local(game_object(), {0, 0, 320}, 1);
    co_await engine::Wait{2};
    if (teethBrushGO)
        if (auto* brush = teethBrushGO->get_component<TeethBrushTool>()) brush->EnableTween();
    // The panel dips by 100 and, after 0.15 s of that 0.2 s move, flies up to 1700. It is switched
    // off 1.2 s later, once the 1 s flight is over, about 11.35 s after the tap.
    if (parent) dentist::move_local(*parent, {0, -100, 0}, 0.2f, EaseType::Linear);
    co_await engine::Wait{0.15f};
    if (parent) dentist::move_local(*parent, {0, 1700, 0}, 1, EaseType::Linear);
    co_await engine::Wait{1.2f};
    if (toothPastePanel) toothPastePanel->set_active(false);
}

void BowlStick::register_type() {
    using T = BowlStick;
    engine::Registry::instance()
        .add<T>("BowlStick")
        .field("canMove", &T::canMove)
        .field("pasteGO", &T::pasteGO)
        .field("parent", &T::parent)
        .field("toothPastePanel", &T::toothPastePanel)
        .field("teethBrushGO", &T::teethBrushGO)
        .method("EnableStick", &T::EnableStick)
        .method("ObjectPointerDown", &T::ObjectPointerDown)
        .sequence("BowlStickE", &T::BowlStickE);
}

}  // namespace dentist
