#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

// One drawing call of a listed frame: a digest of what it was asked, the pixels it may touch ([x0, x1) x
// [y0, y1)) and those it leaves the same whatever lay under them (the cover, often empty). Two calls with
// the same digest paint the same pixels.
struct PaintCall {
    uint64_t digest = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int cover_x0 = 0, cover_y0 = 0, cover_x1 = 0, cover_y1 = 0;
    bool operator==(const PaintCall&) const = default;
};

class Painter;

// A frame's drawing calls as data: a painter lists them instead of drawing them (Painter::list_calls), and
// draw gives them to another painter. What a listed call reads is kept until the list is cleared, but an
// image it draws is held by address: draw the list before the images change.
class PaintList {
  public:
    void clear();
    const std::vector<PaintCall>& calls() const { return calls_; }
    // Draws, in order, the calls that may touch the painter's clip; a clear fills the clip alone.
    void draw(Painter& p) const;

  private:
    friend class Painter;
    enum class Kind : uint8_t { Clear, Shape, Ellipse, Line, Image, Picture, Text };
    struct Args {
        Kind kind = Kind::Clear;
        Quad q;                        // the text's anchor in q.center
        Color a, b;                    // fill (or the only colour), outline
        float f0 = 0, f1 = 0, f2 = 0;  // outline, corner radius, amount; line width; text size, turn
        int i0 = 0;                    // fill origin
        bool flag = false;             // clockwise; closed
        FillMethod method = FillMethod::None;
        TextAlign align = TextAlign::Center;
        std::optional<float> max_width;
        const Image* image = nullptr;
        size_t from = 0, count = 0;  // the text in text_, the points in points_
    };
    std::vector<PaintCall> calls_;
    std::vector<Args> args_;
    std::string text_;
    std::vector<Vector2> points_;
    mutable std::vector<Vector2> line_;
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
    // Fills the clip alone, without blending.
    void clear_clip(Color c);
    // While a list is given, the drawing calls (clear included) are listed in it instead of drawn, so that a
    // frame can be compared with the last one and only what changed drawn again.
    void list_calls(PaintList* list) { listed_ = list; }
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
    friend class PaintList;
    // Lists a call touching at most the pixels within `reach` of the centre; false when they are all off
    // the image.
    bool list(uint64_t digest, Vector2 center, float reach, const PaintList::Args& args);
    void list(const PaintCall& call, const PaintList::Args& args);

    PaintList* listed_ = nullptr;

    Image& target_;
    Font& font_;
    PictureFont& pictures_;
    int clip_x0_ = 0, clip_y0_ = 0, clip_x1_ = 0, clip_y1_ = 0;
    // Stroke coverage, reused between calls.
    std::vector<uint8_t> scratch_;
    std::vector<int> scratch_rows_;
};

}  // namespace engine::render
