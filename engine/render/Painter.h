#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"

namespace engine::render {

// How a partly filled UI image is cut. Origins per method: Horizontal 0 left, 1 right; Vertical 0 bottom,
// 1 top; Radial90 the pivot corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; Radial180 the
// pivot edge 0 bottom, 1 left, 2 top, 3 right; Radial360 the start direction 0 bottom, 1 right, 2 top, 3
// left.
enum class FillMethod { None, Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A placed, possibly rotated rectangle in pixel space (y down).
struct Quad {
    Vector2 center;
    Vector2 size;
    float rotation_deg = 0;  // counter-clockwise on screen
    bool flip_x = false, flip_y = false;
};

// Software painter over an RGBA8 image, shared by the window (which uploads the result) and the offscreen
// backend, so both show the same picture. Colours are blended source-over; channels and alpha are clamped
// to 0..1. Edges are anti-aliased by pixel coverage. Degenerate input (non-positive or NaN sizes, NaN
// positions, empty polylines or texts) draws nothing.
class Painter {
  public:
    explicit Painter(Image& target, Font& font = Font::shared(),
                     PictureFont& pictures = PictureFont::shared());

    Image& target() { return target_; }
    Font& font() { return font_; }
    PictureFont& pictures() { return pictures_; }

    // Fills the whole image, clip or not, without blending.
    void clear(Color c);
    // Limits drawing to the pixels whose centres lie in the rectangle (and always to the image).
    void set_clip(std::optional<Rect> pixels);

    void fill_quad(const Quad& q, Color c, float corner_radius_px = 0);
    void fill_ellipse(const Quad& q, Color c);
    // amount is clamped to 0..1; clockwise applies to the radial methods.
    void fill_quad_partial(const Quad& q, Color c, float corner_radius_px, FillMethod m, int origin,
                           float amount, bool clockwise = true);
    // As fill_quad_partial with a rim of outline_px inside the edge, in one pass (no seam when translucent).
    void fill_quad_outlined(const Quad& q, Color fill, Color outline, float outline_px,
                            float corner_radius_px, FillMethod m = FillMethod::None, int origin = 0,
                            float amount = 1, bool clockwise = true);
    // Round joins and caps; overlapping segments do not blend twice.
    void stroke_polyline(const std::vector<Vector2>& pts, float width_px, Color c, bool closed = false);
    // Nearest-texel sampling; the texel colour is multiplied by the tint.
    void draw_image(const Image& src, const Quad& q, Color tint);
    // pos is the anchor: the left end, centre or right end of the text (by align), centred vertically; the
    // text turns about it by rotation_deg. With max_width the lines wrap at spaces to stay within it.
    void draw_text(std::string_view utf8, Vector2 pos, float size_px, Color c,
                   TextAlign align = TextAlign::Center, std::optional<float> max_width = {},
                   float rotation_deg = 0);

    // A picture of the picture font (an emoji) as large as fits in the quad, at its centre, turned and
    // flipped with it, its colours multiplied by the tint. False (nothing drawn) when there is no such
    // picture.
    bool draw_picture(std::string_view utf8, const Quad& q, Color tint);

  private:
    // draw_image for an upright quad of the source's own size: texels copied (and blended) one to one.
    void copy_image(const Image& src, const Quad& q, Color tint);

    Image& target_;
    Font& font_;
    PictureFont& pictures_;
    int clip_x0_ = 0, clip_y0_ = 0, clip_x1_ = 0, clip_y1_ = 0;
    // Stroke coverage, reused between calls.
    std::vector<uint8_t> scratch_;
    std::vector<int> scratch_rows_;
};

}  // namespace engine::render
