#pragma once

#include <string_view>

#include "engine/Math.h"
#include "engine/render/Painter.h"

namespace engine::render {

// Until there is art, each sprite name is drawn as a rounded shape in a colour of its own, with its name.

// The same saturated, mid-bright colour for a name in every run and on every machine.
Color placeholder_color(std::string_view sprite_name);
// The name without folders and extension, as shown on the shape.
std::string_view placeholder_label(std::string_view sprite_name);
// The label is left out where it cannot be read (small shapes) and shortened to fit the width.
void draw_placeholder_sprite(Painter& p, std::string_view sprite_name, const Quad& q, Color tint,
                             FillMethod m = FillMethod::None, int origin = 0, float amount = 1.0f);

}  // namespace engine::render
