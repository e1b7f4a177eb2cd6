/*
 * Sets up random details of the scene and tracks a list of objects until none is active.
 * RandomPlacer::place does the drawing of spots; AssigneMeRandomPostions starts it for itself,
 * while PotionFrom_PickablePoint goes through a separate AsigneObjetsPostions. The list of spots
 * shrinks as they are used, so callers sharing one placer also share what is left. The rest picks
 * a sprite, checks the tracked list and registers the classes.
 */
#include "levelgames/footcare/SmallComponents.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace levelgames {

// Each pass draws one entry and removes it, so a request for 5 objects with 3 spots places at most
// 3. The removal lasts beyond the call, and a later call draws from the remainder.
void RandomPlacer::place(engine::GameObject& tpl, int count, engine::Transform* parent, bool spotRotation) {
    for (int pass = 0; pass < count; ++pass) {
        if (AvaliablePostions.empty()) {
            // Nothing refills the list inside the loop, so both branches place nothing more.
            if (spotRotation) return;
            continue;
        }
        // The index relies on the upper bound being exclusive: 3 spots give 0, 1 or 2.
        RamdomNumber = engine::Random::range(0, static_cast<int>(AvaliablePostions.size()));
        engine::Ref<engine::GameObject> spot = AvaliablePostions[RamdomNumber];
        // An empty reference still uses up its pass and is removed below, so fewer than `count`
        // objects may appear.
        if (spot) {
            engine::Transform& s = spot->transform();
            // This mode moves the one template on every pass, so with a count above 1 it ends on
            // the last valid spot drawn.
            if (AssigneOrIntantiate == AssigneOrInt::AssignePostion) {
                tpl.transform().set_position(s.position());
            } else {
                engine::Quaternion rot = spotRotation ? s.rotation() : engine::Quaternion::identity();
                if (engine::GameObject* copy =
                        game_object().engine().instantiate(tpl, s.position(), rot, parent))
                    copy->set_active(true);
            }
            if (AssigneScale) tpl.transform().set_local_scale(s.local_scale());
        }
        AvaliablePostions.erase(AvaliablePostions.begin() + RamdomNumber);
    }
}

void AsigneObjetsPostions::AssigneMe(engine::GameObject& tpl, int count, engine::Transform* parent) {
    place(tpl, count, parent, false);
}

// Copies take the rotation of their spot here, unlike those made through AssigneMe.
void AssigneMeRandomPostions::Start() {
    if (Pref_Object) place(*Pref_Object, NumberOfObjectsRequired, &transform(), true);
}

// The pieces become children of this object, although the spots belong to the placer.
void PotionFrom_PickablePoint::Start() {
    if (_asigneObjetsPostions && Pref_Objects)
        _asigneObjetsPostions->AssigneMe(*Pref_Objects, NumberOfObjectsRequired, &transform());
}

// A renderer assigned in the scene takes precedence over the object's own. With no sprites listed,
// the current picture stays.
void AssigneRandomSprite::Start() {
    if (!renderer)
        if (auto* own = get_component<engine::SpriteRenderer>())
            renderer = engine::Ref<engine::SpriteRenderer>(own);
    if (renderer && !sprites.empty())
        renderer->sprite = sprites[engine::Random::range(0, static_cast<int>(sprites.size()))];
}

// Works only when called, and drops entries that are gone or inactive. A dropped object is
// forgotten even if it becomes active again later. An empty list counts as complete, and nothing
// here sets Completed back to false.
void CheckMyChildCountActive::CheckMyChilds() {
    std::erase_if(CheckList,
                  [](const engine::Ref<engine::GameObject>& o) { return !o || !o->active_in_hierarchy(); });
    if (CheckList.empty()) Completed = true;
}

// Also registers the shared RandomPlacer base, which AssigneMeRandomPostions names too, so this
// must stay the first of the two to run.
void AsigneObjetsPostions::register_type() {
    engine::Registry::instance()
        .add<RandomPlacer>("levelgames.RandomPlacer")
        .field("AvaliablePostions", &RandomPlacer::AvaliablePostions)
        .field("RamdomNumber", &RandomPlacer::RamdomNumber)
        .field("AssigneScale", &RandomPlacer::AssigneScale)
        .field("AssigneOrIntantiate", &RandomPlacer::AssigneOrIntantiate);
    engine::Registry::instance()
        .add<AsigneObjetsPostions>("AsigneObjetsPostions")
        .base<RandomPlacer>()
        .field("Intantiate_Objects", &AsigneObjetsPostions::Intantiate_Objects);
}

void AssigneMeRandomPostions::register_type() {
    engine::Registry::instance()
        .add<AssigneMeRandomPostions>("AssigneMeRandomPostions")
        .base<RandomPlacer>()
        .field("Pref_Object", &AssigneMeRandomPostions::Pref_Object)
        .field("NumberOfObjectsRequired", &AssigneMeRandomPostions::NumberOfObjectsRequired);
}

void PotionFrom_PickablePoint::register_type() {
    engine::Registry::instance()
        .add<PotionFrom_PickablePoint>("PotionFrom_PickablePoint")
        .field("_asigneObjetsPostions", &PotionFrom_PickablePoint::_asigneObjetsPostions)
        .field("Pref_Objects", &PotionFrom_PickablePoint::Pref_Objects)
        .field("NumberOfObjectsRequired", &PotionFrom_PickablePoint::NumberOfObjectsRequired);
}

void AssigneRandomSprite::register_type() {
    engine::Registry::instance()
        .add<AssigneRandomSprite>("AssigneRandomSprite")
        .field("sprites", &AssigneRandomSprite::sprites)
        .field("renderer", &AssigneRandomSprite::renderer);
}

void CheckMyChildCountActive::register_type() {
    engine::Registry::instance()
        .add<CheckMyChildCountActive>("CheckMyChildCountActive")
        .field("Completed", &CheckMyChildCountActive::Completed)
        .field("CheckList", &CheckMyChildCountActive::CheckList)
        .method("CheckMyChilds", &CheckMyChildCountActive::CheckMyChilds);
}

void Pickable_Tags::register_type() {
    engine::Registry::instance()
        .add<Pickable_Tags>("Pickable_Tags")
        .field("Connedted", &Pickable_Tags::Connedted);
}

// The order matters for the placers, whose common base is added by the first call. The classes
// added directly at the end have no fields or register_type of their own.
void register_footcare_small_components() {
    AsigneObjetsPostions::register_type();
    AssigneMeRandomPostions::register_type();
    PotionFrom_PickablePoint::register_type();
    AssigneRandomSprite::register_type();
    CheckMyChildCountActive::register_type();
    Pickable_Tags::register_type();
    auto& r = engine::Registry::instance();
    r.add<TakeScreenShort>("TakeScreenShort");
    r.add<AlcaholeWipes>("AlcaholeWipes");
    r.add<BloodInjection>("BloodInjection");
    r.add<PIckerHelper>("PIckerHelper");
    r.add<Pull_Clipper>("Pull_Clipper");
}

}  // namespace levelgames
