#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture2D;

// A texture drawn in its rectangle: one made at run time, else placeholder art named by `texture_name`.
// The uv rectangle picks the part of the texture shown (0..1 across it).
class RawImage : public Graphic {
  public:
    std::string texture_name;
    std::shared_ptr<Texture2D> texture;
    Vector2 uv_position{0, 0};
    Vector2 uv_size{1, 1};

    Rect uv_rect() const { return {uv_position.x, uv_position.y, uv_size.x, uv_size.y}; }
    void set_uv_rect(const Rect& r) {
        uv_position = {r.x, r.y};
        uv_size = {r.width, r.height};
    }
};

}  // namespace engine
