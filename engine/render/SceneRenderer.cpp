#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/Engine.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Pictures.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElements.h"

namespace engine::render {

namespace {

constexpr float kRadToDeg = 57.29577951f;

// A quad through four pixel corners (bottom-left, top-left, top-right, bottom-right of the drawn thing); a
// mirrored one (negative scale) is flipped vertically, which with the turn is the same picture.
Quad quad_from_corners(const std::array<Vector2, 4>& c) {
    Vector2 bl = c[0], tl = c[1], br = c[3];
    Vector2 u = br - bl, v = tl - bl;
    Quad q;
    q.center = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    q.size = {std::sqrt(u.x * u.x + u.y * u.y), std::sqrt(v.x * v.x + v.y * v.y)};
    // Pixel rows grow downwards; the painter turns counter-clockwise on screen.
    q.rotation_deg = std::atan2(-u.y, u.x) * kRadToDeg;
    float cross = u.x * -v.y - -u.y * v.x;
    q.flip_y = cross < 0;
    return q;
}

bool visible(const Quad& q, const Image& target) {
    float r = (q.size.x + q.size.y) * 0.75f;
    return q.center.x + r >= 0 && q.center.y + r >= 0 &&
           q.center.x - r <= static_cast<float>(target.width()) &&
           q.center.y - r <= static_cast<float>(target.height());
}

FillMethod to_painter(engine::FillMethod m) {
    switch (m) {
        case engine::FillMethod::Horizontal:
            return FillMethod::Horizontal;
        case engine::FillMethod::Vertical:
            return FillMethod::Vertical;
        case engine::FillMethod::Radial90:
            return FillMethod::Radial90;
        case engine::FillMethod::Radial180:
            return FillMethod::Radial180;
        case engine::FillMethod::Radial360:
            return FillMethod::Radial360;
    }
    return FillMethod::None;
}

Color lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Maps the world as a camera sees it onto the target.
struct WorldView {
    const Camera& camera;
    Vector2 scale;
    float screen_height;

