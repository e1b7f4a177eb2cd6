#include "engine/ui/UiElements.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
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
};

// One canvas laid out from its root down: each element's rectangle comes from its parent's, and the canvas
// groups on the way are kept, so nothing is asked again up the hierarchy for every element.
struct Walk {
    Canvas& root;
    Camera* camera;                          // null for a screen overlay
    std::vector<const GameObject*> grouped;  // objects on the path holding a canvas group, nearest last
    std::vector<Keyed>& out;
    // Only the pointer asks: corners are worked out for raycast targets alone, the costly part of a frame
    // with a finger down.
    bool targets_only = false;
};

CanvasGroup::Effect group_effect(const std::vector<const GameObject*>& grouped) {
    CanvasGroup::Effect e;
    for (auto it = grouped.rbegin(); it != grouped.rend(); ++it)
        if (CanvasGroup::add_groups_of(**it, e)) break;
    return e;
}

bool holds_group(const GameObject& o) {
    for (auto& c : o.components())
        if (component_cast<CanvasGroup>(c.get())) return true;
    return false;
}

// `parent_rect` is the parent's rectangle, null at the canvas root (which asks its own parent).
void visit(GameObject& o, const Rect* parent_rect, int sort_order, Walk& w) {
    if (!o.active_self() || !o.alive()) return;
    for (auto& c : o.components())
        if (auto* cv = component_cast<Canvas>(c.get());
            cv && cv->alive() && cv->enabled() && cv->override_sorting && cv != &w.root)
            sort_order = cv->sort_order;
    bool grouped = holds_group(o);
    if (grouped) w.grouped.push_back(&o);
    static const Rect kNoRect{};
    Rect here{};
    auto* rt = component_cast<RectTransform>(&o.transform());
    if (rt) {
        here = parent_rect ? rt->rect_within(*parent_rect) : rt->rect();
        bool placed = false, cornered = false;
        Keyed k;
        for (auto& c : o.components()) {
            auto* g = component_cast<Graphic>(c.get());
            if (!g || !g->alive() || !g->enabled()) continue;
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
            if (!cornered && (!w.targets_only || (g->raycast_target && k.item.blocks_raycasts))) {
                cornered = true;
                k.item.world = rt->world_corners_of(here);
                for (int i = 0; i < 4; ++i) {
                    Vector3 s = w.camera ? w.camera->world_to_screen_point(k.item.world[i]) : k.item.world[i];
                    k.item.screen[i] = Vector2(s);
                }
            }
            k.item.graphic = g;
            k.index = static_cast<int>(w.out.size());
            w.out.push_back(k);
        }
    }
    for (Transform* child : o.transform().children())
        visit(child->game_object(), rt ? &here : &kNoRect, sort_order, w);
    if (grouped) w.grouped.pop_back();
}

std::vector<UiElements::Item> collect_items(Engine& engine, bool targets_only) {
    std::vector<Keyed> keyed;
    for (Canvas* c : Canvas::root_canvases(engine)) {
        Walk w{*c, c->is_overlay() ? nullptr : c->event_camera(), {}, keyed, targets_only};
        for (const Transform* t = c->transform().parent(); t; t = t->parent())
            if (holds_group(t->game_object())) w.grouped.insert(w.grouped.begin(), &t->game_object());
        visit(c->game_object(), nullptr, c->sort_order, w);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.overlay != b.overlay) return !a.overlay;
        return a.sort_order < b.sort_order;
    });
    std::vector<UiElements::Item> out;
    out.reserve(keyed.size());
    for (auto& k : keyed) {
        k.item.depth = static_cast<int>(out.size());
        out.push_back(k.item);
    }
    return out;
}
}  // namespace

std::vector<UiElements::Item> UiElements::collect(Engine& engine) {
    return collect_items(engine, false);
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
    auto items = collect_items(engine, true);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->graphic->raycast_target || !it->blocks_raycasts || !quad_contains(it->screen, screen))
            continue;
        RaycastResult r;
        r.game_object.reset(&it->graphic->game_object());
        r.screen_position = screen;
        r.camera = it->camera;
        r.depth = it->depth;
        if (auto* rt = it->graphic->rect_transform())
            rt->screen_point_to_world_point(screen, it->camera, r.world_position);
        hits.push_back(r);
    }
    return hits;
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
