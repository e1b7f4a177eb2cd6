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
//   steps and each moving collider then searches the broad phase. Otherwise the world is not stepped, Box2D
//   hears where bodies moved only when asked, and the colliders' own tight boxes are searched: those that
//   stay in a grid, those that move by a sweep along x. Either way two colliders touch when the tight boxes
//   of two of their pieces overlap and the pieces themselves lie no more than a hair apart, tested from the
//   moving side.

#include <box2d/b2_distance.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using namespace physics_world;

namespace {
// How far ahead a walk over contacts asks the cache for what it will read.
constexpr size_t kAhead = 8;
}  // namespace

void PhysicsSystem::Impl::fill_contact(Contact& k, const ColliderEntry& a, const ColliderEntry& b,
                                       bool trigger) const {
    k.ka = a.collider->creation_order_;
    k.kb = b.collider->creation_order_;
    k.trigger = trigger;
    k.a.collider.reset(a.collider);
    if (a.attached) k.a.rb.reset(a.attached->rb);
    k.b.collider.reset(b.collider);
    if (b.attached) k.b.rb.reset(b.attached->rb);
    k.gate_a = gate_of(a);
    k.gate_b = gate_of(b);
    if (a.attached) k.velocity_a = a.attached->step_velocity;
    if (b.attached) k.velocity_b = b.attached->step_velocity;
}

auto PhysicsSystem::Impl::make_contact(const ColliderEntry& a, const ColliderEntry& b, bool trigger) const
    -> Contact {
    Contact k;
    fill_contact(k, a, b, trigger);
    return k;
}

bool PhysicsSystem::Impl::moves(const ColliderEntry& e) {
    return e.attached && e.fixture_count != 0 && e.attached->moves_now;
}

const b2Transform& PhysicsSystem::Impl::transform_of(const ColliderEntry& e) {
    return e.attached ? e.attached->transform() : e.own_xf;
}

void PhysicsSystem::Impl::refresh_pieces() {
    // One pass over the colliders: each piece follows its body, and what the search reads of a collider is
    // worked out here. Whether those that stay are still as the fixed grid holds them is told by their pieces
    // and their kind, so the grid is compared with them only after one of those changed. A collider standing
    // alone whose fixtures were not placed again is as the last pass left it.
    if (moving_items.size() <= colliders.size()) moving_items.resize(colliders.size() + 1);
    Boxed* movers = moving_items.data();
    size_t count = 0;
    const Calm now = calm_now();
    if (pieces_calm == now) {
        for (ColliderEntry* e : pieces_others)
            refresh_piece(*e, movers, count);
    } else {
        pieces_others.clear();
        uint32_t rank = 0;
        for (auto& cp : colliders) {
            ColliderEntry& e = *cp;
            e.rank = rank++;
            refresh_piece(e, movers, count);
            if (e.attached) pieces_others.push_back(&e);
        }
        pieces_calm = now;
    }
    moving_count = count;
}

// Inlined into both walks, so that the count of movers stays in a register.
[[gnu::always_inline]] inline void PhysicsSystem::Impl::refresh_piece(ColliderEntry& e, Boxed* movers,
                                                                      size_t& count) {
    const size_t n = e.fixture_count;
    if (n == 0) {
        e.pieces.clear();
        if (e.was_fixed) fixed_changed = true;
        e.moving = e.in_grid = e.was_fixed = false;
        return;
    }
    bool changed = e.pieces.size() != n;
    if (changed) e.pieces.assign(n);
    // What is read of the body was kept by the sync and the push, so that the body is not read here; a body
    // of the collider's own is static and never disabled.
    const b2Transform* xf = &transform_of(e);
    const bool moving = moves(e);
    const bool enabled = !e.attached || e.attached->enabled;
    // Most bodies stand still and most colliders have one piece: the check stays apart from the work.
    const Piece* p = e.pieces.data();
    if (!changed) {
        if (n == 1) [[likely]] {
            changed = !p->shape || !same_bits(p->xf, *xf);
        } else {
            for (size_t i = 0; i < n && !changed; ++i)
                changed = !p[i].shape || !same_bits(p[i].xf, *xf);
        }
    }
    // A piece that only moved is set here; new pieces and several are worked out apart.
    if (changed) {
        if (n == 1 && p->shape) [[likely]] {
            e.pieces[0].set(*p->shape, *xf);
            e.bound = e.pieces[0].box;
        } else {
            repiece(e, *xf);
        }
    }
    const bool in_grid = e.collider && enabled;
    e.moving = moving;
    e.in_grid = in_grid;
    if (moving) {
        if (e.was_fixed) fixed_changed = true;
        e.was_fixed = false;
        if (in_grid) movers[count++] = {e.bound, &e};
    } else {
        if (in_grid != e.was_fixed || (in_grid && changed)) fixed_changed = true;
        e.was_fixed = in_grid;
    }
}

