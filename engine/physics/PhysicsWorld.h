#pragma once

// The Box2D side of the physics system, shared by its parts and included by them only: PhysicsSystem.cpp (the
// system and its step), PhysicsSync.cpp (transforms and bodies into the world and back), PhysicsContacts.cpp
// (overlaps and their reports) and PhysicsQueries.cpp (rays and overlap tests).

#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Transform.h"
#include "engine/physics/Affine2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Piece.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace physics_world {

inline b2Vec2 to_b2(const Vector2& v) {
    return {v.x, v.y};
}
inline Vector2 from_b2(const b2Vec2& v) {
    return {v.x, v.y};
}

inline bool finite(const Vector2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// A collider's pieces. Most colliders have one, kept in place, so that a step reads no block of its own for
// it.
class Pieces {
  public:
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    Piece* data() { return count_ > 1 ? more_.data() : &one_; }
    const Piece* data() const { return count_ > 1 ? more_.data() : &one_; }
    Piece& operator[](size_t i) { return data()[i]; }
    const Piece& operator[](size_t i) const { return data()[i]; }
    const Piece* begin() const { return data(); }
    const Piece* end() const { return data() + count_; }
    void clear() {
        count_ = 0;
        more_.clear();
    }
    // `n` pieces to be worked out.
    void assign(size_t n) {
        count_ = static_cast<uint32_t>(n);
        one_ = Piece{};
        if (n > 1)
            more_.assign(n, Piece{});
        else
            more_.clear();
    }

  private:
    uint32_t count_ = 0;
    Piece one_;
    std::vector<Piece> more_;
};

// As the pieces' test, for shapes placed by transforms.
bool shapes_overlap(const b2Shape& sa, const b2Transform& xa, const b2Shape& sb, const b2Transform& xb);

inline bool same_bits(const b2Transform& a, const b2Transform& b) {
    return std::memcmp(&a, &b, sizeof(b2Transform)) == 0;
}

template <class F>
class QueryCallback : public b2QueryCallback {
  public:
    explicit QueryCallback(F fn) : fn_(std::move(fn)) {}
    bool ReportFixture(b2Fixture* f) override {
        fn_(f);
        return true;
    }

  private:
    F fn_;
};

template <class F>
inline void query_aabb(b2World& world, const b2AABB& box, F fn) {
    QueryCallback<F> cb(std::move(fn));
    world.QueryAABB(&cb, box);
}

enum class Phase { Enter, Stay, Exit };

}  // namespace physics_world

// The inputs a world placement is computed from: the local position, rotation and scale of a transform and of
// each parent up to `top` (left out), told by their change stamps. While no stamp has changed, the placement
// would come out the same, so whatever did not move is not placed again.
class PoseKey {
  public:
    bool matches(const Transform& t, const Transform* top) const {
        if (&t == top) return recorded_ && links_ == 0;
        if (links_ == 0 || first_.t != &t || first_.stamp != t.change_stamp()) return false;
        const Transform* p = t.parent();
        if (p == top) return links_ == 1;
        return p && matches_above(*p, top);
    }
    void record(const Transform& t, const Transform* top) {
        recorded_ = true;
        links_ = 0;
        if (&t == top) return;
        first_ = {&t, t.change_stamp()};
        links_ = 1;
        const Transform* p = t.parent();
        if (p && p != top) record_above(*p, top);
    }
    void clear() {
        links_ = 0;
        recorded_ = false;
    }

  private:
    struct Link {
        const Transform* t;
        uint64_t stamp;
    };
    // The links after the first, from `p` (a parent) up.
    bool matches_above(const Transform& p, const Transform* top) const;
    void record_above(const Transform& p, const Transform* top);
    // What a match reads first, the parents' list after it.
    Link first_{};  // the transform itself, most often the only link
    uint32_t links_ = 0;
    bool recorded_ = false;
    std::vector<Link> above_;  // its parents up to top, while links_ > 1
};

