#pragma once

#include <string_view>

#include "engine/Math.h"
#include "engine/render/Painter.h"

namespace engine::render {

class PictureTable;

// Until there is art, each sprite name is drawn as a rounded shape in a colour of its own with the picture
// its name calls for (a syringe, a smiling face, a lock), or with the name itself where no word matches
// (see PictureTable).

struct PlaceholderOptions {
    FillMethod fill = FillMethod::None;
    int fill_origin = 0;
    float fill_amount = 1;
    // The object shows a text of its own: no name over it, and the picture fainter behind it.
    bool own_text = false;
    // The words and their pictures; nullptr for the running game's table.
    const PictureTable* pictures = nullptr;
};

// The same saturated, mid-bright colour for a name in every run and on every machine.
Color placeholder_color(std::string_view sprite_name);
// The name without folders and extension, as shown on the shape.
std::string_view placeholder_label(std::string_view sprite_name);
// The side of the square, centred on a shape whose shortest side is `shortest`, that its picture takes; 0
// where the shape is too small for one.
float placeholder_picture_side(float shortest);
// The picture shows only while the shape is whole (not partly filled). The label is small, left out where
// it cannot be read (small shapes) and shortened to fit the width.
void draw_placeholder_sprite(Painter& p, std::string_view sprite_name, const Quad& q, Color tint,
                             const PlaceholderOptions& options = {});

}  // namespace engine::render
