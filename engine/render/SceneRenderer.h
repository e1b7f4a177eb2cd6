#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Painter.h"
#include "engine/ui/UiElements.h"

namespace engine {
class Camera;
class Engine;
class Texture2D;
}  // namespace engine

namespace engine::render {

class PictureFont;

// The picture a placeholder sprite of this name shows, where the picture font can draw it.
std::optional<std::string> placeholder_picture(std::string_view sprite_name, PictureFont& pictures);

// A small button showing a picture is an icon: its picture is drawn whole and the words lying on it are not
// drawn. This frame's icon buttons among the canvases' items: their pictures and the words on them.
struct Icons {
    std::unordered_set<const Graphic*> pictures, words;
};
Icons find_icons(Engine& engine, const std::vector<UiElements::Item>& items, PictureFont& pictures);

// Draws an engine's frame with the painter: the world through the main camera (renderers in sorting order:
// sprites, meshes, lines, trails, particles as sparks), then the canvases back to front with their images,
// raw images and texts in sibling order, each button's or other control's target tinted with its state's
// colour (a particle system inside a canvas draws there, in its place among them, so an effect shows over
// the pictures it plays on). A small button showing a picture is an icon: the picture is drawn whole and the
// words lying on it are not drawn (words beside or below it are). The window and the offscreen shots both
// draw through here, so they show the same picture.
class SceneRenderer {
  public:
    // The target stands for the whole screen; a target of another size than the screen is scaled to it.
    void render(Engine& engine, Image& target);
    // A new picture of the screen's size.
    Image capture(Engine& engine);
    // Draws into a picture of the screen's size kept between frames (the window's frame), again only where
    // the frame differs from the last.
    const Image& render_screen(Engine& engine);
    // False when the last render_screen found the frame the same as the one before and drew nothing.
    bool screen_changed() const { return changed_; }

  private:
    struct Cached {
        std::weak_ptr<Texture2D> texture;
        uint64_t revision = 0;
        Image image;
    };
    // Part of a texture (pixels, y up) as painter pixels (top row first), rebuilt when the texture changes.
    const Image& texture_image(const std::shared_ptr<Texture2D>& texture, const Rect& rect);
    void paint(Painter& p, Engine& engine);
    void draw_world(Painter& p, Engine& engine, Camera& camera);
    void draw_ui(Painter& p, Engine& engine);
    void draw_item(Painter& p, const UiElements::Item& item, float screen_height);

    std::map<std::pair<const Texture2D*, std::array<int, 4>>, Cached> textures_;
    // This frame's state colour of each graphic a button or other control tints.
    std::unordered_map<const Graphic*, Color> state_tints_;
    // This frame's icon buttons (see find_icons).
    Icons icons_;
    Image screen_;
    // The calls of the frame on the screen and of the one being drawn, taking turns.
    PaintList listed_[2];
    int shown_index_ = 0;
    bool changed_ = false;
    std::string shown_scene_;
    Vector2 scale_{1, 1};  // target pixels per screen pixel
    float target_height_ = 0;
};

}  // namespace engine::render
