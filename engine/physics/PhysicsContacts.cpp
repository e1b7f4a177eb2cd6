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
// - Trigger overlaps are found one of two ways, with the same result. While a dynamic body exists, the world
//   steps and each moving collider then searches the broad phase. Otherwise the world is not stepped: the
//   broad phase reports the proxy pairs whose fat boxes come to overlap, and they are kept until the boxes
//   part. Either way two colliders touch when the tight boxes of two of their pieces overlap and the pieces
//   themselves lie no more than a hair apart, tested from the moving side.

#include <box2d/b2_distance.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_world;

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

void PhysicsSystem::Impl::refresh_pieces() {
    for (auto& cp : colliders) {
        ColliderEntry& e = *cp;
        if (e.pieces.size() != e.fixtures.size()) e.pieces.assign(e.fixtures.size(), Piece{});
        for (size_t i = 0; i < e.fixtures.size(); ++i) {
            Piece& p = e.pieces[i];
            const b2Transform& xf = e.fixtures[i]->GetBody()->GetTransform();
            if (!p.shape || !same_bits(p.xf, xf)) p.set(*e.fixtures[i]->GetShape(), xf);
        }
    }
}

bool PhysicsSystem::Impl::touching(ColliderEntry& e, ColliderEntry& o) const {
    for (const Piece& a : e.pieces)
        for (const Piece& b : o.pieces)
            if (b2TestOverlap(a.box, b.box) && shapes_overlap(a, b)) return true;
    return false;
}

void PhysicsSystem::Impl::trigger_pairs_by_query(std::vector<Pair>& pairs) {
    // Each moving collider looks for partners by its fat broad-phase box. Fat boxes overlap
    // symmetrically, so a pair of two moving colliders is left to the one made first.
    std::vector<ColliderEntry*> near;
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
        for (ColliderEntry* o : near)
            if (touching(e, *o)) pairs.push_back(Pair::of(e, *o));
    }
}

namespace {

// Hears the pairs of broad-phase proxies whose fat boxes came to overlap, and hands them on to Box2D's own
// bookkeeping as its step would.
template <class F>
struct PairCollector {
    b2ContactManager& manager;
    F found;
    void AddPair(void* a, void* b) {
        manager.AddPair(a, b);
        found(*static_cast<b2FixtureProxy*>(a), *static_cast<b2FixtureProxy*>(b));
    }
};

}  // namespace

b2ContactManager& PhysicsSystem::Impl::contact_manager() {
    // The world hands out its contact manager read-only; its broad phase is drained here between steps, just
    // as the world's step would at its start.
    return const_cast<b2ContactManager&>(world.GetContactManager());
}

void PhysicsSystem::Impl::link(ColliderEntry& a, int32_t pa, ColliderEntry& b, int32_t pb) {
    // A pair is reported again when either proxy is touched; a collider has few links, so its own list tells.
    const bool a_shorter = a.links.size() <= b.links.size();
    const ColliderEntry& x = a_shorter ? a : b;
    const int32_t xm = a_shorter ? pa : pb, xt = a_shorter ? pb : pa;
    for (const Link& l : x.links)
        if (l.mine == xm && l.theirs == xt) return;
    a.links.push_back({&b, b.order, pa, pb});
    b.links.push_back({&a, a.order, pb, pa});
}

void PhysicsSystem::Impl::unlink(ColliderEntry& e, size_t i) {
    Link l = e.links[i];
    e.links[i] = e.links.back();
    e.links.pop_back();
    auto& back = l.other->links;
    for (size_t j = 0; j < back.size(); ++j)
        if (back[j].other == &e && back[j].mine == l.theirs && back[j].theirs == l.mine) {
            back[j] = back.back();
            back.pop_back();
            return;
        }
}

void PhysicsSystem::Impl::unlink_all(ColliderEntry& e) {
    while (!e.links.empty())
        unlink(e, e.links.size() - 1);
}

void PhysicsSystem::Impl::stop_tracking_pairs() {
    if (!pairs_tracked) return;
    for (auto& c : colliders)
        c->links.clear();
    pairs_tracked = false;
}