bool PhysicsSystem::Impl::touching(ColliderEntry& e, ColliderEntry& o) const {
    for (const Piece& a : e.pieces)
        for (const Piece& b : o.pieces)
            if (b2TestOverlap(a.box, b.box) && shapes_overlap(a, b)) return true;
    return false;
}

namespace {

// As touching, for colliders whose boxes around their pieces overlap: a collider of one piece has its box
// for that, so two such need only the shapes tested.
template <class Entry, class Touching>
bool touching_near(Entry& e, Entry& o, Touching&& touching) {
    if (e.pieces.size() == 1 && o.pieces.size() == 1) return shapes_overlap(e.pieces[0], o.pieces[0]);
    return touching(e, o);
}

}  // namespace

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
            if (touching(e, *o)) pairs.emplace_back().set(e, *o);
    }
}

namespace {

// Box2D's contact manager hears the pairs its broad phase buffered, as at the start of the world's step.
struct PairForwarder {
    b2ContactManager& manager;
    void AddPair(void* a, void* b) { manager.AddPair(a, b); }
};

// A collider covering more cells than this is tried against every mover instead.
constexpr int64_t kMostCells = 64;

uint32_t bucket_of(int32_t x, int32_t y, uint32_t mask) {
    uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    return (h ^ (h >> 16)) & mask;
}

struct CellRange {
    int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool large = false;
};

CellRange cells_of(const b2AABB& box, float per_cell) {
    CellRange r;
    const float x0 = std::floor(box.lowerBound.x * per_cell), y0 = std::floor(box.lowerBound.y * per_cell);
    const float x1 = std::floor(box.upperBound.x * per_cell), y1 = std::floor(box.upperBound.y * per_cell);
    constexpr float kFar = 1e9f;
    if (!(x0 >= -kFar && y0 >= -kFar && x1 <= kFar && y1 <= kFar && x0 <= x1 && y0 <= y1)) {
        r.large = true;
        return r;
    }
    r = {static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(x1),
         static_cast<int32_t>(y1)};
    r.large = (int64_t{r.x1} - r.x0 + 1) * (int64_t{r.y1} - r.y0 + 1) > kMostCells;
    return r;
}

}  // namespace

b2ContactManager& PhysicsSystem::Impl::contact_manager() {
    // The world hands out its contact manager read-only; its broad phase is drained here between steps, just
    // as the world's step would at its start.
    return const_cast<b2ContactManager&>(world.GetContactManager());
}

void PhysicsSystem::Impl::drain_broad_phase() {
    b2ContactManager& manager = contact_manager();
    PairForwarder forward{manager};
    manager.m_broadPhase.UpdatePairs(&forward);
}

void PhysicsSystem::Impl::Grid::build(const std::vector<Item>& from) {
    source = from;
    placed.clear();
    large.clear();
    // Cells twice the side of a middling box, so that most boxes cover one to four and a few large ones do
    // not make the cells coarse.
    sides.clear();
    for (const Item& it : from) {
        const float side =
            it.box.upperBound.x - it.box.lowerBound.x + it.box.upperBound.y - it.box.lowerBound.y;
        if (std::isfinite(side) && side > 0) sides.push_back(side);
    }
    per_cell = 1;
    if (!sides.empty()) {
        auto mid = sides.begin() + static_cast<std::ptrdiff_t>(sides.size() / 2);
        std::nth_element(sides.begin(), mid, sides.end());
        per_cell = 1 / *mid;
    }
    uint32_t buckets = 16;
    while (buckets < 4 * from.size())
        buckets *= 2;
    mask = buckets - 1;
    for (const Item& it : from) {
        const CellRange r = cells_of(it.box, per_cell);
        if (r.large) {
            large.push_back(it);
            continue;
        }
        for (int32_t y = r.y0; y <= r.y1; ++y)
            for (int32_t x = r.x0; x <= r.x1; ++x)
                placed.push_back({bucket_of(x, y, mask), it});
    }
    start.assign(buckets + 1, 0);
    for (const auto& [b, it] : placed)
        ++start[b + 1];
    for (uint32_t b = 0; b < buckets; ++b)
        start[b + 1] += start[b];
    items.resize(placed.size());
    for (const auto& [b, it] : placed)
        items[start[b]++] = it;
    // Each start has moved on to the next bucket's.
    for (uint32_t b = buckets; b > 0; --b)
        start[b] = start[b - 1];
    start[0] = 0;
}