    Vector2 px(const Vector3& world) const {
        Vector3 s = camera.world_to_screen_point(world);
        return {s.x * scale.x, (screen_height - s.y) * scale.y};
    }
    // Target pixels per world unit around a point.
    float units(const Vector3& at) const {
        Vector2 a = px(at), b = px(at + Vector3{0, 1, 0});
        return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
    }
    Quad quad(const Transform& t, const Rect& r) const {
        return quad_from_corners({px(t.transform_point({r.x, r.y, 0})),
                                  px(t.transform_point({r.x, r.y + r.height, 0})),
                                  px(t.transform_point({r.x + r.width, r.y + r.height, 0})),
                                  px(t.transform_point({r.x + r.width, r.y, 0}))});
    }
};

// A polyline whose colour or width changes along it, one segment at a time.
void stroke_varying(Painter& p, const std::vector<Vector2>& pts, const std::vector<Color>& colors,
                    const std::vector<float>& widths) {
    bool uniform = true;
    for (size_t i = 1; i < pts.size() && uniform; ++i)
        uniform = colors[i] == colors[0] && std::fabs(widths[i] - widths[0]) < 0.5f;
    if (uniform) {
        p.stroke_polyline(pts, widths[0], colors[0]);
        return;
    }
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        p.stroke_polyline({pts[i], pts[i + 1]}, (widths[i] + widths[i + 1]) * 0.5f,
                          lerp(colors[i], colors[i + 1], 0.5f));
}

// A placeholder's name would sit over the object's own text (a button's word, a level's number).
bool shows_own_text(const Component& c) {
    return c.game_object().get_component_in_children<Text>() != nullptr;
}

// The longest side of an icon button, as a share of the screen's height (a corner button is about a seventh).
constexpr float kIconSide = 0.19f;
// An icon's picture must be seen for its word to go: a clear button keeps its word.
constexpr float kIconSeen = 0.3f;

struct ScreenBox {
    float x0, y0, x1, y1;
};

ScreenBox box_of(const std::array<Vector2, 4>& q) {
    ScreenBox b{q[0].x, q[0].y, q[0].x, q[0].y};
    for (const Vector2& v : q) {
        b.x0 = std::min(b.x0, v.x), b.y0 = std::min(b.y0, v.y);
        b.x1 = std::max(b.x1, v.x), b.y1 = std::max(b.y1, v.y);
    }
    return b;
}

}  // namespace

const Image& SceneRenderer::texture_image(const std::shared_ptr<Texture2D>& texture, const Rect& rect) {
    std::array<int, 4> r{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                         std::max(1, static_cast<int>(std::lround(rect.width))),
                         std::max(1, static_cast<int>(std::lround(rect.height)))};
    Cached& c = textures_[{texture.get(), r}];
    if (c.texture.lock() == texture && c.revision == texture->revision()) return c.image;
    c.texture = texture;
    c.revision = texture->revision();
    c.image = Image(r[2], r[3]);
    const auto& src = texture->rgba();
    int tw = texture->width(), th = texture->height();
    for (int y = 0; y < r[3]; ++y) {
        int ty = r[1] + (r[3] - 1 - y);  // the texture's rows run bottom-up
        for (int x = 0; x < r[2]; ++x) {
            int tx = r[0] + x;
            if (tx < 0 || ty < 0 || tx >= tw || ty >= th) continue;
            const uint8_t* s = &src[(static_cast<size_t>(ty) * tw + tx) * 4];
            c.image.set(x, y, {s[0], s[1], s[2], s[3]});
        }
    }
    return c.image;
}

Image SceneRenderer::capture(Engine& engine) {
    Image image(Screen::width(), Screen::height());
    render(engine, image);
    return image;
}

namespace {

using Box = std::array<int, 4>;  // x0, y0, x1, y1

bool meet(const Box& a, const Box& b) {
    return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}
Box join(const Box& a, const Box& b) {
    return {std::min(a[0], b[0]), std::min(a[1], b[1]), std::max(a[2], b[2]), std::max(a[3], b[3])};
}

// The calls of a frame that a later call covers: nothing of them shows.
std::vector<bool> hidden(const std::vector<PaintCall>& calls) {
    std::vector<bool> out(calls.size(), false);
    std::vector<Box> covers;
    for (size_t k = calls.size(); k-- > 0;) {
        const PaintCall& c = calls[k];
        for (const Box& b : covers)
            if (b[0] <= c.x0 && b[1] <= c.y0 && c.x1 <= b[2] && c.y1 <= b[3]) {
                out[k] = true;
                break;
            }
        if (c.cover_x0 < c.cover_x1 && c.cover_y0 < c.cover_y1)
            covers.push_back({c.cover_x0, c.cover_y0, c.cover_x1, c.cover_y1});
    }
    return out;
}

// The pixels touched, in either frame, by the calls not in a common run of both frames and not hidden by a
// later call of their own frame, as a few boxes. A pixel outside them meets the same calls in the same order
// in both frames from the last call that covers it on, so it is already right. Frames
// are matched call for call, skipping ahead a little where calls came, went or changed.
std::vector<Box> changed(const std::vector<PaintCall>& was, const std::vector<PaintCall>& now) {
    std::vector<Box> boxes;
    auto add = [&](const PaintCall& c) {
        Box b{c.x0, c.y0, c.x1, c.y1};
        // Boxes that meet become one, until no two meet.
        for (size_t i = 0; i < boxes.size();) {
            if (meet(boxes[i], b)) {
                b = join(boxes[i], b);
                boxes[i] = boxes.back();
                boxes.pop_back();
                i = 0;
            } else {
                ++i;
            }
        }
        boxes.push_back(b);
        // Changes scattered all over (a shower of sparks) make one box, so that merging stays cheap.
        constexpr size_t kScattered = 32;
        if (boxes.size() > kScattered) {
            for (size_t i = 1; i < boxes.size(); ++i)
                boxes[0] = join(boxes[0], boxes[i]);
            boxes.resize(1);
        }
    };
    constexpr size_t kLookAhead = 64;
    const size_t n = was.size(), m = now.size();
    const std::vector<bool> was_hidden = hidden(was), now_hidden = hidden(now);
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && was[i] == now[j]) {
            ++i;
            ++j;
            continue;
        }
        // The nearest calls alike ahead, fewest skipped first.
        size_t to_i = n, to_j = m;
        for (size_t skip = 1; skip <= 2 * kLookAhead && to_i == n; ++skip)
            for (size_t di = 0; di <= skip; ++di) {
                size_t x = i + di, y = j + skip - di;
                if (x < n && y < m && was[x] == now[y]) {
                    to_i = x;
                    to_j = y;
                    break;
                }
            }
        for (; i < to_i; ++i)
            if (!was_hidden[i]) add(was[i]);
        for (; j < to_j; ++j)
            if (!now_hidden[j]) add(now[j]);
    }
    // Each box goes over the whole list: while there are many, the two that waste the least area together
    // become one.
    constexpr size_t kMostBoxes = 8;
    auto area = [](const Box& b) { return static_cast<long>(b[2] - b[0]) * (b[3] - b[1]); };
    while (boxes.size() > kMostBoxes) {
        size_t bi = 0, bj = 1;
        long least = -1;
        for (size_t x = 0; x < boxes.size(); ++x)
            for (size_t y = x + 1; y < boxes.size(); ++y) {
                long waste = area(join(boxes[x], boxes[y])) - area(boxes[x]) - area(boxes[y]);
                if (least < 0 || waste < least) {
                    least = waste;
                    bi = x;
                    bj = y;
                }
            }
        boxes[bi] = join(boxes[bi], boxes[bj]);
        boxes[bj] = boxes.back();
        boxes.pop_back();
    }
    return boxes;
}

}  // namespace