void PhysicsSystem::Impl::trigger_pairs_tracked(std::vector<Pair>& pairs) {
    b2ContactManager& manager = contact_manager();
    if (!pairs_tracked) {
        // Every proxy reports its overlaps afresh.
        for (auto& c : colliders) {
            c->links.clear();
            for (b2Fixture* f : c->fixtures)
                f->Refilter();
        }
        pairs_tracked = true;
    }
    auto found = [this](b2FixtureProxy& a, b2FixtureProxy& b) {
        // Only pairs that could ever report are kept: not two pieces of one body, not
        // two solid pieces, not two pieces that cannot move. A body that starts
        // moving and a piece rebuilt as a trigger have their proxies reported again.
        b2Body* ba = a.fixture->GetBody();
        b2Body* bb = b.fixture->GetBody();
        if (ba == bb || (!a.fixture->IsSensor() && !b.fixture->IsSensor())) return;
        if (ba->GetType() == b2_staticBody && bb->GetType() == b2_staticBody) return;
        link(*entry_of(a.fixture), a.proxyId, *entry_of(b.fixture), b.proxyId);
    };
    PairCollector<decltype(found)> collector{manager, found};
    manager.m_broadPhase.UpdatePairs(&collector);

    const b2BroadPhase& broad_phase = manager.m_broadPhase;
    for (auto& c : colliders)
        c->moving = moves(*c);
    for (auto& cp : colliders) {
        ColliderEntry& x = *cp;
        if (x.links.empty()) continue;
        uint64_t stamp = ++search;
        const bool x_moves = x.moving;
        for (size_t i = 0; i < x.links.size();) {
            const Link& l = x.links[i];
            // The older collider of a pair looks after it.
            if (l.other_order < x.order) {
                ++i;
                continue;
            }
            if (!broad_phase.TestOverlap(l.mine, l.theirs)) {
                unlink(x, i);
                continue;
            }
            ++i;
            ColliderEntry& y = *l.other;
            if (y.seen == stamp) continue;
            y.seen = stamp;
            if (!x_moves && !y.moving) continue;
            if (x.attached && x.attached == y.attached) continue;
            if (!x.built_trigger && !y.built_trigger) continue;
            // Tested as the search by query would: from the moving side, the older if both move.
            if (x_moves ? touching(x, y) : touching(y, x)) pairs.push_back(Pair::of(x, y));
        }
    }
}

void PhysicsSystem::Impl::find_contacts(bool tracked, std::vector<Pair>& triggers,
                                        std::vector<Contact>& solid) {
    refresh_pieces();
    if (tracked)
        trigger_pairs_tracked(triggers);
    else
        trigger_pairs_by_query(triggers);
    if (tracked) {
        // Listed by their older collider in creation order: all but sorted.
        for (size_t i = 1; i < triggers.size(); ++i)
            for (size_t j = i; j > 0 && triggers[j] < triggers[j - 1]; --j)
                std::swap(triggers[j], triggers[j - 1]);
    } else {
        std::sort(triggers.begin(), triggers.end());
    }

    std::vector<Contact> found;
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
        found.push_back(std::move(c));
    }
    std::stable_sort(found.begin(), found.end());
    // One contact per collider pair, however many fixtures touch.
    for (auto& c : found) {
        if (!solid.empty() && solid.back().same_pair(c)) {
            auto& pts = solid.back().points;
            pts.insert(pts.end(), c.points.begin(), c.points.end());
        } else {
            solid.push_back(std::move(c));
        }
    }
}

bool PhysicsSystem::Impl::is_dying(const GameObject& o) const {
    return !dying_index.empty() && dying_index.count(o.lifeline().get());
}

void PhysicsSystem::Impl::call_receivers(Engine& engine, Phase phase, const Contact& k, const Side& self,
                                         const Side& other, bool self_is_b) const {
    Collider2D* me = self.collider.get();
    Collider2D* you = other.collider.get();
    if (!me || !you) return;
    Rigidbody2D* rb = self.rb.get();
    GameObject* targets[2] = {&me->game_object(), rb ? &rb->game_object() : nullptr};
    if (targets[1] == targets[0]) targets[1] = nullptr;
    const uint16_t heard = static_cast<uint16_t>(
        (k.trigger ? Behaviour::kTriggerEnter : Behaviour::kCollisionEnter) << static_cast<int>(phase));
    // Calls `fn` on every behaviour that hears the contact.
    auto each_receiver = [&](const char* what, auto&& fn) {
        for (GameObject* o : targets) {
            if (!o || !o->alive() || !o->active_in_hierarchy() || is_dying(*o)) continue;
            // Disabled behaviours hear about contacts too, so that a contact can switch them on.
            size_t n = o->components().size();
            for (size_t i = 0; i < n && i < o->components().size(); ++i) {
                Component* c = o->components()[i].get();
                if (!c->is_behaviour()) continue;
                auto* b = static_cast<Behaviour*>(c);
                // The type's callback does nothing: asked first, as it needs no look at the lifeline.
                if (!(b->frame_callbacks() & heard) || !c->alive()) continue;
                if (!you->alive()) continue;
                engine.guarded(b, what, [&] { fn(*b); });
            }
        }
    };
    if (k.trigger) {
        if (phase == Phase::Enter)
            each_receiver("OnTriggerEnter2D", [you](Behaviour& b) { b.OnTriggerEnter2D(*you); });
        else if (phase == Phase::Stay)
            each_receiver("OnTriggerStay2D", [you](Behaviour& b) { b.OnTriggerStay2D(*you); });
        else
            each_receiver("OnTriggerExit2D", [you](Behaviour& b) { b.OnTriggerExit2D(*you); });
        return;
    }
    Collision2D collision;
    collision.collider = Ref<Collider2D>(you);
    collision.other_collider = Ref<Collider2D>(me);
    collision.rigidbody = other.rb;
    collision.other_rigidbody = self.rb;
    collision.relative_velocity = other.velocity - self.velocity;
    if (phase != Phase::Exit)
        for (const ContactPoint2D& p : k.points)
            collision.contacts.push_back({p.point, self_is_b ? p.normal : -p.normal, p.separation});
    if (phase == Phase::Enter)
        each_receiver("OnCollisionEnter2D", [&](Behaviour& b) { b.OnCollisionEnter2D(collision); });
    else if (phase == Phase::Stay)
        each_receiver("OnCollisionStay2D", [&](Behaviour& b) { b.OnCollisionStay2D(collision); });
    else
        each_receiver("OnCollisionExit2D", [&](Behaviour& b) { b.OnCollisionExit2D(collision); });
}