// Calls `fn` on every item that may overlap `box`, some more than once.
template <class F>
void PhysicsSystem::Impl::Grid::each_near(const b2AABB& box, F fn) const {
    const CellRange r = cells_of(box, per_cell);
    if (r.large) {
        for (const Item& it : items)
            fn(it);
    } else {
        for (int32_t y = r.y0; y <= r.y1; ++y)
            for (int32_t x = r.x0; x <= r.x1; ++x) {
                const uint32_t b = bucket_of(x, y, mask);
                for (uint32_t k = start[b], end = start[b + 1]; k < end; ++k)
                    fn(items[k]);
            }
    }
    for (const Item& it : large)
        fn(it);
}

void PhysicsSystem::Impl::trigger_pairs_by_grid(std::vector<Pair>& pairs) {
    // Box2D's boxes lag behind bodies not yet told where they stand; the pieces do not. Colliders that stay
    // sit in a grid kept while they do, and each moving one remembers those near it while it keeps within
    // room of where it looked; moving colliders meet by a sweep along x.
    drain_broad_phase();
    if (moving_count == 0) return;
    // The refresh's list keeps its length, so that the refresh need not make its entries again each step.
    const std::span<Boxed> movers(moving_items.data(), moving_count);
    if (fixed_changed || fixed_version == 0 || fixed_tidied != tidied) {
        fixed_items.clear();
        for (auto& cp : colliders)
            if (cp->in_grid && !cp->moving) fixed_items.push_back({cp->bound, cp.get()});
        if (fixed_version == 0 || fixed_items != fixed_grid.source) {
            fixed_grid.build(fixed_items);
            ++fixed_version;
        }
        fixed_changed = false;
        fixed_tidied = tidied;
    }

    // The pairs found, counted by the older collider's place as they come.
    pair_start.assign(colliders.size() + 1, 0);
    size_t found_count = 0;
    auto found = [&](ColliderEntry& x, ColliderEntry& y) {
        if (found_count == sorted_pairs.size()) sorted_pairs.resize(2 * found_count + 64);
        Pair& p = sorted_pairs[found_count++];
        p.set(x, y);
        ++pair_start[p.a->rank + 1];
    };
    auto touch = [this](ColliderEntry& x, ColliderEntry& y) { return touching(x, y); };
    // Pairs whose boxes overlap, each to be tested from its first collider's side: listed by both searches
    // and tested in one place, where the test of plain shapes is inlined.
    candidates.clear();
    // Still in creation order.
    for (const Boxed& mi : movers) {
        ColliderEntry& m = *mi.entry;
        if (m.fixed_seen != fixed_version || !m.roomy.Contains(m.bound)) {
            const b2Vec2 size = m.bound.upperBound - m.bound.lowerBound;
            const float room = 0.25f * (size.x + size.y);
            m.roomy.lowerBound = m.bound.lowerBound - b2Vec2(room, room);
            m.roomy.upperBound = m.bound.upperBound + b2Vec2(room, room);
            m.fixed_near.clear();
            const uint64_t stamp = ++search;
            const b2AABB room_box = m.roomy;
            fixed_grid.each_near(room_box, [&](const Grid::Item& it) {
                // As b2TestOverlap, whose differences above zero are the same as these comparisons, without a
                // jump for each side.
                const bool apart = (it.box.lowerBound.x > room_box.upperBound.x) |
                                   (it.box.lowerBound.y > room_box.upperBound.y) |
                                   (room_box.lowerBound.x > it.box.upperBound.x) |
                                   (room_box.lowerBound.y > it.box.upperBound.y);
                if (apart || it.entry->seen == stamp) return;
                it.entry->seen = stamp;
                m.fixed_near.push_back(it);
            });
            m.fixed_seen = fixed_version;
        }
        // As b2TestOverlap, whose differences above zero are the same as these comparisons. Which of the
        // near ones overlap is a coin toss, so they are listed without a jump and then tried.
        const b2AABB at = m.bound;
        if (near_boxes.size() < m.fixed_near.size()) near_boxes.resize(m.fixed_near.size());
        size_t overlapping = 0;
        for (const Boxed& it : m.fixed_near) {
            near_boxes[overlapping] = it.entry;
            overlapping +=
                !((it.box.lowerBound.x > at.upperBound.x) | (it.box.lowerBound.y > at.upperBound.y) |
                  (at.lowerBound.x > it.box.upperBound.x) | (at.lowerBound.y > it.box.upperBound.y));
        }
        for (size_t k = 0; k < overlapping; ++k)
            candidates.push_back({&m, near_boxes[k]});
    }

    // Two moving colliders: swept along x, each pair met once and tested from the one made first. Boxes
    // beyond numbers are tried against every other.
    auto meet = [&](ColliderEntry& x, ColliderEntry& y) {
        if (x.order < y.order)
            candidates.push_back({&x, &y});
        else
            candidates.push_back({&y, &x});
    };
    // A bound beyond numbers makes the sum of the bounds one too; a sum too large for a float only sends a
    // box of numbers the way of the odd ones, which finds the same pairs.
    auto plain = [](const b2AABB& box) {
        return std::isfinite(box.lowerBound.x + box.upperBound.x + box.lowerBound.y + box.upperBound.y);
    };
    auto odd = std::partition(movers.begin(), movers.end(), [&](const Boxed& it) { return plain(it.box); });
    for (auto i = odd; i != movers.end(); ++i)
        for (auto j = movers.begin(); j != movers.end(); ++j)
            if ((j < odd || j > i) && b2TestOverlap(i->box, j->box)) meet(*i->entry, *j->entry);
    // Movers keep nearly their order from step to step, so last step's order is sorted again by insertion.
    const uint64_t sweep = ++search;
    for (auto i = movers.begin(); i != odd; ++i)
        i->entry->sweep = sweep;
    const size_t plain_count = static_cast<size_t>(odd - movers.begin());
    bool same = swept_tidied == tidied && swept.size() == plain_count;
    for (size_t i = 0; same && i < swept.size(); ++i)
        same = swept[i]->sweep == sweep;
    if (same) {
        for (size_t i = 0; i < swept.size(); ++i)
            movers[i] = {swept[i]->bound, swept[i]};
        for (auto i = movers.begin() + 1; i < odd; ++i)
            for (auto j = i; j != movers.begin() && j->box.lowerBound.x < (j - 1)->box.lowerBound.x; --j)
                std::iter_swap(j, j - 1);
    } else {
        std::sort(movers.begin(), odd,
                  [](const Boxed& p, const Boxed& q) { return p.box.lowerBound.x < q.box.lowerBound.x; });
    }
    swept.resize(plain_count);  // written by the sweep, in its order
    swept_tidied = tidied;
    // The odd ones are done with; past the last box goes one that no box reaches, so that the sweep needs no
    // count.
    moving_items[plain_count] = {};
    moving_items[plain_count].box.lowerBound.x = std::numeric_limits<float>::infinity();
    // Of the boxes met along x, which also meet along y is a coin toss: they are listed without a jump. A
    // box of numbers lies from its lower bound to its upper one, and each box met starts no further left than
    // the one it is met from, so it reaches past that one's left side: along x only its start is compared.
    const Boxed* swept_boxes = moving_items.data();
    if (near_boxes.size() < plain_count) near_boxes.resize(plain_count);
    for (size_t i = 0; i < plain_count; ++i) {
        const b2AABB at = swept_boxes[i].box;
        ColliderEntry* const from = swept_boxes[i].entry;
        swept[i] = from;
        size_t overlapping = 0;
        for (const Boxed* j = swept_boxes + i + 1; j->box.lowerBound.x <= at.upperBound.x; ++j) {
            near_boxes[overlapping] = j->entry;
            overlapping +=
                (j->box.lowerBound.y <= at.upperBound.y) & (at.lowerBound.y <= j->box.upperBound.y);
        }
        for (size_t k = 0; k < overlapping; ++k)
            meet(*from, *near_boxes[k]);
    }

    for (const auto& [a, b] : candidates) {
        if (b->attached && b->attached == a->attached) continue;
        if (!a->built_trigger && !b->built_trigger) continue;
        if (touching_near(*a, *b, touch)) found(*a, *b);
    }

    // Sorted by the older collider's place, then by the newer's: laid out by the older one's, then each run
    // sorted by insertion.
    uint32_t before = 0;
    for (uint32_t& n : pair_start)
        n = before += n;
    const size_t first = pairs.size();
    pairs.resize(first + found_count);
    Pair* out = pairs.data() + first;
    for (size_t i = 0; i < found_count; ++i) {
        const Pair& p = sorted_pairs[i];
        out[pair_start[p.a->rank]++] = p;
    }
    for (size_t i = 1; i < found_count; ++i)
        for (size_t j = i; j > 0 && out[j] < out[j - 1]; --j)
            std::swap(out[j], out[j - 1]);
}

