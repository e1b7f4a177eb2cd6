/*
 * Holds a text element's string and layout settings as plain fields.
 */
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// Each number is row * 3 + column, so MiddleRight is 1 * 3 + 2 = 5.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

// A text drawn in its rectangle.
class Text : public Graphic {
  public:
    // An inherited member can't go in the initializer list.
    Text() { color_ = {0.196f, 0.196f, 0.196f, 1}; }

    std::string text;
    std::string font = "Arial";
    int font_size = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float line_spacing = 1;
};

}  // namespace engine