// Entries of one kind, made in chunks: entries made one after another lie one after another, so that a
// step's walks over them in creation order read memory in order. An entry let go is cleared and made again.
template <class T>
class EntryPool {
  public:
    struct Back {
        EntryPool* pool = nullptr;
        void operator()(T* p) const { pool->put(p); }
    };
    using Ptr = std::unique_ptr<T, Back>;
    Ptr make() {
        if (free_.empty()) {
            chunks_.push_back(std::make_unique<T[]>(kChunk));
            for (size_t i = kChunk; i-- > 0;)
                free_.push_back(&chunks_.back()[i]);
        }
        T* p = free_.back();
        free_.pop_back();
        return Ptr(p, Back{this});
    }

  private:
    static constexpr size_t kChunk = 32;
    void put(T* p) {
        std::destroy_at(p);
        std::construct_at(p);
        free_.push_back(p);
    }
    std::vector<std::unique_ptr<T[]>> chunks_;
    std::vector<T*> free_;
};

struct PhysicsSystem::Impl {
    using Shape = Collider2D::Shape;
    using Phase = physics_world::Phase;

    struct BodyEntry;
    struct ColliderEntry;

    struct Boxed {
        b2AABB box;
        ColliderEntry* entry;
        bool operator==(const Boxed& o) const {
            return entry == o.entry && std::memcmp(&box, &o.box, sizeof box) == 0;
        }
    };

    // An entry whose collider or body has left stays in its list, marked by a null pointer, until the next
    // sync tidies the lists: so that tearing down many costs each only its own work.
    struct ColliderEntry {
        // What every step reads comes first, together, so that a step touches few cache lines per collider:
        // the sync's and the search's looks on the first two lines, the piece on the next two.
        Collider2D* collider = nullptr;  // null once it has left
        BodyEntry* attached = nullptr;
        const Transform* own = nullptr;  // the collider's object's, which is the object's for good
        uint64_t order = 0;              // the collider's creation order
        // What the fixtures were last placed from: the transforms up to the body (`pose`), the body's own map
        // (by its to_body_turns), the local shapes and the set of bodies.
        uint64_t placed_bodies = 0;
        // Collider2D::changes() when the collider was last found as placed.
        mutable uint64_t placed_changes = 0;
        uint32_t rank = 0;           // its place in creation order, as of this step's search
        uint32_t fixture_count = 0;  // fixtures.size()
        bool has_fixtures = false;
        bool built_trigger = false;
        bool moving = false;     // moves(), as of this step's search
        bool in_grid = false;    // can touch, as of this step's search
        bool was_fixed = false;  // among those that stay, as of the last search
        bool own_placed = false;
        PoseKey pose;
        b2Transform own_xf;  // own_body's, kept here so that the search need not read the body
        // The fixtures' pieces, cleared whenever the fixtures change.
        physics_world::Pieces pieces;
        uint64_t placed_turns = 0;
        b2AABB bound;  // around its pieces' boxes, as of this step's search
        // A moving collider's partners among those that stay, found for a box around it with room to move,
        // while those that stay are as they were (`fixed_version`).
        uint64_t fixed_seen = 0;
        b2AABB roomy;
        std::vector<Boxed> fixed_near;
        uint64_t seen = 0;   // the last trigger search that listed this collider
        uint64_t sweep = 0;  // the last search that swept it
        size_t slot = 0;     // its place in attached->colliders
        std::vector<b2Fixture*> fixtures;
        uint64_t placed_version = 0;  // the collider's shape version
        b2Body* own_body = nullptr;   // a static body of its own while no rigid body carries it
        std::vector<Shape> built;     // body-local pieces the fixtures were made from
        std::vector<Shape> scratch;
        Vector2 own_position{};
        float own_angle = 0;
        Placement own_placement;  // the transform's, while the collider has a body of its own
        b2Body* body() const { return attached ? attached->body : own_body; }
    };

    // A touching pair, the older collider first.
    struct Pair {
        uint64_t ka = 0, kb = 0;
        ColliderEntry *a = nullptr, *b = nullptr;
        // Set in place: a pair made aside and copied is read back before its parts are written.
        void set(ColliderEntry& x, ColliderEntry& y) {
            a = x.order < y.order ? &x : &y;
            b = a == &x ? &y : &x;
            ka = a->order;
            kb = b->order;
        }
        bool operator<(const Pair& o) const { return ka != o.ka ? ka < o.ka : kb < o.kb; }
    };

