#include "app/Layout.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "app/Launch.h"
#include "engine/Engine.h"
#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Pictures.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Sim.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/iTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElements.h"
#include "game/game_areas.h"
#include "kit/DragTool.h"
#include "kit/Turn.h"
#include "platform/Services.h"

namespace app {

namespace {

// The rules, in screen pixels (y up) of the 1280x720 reference screen the headless game runs at:
// - Shown: drawn with an alpha above kSeen, and not under a cover. A cover is an image (or raw image) drawn
//   over nine tenths of the screen that is seen or catches the pointer: what lies under it waits.
// - A button is a UI element whose own picture catches the pointer and that answers a press, a click or a
//   drag while interactable; it counts once a pointer reaches it somewhere. A tool is a `kit::DragTool`
//   that may be picked up and is not in the hand (held, it passes over everything): its UI element, or its
//   sprites in the world, less a piece with a body of its own that it holds or lets fall.
// - Only what acts now counts: a control whose every call goes to a `kit::Turn` that is waiting (a locked
//   tool, a placed one that returns by itself, the arm before the step of its gesture) does nothing when
//   pressed, so it is not the child's at that moment; once its turn comes it is checked like any other.
// - Two of them, or one and a text, overlap when their boxes share more than kSlack pixels each way; a
//   text counts by the box its glyphs take, not by its rectangle. A button's own text (below it, or wholly
//   on it and drawn after it) is its label. A text wholly under an opaque picture drawn after it is not shown
//   (the buttons of a closed fan lie under their gear).
// - A button's own picture (the one its placeholder shape shows) must not lie under its own word: a child
//   who cannot read goes by the picture. The words the renderer leaves off a small icon button are not
//   drawn, so they count for nothing.
// - What lies in a scrolled strip may run off the screen: the strip scrolls it in. What is on its way (a
//   strip sliding in or out, a world tool gliding by a move tween) is not placed yet.
constexpr float kSeen = 0.05f;
constexpr float kSlack = 3;
constexpr float kCover = 0.9f;

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    bool empty() const { return !(width() > 0.5f && height() > 0.5f); }
};

Box box_of(const std::array<engine::Vector2, 4>& q) {
    Box b{q[0].x, q[0].y, q[0].x, q[0].y};
    for (auto& p : q) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

Box overlap(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

bool inside(const Box& inner, const Box& outer) {
    return inner.x0 >= outer.x0 - 1 && inner.y0 >= outer.y0 - 1 && inner.x1 <= outer.x1 + 1 &&
           inner.y1 <= outer.y1 + 1;
}

std::string path_of(const engine::GameObject& o) {
    std::string path = o.name();
    for (auto* t = o.transform().parent(); t; t = t->parent())
        path = t->game_object().name() + "/" + path;
    return path;
}

std::string px(float v) {
    return std::to_string(static_cast<int>(std::lround(v))) + " px";
}

// How far a box runs off the screen, or "".
std::string off_screen(const Box& b, float w, float h) {
    std::vector<std::string> sides;
    if (b.x0 < -kSlack) sides.push_back("the left edge by " + px(-b.x0));
    if (b.x1 > w + kSlack) sides.push_back("the right edge by " + px(b.x1 - w));
    if (b.y0 < -kSlack) sides.push_back("the bottom edge by " + px(-b.y0));
    if (b.y1 > h + kSlack) sides.push_back("the top edge by " + px(b.y1 - h));
    std::string out;
    for (auto& s : sides)
        out += (out.empty() ? "" : " and ") + s;
    return out;
}

struct Shown {
    enum Kind { Button, Tool, Text } kind;
    engine::GameObject* object;
    Box box;
    int depth;  // UI draw order; -1 in the world
    std::string text;
    const engine::Graphic* graphic = nullptr;  // a button's own picture
};

std::string kind_of(const Shown& s) {
    return s.kind == Shown::Button ? "the button" : s.kind == Shown::Tool ? "the tool" : "the text";
}

std::string describe(const Shown& s) {
    if (s.kind == Shown::Text) {
        std::string t = s.text.size() > 40 ? s.text.substr(0, 37) + "..." : s.text;
        return "the text \"" + t + "\" of " + path_of(*s.object);
    }
    return std::string(s.kind == Shown::Button ? "the button " : "the tool ") + path_of(*s.object);
}

bool in_scroll_strip(const engine::GameObject& o) {
    for (auto* t = o.transform().parent(); t; t = t->parent())
        if (t->game_object().get_component<engine::ScrollRect>()) return true;
    return false;
}

// On a strip that is sliding in or out (a one-way position tween of its own or of a parent on its way, or
// just set off): not placed yet, so neither off the screen nor over anything. A looping bob stays checked.
bool on_sliding_strip(const engine::GameObject& o) {
    for (const engine::Transform* t = &o.transform(); t; t = t->parent())
        for (auto* slide : t->game_object().get_components<engine::TweenPosition>()) {
            if (!slide->is_active_and_enabled() || slide->style != engine::TweenStyle::Once) continue;
            float f = slide->tween_factor();
            if ((f > 0 && f < 1) || (f <= 0 && slide->playing_forward()) ||
                (f >= 1 && !slide->playing_forward()))
                return true;
        }
    return false;
}

// Whether a bound call would do anything now: one to a component that takes turns asks it.
bool acts_now(const engine::EventBinding& b) {
    engine::GameObject* target = b.target.get();
    if (!target) return false;
    for (auto& c : target->components()) {
        if (!c->alive() || !c->has_method(b.method)) continue;
        auto* turn = dynamic_cast<const kit::Turn*>(c.get());
        return !turn ||
               turn->acts_now(b.method, engine::arg_as<engine::GameObject*>(b.argument).value_or(nullptr));
    }
    return true;
}

// Calls bound in scene data act when one of them does (none bound: what code added is taken to act).
bool any_acts(const std::vector<engine::EventBinding>& bindings) {
    return bindings.empty() ||
           std::any_of(bindings.begin(), bindings.end(), [](auto& b) { return acts_now(b); });
}

bool answers_pointer(const engine::GameObject& o) {
    for (auto& c : o.components()) {
        if (!c->alive()) continue;
        if (auto* s = dynamic_cast<engine::Selectable*>(c.get()))
            if (!s->enabled() || !s->is_interactable()) continue;
        if (auto* b = dynamic_cast<engine::Behaviour*>(c.get()); b && !b->enabled()) continue;
        if (!dynamic_cast<engine::IPointerClickHandler*>(c.get()) &&
            !dynamic_cast<engine::IPointerDownHandler*>(c.get()) &&
            !dynamic_cast<engine::IBeginDragHandler*>(c.get()))
            continue;
        if (auto* trigger = dynamic_cast<engine::EventTrigger*>(c.get())) {
            std::vector<engine::EventBinding> calls;
            for (auto& entry : trigger->triggers)
                calls.insert(calls.end(), entry.callback.bindings.begin(), entry.callback.bindings.end());
            if (any_acts(calls)) return true;
        } else if (auto* button = dynamic_cast<engine::Button*>(c.get())) {
            if (any_acts(button->on_click.bindings)) return true;
        } else if (auto* turn = dynamic_cast<const kit::Turn*>(c.get())) {
            if (turn->acts_now("", nullptr)) return true;
        } else {
            return true;
        }
    }
    return false;
}

// A piece below a world tool with a body of its own is the piece's: the tool holds it or lets it fall.
bool held_piece(const engine::GameObject& part, const engine::GameObject& tool) {
    for (const engine::Transform* t = &part.transform(); t && t != &tool.transform(); t = t->parent())
        if (t->game_object().get_component<engine::Rigidbody2D>()) return true;
    return false;
}

// A world object gliding by a move tween of its own or of a parent.
bool on_its_way(engine::GameObject& o) {
    for (engine::Transform* t = &o.transform(); t; t = t->parent())
        if (engine::iTween::count(t->game_object(), "move") > 0) return true;
    return false;
}

kit::DragTool* free_tool(const engine::GameObject& o) {
    auto* t = o.get_component<kit::DragTool>();
    return t && t->is_active_and_enabled() && t->acts_now("", nullptr) ? t : nullptr;
}

// Whether a pointer anywhere on the box reaches the object (or something of its own).
bool reachable(engine::Engine& engine, const engine::GameObject& o, const Box& b) {
    for (auto [fx, fy] :
         {std::pair{0.5f, 0.5f}, {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}) {
        auto hit = engine::UiElements::raycast_front(engine, {b.x0 + b.width() * fx, b.y0 + b.height() * fy});
        if (hit && hit->game_object && hit->game_object->transform().is_child_of(&o.transform())) return true;
    }
    return false;
}

// The label size the placeholder picture draws a name at (see engine/render/Placeholder.cpp).
int label_size(float height) {
    for (int s : {14, 12, 11, 10, 9})
        if (s <= height * 0.22f) return s;
    return 9;
}

// A placeholder that shows its name (no picture for it, no text of its own) shows it whole.
std::string cut_name(const engine::GameObject& o, const engine::Sprite& sprite, const Box& b) {
    if (sprite.empty() || !sprite.is_placeholder() || b.width() < 28 || b.height() < 14) return "";
    if (o.get_component_in_children<engine::Text>()) return "";
    auto picture = engine::render::PictureTable::current()->find(sprite.path());
    if (picture && (picture->empty() || engine::render::PictureFont::shared().aspect(*picture) > 0))
        return "";
    auto& font = engine::render::Font::shared();
    if (!font.available()) return "";
    std::string name(engine::render::placeholder_label(sprite.path()));
    std::string shown = font.fit(name, label_size(b.height()), static_cast<int>(b.width() * 0.86f));
    if (shown == name) return "";
    return "its name \"" + name + "\" is cut to \"" + shown + "\"";
}

// The box a text's glyphs take as the renderer lays them out, with what does not fit its rectangle.
Box text_box(const engine::Text& text, const Box& q, std::string& problem) {
    auto& font = engine::render::Font::shared();
    auto* rt = text.rect_transform();
    auto run = engine::render::text_run(text.font_size, rt ? rt->rect().width : 0, q.width());
    if (run.size_px < 1 || run.wrap_px < 1 || !font.available()) return q;
    int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    auto align = column == 0   ? engine::render::TextAlign::Left
                 : column == 1 ? engine::render::TextAlign::Center
                               : engine::render::TextAlign::Right;
    auto mask = font.render(text.text, run.size_px, run.wrap_px, align);
    if (!mask) return q;
    // The font breaks a word that does not fit the wrap width inside it ("+10" over "0").
    std::istringstream words(text.text);
    for (std::string word; words >> word;) {
        auto wrapped = font.render(word, run.size_px, run.wrap_px, align);
        auto whole = font.render(word, run.size_px, 0, align);
        if (wrapped && whole && wrapped->height > whole->height) {
            problem = "the word \"" + word + "\" is wider than its box (" +
                      px(font.measure(word, run.size_px)) + " in " + px(q.width()) + ")";
            break;
        }
    }
    if (problem.empty() && mask->height > q.height() + kSlack)
        problem = "its lines need " + px(mask->height) + " of height, its box holds " + px(q.height());
    float w = mask->width, h = mask->height;
    float x0 = column == 0 ? q.x0 : column == 1 ? (q.x0 + q.x1 - w) / 2 : q.x1 - w;
    float top = row == 0 ? q.y1 : row == 1 ? (q.y0 + q.y1 + h) / 2 : q.y0 + h;
    return {x0, top - h, x0 + w, top};
}

// The button a text is the word of: the nearest one above it.
const engine::GameObject* own_button(const engine::GameObject& text) {
    for (const engine::Transform* t = &text.transform(); t; t = t->parent())
        if (t->game_object().get_component<engine::Button>()) return &t->game_object();
    return nullptr;
}

// Where a placeholder picture is drawn on a button's own image, if it is.
std::optional<Box> picture_box(const engine::Graphic* graphic, const Box& b) {
    auto* image = dynamic_cast<const engine::Image*>(graphic);
    if (!image || !image->sprite.is_placeholder()) return std::nullopt;
    if (image->type == engine::ImageType::Filled && image->fill_amount() < 1) return std::nullopt;
    if (!engine::render::placeholder_picture(image->sprite.path(), engine::render::PictureFont::shared()))
        return std::nullopt;
    float side = engine::render::placeholder_picture_side(std::min(b.width(), b.height()));
    if (!(side > 0)) return std::nullopt;
    float cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
    return Box{cx - side / 2, cy - side / 2, cx + side / 2, cy + side / 2};
}

}  // namespace

std::vector<std::string> layout_problems(engine::Engine& engine) {
    std::vector<std::string> out;
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    const Box screen{0, 0, w, h};
    auto items = engine::UiElements::collect(engine);
    auto drawn_alpha = [](const engine::UiElements::Item& it) {
        return it.graphic->color().a * it.graphic->fade_alpha() * it.group_alpha;
    };
    int cover = -1;
    for (auto& it : items) {
        if (dynamic_cast<engine::Text*>(it.graphic)) continue;
        Box on = overlap(box_of(it.screen), screen);
        bool catches = it.graphic->raycast_target && it.blocks_raycasts;
        if (!on.empty() && on.width() * on.height() >= kCover * w * h && (drawn_alpha(it) > kSeen || catches))
            cover = std::max(cover, it.depth);
    }

    // Opaque pictures, to tell the texts they hide.
    std::vector<std::pair<Box, int>> opaque;
    for (auto& it : items)
        if (it.depth > cover && !dynamic_cast<engine::Text*>(it.graphic) && drawn_alpha(it) >= 0.9f)
            opaque.push_back({box_of(it.screen), it.depth});
    auto hidden = [&](const Box& b, int depth) {
        return std::any_of(opaque.begin(), opaque.end(),
                           [&](auto& o) { return o.second > depth && inside(b, o.first); });
    };

    auto icons = engine::render::find_icons(engine, items, engine::render::PictureFont::shared());
    std::vector<Shown> shown, faces;
    std::set<const engine::GameObject*> placed;
    for (auto& it : items) {
        if (it.depth <= cover || !(drawn_alpha(it) > kSeen)) continue;
        engine::GameObject& o = it.graphic->game_object();
        Box b = box_of(it.screen);
        if (b.empty()) continue;
        if (auto* text = dynamic_cast<engine::Text*>(it.graphic)) {
            if (text->text.find_first_not_of(" \n\t") == std::string::npos || icons.words.contains(text))
                continue;
            std::string problem;
            Box glyphs = text_box(*text, b, problem);
            if (hidden(glyphs, it.depth)) continue;
            if (!problem.empty()) out.push_back(path_of(o) + ": " + problem);
            std::string off = off_screen(glyphs, w, h);
            if (!off.empty() && !overlap(glyphs, screen).empty() && !in_scroll_strip(o))
                out.push_back(path_of(o) + ": the text runs off " + off);
            shown.push_back({Shown::Text, &o, glyphs, it.depth, text->text});
            continue;
        }
        if (auto* image = dynamic_cast<engine::Image*>(it.graphic)) {
            std::string cut = cut_name(o, image->sprite, b);
            if (!cut.empty()) out.push_back(path_of(o) + ": " + cut);
        }
        // A locked button still shows its picture under its word.
        if (o.get_component<engine::Button>())
            faces.push_back({Shown::Button, &o, b, it.depth, "", it.graphic});
        bool catches = it.graphic->raycast_target && it.blocks_raycasts;
        bool tool = free_tool(o) != nullptr;
        if (!catches || placed.count(&o) || !(tool || answers_pointer(o)) || !reachable(engine, o, b) ||
            on_sliding_strip(o))
            continue;
        placed.insert(&o);
        shown.push_back({tool ? Shown::Tool : Shown::Button, &o, b, it.depth, ""});
    }
    // Tools in the world, under every canvas.
    if (cover < 0)
        if (auto* camera = engine::Camera::main())
            for (auto* tool : engine.find_objects_of_type<kit::DragTool>()) {
                engine::GameObject& o = tool->game_object();
                if (placed.count(&o) || !o.active_in_hierarchy() || !free_tool(o) ||
                    dynamic_cast<engine::RectTransform*>(&o.transform()))
                    continue;
                Box b;
                bool any = false;
                bool moving = false;
                for (auto* r : o.get_components_in_children<engine::SpriteRenderer>()) {
                    if (!r->is_active_and_enabled() || r->sprite.empty() || !(r->color().a > kSeen) ||
                        held_piece(r->game_object(), o))
                        continue;
                    moving = moving || on_its_way(r->game_object());
                    engine::Rect lr = r->local_rect();
                    std::array<engine::Vector2, 4> q;
                    const engine::Vector3 corners[4] = {{lr.x, lr.y, 0},
                                                        {lr.x, lr.y + lr.height, 0},
                                                        {lr.x + lr.width, lr.y + lr.height, 0},
                                                        {lr.x + lr.width, lr.y, 0}};
                    for (int i = 0; i < 4; ++i)
                        q[i] = engine::Vector2(
                            camera->world_to_screen_point(r->transform().transform_point(corners[i])));
                    Box rb = box_of(q);
                    b = any ? Box{std::min(b.x0, rb.x0), std::min(b.y0, rb.y0), std::max(b.x1, rb.x1),
                                  std::max(b.y1, rb.y1)}
                            : rb;
                    any = true;
                }
                if (!any || b.empty() || moving) continue;
                placed.insert(&o);
                shown.push_back({Shown::Tool, &o, b, -1, ""});
            }

    for (auto& s : shown) {
        if (s.kind == Shown::Text) continue;
        std::string off = off_screen(s.box, w, h);
        if (!off.empty() && !overlap(s.box, screen).empty() && !in_scroll_strip(*s.object))
            out.push_back(path_of(*s.object) + ": " + kind_of(s) + " runs off " + off);
    }
    for (auto& button : faces) {
        auto picture = picture_box(button.graphic, button.box);
        if (!picture) continue;
        for (auto& word : shown) {
            if (word.kind != Shown::Text || own_button(*word.object) != button.object) continue;
            Box both = overlap(*picture, word.box);
            if (both.width() > kSlack && both.height() > kSlack)
                out.push_back(path_of(*button.object) + ": its word is printed over its picture (\"" +
                              word.text + "\")");
        }
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = 0; j < shown.size(); ++j) {
            const Shown& a = shown[i];
            const Shown& b = shown[j];
            if (a.kind == Shown::Text) continue;
            // Each pair of buttons and tools once; a text with each button and tool.
            if (b.kind != Shown::Text && j <= i) continue;
            auto& ta = a.object->transform();
            auto& tb = b.object->transform();
            if (ta.is_child_of(&tb) || tb.is_child_of(&ta)) continue;
            if (b.kind == Shown::Text && b.depth > a.depth && inside(b.box, a.box)) continue;
            Box both = overlap(a.box, b.box);
            if (!(both.width() > kSlack && both.height() > kSlack)) continue;
            out.push_back(path_of(*a.object) + ": " + kind_of(a) + " overlaps " + describe(b) + " (" +
                          px(both.width()) + " x " + px(both.height()) + ")");
        }
    return out;
}

std::vector<std::string> scene_layout_problems(const std::string& assets_root,
                                               const std::vector<std::string>& scene_dirs) {
    std::vector<std::string> out;
    std::vector<std::string> names;
    {
        engine::testing::Sim index(game::sim_options(assets_root));
        for (auto& dir : scene_dirs)
            add_scene_files(index.assets(), dir);
        names = index.assets().scene_names();
    }
    for (auto& name : names) {
        engine::testing::Sim sim(game::sim_options(assets_root));
        for (auto& dir : scene_dirs)
            add_scene_files(sim.assets(), dir);
        platform::install(sim.engine(), load_settings(default_settings_path(assets_root)));
        std::string file = sim.assets().scene_path(name).value_or(name);
        // A scene that does not load is the loader check's to report.
        if (!sim.load(name)) continue;
        // Once the opening fades and slides have run (a tray sliding in is not off the screen), or on the
        // last frame before the scene moves on by itself.
        std::string scene = sim.scene();
        std::vector<std::string> last;
        do {
            sim.frames(1);
            if (sim.scene() != scene) break;
            last = layout_problems(sim.engine());
        } while (sim.time() < 3);
        for (auto& p : last)
            out.push_back(file + ": " + p);
    }
    return out;
}

}  // namespace app
