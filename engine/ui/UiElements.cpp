#include "engine/ui/UiElements.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
struct Keyed {
    UiElements::Item item;
    bool overlay;
    int sort_order;
    int index;
    // For corners worked out later, when a pointer test reaches this element.
    const RectTransform* rect_transform;
    Rect rect;
    bool cornered;
};

// One canvas laid out from its root down: each element's rectangle comes from its parent's, and the canvas
// groups on the way are kept, so nothing is asked again up the hierarchy for every element.
struct Walk {
    Canvas& root;
    Camera* camera;                          // null for a screen overlay
    std::vector<const GameObject*> grouped;  // objects on the path holding a canvas group, nearest last
    std::vector<Keyed>& out;
    // Only the pointer asks: corners are left for the pointer test, which works them out for raycast targets
    // alone, the costly part of a frame with a finger down.
    bool targets_only = false;
    // Particle systems met, each with the index in `out` of the element before it (-1: none).
    std::vector<std::pair<ParticleSystem*, int>>* particles = nullptr;
};

CanvasGroup::Effect group_effect(const std::vector<const GameObject*>& grouped) {
    CanvasGroup::Effect e;
    for (auto it = grouped.rbegin(); it != grouped.rend(); ++it)
        if (CanvasGroup::add_groups_of(**it, e)) break;
    return e;
}

// What a component is to the layout, answered once per concrete type: every object of every canvas is
// walked in a frame with a finger down.
enum Kind : uint8_t { kKnown = 1, kCanvas = 2, kGroup = 4, kGraphic = 8 };
std::vector<uint8_t> g_kinds;  // by type slot

uint8_t classify(Component* c, uint32_t slot) {
    if (slot >= g_kinds.size()) g_kinds.resize(slot + 1, 0);
    return g_kinds[slot] = static_cast<uint8_t>(kKnown | (component_cast<Canvas>(c) ? kCanvas : 0) |
                                                (component_cast<CanvasGroup>(c) ? kGroup : 0) |
                                                (component_cast<Graphic>(c) ? kGraphic : 0));
}

inline uint8_t kind_of(Component* c) {
    uint32_t slot = c->type_slot();
    uint8_t k = slot < g_kinds.size() ? g_kinds[slot] : 0;
    return k ? k : classify(c, slot);
}

bool holds_group(const GameObject& o) {
    for (auto& c : o.components())
        if (kind_of(c.get()) & kGroup) return true;
    return false;
}

void place_corners(Keyed& k) {
    k.cornered = true;
    k.item.world = k.rect_transform->world_corners_of(k.rect);
    for (int i = 0; i < 4; ++i) {
        Vector3 s = k.item.camera ? k.item.camera->world_to_screen_point(k.item.world[i]) : k.item.world[i];
        k.item.screen[i] = Vector2(s);
    }
}

// `parent_rect` is the parent's rectangle, null at the canvas root (which asks its own parent).
void visit(GameObject& o, const Rect* parent_rect, int sort_order, Walk& w) {
    if (!o.active_self() || !o.alive()) return;
    bool grouped = false, drawn = false;
    const Canvas* own_canvas = nullptr;
    for (auto& c : o.components()) {
        uint8_t kind = kind_of(c.get());
        if (kind & kCanvas) {
            auto* cv = component_cast<Canvas>(c.get());
            if (!own_canvas && cv->alive()) own_canvas = cv;
            if (cv->alive() && cv->enabled() && cv->override_sorting && cv != &w.root)
                sort_order = cv->sort_order;
        }
        grouped = grouped || (kind & kGroup);
        drawn = drawn || (kind & kGraphic);
    }
    if (grouped) w.grouped.push_back(&o);
    static const Rect kNoRect{};
    Rect here{};
    auto* rt = component_cast<RectTransform>(&o.transform());
    if (rt) {
        here = parent_rect ? rt->rect_within(*parent_rect, own_canvas) : rt->rect();
        bool placed = false, cornered = false;
        Keyed k;
        k.rect_transform = rt;
        k.rect = here;
        k.cornered = false;
        for (size_t i = 0; drawn && i < o.components().size(); ++i) {
            Component* c = o.components()[i].get();
            if (!(kind_of(c) & kGraphic)) continue;
            auto* g = component_cast<Graphic>(c);
            if (!g->alive() || !g->enabled()) continue;
            if (!placed) {
                placed = true;
                k.item.canvas = &w.root;
                k.item.camera = w.camera;
                auto effect = group_effect(w.grouped);
                k.item.group_alpha = effect.alpha;
                k.item.blocks_raycasts = effect.blocks_raycasts;
                k.overlay = w.camera == nullptr;
                k.sort_order = sort_order;
            }
            if (!cornered && !w.targets_only) {
                cornered = true;
                place_corners(k);
            }
            k.item.graphic = g;
            k.index = static_cast<int>(w.out.size());
            w.out.push_back(k);
        }
    }
    if (w.particles)
        if (auto* ps = o.get_component<ParticleSystem>(); ps && ps->enabled())
            w.particles->push_back({ps, static_cast<int>(w.out.size()) - 1});
    for (Transform* child : o.transform().children())
        visit(child->game_object(), rt ? &here : &kNoRect, sort_order, w);
    if (grouped) w.grouped.pop_back();
}