    struct BodyEntry {
        // What every step reads comes first, together, so that a step touches few cache lines per body.
        Rigidbody2D* rb = nullptr;  // null once it has left
        b2Body* body = nullptr;
        Transform* own = nullptr;  // the rigid body's object's, which it writes back to
        // Where the body stands while Box2D has not been told yet: what SetTransform would have left in it.
        b2Transform xf;
        b2Vec2 center{};
        float angle = 0;
        bool stale = false;
        // As of this step's push: simulated and not static.
        bool moves_now = false;
        // As of the last placement: Box2D's enabled flag, and whether the body is dynamic and enabled.
        bool enabled = true, dynamic = false;
        bool moving = false, turning = false;
        bool mass_dirty = true;
        bool placed = false;
        float applied_mass = -1;
        b2Vec2 pre_position{};
        float pre_angle = 0;
        Vector2 step_velocity{};
        uint64_t to_body_turns = 0;  // placement.turns() when to_body was taken from it
        // The rotation of the last angle a move asked for: most bodies keep their angle from step to step.
        float rot_angle = 0;
        b2Rot rot{0.0f};
        Vector2 synced_position{};  // where the transform stood when the body was last placed or moved it
        float synced_angle = 0;
        PoseKey pose;         // the transforms the body was last placed from (or moved to)
        Placement placement;  // the transform's, as last placed from or written back to
        Affine2D to_body;     // the object's local space to the body's (scale and flips)
        Vector2 move_target{}, keep_velocity{};
        float turn_target = 0, keep_angular = 0;
        std::vector<ColliderEntry*> colliders;  // those attached to it
        b2Vec2 position() const { return stale ? xf.p : body->GetPosition(); }
        float body_angle() const { return stale ? angle : body->GetAngle(); }
        b2Vec2 world_center() const { return stale ? center : body->GetWorldCenter(); }
        const b2Transform& transform() const { return stale ? xf : body->GetTransform(); }
        const b2Rot& rot_of(float a);
        // The placement's map changes only with its turns: while they hold, the copy taken is the map.
        void take_to_body() {
            if (to_body_turns == placement.turns()) return;
            to_body = placement.to_body;
            to_body_turns = placement.turns();
        }
    };

    // A contact side's collider and rigid body.
    struct Side {
        Ref<Collider2D> collider;
        Ref<Rigidbody2D> rb;
    };
    // Whether a contact side must be looked at: what its `rb` was read from, and what its objects hear.
    struct Gate {
        // While the collider keeps its body and no body comes or goes, `rb` holds.
        const BodyEntry* body = nullptr;
        uint64_t body_generation = 0;
        // The listeners' epoch when the contact's `heard` of the side was worked out from its objects (the
        // collider's and `rb`'s); none while `rb` was read again since.
        mutable uint64_t heard_epoch = 0;
    };

    // A contact, laid out for one that stays: all a step reads of one that nobody hears on its first cache
    // line, the sides after it, and what only new and solid contacts read last.
    struct alignas(64) Contact {
        Gate gate_a, gate_b;
        // What each side's objects hear, as of its gate's heard_epoch: while that holds, a side that hears
        // nothing of a contact is passed by without a look at its objects.
        mutable uint16_t heard_a = 0, heard_b = 0;
        bool trigger = false;
        Side a, b;
        uint64_t ka = 0, kb = 0;             // creation order of a and b, ka < kb
        Vector2 velocity_a{}, velocity_b{};  // read by solid contacts only
        std::vector<ContactPoint2D> points;  // normals point from a to b
        bool operator<(const Contact& o) const { return ka != o.ka ? ka < o.ka : kb < o.kb; }
        bool same_pair(const Contact& o) const { return ka == o.ka && kb == o.kb; }
        bool involves(const Collider2D* c) const { return a.collider.get() == c || b.collider.get() == c; }
        // What a step reads of a contact that stays, asked for ahead of it.
        void prefetch() const { __builtin_prefetch(this); }
        // The lines after the first, which hold the sides.
        void prefetch_sides() const {
            __builtin_prefetch(reinterpret_cast<const char*>(this) + 64);
            __builtin_prefetch(reinterpret_cast<const char*>(this) + 128);
        }
        void prefetch_colliders() const {
            a.collider.prefetch();
            b.collider.prefetch();
        }
    };

