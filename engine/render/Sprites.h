#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

// Sprites by resource path. There is no art: every path is valid and gives placeholder art, sized by the
// catalogue assets/sprites.json ({"Common/oxygen": [w, h]} or {"Common/oxygen": {"size": [w, h], "pivot": [x,
// y]}}) when it lists the path, else 100 × 100 pixels. Loads of one path return the same sprite.
class Sprites {
  public:
    // An empty path gives no sprite.
    static Sprite load(std::string_view path);
    // Adds or replaces a catalogue entry for this run.
    static void define(const std::string& path, Vector2 size_px, Vector2 pivot = {0.5f, 0.5f},
                       float pixels_per_unit = Sprite::kPixelsPerUnit);
};

}  // namespace engine
