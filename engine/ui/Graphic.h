#pragma once

#include "engine/Colorable.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas;
class RectTransform;

// Anything drawn on a canvas (image, raw image, text): a tint colour, whether it catches the pointer, and an
// alpha cross-fade. The fade is a separate multiplier of the colour's alpha, so setting the colour does not
// stop it and the colour keeps the value the game gave it.
class Graphic : public Behaviour, public Colorable {
  public:
    bool raycast_target = true;

    Color color() const override { return color_; }
    void set_color(const Color& c) override { color_ = c; }

    // Fades the drawn alpha multiplier to `alpha` over `duration` seconds of game time (or real time), from
    // the next frame on. A new fade replaces a running one; a zero duration or an inactive object sets it at
    // once. Deactivating the object ends a running fade where it stands.
    void cross_fade_alpha(float alpha, float duration, bool ignore_time_scale);
    float fade_alpha() const { return fade_alpha_; }
    // Colour as drawn: the fade and the canvas groups above multiply its alpha.
    Color drawn_color() const;

    // The nearest enabled canvas on or above this object; null outside any canvas.
    Canvas* canvas() const;
    // Null when the object has a plain transform.
    RectTransform* rect_transform() const;

  protected:
    Graphic() = default;
    Color color_ = Color::white();

  private:
    friend void register_ui_types();
    Sequence fade(float from, float to, float duration, bool real_time);
    float fade_alpha_ = 1;
    SequenceHandle fading_;
};

}  // namespace engine