    b2World world{b2Vec2(0.0f, -9.81f)};
    // Before the lists, so that they let go of their entries first.
    EntryPool<ColliderEntry> collider_pool;
    EntryPool<BodyEntry> body_pool;
    std::vector<EntryPool<ColliderEntry>::Ptr> colliders;  // creation order
    std::unordered_map<const Collider2D*, ColliderEntry*> collider_index;
    std::vector<EntryPool<BodyEntry>::Ptr> bodies;
    std::unordered_map<const Rigidbody2D*, BodyEntry*> body_of;
    // The first body of each object in list order; rebuilt at the next tidy after a body left.
    std::unordered_map<const GameObject*, BodyEntry*> body_index;
    bool body_index_stale = false;
    size_t colliders_gone = 0, bodies_gone = 0;
    // A contact of the last step: its pair, and the slot of `pool` that holds it.
    struct Live {
        uint64_t ka = 0, kb = 0;
        Contact* slot = nullptr;
        bool trigger = false;
    };
    // The contacts of the last step, sorted. A contact keeps its slot while it lasts, so a step moves no
    // contact; a slot a delivery in progress may still read is freed when the outermost delivery ends.
    std::vector<Live> live;
    // Slots for contacts, in chunks that stay put as more are added, under a delivery that reads one: a
    // slot is named by where it is.
    struct ContactPool {
        static constexpr uint32_t kChunk = 64;
        std::vector<std::unique_ptr<Contact[]>> chunks;
        uint32_t used = kChunk;  // of the last chunk
        Contact* add() {
            if (used == kChunk) {
                chunks.push_back(std::make_unique<Contact[]>(kChunk));
                used = 0;
            }
            return &chunks.back()[used++];
        }
    };
    ContactPool pool;
    std::vector<Contact*> free_slots, freed_later;
    int delivering = 0;
    // A slot as a contact made anew, from those freed or a new one.
    Contact* free_slot();
    Contact* hold(Contact&& k);
    void release_held();
    // What a step tells of a contact, in the order it is told.
    struct Event {
        Contact* k;
        Phase phase;
    };
    // Lists kept for the next step, so that a step allocates nothing.
    std::vector<Live> spare_live;
    std::vector<Event> spare_events;
    std::vector<Pair> spare_triggers;
    std::vector<Contact> spare_solid;
    // Changes whenever a body comes or goes, so that attachments are looked up again.
    uint64_t body_generation = 1;
    uint64_t search = 0;
    // While nothing is dynamic the world is not stepped, and moved bodies are told to Box2D only when it is
    // asked (a query, a step, a change of fixtures or type).
    bool deferring = false;
    bool dynamic_placed = false;  // some body was dynamic and enabled after the last sync
    // Colliders bucketed by the cells of a uniform grid their boxes cover, the cell sized from the boxes.
    struct Grid {
        using Item = Boxed;
        float per_cell = 1;  // cells per unit of length
        uint32_t mask = 0;
        std::vector<uint32_t> start;                    // per bucket, into `items`
        std::vector<Item> items;                        // grouped by bucket
        std::vector<Item> large;                        // too large for the grid, tried against every box
        std::vector<std::pair<uint32_t, Item>> placed;  // before grouping
        std::vector<Item> source;                       // what it was built from
        std::vector<float> sides;
        void build(const std::vector<Item>& from);
        template <class F>
        void each_near(const b2AABB& box, F fn) const;
    };
    // The colliders that stay (in a grid kept while they do) and those that move (swept along x each step).
    std::vector<Grid::Item> fixed_items, moving_items;
    Grid fixed_grid;
    uint64_t fixed_version = 0;
    // The moving colliders in the order of the last sweep, kept while none has left the lists.
    std::vector<ColliderEntry*> swept;
    uint64_t tidied = 0;  // counts the tidies that dropped colliders
    uint64_t swept_tidied = 0;
    std::vector<uint32_t> pair_start;
    std::vector<Pair> sorted_pairs;
    std::vector<ColliderEntry*> near_boxes;  // a search's colliders whose boxes overlap the one it looks from
    // A search's pairs whose boxes overlap, the one to test from first.
    std::vector<std::pair<ColliderEntry*, ColliderEntry*>> candidates;
    // Objects being torn down: deactivation leaves their active flag set, but they hear no more contacts.
    // Held here so that no other object's lifeline takes the address while it is listed.
    std::vector<std::shared_ptr<Lifeline>> dying;
    std::unordered_set<const Lifeline*> dying_index;
    size_t dying_kept = 0;  // how many were left at the last clean-up
    // Drops the lifelines of objects gone; done when the list has doubled, so a teardown of N stays linear.
    void forget_the_dead();
    // Set when one of those that stay came, went or changed its pieces since the fixed grid was last checked.
    bool fixed_changed = true;
    uint64_t fixed_tidied = 0;  // `tidied` as of that check
    size_t moving_count = 0;    // how many of `moving_items` this step's search holds
    // Set where a body's mass may have gone stale; the sync then looks at every body's.
    bool masses_stale = true;
    // The moves asked and the bodies as of the last push: while both hold, no body has a move pending.
    uint64_t pushed_moves = 0, pushed_bodies = 0;
    // The bodies and their kind changes as of the last sync: while both hold, each body's Box2D kind and
    // mass are as that sync left them.
    uint64_t synced_bodies = 0, synced_kinds = 0;