std::vector<Keyed> collect_keyed(Engine& engine, bool targets_only,
                                 std::vector<std::pair<ParticleSystem*, int>>* particles = nullptr) {
    std::vector<Keyed> keyed;
    for (Canvas* c : Canvas::root_canvases(engine)) {
        Walk w{*c, c->is_overlay() ? nullptr : c->event_camera(), {}, keyed, targets_only, particles};
        for (const Transform* t = c->transform().parent(); t; t = t->parent())
            if (holds_group(t->game_object())) w.grouped.insert(w.grouped.begin(), &t->game_object());
        visit(c->game_object(), nullptr, c->sort_order, w);
    }
    auto before = [](const Keyed& a, const Keyed& b) {
        if (a.overlay != b.overlay) return !a.overlay;
        return a.sort_order < b.sort_order;
    };
    // Mostly one canvas without sorting of its own: already in order, and the sort would move every element.
    if (!std::is_sorted(keyed.begin(), keyed.end(), before))
        std::stable_sort(keyed.begin(), keyed.end(), before);
    for (size_t i = 0; i < keyed.size(); ++i)
        keyed[i].item.depth = static_cast<int>(i);
    return keyed;
}

// Whether the pointer test counts this element under `screen`; its corners are worked out on the way.
bool hit(Keyed& k, const Vector2& screen) {
    const UiElements::Item& it = k.item;
    if (!it.graphic->raycast_target || !it.blocks_raycasts) return false;
    if (!k.cornered) place_corners(k);
    return UiElements::quad_contains(it.screen, screen);
}

RaycastResult result_of(const UiElements::Item& it, const Vector2& screen) {
    RaycastResult r;
    r.game_object.reset(&it.graphic->game_object());
    r.screen_position = screen;
    r.camera = it.camera;
    r.depth = it.depth;
    if (auto* rt = it.graphic->rect_transform())
        rt->screen_point_to_world_point(screen, it.camera, r.world_position);
    return r;
}
}  // namespace

std::vector<UiElements::Item> UiElements::collect(Engine& engine, std::vector<Particles>* particles) {
    std::vector<std::pair<ParticleSystem*, int>> met;
    auto keyed = collect_keyed(engine, false, particles ? &met : nullptr);
    std::vector<UiElements::Item> out;
    out.reserve(keyed.size());
    for (auto& k : keyed)
        out.push_back(k.item);
    if (particles) {
        // The walk's indexes, to where the sort by canvas put each element.
        std::vector<int> sorted(keyed.size());
        for (size_t i = 0; i < keyed.size(); ++i)
            sorted[static_cast<size_t>(keyed[i].index)] = static_cast<int>(i);
        particles->clear();
        for (auto& [system, before] : met)
            particles->push_back({system, before < 0 ? -1 : sorted[static_cast<size_t>(before)]});
    }
    return out;
}

bool UiElements::quad_contains(const std::array<Vector2, 4>& q, const Vector2& p) {
    auto cross = [](const Vector2& a, const Vector2& b, const Vector2& c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    float area = cross(q[0], q[1], q[2]) + cross(q[0], q[2], q[3]);
    if (!(std::fabs(area) > 1e-6f)) return false;
    for (int i = 0; i < 4; ++i) {
        float side = cross(q[i], q[(i + 1) % 4], p);
        if ((area > 0 && side < 0) || (area < 0 && side > 0)) return false;
    }
    return true;
}

std::vector<RaycastResult> UiElements::raycast(Engine& engine, const Vector2& screen) {
    std::vector<RaycastResult> hits;
    auto keyed = collect_keyed(engine, true);
    for (auto it = keyed.rbegin(); it != keyed.rend(); ++it)
        if (hit(*it, screen)) hits.push_back(result_of(it->item, screen));
    return hits;
}

std::optional<RaycastResult> UiElements::raycast_front(Engine& engine, const Vector2& screen) {
    auto keyed = collect_keyed(engine, true);
    for (auto it = keyed.rbegin(); it != keyed.rend(); ++it)
        if (hit(*it, screen)) return result_of(it->item, screen);
    return std::nullopt;
}

std::optional<Vector2> UiElements::screen_point_of(const GameObject& object) {
    auto* rt = dynamic_cast<const RectTransform*>(&object.transform());
    Canvas* canvas = nullptr;
    for (const Transform* t = &object.transform(); t && rt; t = t->parent())
        for (auto* c : t->game_object().get_components<Canvas>())
            if (c->is_active_and_enabled()) canvas = c;
    if (canvas) {
        Vector3 centre;
        for (const Vector3& c : rt->world_corners())
            centre += c * 0.25f;
        if (canvas->is_overlay()) return Vector2(centre);
        Camera* cam = canvas->event_camera();
        if (!cam) return std::nullopt;
        return Vector2(cam->world_to_screen_point(centre));
    }
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    return Vector2(cam->world_to_screen_point(object.transform().position()));
}

}  // namespace engine