void PhysicsSystem::Impl::deliver(Engine& engine, Phase phase, const Contact& k) const {
    call_receivers(engine, phase, k, k.a, k.b, false);
    call_receivers(engine, phase, k, k.b, k.a, true);
}

void PhysicsSystem::Impl::report(Engine& engine, const std::vector<Pair>& triggers,
                                 std::vector<Contact>& solid) {
    std::shared_ptr<std::vector<Contact>> was = std::move(contacts);
    if (!was) was = std::make_shared<std::vector<Contact>>();
    std::vector<Contact>& old = *was;
    // A trigger pair still touching keeps its contact and the references in it, unless a delivery in
    // progress still reads the old list.
    const bool reuse = was.use_count() == 1;
    // The list before last is taken for the new one, unless something still reads it.
    std::shared_ptr<std::vector<Contact>> now_list = std::move(spare_contacts);
    if (!now_list || now_list.use_count() > 1)
        now_list = std::make_shared<std::vector<Contact>>();
    else
        now_list->clear();
    std::vector<Contact>& current = *now_list;
    current.reserve(triggers.size() + solid.size());
    size_t i = 0, s = 0;
    for (const Pair& p : triggers) {
        while (s < solid.size() && (solid[s].ka < p.ka || (solid[s].ka == p.ka && solid[s].kb < p.kb)))
            current.push_back(std::move(solid[s++]));
        while (i < old.size() && (old[i].ka < p.ka || (old[i].ka == p.ka && old[i].kb < p.kb)))
            ++i;
        if (i < old.size() && old[i].ka == p.ka && old[i].kb == p.kb && old[i].trigger) {
            current.push_back(reuse ? std::move(old[i]) : old[i]);
            refresh_side(current.back().a, *p.a);
            refresh_side(current.back().b, *p.b);
        } else {
            current.push_back(make_contact(*p.a, *p.b, true));
        }
    }
    while (s < solid.size())
        current.push_back(std::move(solid[s++]));
    contacts = now_list;

    std::vector<std::pair<Phase, const Contact*>> events = std::move(spare_events);
    events.clear();
    i = 0;
    size_t j = 0;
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
    spare_events = std::move(events);
    if (was.use_count() == 1) spare_contacts = std::move(was);
}

void PhysicsSystem::Impl::refresh_side(Side& side, const ColliderEntry& e) const {
    Rigidbody2D* rb = e.attached ? e.attached->rb : nullptr;
    if (side.rb.get() != rb) side.rb = Ref<Rigidbody2D>(rb);
    side.velocity = e.attached ? e.attached->step_velocity : Vector2{};
}

auto PhysicsSystem::Impl::take_contacts_of(const Collider2D& c) -> std::vector<Contact> {
    std::vector<Contact> taken;
    if (!contacts) return taken;
    auto involved = [&](const Contact& k) { return k.involves(&c); };
    if (std::none_of(contacts->begin(), contacts->end(), involved)) return taken;
    // A delivery in progress reads the list as it was.
    if (contacts.use_count() > 1) contacts = std::make_shared<std::vector<Contact>>(*contacts);
    auto keep = std::stable_partition(contacts->begin(), contacts->end(), std::not_fn(involved));
    std::move(keep, contacts->end(), std::back_inserter(taken));
    contacts->erase(keep, contacts->end());
    return taken;
}

}  // namespace engine