    // Colliders that stand alone (on a static body of their own) are passed by, by the sync and by the
    // refresh of pieces, while nothing they were placed from can have changed: no transform they were placed
    // from (those report their changes), no collider's setter, no body or collider that came or went, and no
    // collider placed alone or taken from its body or given one. Such a walk looks only at the others, listed
    // in creation order by the last walk over all: those carried by a body.
    struct Calm {
        bool valid = false;
        uint64_t transforms = 0, colliders = 0, bodies = 0, list = 0, alone = 0;
        bool operator==(const Calm&) const = default;
    };
    Calm calm_now() const {
        return {true,
                Transform::reported_changes(),
                Collider2D::changes(),
                body_generation,
                collider_list,
                alone_placements};
    }
    Calm placed_calm, pieces_calm;
    std::vector<ColliderEntry*> placed_others, pieces_others;
    uint64_t collider_list = 0;  // changes whenever a collider comes or goes
    // Changes whenever a collider is placed standing alone, or is taken from its body or given one.
    uint64_t alone_placements = 0;

    Impl() { world.SetAllowSleeping(false); }

    static ColliderEntry* entry_of(b2Fixture* f) {
        return reinterpret_cast<ColliderEntry*>(f->GetUserData().pointer);
    }

    ColliderEntry* find(const Collider2D& c) const {
        auto it = collider_index.find(&c);
        return it == collider_index.end() ? nullptr : it->second;
    }

    // ---- transforms -> world (PhysicsSync.cpp)

    // Drops the entries that have left and brings the body index up to date.
    void tidy();
    void set_attached(ColliderEntry& e, BodyEntry* body);
    BodyEntry* attachment(const Collider2D& c) const;
    void drop_fixtures(ColliderEntry& e);
    void release(ColliderEntry& e);
    void place_body(BodyEntry& e);
    // What place_body does apart from the placement: the body made, its kind told to Box2D.
    void ready_body(BodyEntry& e);
    void place_from_transform(BodyEntry& e);
    // Tells Box2D where a body stands before anything reads or rebuilds it.
    void flush(BodyEntry& e);
    void flush(b2Body& b);
    void flush_all();
    static BodyEntry* entry_of(b2Body& b) { return reinterpret_cast<BodyEntry*>(b.GetUserData().pointer); }
    // Where a collider's body stands, told to Box2D or not.
    static const b2Transform& transform_of(const ColliderEntry& e);
    bool still_placed(const ColliderEntry& e) const;
    void place_collider(ColliderEntry& e);  // one that is not still_placed()
    void record_placement(ColliderEntry& e, const BodyEntry* att);
    void apply_mass(BodyEntry& e);  // one whose mass is stale
    void sync();

    // ---- the step (PhysicsSync.cpp)