void PhysicsSystem::Impl::find_contacts(bool stepped, std::vector<Pair>& triggers,
                                        std::vector<Contact>& solid) {
    refresh_pieces();
    if (stepped) {
        trigger_pairs_by_query(triggers);
        std::sort(triggers.begin(), triggers.end());
    } else {
        trigger_pairs_by_grid(triggers);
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

inline bool PhysicsSystem::Impl::is_dying(const GameObject& o) const {
    return !dying_index.empty() && dying_index.count(o.lifeline().get());
}

// Calls `fn` on every behaviour of `targets` that hears the contact.
template <class F>
void PhysicsSystem::Impl::each_receiver(Engine& engine, GameObject* const (&targets)[2], uint16_t heard,
                                        const Ref<Collider2D>& you, const char* what, F&& fn) const {
    for (GameObject* o : targets) {
        if (!o || !o->alive() || !o->active_in_hierarchy() || is_dying(*o)) continue;
        // Disabled behaviours hear about contacts too, so that a contact can switch them on.
        // The first component is the object's transform for good, which hears nothing: passed by unread.
        // The object is asked for its count only while the walk goes on: a callback may have replaced the
        // scene, and with it the object, once its last component has heard.
        size_t n = o->components().size();
        for (size_t i = 1; i < n && i < o->components().size(); ++i) {
            Component* c = o->components()[i].get();
            if (!c->is_behaviour()) continue;
            auto* b = static_cast<Behaviour*>(c);
            // The type's callback does nothing: asked first, as it needs no look at the lifeline.
            if (!(b->frame_callbacks() & heard) || !c->alive()) continue;
            if (!you.get()) continue;
            engine.guarded(b, what, [&] { fn(*b); });
        }
    }
}

namespace {

uint16_t heard_in(bool trigger, Phase phase) {
    return static_cast<uint16_t>((trigger ? Behaviour::kTriggerEnter : Behaviour::kCollisionEnter)
                                 << static_cast<int>(phase));
}

}  // namespace

void PhysicsSystem::Impl::tell(Engine& engine, Phase phase, const Contact& k, bool self_is_b,
                               uint64_t epoch) const {
    const Side& self = self_is_b ? k.b : k.a;
    const Side& other = self_is_b ? k.a : k.b;
    Collider2D* me = self.collider.get();
    if (!me) return;
    Rigidbody2D* rb = self.rb.get();
    GameObject* targets[2] = {&me->game_object(), rb ? &rb->game_object() : nullptr};
    if (targets[1] == targets[0]) targets[1] = nullptr;
    const Gate& gate = self_is_b ? k.gate_b : k.gate_a;
    if (gate.heard_epoch != epoch) {
        (self_is_b ? k.heard_b : k.heard_a) = static_cast<uint16_t>(
            targets[0]->callbacks_heard() | (targets[1] ? targets[1]->callbacks_heard() : 0));
        gate.heard_epoch = epoch;
    }
    const uint16_t heard = heard_in(k.trigger, phase);
    for (GameObject*& o : targets)
        if (o && !(o->callbacks_heard() & heard)) o = nullptr;
    if (!(targets[0] || targets[1]) || !other.collider.get()) return;
    if (!k.trigger) {
        collide(engine, phase, k, self_is_b, targets, heard);
        return;
    }
    Collider2D& you = *other.collider.get();
    static constexpr const char* kCallback[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
    each_receiver(engine, targets, heard, other.collider, kCallback[static_cast<int>(phase)],
                  [&you, phase](Behaviour& b) {
                      if (phase == Phase::Enter)
                          b.OnTriggerEnter2D(you);
                      else if (phase == Phase::Stay)
                          b.OnTriggerStay2D(you);
                      else
                          b.OnTriggerExit2D(you);
                  });
}

void PhysicsSystem::Impl::collide(Engine& engine, Phase phase, const Contact& k, bool self_is_b,
                                  GameObject* const (&targets)[2], uint16_t heard) const {
    const Side& self = self_is_b ? k.b : k.a;
    const Side& other = self_is_b ? k.a : k.b;
    Collision2D collision;
    collision.collider = other.collider;
    collision.other_collider = self.collider;
    collision.rigidbody = other.rb;
    collision.other_rigidbody = self.rb;
    collision.relative_velocity =
        self_is_b ? k.velocity_a - k.velocity_b : k.velocity_b - k.velocity_a;  // the other's less one's own
    if (phase != Phase::Exit)
        for (const ContactPoint2D& p : k.points)
            collision.contacts.push_back({p.point, self_is_b ? p.normal : -p.normal, p.separation});
    if (phase == Phase::Enter)
        each_receiver(engine, targets, heard, other.collider, "OnCollisionEnter2D",
                      [&](Behaviour& b) { b.OnCollisionEnter2D(collision); });
    else if (phase == Phase::Stay)
        each_receiver(engine, targets, heard, other.collider, "OnCollisionStay2D",
                      [&](Behaviour& b) { b.OnCollisionStay2D(collision); });
    else
        each_receiver(engine, targets, heard, other.collider, "OnCollisionExit2D",
                      [&](Behaviour& b) { b.OnCollisionExit2D(collision); });
}

inline void PhysicsSystem::Impl::deliver_inline(Engine& engine, Phase phase, const Contact& k) const {
    // Each side's objects are looked at after the other side has heard: a callback may change them. A side
    // none of whose objects hears this phase is passed by on what the contact keeps of it.
    const uint16_t heard = heard_in(k.trigger, phase);
    const uint64_t epoch = GameObject::listeners_epoch();
    if (k.gate_a.heard_epoch != epoch || (k.heard_a & heard)) tell(engine, phase, k, false, epoch);
    if (k.gate_b.heard_epoch != epoch || (k.heard_b & heard)) tell(engine, phase, k, true, epoch);
}

void PhysicsSystem::Impl::deliver(Engine& engine, Phase phase, const Contact& k) const {
    deliver_inline(engine, phase, k);
}

auto PhysicsSystem::Impl::free_slot() -> Contact* {
    if (free_slots.empty()) return pool.add();
    Contact* slot = free_slots.back();
    free_slots.pop_back();
    return slot;
}

auto PhysicsSystem::Impl::hold(Contact&& k) -> Contact* {
    Contact* slot = free_slot();
    *slot = std::move(k);
    return slot;
}

void PhysicsSystem::Impl::release_held() {
    if (delivering > 0) return;
    for (Contact* slot : freed_later) {
        // Lets go of the objects' lifelines, and leaves the slot as a contact made anew.
        std::destroy_at(slot);
        std::construct_at(slot);
        free_slots.push_back(slot);
    }
    freed_later.clear();
}

void PhysicsSystem::Impl::report(Engine& engine, const std::vector<Pair>& triggers,
                                 std::vector<Contact>& solid) {
    // A contact still touching keeps its slot, unless a delivery in progress (a step taken from inside a
    // callback) still reads it.
    const bool reuse = delivering == 0;
    std::vector<Live>& old = spare_live;
    old.swap(live);
    std::vector<Event> events = std::move(spare_events);
    // Each pair is live and enters or stays; each old contact exits at most once.
    live.resize(triggers.size() + solid.size());
    events.resize(old.size() + live.size());
    Live* to_live = live.data();
    Event* to_event = events.data();
    auto exit = [&](const Live& l) {
        *to_event++ = {l.slot, Phase::Exit};
        freed_later.push_back(l.slot);
    };
    // One pass in the order of the pairs, the old list beside the new: a pair only in the old one exits, one
    // only in the new one enters, one in both stays, or exits and enters when it turned between trigger and
    // solid. Most steps have no solid contact: for them the pass leaves the solid list unread.
    const Live *was = old.data(), *was_end = was + old.size();
    auto pass = [&](auto with_solid) {
        const Pair *t = triggers.data(), *t_end = t + triggers.size();
        Contact *s = solid.data(), *s_end = s + solid.size();
        while (t != t_end || (with_solid && s != s_end)) {
            const bool trigger = !with_solid || s == s_end ||
                                 (t != t_end && !(s->ka < t->ka || (s->ka == t->ka && s->kb < t->kb)));
            const uint64_t ka = trigger ? t->ka : s->ka;
            const uint64_t kb = trigger ? t->kb : s->kb;
            while (was != was_end && (was->ka < ka || (was->ka == ka && was->kb < kb)))
                exit(*was++);
            // The walk over the old contacts is in order, the contacts themselves are not.
            if (was_end - was > static_cast<ptrdiff_t>(kAhead)) was[kAhead].slot->prefetch();
            Contact* slot = nullptr;
            Phase phase = Phase::Enter;
            if (was != was_end && was->ka == ka && was->kb == kb) {
                if (was->trigger == trigger) {
                    phase = Phase::Stay;
                    slot = was->slot;
                    if (!reuse) {
                        slot = trigger ? hold(Contact(*slot)) : hold(Contact{});
                        freed_later.push_back(was->slot);
                    }
                } else {
                    exit(*was);
                }
                ++was;
            }
            if (trigger) {
                const Pair& p = *t++;
                if (phase == Phase::Stay) {
                    refresh_side(slot->a, slot->gate_a, *p.a);
                    refresh_side(slot->b, slot->gate_b, *p.b);
                } else {
                    slot = free_slot();
                    fill_contact(*slot, *p.a, *p.b, true);
                }
            } else if (phase == Phase::Stay) {
                *slot = std::move(*s++);
            } else {
                slot = hold(std::move(*s++));
            }
            *to_live++ = {ka, kb, slot, trigger};
            *to_event++ = {slot, phase};
        }
    };
    if (solid.empty())
        pass(std::false_type{});
    else
        pass(std::true_type{});
    while (was != was_end)
        exit(*was++);
    events.resize(static_cast<size_t>(to_event - events.data()));

    struct Delivering {
        Impl& m;
        explicit Delivering(Impl& impl) : m(impl) { ++m.delivering; }
        ~Delivering() {
            --m.delivering;
            m.release_held();
        }
    };
    {
        Delivering during(*this);
        // The sides are asked for first, so that asking for their colliders does not wait on them.
        for (const Event *e = events.data(), *end = e + events.size(); e != end; ++e) {
            if (end - e > static_cast<ptrdiff_t>(2 * kAhead)) e[2 * kAhead].k->prefetch_sides();
            if (end - e > static_cast<ptrdiff_t>(kAhead)) e[kAhead].k->prefetch_colliders();
            deliver_inline(engine, e->phase, *e->k);
        }
    }
    spare_events = std::move(events);
}

void PhysicsSystem::Impl::reread_side(Side& side, Gate& gate, const ColliderEntry& e) const {
    Rigidbody2D* rb = e.attached ? e.attached->rb : nullptr;
    if (side.rb.get() != rb) side.rb = Ref<Rigidbody2D>(rb);
    gate.body = e.attached;
    gate.body_generation = body_generation;
    gate.heard_epoch = 0;  // what the side hears is worked out again from the objects it has now
}

auto PhysicsSystem::Impl::take_contacts_of(const Collider2D& c) -> std::vector<Contact> {
    std::vector<Contact> taken;
    auto involved = [&](const Live& l) { return l.slot->involves(&c); };
    auto first = std::find_if(live.begin(), live.end(), involved);
    if (first == live.end()) return taken;
    auto keep = first;
    for (auto it = first; it != live.end(); ++it) {
        if (!involved(*it)) {
            *keep++ = *it;
            continue;
        }
        // A delivery in progress reads the contact as it was.
        if (delivering > 0)
            taken.push_back(*it->slot);
        else
            taken.push_back(std::move(*it->slot));
        freed_later.push_back(it->slot);
    }
    live.erase(keep, live.end());
    release_held();
    return taken;
}

}  // namespace engine
