#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// A sprite drawn in its rectangle. A filled image shows only `fill_amount` of it, growing from
// `fill_origin` (for the radial methods, clockwise unless told otherwise); the whole rectangle still
// catches the pointer.
class Image : public Graphic {
  public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fill_method = FillMethod::Radial360;
    int fill_origin = 0;
    bool fill_clockwise = true;
    bool preserve_aspect = false;

    // Always in 0..1, whatever was stored.
    float fill_amount() const;
    void set_fill_amount(float amount) { fill_amount_ = amount; }

  private:
    friend void register_ui_types();
    float fill_amount_ = 1;
};

}  // namespace engine
