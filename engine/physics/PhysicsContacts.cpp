// Contacts: each fixed step lists the overlapping collider pairs, compares them with the last step's list and
// reports the difference.
//
// - A pair is a trigger pair when either collider is a trigger; it needs a simulated, non-static body on at
//   least one side (two colliders that cannot move never meet). Solid pairs are Box2D's touching contacts.
// - Pairs are keyed by the creation order of their colliders, the older first, and reported in that order:
//   a new pair hears Enter, a pair still overlapping Stay, a pair gone Exit. A pair that turned between
//   trigger and solid hears Exit then Enter.
// - Each report goes to the older collider's side, then the newer one's; on each side to the collider's
//   object, then to its rigid body's object if that is another, to every behaviour in component order,
//   disabled ones included. Inactive objects and objects being torn down hear nothing.
// - A collider disabled, deactivated, or whose body stops being simulated or goes, leaves the physics: its
//   contacts exit at the next step. A collider being destroyed ends its contacts at once, while both sides
//   still exist; a collider whose memory goes without a destroy is dropped without callbacks.

#include <box2d/b2_distance.h>

#include <algorithm>
#include <iterator>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_world;

namespace {

b2AABB tight_box(b2Fixture* f) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    return box;
}

bool fixtures_overlap(b2Fixture* fa, const b2AABB& box_a, b2Fixture* fb) {
    if (!b2TestOverlap(box_a, tight_box(fb))) return false;
    return shapes_overlap(*fa->GetShape(), fa->GetBody()->GetTransform(), *fb->GetShape(),
                          fb->GetBody()->GetTransform());
}

}  // namespace

auto PhysicsSystem::Impl::side_of(const ColliderEntry& e) const -> Side {
    Side s;
    s.collider = Ref<Collider2D>(e.collider);
    if (e.attached) {
        s.rb = Ref<Rigidbody2D>(e.attached->rb);
        s.velocity = e.attached->step_velocity;
    }
    return s;
}

auto PhysicsSystem::Impl::make_contact(const ColliderEntry& a, const ColliderEntry& b, bool trigger) const
    -> Contact {
    Contact k;
    k.ka = a.collider->creation_order_;
    k.kb = b.collider->creation_order_;
    k.trigger = trigger;
    k.a = side_of(a);
    k.b = side_of(b);
    return k;
}

bool PhysicsSystem::Impl::moves(const ColliderEntry& e) {
    return e.attached && !e.fixtures.empty() && e.attached->rb->simulated_ &&
           e.attached->rb->body_type_ != RigidbodyType2D::Static;
}

auto PhysicsSystem::Impl::find_contacts() -> std::vector<Contact> {
    // Each moving collider looks for partners by its fat broad-phase box. Fat boxes overlap
    // symmetrically, so a pair of two moving colliders is left to the one made first.
    std::vector<std::pair<ColliderEntry*, ColliderEntry*>> pairs;
    std::vector<ColliderEntry*> near;
    std::vector<b2AABB> boxes;
    for (auto& cp : colliders) {
        ColliderEntry& e = *cp;
        if (!moves(e)) continue;
        uint64_t stamp = ++search;
        near.clear();
        for (b2Fixture* f : e.fixtures) {
            query_aabb(world, f->GetAABB(0), [&](b2Fixture* g) {
                ColliderEntry* o = entry_of(g);
                if (o == &e || o->seen == stamp || (o->attached && o->attached == e.attached)) return;
                if (!e.built_trigger && !o->built_trigger) return;
                if (moves(*o) && o->collider->creation_order_ < e.collider->creation_order_) return;
                o->seen = stamp;
                near.push_back(o);
            });
        }
        boxes.clear();
        for (b2Fixture* f : e.fixtures)
            boxes.push_back(tight_box(f));
        for (ColliderEntry* o : near) {
            bool touching = false;
            for (size_t i = 0; i < e.fixtures.size() && !touching; ++i)
                for (b2Fixture* fb : o->fixtures)
                    if ((touching = fixtures_overlap(e.fixtures[i], boxes[i], fb))) break;
            if (!touching) continue;
            if (e.collider->creation_order_ < o->collider->creation_order_)
                pairs.emplace_back(&e, o);
            else
                pairs.emplace_back(o, &e);
        }
    }
    std::sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) {
        return std::pair{x.first->collider->creation_order_, x.second->collider->creation_order_} <
               std::pair{y.first->collider->creation_order_, y.second->collider->creation_order_};
    });
    std::vector<Contact> found;
    found.reserve(pairs.size());
    for (auto& [a, b] : pairs)
        found.push_back(make_contact(*a, *b, true));

    std::vector<Contact> solid;
    for (b2Contact* k = world.GetContactList(); k; k = k->GetNext()) {
        if (!k->IsTouching() || !k->IsEnabled()) continue;
        ColliderEntry* a = entry_of(k->GetFixtureA());
        ColliderEntry* b = entry_of(k->GetFixtureB());
        if (a->built_trigger || b->built_trigger) continue;
        b2WorldManifold wm;
        k->GetWorldManifold(&wm);
        float flip = 1;
        if (a->collider->creation_order_ > b->collider->creation_order_) {
            std::swap(a, b);
            flip = -1;
        }
        Contact c = make_contact(*a, *b, false);
        for (int i = 0; i < k->GetManifold()->pointCount; ++i)
            c.points.push_back({from_b2(wm.points[i]), from_b2(wm.normal) * flip, wm.separations[i]});
        solid.push_back(std::move(c));
    }
    if (solid.empty()) return found;
    std::stable_sort(solid.begin(), solid.end());
    std::vector<Contact> merged;  // one contact per collider pair, however many fixtures touch
    for (auto& c : solid) {
        if (!merged.empty() && merged.back().same_pair(c)) {
            auto& pts = merged.back().points;
            pts.insert(pts.end(), c.points.begin(), c.points.end());
        } else {
            merged.push_back(std::move(c));
        }
    }
    std::vector<Contact> all;
    all.reserve(found.size() + merged.size());
    std::merge(std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()),
               std::make_move_iterator(merged.begin()), std::make_move_iterator(merged.end()),
               std::back_inserter(all));
    return all;
}