const Image& SceneRenderer::render_screen(Engine& engine) {
    if (screen_.width() != Screen::width() || screen_.height() != Screen::height()) {
        screen_ = Image(Screen::width(), Screen::height());
        listed_[shown_index_].clear();
    }
    // The frame is listed first; only the pixels of the calls that changed since the last are drawn again.
    const PaintList& shown = listed_[shown_index_];
    PaintList& next = listed_[shown_index_ ^ 1];
    next.clear();
    {
        Painter listing(screen_);
        listing.list_calls(&next);
        paint(listing, engine);
    }
    changed_ = false;
    if (shown.calls().empty() && !next.calls().empty()) {
        Painter p(screen_);
        next.draw(p);
        changed_ = true;
    } else {
        for (const Box& b : changed(shown.calls(), next.calls())) {
            Painter p(screen_);
            p.set_clip(Rect{static_cast<float>(b[0]), static_cast<float>(b[1]),
                            static_cast<float>(b[2] - b[0]), static_cast<float>(b[3] - b[1])});
            next.draw(p);
            changed_ = true;
        }
    }
    shown_index_ ^= 1;
    // The last scene's objects and the pictures only it showed are freed by now; their pages go back to the
    // system rather than stay with a window that plays for hours.
    if (engine.active_scene_name() != shown_scene_) {
        shown_scene_ = engine.active_scene_name();
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
    return screen_;
}

void SceneRenderer::render(Engine& engine, Image& target) {
    Painter p(target);
    paint(p, engine);
}

void SceneRenderer::paint(Painter& p, Engine& engine) {
    Image& target = p.target();
    scale_ = {static_cast<float>(target.width()) / static_cast<float>(Screen::width()),
              static_cast<float>(target.height()) / static_cast<float>(Screen::height())};
    target_height_ = static_cast<float>(target.height());
    std::erase_if(textures_, [](const auto& kv) { return kv.second.texture.expired(); });
    Camera* camera = Camera::main();
    p.clear(camera ? camera->background_color : Color{0, 0, 0, 1});
    if (camera) draw_world(p, engine, *camera);
    draw_ui(p, engine);
}

namespace {

void draw_particles(Painter& p, const WorldView& view, const ParticleSystem& ps) {
    if (ps.particles().empty()) return;
    Color material = ps.shared_material()->color;
    float ppu = view.units(ps.transform().position());
    for (auto& particle : ps.particles()) {
        float d = std::max(2.0f, particle.size * ppu);
        Quad q{view.px(ps.world_position(particle)), {d, d}};
        if (visible(q, p.target())) p.fill_ellipse(q, particle.color * material);
    }
}

}  // namespace

void SceneRenderer::draw_world(Painter& p, Engine& engine, Camera& camera) {
    WorldView view{camera, scale_, static_cast<float>(Screen::height())};
    for (Renderer* r : Renderer::draw_order(engine)) {
        Color material = r->shared_material()->color;
        if (auto* sr = dynamic_cast<SpriteRenderer*>(r)) {
            if (sr->sprite.empty()) continue;
            Quad q = view.quad(sr->transform(), sr->local_rect());
            if (!visible(q, p.target())) continue;
            q.flip_x ^= sr->flip_x;
            q.flip_y ^= sr->flip_y;
            Color tint = sr->color() * material;
            if (sr->sprite.is_placeholder()) {
                draw_placeholder_sprite(p, sr->sprite.path(), q, tint, {.own_text = shows_own_text(*sr)});
            } else if (auto tex = sr->sprite.texture()) {
                p.draw_image(texture_image(tex, sr->sprite.rect()), q, tint);
            }
        } else if (auto* mr = dynamic_cast<MeshRenderer*>(r)) {
            Rect rect{-mr->size.x * 0.5f, -mr->size.y * 0.5f, mr->size.x, mr->size.y};
            Quad q = view.quad(mr->transform(), rect);
            if (!visible(q, p.target())) continue;
            auto m = mr->shared_material();
            if (m->main_texture)
                p.draw_image(
                    texture_image(m->main_texture, {0, 0, static_cast<float>(m->main_texture->width()),
                                                    static_cast<float>(m->main_texture->height())}),
                    q, m->color);
            else
                p.fill_quad(q, m->color);
        } else if (auto* lr = dynamic_cast<LineRenderer*>(r)) {
            auto world = lr->world_positions();
            if (world.size() < 2) continue;
            float ppu = view.units(world[0]);
            std::vector<Vector2> pts;
            std::vector<Color> colors;
            std::vector<float> widths;
            for (size_t i = 0; i < world.size(); ++i) {
                float t = static_cast<float>(i) / static_cast<float>(world.size() - 1);
                pts.push_back(view.px(world[i]));
                colors.push_back(lerp(lr->start_color, lr->end_color, t) * material);
                widths.push_back(std::max(1.0f, lr->width_at(t) * ppu));
            }
            if (lr->loop) {
                pts.push_back(pts.front());
                colors.push_back(colors.front());
                widths.push_back(widths.front());
            }
            stroke_varying(p, pts, colors, widths);
        } else if (auto* tr = dynamic_cast<TrailRenderer*>(r)) {
            auto world = tr->positions();
            if (world.size() < 2) continue;
            float ppu = view.units(world[0]);
            std::vector<Vector2> pts;
            std::vector<Color> colors;
            std::vector<float> widths;
            int n = static_cast<int>(world.size());
            for (int i = 0; i < n; ++i) {
                // Oldest first; the newest point carries the start colour and width.
                float age = tr->age_of(i);
                pts.push_back(view.px(world[i]));
                colors.push_back(lerp(tr->start_color, tr->end_color, age) * material);
                widths.push_back(
                    std::max(1.0f, (tr->start_width + (tr->end_width - tr->start_width) * age) * ppu));
            }
            stroke_varying(p, pts, colors, widths);
        } else if (auto* ps = dynamic_cast<ParticleSystem*>(r)) {
            // One inside a canvas draws among the canvas's elements.
            if (!ps->get_component_in_parent<Canvas>()) draw_particles(p, view, *ps);
        }
    }
}

std::optional<std::string> placeholder_picture(std::string_view sprite_name, PictureFont& pictures) {
    std::optional<std::string> picture = PictureTable::current()->find(sprite_name);
    if (!picture || picture->empty() || !(pictures.aspect(*picture) > 0)) return std::nullopt;
    return picture;
}

// A child who cannot read goes by a small button's picture, and a word printed over it hides it. Without the
// picture (no word for it, no picture font, a part-filled or faint shape) the word is all there is: it stays.
Icons find_icons(Engine& engine, const std::vector<UiElements::Item>& items, PictureFont& pictures) {
    Icons icons;
    std::unordered_map<const Graphic*, ScreenBox> boxes;
    for (const auto& item : items)
        boxes[item.graphic] = box_of(item.screen);
    float largest = kIconSide * static_cast<float>(Screen::height());
    for (Button* b : engine.find_objects_of_type<Button>()) {
        if (!b->is_active_and_enabled()) continue;
        auto* image = dynamic_cast<engine::Image*>(b->tinted_graphic());
        auto at = image ? boxes.find(image) : boxes.end();
        if (at == boxes.end() || !image->sprite.is_placeholder()) continue;
        const ScreenBox& box = at->second;
        float side = std::max(box.x1 - box.x0, box.y1 - box.y0);
        if (!(side > 0) || side > largest) continue;
        if (image->color().a * image->fade_alpha() < kIconSeen) continue;
        if (image->type == ImageType::Filled && image->fill_amount() < 1) continue;
        if (!placeholder_picture(image->sprite.path(), pictures)) continue;
        std::vector<const Text*> on_it;
        bool numbered = false;
        for (Text* t : b->game_object().get_components_in_children<Text>()) {
            auto word = boxes.find(t);
            if (word == boxes.end()) continue;
            float cx = (word->second.x0 + word->second.x1) * 0.5f,
                  cy = (word->second.y0 + word->second.y1) * 0.5f;
            if (!(cx >= box.x0 && cx <= box.x1 && cy >= box.y0 && cy <= box.y1)) continue;
            on_it.push_back(t);
            numbered |=
                std::any_of(t->text.begin(), t->text.end(), [](char c) { return c >= '0' && c <= '9'; });
        }
        // A number (a level's, a price) tells what no picture does: such a button keeps its words.
        if (numbered) continue;
        icons.pictures.insert(image);
        icons.words.insert(on_it.begin(), on_it.end());
    }
    return icons;
}

void SceneRenderer::draw_ui(Painter& p, Engine& engine) {
    float screen_height = static_cast<float>(Screen::height());
    std::vector<UiElements::Particles> particles;
    auto items = UiElements::collect(engine, &particles);
    state_tints_.clear();
    for (Selectable* s : engine.find_objects_of_type<Selectable>())
        if (s->is_active_and_enabled() && s->transition == Selectable::Transition::ColorTint)
            if (Graphic* g = s->tinted_graphic()) state_tints_[g] = s->state_tint();
    icons_ = find_icons(engine, items, p.pictures());
    Camera* camera = Camera::main();
    size_t next_particles = 0;
    auto particles_after = [&](int index) {
        for (; next_particles < particles.size() && particles[next_particles].after <= index;
             ++next_particles)
            if (camera)
                draw_particles(p, WorldView{*camera, scale_, screen_height},
                               *particles[next_particles].system);
    };
    particles_after(-1);
    for (size_t i = 0; i < items.size(); ++i) {
        draw_item(p, items[i], screen_height);
        particles_after(static_cast<int>(i));
    }
    particles_after(static_cast<int>(items.size()));
}

void SceneRenderer::draw_item(Painter& p, const UiElements::Item& item, float screen_height) {
    {
        std::array<Vector2, 4> px;
        for (int i = 0; i < 4; ++i)
            px[i] = {item.screen[i].x * scale_.x, (screen_height - item.screen[i].y) * scale_.y};
        Quad q = quad_from_corners(px);
        if (!visible(q, p.target())) return;
        Graphic* g = item.graphic;
        Color tint = g->color();
        if (auto it = state_tints_.find(g); it != state_tints_.end()) tint = tint * it->second;
        tint.a *= g->fade_alpha() * item.group_alpha;
        if (!(tint.a > 0)) return;
        if (auto* image = dynamic_cast<engine::Image*>(g)) {
            bool filled = image->type == ImageType::Filled;
            FillMethod method = filled ? to_painter(image->fill_method) : FillMethod::None;
            float amount = filled ? image->fill_amount() : 1.0f;
            if (image->sprite.empty()) {
                p.fill_quad_partial(q, tint, 0, method, image->fill_origin, amount, image->fill_clockwise);
            } else if (image->sprite.is_placeholder()) {
                draw_placeholder_sprite(p, image->sprite.path(), q, tint,
                                        {.fill = method,
                                         .fill_origin = image->fill_origin,
                                         .fill_amount = amount,
                                         .own_text = !icons_.pictures.contains(g) && shows_own_text(*g)});
            } else if (auto tex = image->sprite.texture()) {
                p.draw_image(texture_image(tex, image->sprite.rect()), q, tint);
            }
        } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
            if (raw->texture) {
                Rect uv = raw->uv_rect();
                float w = static_cast<float>(raw->texture->width()),
                      h = static_cast<float>(raw->texture->height());
                p.draw_image(texture_image(raw->texture, {uv.x * w, uv.y * h, uv.width * w, uv.height * h}),
                             q, tint);
            } else if (!raw->texture_name.empty()) {
                draw_placeholder_sprite(p, raw->texture_name, q, tint, {.own_text = shows_own_text(*g)});
            } else {
                p.fill_quad(q, tint);
            }
        } else if (auto* text = dynamic_cast<Text*>(g)) {
            if (text->text.empty() || icons_.words.contains(g)) return;
            auto* rt = g->rect_transform();
            // Canvas units to pixels, from the drawn width of the rectangle.
            TextRun run = text_run(text->font_size, rt ? rt->rect().width : 0, q.size.x);
            if (run.size_px < 1 || run.wrap_px < 1) return;
            int column = static_cast<int>(text->alignment) % 3;
            int row = static_cast<int>(text->alignment) / 3;
            TextAlign align = column == 0   ? TextAlign::Left
                              : column == 1 ? TextAlign::Center
                                            : TextAlign::Right;
            auto mask = p.font().render(text->text, run.size_px, run.wrap_px, align);
            float block = mask ? static_cast<float>(mask->height) : static_cast<float>(run.size_px);
            // The anchor in the quad's own frame (x right, y down), then turned with it.
            float ax = column == 0 ? -q.size.x * 0.5f : column == 1 ? 0.0f : q.size.x * 0.5f;
            float ay = row == 0 ? (block - q.size.y) * 0.5f : row == 1 ? 0.0f : (q.size.y - block) * 0.5f;
            float a = -q.rotation_deg / kRadToDeg;
            Vector2 pos{q.center.x + ax * std::cos(a) - ay * std::sin(a),
                        q.center.y + ax * std::sin(a) + ay * std::cos(a)};
            p.draw_text(text->text, pos, static_cast<float>(run.size_px), tint, align,
                        static_cast<float>(run.wrap_px), q.rotation_deg);
        }
    }
}

}  // namespace engine::render
