#pragma once

#include "engine/Colorable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite on its object, tinted, optionally mirrored about the object's origin.
class SpriteRenderer : public Renderer, public Colorable {
  public:
    Sprite sprite;
    bool flip_x = false;
    bool flip_y = false;
    // Drawn size in world units at scale 1; zero means the sprite's own size.
    Vector2 size;

    Color color() const override { return color_; }
    void set_color(const Color& c) override { color_ = c; }

    // The size actually drawn, in world units at scale 1.
    Vector2 drawn_size() const;
    // The drawn rectangle in local space (flips applied), as corners: lower left and upper right.
    Rect local_rect() const;
    // World AABB of the drawn rectangle under the object's position, rotation and scale.
    Bounds bounds() const override;

    static void register_type();

  private:
    Color color_ = Color::white();
};

}  // namespace engine
