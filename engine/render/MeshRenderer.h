#pragma once

#include "engine/Colorable.h"
#include "engine/render/Renderer.h"

namespace engine {

// A flat rectangle of `size` world units at scale 1, centred on its object and covered by its material's
// texture.
class MeshRenderer : public Renderer, public Colorable {
  public:
    Vector2 size{1, 1};

    // The material's colour; setting it gives this renderer its own material copy.
    Color color() const override { return shared_material()->color; }
    void set_color(const Color& c) override { material().color = c; }

    Bounds bounds() const override;

    static void register_type();
};

}  // namespace engine