    void push_dynamics(float dt);
    void push_body(BodyEntry& e, float dt);
    void move_body(BodyEntry& e, const b2Vec2& p, float angle);
    void defer_move(BodyEntry& e, const b2Vec2& p, float angle, const b2Vec2& local_center);
    bool needs_world_step() const;
    // Whether this step will need the world stepped, told before the bodies are placed.
    bool will_step() const;
    void move_kinematic(float dt);
    void move_kinematic(BodyEntry& e, float h);
    void pull_dynamics();
    void pull_body(BodyEntry& e);
    void write_back(BodyEntry& e, const b2Vec2& p, float angle);  // the body's pose into its transform
    // push, move_kinematic and pull in one walk, for a step that leaves the world alone while moves are
    // deferred and none is pending.
    bool can_glide() const;
    void glide(float dt);
    static bool glides_alone(const BodyEntry& e);
    void glide_kinematic(BodyEntry& e, float h);

    // ---- contacts (PhysicsContacts.cpp)

    Gate gate_of(const ColliderEntry& e) const { return {e.attached, body_generation}; }
    // Writes the contact of `a` and `b` into `k`, which is as made anew (a free slot is).
    void fill_contact(Contact& k, const ColliderEntry& a, const ColliderEntry& b, bool trigger) const;
    Contact make_contact(const ColliderEntry& a, const ColliderEntry& b, bool trigger) const;
    // Carried by a body that is simulated and not static, as of this step's push.
    static bool moves(const ColliderEntry& e);
    // Brings every collider's pieces up to its fixtures and bodies.
    void refresh_pieces();
    // One collider's part of it; a moving one joins `movers`.
    void refresh_piece(ColliderEntry& e, Boxed* movers, size_t& count);
    // Sets the pieces of `e` that do not stand at `xf` and the box around them: new pieces and several (one
    // that only moved is set in the refresh itself).
    [[gnu::noinline]] static void repiece(ColliderEntry& e, const b2Transform& xf);
    // Whether any fixture of `e` overlaps one of `o`, tested from `e`'s side.
    bool touching(ColliderEntry& e, ColliderEntry& o) const;
    void trigger_pairs_by_query(std::vector<Pair>& pairs);
    void trigger_pairs_by_grid(std::vector<Pair>& pairs);
    // Trigger pairs and solid contacts touching now, each sorted.
    void find_contacts(bool stepped, std::vector<Pair>& triggers, std::vector<Contact>& solid);
    b2ContactManager& contact_manager();
    // Hands Box2D's buffered proxy moves to its contact manager, as the world's step would.
    void drain_broad_phase();
    bool is_dying(const GameObject& o) const;
    template <class F>
    void each_receiver(Engine& engine, GameObject* const (&targets)[2], uint16_t heard,
                       const Ref<Collider2D>& you, const char* what, F&& fn) const;
    // One side of a contact, which its gate did not pass by: its objects looked at, and those that hear
    // told. `epoch`: the listeners' epoch as the contact's delivery began.
    void tell(Engine& engine, Phase phase, const Contact& k, bool self_is_b, uint64_t epoch) const;
    // The same for a solid contact. `targets`: the side's object and its rigid body's, those that may hear
    // `heard`; both colliders exist.
    void collide(Engine& engine, Phase phase, const Contact& k, bool self_is_b,
                 GameObject* const (&targets)[2], uint16_t heard) const;
    // Tells each side of `k` that may hear it.
    void deliver(Engine& engine, Phase phase, const Contact& k) const;
    // The same, in the caller's walk: most sides are passed by on their gates alone.
    void deliver_inline(Engine& engine, Phase phase, const Contact& k) const;
    void report(Engine& engine, const std::vector<Pair>& triggers, std::vector<Contact>& solid);
    // A trigger pair still touching: its rigid bodies as they are now (a trigger report carries no velocity).
    void refresh_side(Side& side, Gate& gate, const ColliderEntry& e) const {
        if (gate.body != e.attached || gate.body_generation != body_generation) reread_side(side, gate, e);
    }
    void reread_side(Side& side, Gate& gate, const ColliderEntry& e) const;
    bool has_contacts() const { return !live.empty(); }
    std::vector<Contact> take_contacts_of(const Collider2D& c);

    // ---- queries (PhysicsQueries.cpp)

    static float depth(const Collider2D& c) { return c.transform().position().z; }
    std::vector<Collider2D*> sorted_by_depth(std::vector<ColliderEntry*>& found) const;
};

}  // namespace engine