bool PhysicsSystem::Impl::is_dying(const GameObject& o) const {
    for (auto& l : dying)
        if (l == o.lifeline()) return true;
    return false;
}

void PhysicsSystem::Impl::call_receivers(Engine& engine, Phase phase, const Contact& k, const Side& self,
                                         const Side& other, bool self_is_b) const {
    Collider2D* me = self.collider.get();
    Collider2D* you = other.collider.get();
    if (!me || !you) return;
    Collision2D collision;
    if (!k.trigger) {
        collision.collider = Ref<Collider2D>(you);
        collision.other_collider = Ref<Collider2D>(me);
        collision.rigidbody = other.rb;
        collision.other_rigidbody = self.rb;
        collision.relative_velocity = other.velocity - self.velocity;
        if (phase != Phase::Exit)
            for (const ContactPoint2D& p : k.points)
                collision.contacts.push_back({p.point, self_is_b ? p.normal : -p.normal, p.separation});
    }
    static constexpr const char* kTriggerNames[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
    static constexpr const char* kCollisionNames[] = {"OnCollisionEnter2D", "OnCollisionStay2D",
                                                      "OnCollisionExit2D"};
    const char* what = (k.trigger ? kTriggerNames : kCollisionNames)[static_cast<int>(phase)];
    Rigidbody2D* rb = self.rb.get();
    GameObject* targets[2] = {&me->game_object(), rb ? &rb->game_object() : nullptr};
    if (targets[1] == targets[0]) targets[1] = nullptr;
    for (GameObject* o : targets) {
        if (!o || !o->alive() || !o->active_in_hierarchy() || is_dying(*o)) continue;
        // Disabled behaviours hear about contacts too, so that a contact can switch them on.
        size_t n = o->components().size();
        for (size_t i = 0; i < n && i < o->components().size(); ++i) {
            Component* c = o->components()[i].get();
            if (!c->alive() || !c->is_behaviour() || !you->alive()) continue;
            auto* b = static_cast<Behaviour*>(c);
            auto call = [&] {
                if (k.trigger) {
                    if (phase == Phase::Enter)
                        b->OnTriggerEnter2D(*you);
                    else if (phase == Phase::Stay)
                        b->OnTriggerStay2D(*you);
                    else
                        b->OnTriggerExit2D(*you);
                } else {
                    if (phase == Phase::Enter)
                        b->OnCollisionEnter2D(collision);
                    else if (phase == Phase::Stay)
                        b->OnCollisionStay2D(collision);
                    else
                        b->OnCollisionExit2D(collision);
                }
            };
            // One captured reference keeps the std::function off the heap.
            engine.guarded(b, what, [&call] { call(); });
        }
    }
}

void PhysicsSystem::Impl::deliver(Engine& engine, Phase phase, const Contact& k) const {
    call_receivers(engine, phase, k, k.a, k.b, false);
    call_receivers(engine, phase, k, k.b, k.a, true);
}

void PhysicsSystem::Impl::report(Engine& engine, std::vector<Contact> current) {
    std::vector<Contact> old = std::move(contacts);
    contacts = current;
    std::vector<std::pair<Phase, const Contact*>> events;
    size_t i = 0, j = 0;
    while (i < old.size() || j < current.size()) {
        if (j == current.size() || (i < old.size() && old[i] < current[j])) {
            events.emplace_back(Phase::Exit, &old[i++]);
        } else if (i == old.size() || current[j] < old[i]) {
            events.emplace_back(Phase::Enter, &current[j++]);
        } else {
            if (old[i].trigger != current[j].trigger) {
                events.emplace_back(Phase::Exit, &old[i]);
                events.emplace_back(Phase::Enter, &current[j]);
            } else {
                events.emplace_back(Phase::Stay, &current[j]);
            }
            ++i;
            ++j;
        }
    }
    for (auto& [phase, k] : events)
        deliver(engine, phase, *k);
}

auto PhysicsSystem::Impl::take_contacts_of(const Collider2D& c) -> std::vector<Contact> {
    std::vector<Contact> taken;
    auto keep = std::stable_partition(contacts.begin(), contacts.end(),
                                      [&](const Contact& k) { return !k.involves(&c); });
    std::move(keep, contacts.end(), std::back_inserter(taken));
    contacts.erase(keep, contacts.end());
    return taken;
}

}  // namespace engine
