/*
 * Keeps a list of enabled canvases, finds the canvas that governs a nested one, and places
 * screen-space roots over the screen or in front of a camera. place_all() takes the sorted roots
 * from root_canvases() and calls place() on each, which combines the camera choice with the scale
 * factor. Climbs up the hierarchy skip disabled canvases, so a canvas below a disabled one can
 * still be a root.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
// One list for the whole process, shared by all engines; root_canvases() filters it by engine.
std::vector<Ref<Canvas>>& enabled_canvases() {
    static std::vector<Ref<Canvas>> list;
    return list;
}

// Sibling indices from the scene root down, so that canvases compare in hierarchy order.
std::vector<int> hierarchy_key(const GameObject& o) {
    std::vector<int> key;
    for (const Transform* t = &o.transform(); t; t = t->parent())
        key.push_back(t->sibling_index());
    // Pushed last, so it comes first after the reverse: persistent trees sort after other roots
    // with indices below 1048576.
    if (o.transform().root()->game_object().persistent()) key.push_back(1 << 20);
    std::reverse(key.begin(), key.end());
    return key;
}
}  // namespace

void Canvas::OnEnable() {
    auto& list = enabled_canvases();
    // Removing itself first keeps a repeated enable from listing the canvas twice; dead references
    // go too.
    std::erase_if(list, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
    list.emplace_back(this);
    if (is_root()) place();
}

void Canvas::OnDisable() {
    std::erase_if(enabled_canvases(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

bool Canvas::is_root() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        for (auto* c : t->game_object().get_components<Canvas>())
            if (c->enabled()) return false;
    return true;
}

Canvas* Canvas::root_canvas() {
    Canvas* root = this;
    // Climbs to the top without stopping early, so the highest enabled canvas wins.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        for (auto* c : t->game_object().get_components<Canvas>())
            if (c->enabled()) root = c;
    return root;
}

bool Canvas::is_overlay() const {
    if (render_mode == RenderMode::ScreenSpaceOverlay) return true;
    return render_mode == RenderMode::ScreenSpaceCamera && !event_camera();
}

Camera* Canvas::event_camera() const {
    if (render_mode == RenderMode::ScreenSpaceOverlay) return nullptr;
    // A disabled or inactive camera counts as unset, and the main camera stands in.
    if (Camera* c = world_camera.get(); c && c->is_active_and_enabled()) return c;
    return Camera::main();
}

float Canvas::effective_scale_factor() const {
    float s = scale_factor;
    if (ui_scale_mode == ScaleMode::ScaleWithScreenSize) {
        if (reference_resolution.x <= 0 || reference_resolution.y <= 0) return 1;
        float lw = std::log2(static_cast<float>(Screen::width()) / reference_resolution.x);
        float lh = std::log2(static_cast<float>(Screen::height()) / reference_resolution.y);
        // A 1600x600 screen against 800x600 gives logs of 1 and 0; a match of 0.5 yields 2^0.5,
        // about 1.41.
        s = std::exp2(mathf::lerp_unclamped(lw, lh, mathf::clamp01(match_width_or_height)));
    }
    // Callers divide by this, so zero, negative and non-finite results, as from a zero-size
    // screen, become 1.
    return std::isfinite(s) && s > 0 ? s : 1.0f;
}

Vector2 Canvas::screen_size_in_units() const {
    float s = effective_scale_factor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

int Canvas::effective_sort_order() const {
    const Canvas* c = this;
    // Without override_sorting the nearest enabled canvas above decides: order 5 under a root of
    // order 2 sorts as 2.
    while (c && !c->override_sorting) {
        const Canvas* up = nullptr;
        for (const Transform* t = c->transform().parent(); t && !up; t = t->parent())
            for (auto* p : t->game_object().get_components<Canvas>())
                if (p->enabled()) {
                    up = p;
                    break;
                }
        if (!up) break;
        c = up;
    }
    return c->sort_order;
}

void Canvas::place() {
    // World-space and nested canvases keep the transform they have.
    if (render_mode == RenderMode::WorldSpace || !is_root()) return;
    Transform& t = transform();
    float s = effective_scale_factor();
    Camera* cam = event_camera();
    if (is_overlay() || !cam) {
        t.set_position(
            {static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2, 0});
        t.set_rotation(Quaternion::identity());
        t.set_local_scale({s, s, s});
        return;
    }
    Transform& ct = cam->transform();
    Quaternion rot = ct.rotation();
    t.set_position(ct.position() + rot * Vector3::forward() * plane_distance);
    t.set_rotation(rot);
    // World height of the view at the plane over the canvas height in units.
    Vector3 top = cam->viewport_to_world_point({0.5f, 1, plane_distance});
    Vector3 bottom = cam->viewport_to_world_point({0.5f, 0, plane_distance});
    float units_high = static_cast<float>(Screen::height()) / s;
    // A view 20 world units high on a 1000 pixel screen with s = 2 gives 500 canvas units and k =
    // 0.04.
    float k = Vector3::distance(top, bottom) / units_high;
    t.set_local_scale({k, k, k});
}

void Canvas::place_all(Engine& engine) {
    for (Canvas* c : root_canvases(engine))
        c->place();
}

std::vector<Canvas*> Canvas::root_canvases(Engine& engine) {
    struct Entry {
        Canvas* canvas;
        bool overlay;
        std::vector<int> key;
    };
    std::vector<Entry> entries;
    auto& list = enabled_canvases();
    // Dead references must go before the loop dereferences the rest.
    std::erase_if(list, [](const Ref<Canvas>& c) { return !c; });
    for (auto& r : list) {
        Canvas* c = r.get();
        if (&c->game_object().engine() != &engine || !c->is_active_and_enabled() || !c->is_root()) continue;
        // Overlay state and key are worked out once per canvas, not at each comparison.
        entries.push_back({c, c->is_overlay(), hierarchy_key(c->game_object())});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.canvas->sort_order != b.canvas->sort_order) return a.canvas->sort_order < b.canvas->sort_order;
        // The index nearest the scene root decides first, so {0, 3} comes before {1}.
        return a.key < b.key;
    });
    std::vector<Canvas*> out;
    for (auto& e : entries)
        out.push_back(e.canvas);
    return out;
}

}  // namespace engine
