#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine::render {

namespace {

// Quads larger than this cover any target; the cap keeps every product below finite.
constexpr float kMaxHalf = 1e7f;

float clamp01(float x) {
    return x > 0 ? (x < 1 ? x : 1) : 0;
}
uint32_t to_byte(float x) {
    return static_cast<uint32_t>(clamp01(x) * 255.0f + 0.5f);
}
bool finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

struct Target {
    uint8_t* px;
    size_t stride;
    PixelBox clip;
};

// Pixels whose centres may lie in [fx0, fx1] x [fy0, fy1], within the clip.
PixelBox bounds_of(const PixelBox& clip, float fx0, float fy0, float fx1, float fy1) {
    auto lo = [](float v, int min, int max) {
        return static_cast<int>(std::floor(std::clamp<float>(v, min, max)));
    };
    auto hi = [](float v, int min, int max) {
        return static_cast<int>(std::ceil(std::clamp<float>(v, min, max)));
    };
    return {lo(fx0, clip.x0, clip.x1), lo(fy0, clip.y0, clip.y1), hi(fx1, clip.x0, clip.x1),
            hi(fy1, clip.y0, clip.y1)};
}

// Pixels are RGBA bytes; as a little-endian word r is the low byte and a the high one.
uint32_t load(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
void store(uint8_t* p, uint32_t v) {
    std::memcpy(p, &v, 4);
}

// A source colour split for two-channels-per-multiply blending; its alpha lane holds 255 so that the
// same lerp yields a + da * (1 - a).
struct Src {
    uint32_t rb = 0, ga = 0, px = 0;
};
Src src_of(uint32_t r, uint32_t g, uint32_t b) {
    return {r | b << 16, g | 255u << 16, r | g << 8 | b << 16 | 0xFF000000u};
}
Src src_of(Color c) {
    return src_of(to_byte(c.r), to_byte(c.g), to_byte(c.b));
}

// a to b by w / 256.
Src mix(const Src& a, const Src& b, uint32_t w) {
    uint32_t rb = ((a.rb * (256 - w) + b.rb * w) >> 8) & 0x00FF00FFu;
    uint32_t g = ((a.ga & 0xFF) * (256 - w) + (b.ga & 0xFF) * w) >> 8;
    return {rb, g | 255u << 16, rb | g << 8 | 0xFF000000u};
}

// Source-over onto an opaque pixel (or with an opaque source): a plain lerp, rounded, per channel.
[[gnu::always_inline]] inline uint32_t lerp_px(uint32_t d, const Src& s, uint32_t a) {
    uint32_t ia = 255 - a;
    uint32_t rb = s.rb * a + (d & 0x00FF00FFu) * ia + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ga = s.ga * a + ((d >> 8) & 0x00FF00FFu) * ia + 0x00800080u;
    ga = (ga + ((ga >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ga;
}

[[gnu::always_inline]] inline uint32_t over_px(uint32_t d, const Src& s, uint32_t a) {
    uint32_t da = d >> 24;
    if (da == 255 || a == 255) return lerp_px(d, s, a);
    uint32_t ws = a * 255, wd = da * (255 - a), w = ws + wd;
    if (w == 0) return d;
    auto ch = [&](uint32_t sc, uint32_t dc) { return (sc * ws + dc * wd + w / 2) / w; };
    uint32_t r = ch(s.rb & 0xFF, d & 0xFF), g = ch(s.ga & 0xFF, (d >> 8) & 0xFF);
    uint32_t b = ch((s.rb >> 16) & 0xFF, (d >> 16) & 0xFF);
    return r | g << 8 | b << 16 | ((w + 127) / 255) << 24;
}

[[gnu::always_inline]] inline void blend(uint8_t* p, const Src& s, uint32_t a) {
    if (a == 0) return;
    store(p, over_px(load(p), s, a));
}

// Whole blocks at a time: plain stores of one pixel do not get vectorised at -O2.
void fill_px(uint8_t* p, size_t n, uint32_t px) {
    constexpr size_t kBlock = 16;
    uint32_t block[kBlock];
    std::fill_n(block, kBlock, px);
    size_t i = 0;
    for (; i + kBlock <= n; i += kBlock)
        std::memcpy(p + i * 4, block, sizeof block);
    if (i < n) std::memcpy(p + i * 4, block, (n - i) * 4);
}

void blend_span(uint8_t* p, int n, const Src& s, uint32_t a) {
    if (n <= 0 || a == 0) return;
    if (a == 255) {
        fill_px(p, n, s.px);
        return;
    }
    for (int i = 0; i < n; ++i) {
        uint32_t d = load(p + i * 4);
        store(p + i * 4, (d >> 24) == 255 ? lerp_px(d, s, a) : over_px(d, s, a));
    }
}

uint32_t alpha_u8(float a255) {
    return static_cast<uint32_t>(a255 + 0.5f);
}

// A quad's own axes: u along its width, v along its height (down when upright), in pixels from its centre.
// Screen point p maps to u = (p - c) . (cs, -sn), v = (p - c) . (sn, cs).
struct Frame {
    float cx, cy, cs, sn;
};

Frame frame_of(Vector2 c, float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // Right angles exactly, so a turned quad covers whole pixels as an upright one does.
    if (r == 0.0f) return {c.x, c.y, 1, 0};
    if (r == 90.0f) return {c.x, c.y, 0, 1};
    if (r == 180.0f) return {c.x, c.y, -1, 0};
    if (r == 270.0f) return {c.x, c.y, 0, -1};
    return {c.x, c.y, std::cos(r * kDeg2Rad), std::sin(r * kDeg2Rad)};
}

// One pixel row: at offset t from its first pixel, u = u0 + t * cs and v = v0 + t * sn.
struct Row {
    float u0, v0;
};

// Offsets t along a row, lo <= t <= hi.
struct Interval {
    float lo, hi;
};
constexpr Interval kEverything{-1e9f, 1e9f};
constexpr Interval kNothing{1, 0};

// Keeps the t where a * u + b * v <= k.
Interval restrict(Interval in, const Frame& f, const Row& r, float a, float b, float k) {
    float m = a * f.cs + b * f.sn;
    float rest = k - a * r.u0 - b * r.v0;
    if (std::fabs(m) < 1e-6f) return rest >= 0 ? in : kNothing;
    float t = rest / m;
    if (m > 0)
        in.hi = std::min(in.hi, t);
    else
        in.lo = std::max(in.lo, t);
    return in;
}

// Keeps the t where |w0 + t * dw| <= x.
[[gnu::always_inline]] inline Interval slab(Interval in, float w0, float dw, float x) {
    if (std::fabs(dw) < 1e-6f) return std::fabs(w0) <= x ? in : kNothing;
    float a = (-x - w0) / dw, b = (x - w0) / dw;
    return {std::max(in.lo, std::min(a, b)), std::min(in.hi, std::max(a, b))};
}

Interval box(const Frame& f, const Row& r, float x, float y) {
    if (x < 0 || y < 0) return kNothing;
    return slab(slab(kEverything, r.u0, f.cs, x), r.v0, f.sn, y);
}

Interval hull(Interval a, Interval b) {
    if (a.lo > a.hi) return b;
    if (b.lo > b.hi) return a;
    return {std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
}

// Where the row lies within radius of (cu, cv); the row direction (cs, sn) has unit length.
Interval circle(const Frame& f, const Row& r, float cu, float cv, float radius) {
    float du = r.u0 - cu, dv = r.v0 - cv;
    float b = du * f.cs + dv * f.sn;
    float disc = b * b - (du * du + dv * dv - radius * radius);
    if (disc < 0) return kNothing;
    float s = std::sqrt(disc);
    return {-b - s, -b + s};
}

// Where the row lies inside a rounded box: the hull of the cross of two boxes and the four corner
// circles, exact since the box is convex.
Interval rounded(const Frame& f, const Row& r, float hx, float hy, float radius) {
    if (hx <= 0 || hy <= 0) return kNothing;
    radius = std::clamp(radius, 0.0f, std::min(hx, hy));
    if (radius <= 0) return box(f, r, hx, hy);
    float x = hx - radius, y = hy - radius;
    // Upright or turned by a right angle, one of u, v is fixed along the row.
    if (f.sn == 0 || f.cs == 0) {
        bool fixed_v = f.sn == 0;
        float across = std::fabs(fixed_v ? r.v0 : r.u0), core = fixed_v ? y : x, half = fixed_v ? hx : hy;
        float lim = fixed_v ? hy : hx;
        if (across > lim) return kNothing;
        if (across > core)
            half -= radius - std::sqrt(std::max(radius * radius - (across - core) * (across - core), 0.0f));
        return fixed_v ? slab(kEverything, r.u0, f.cs, half) : slab(kEverything, r.v0, f.sn, half);
    }
    Interval in = hull(box(f, r, hx, y), box(f, r, x, hy));
    for (float cu : {-x, x})
        for (float cv : {-y, y})
            in = hull(in, circle(f, r, cu, cv, radius));
    return in;
}

// Where the row meets the ellipse with semi-axes a, b: a quadratic in t.
Interval ellipse_interval(const Frame& f, const Row& r, float a, float b) {
    if (a <= 0 || b <= 0) return kNothing;
    float ia = 1 / (a * a), ib = 1 / (b * b);
    float qa = f.cs * f.cs * ia + f.sn * f.sn * ib;
    float qb = 2 * (r.u0 * f.cs * ia + r.v0 * f.sn * ib);
    float qc = r.u0 * r.u0 * ia + r.v0 * r.v0 * ib - 1;
    float disc = qb * qb - 4 * qa * qc;
    if (disc < 0) return kNothing;
    float s = std::sqrt(disc);
    return {(-qb - s) / (2 * qa), (-qb + s) / (2 * qa)};
}

float rounded_sdf(float u, float v, float hx, float hy, float radius) {
    float qx = std::fabs(u) - hx + radius, qy = std::fabs(v) - hy + radius;
    if (qx > 0 && qy > 0) return std::sqrt(qx * qx + qy * qy) - radius;
    return std::max(qx, qy) - radius;
}

// First-order distance to the ellipse; exact enough for a one-pixel edge.
float ellipse_sdf(float u, float v, float hx, float hy) {
    float iu = u / (hx * hx), iv = v / (hy * hy);
    float g = 2 * std::sqrt(iu * iu + iv * iv);
    float f = u * iu + v * iv - 1;
    return g > 0 ? f / g : -std::min(hx, hy);
}

// a * u + b * v <= k with (a, b) of unit length, so k - a u - b v is a distance in pixels.
struct HalfPlane {
    float a = 0, b = 0, k = 0;
};

HalfPlane unit_plane(float a, float b, float k) {
    float l = std::hypot(a, b);
    return {a / l, b / l, k / l};
}

// The part of a quad a fill amount leaves visible: up to two half-planes, intersected, or joined for a
// radial fill past half a turn.
struct Mask {
    int planes = 0;
    HalfPlane p[2];
    bool either = false;
};

float cover(const HalfPlane& h, float u, float v) {
    return clamp01(h.k - h.a * u - h.b * v + 0.5f);
}

float cover(const Mask& m, float u, float v) {
    if (m.planes == 0) return 1;
    float c = cover(m.p[0], u, v);
    if (m.planes == 1) return c;
    float d = cover(m.p[1], u, v);
    return m.either ? std::max(c, d) : std::min(c, d);
}

Interval mask_outer(Interval in, const Frame& f, const Row& r, const Mask& m) {
    if (m.either) return in;
    for (int i = 0; i < m.planes; ++i)
        in = restrict(in, f, r, m.p[i].a, m.p[i].b, m.p[i].k + 0.5f);
    return in;
}

Interval mask_inner(Interval in, const Frame& f, const Row& r, const Mask& m) {
    if (m.either) return kNothing;
    for (int i = 0; i < m.planes; ++i)
        in = restrict(in, f, r, m.p[i].a, m.p[i].b, m.p[i].k - 0.5f);
    return in;
}

int wrap(int origin, int n) {
    return ((origin % n) + n) % n;
}

// Radial fills sweep in the quad's own proportions (a quarter of Radial90 ends on the diagonal); angles are
// on screen, y down, so growing angles turn clockwise.
std::optional<Mask> make_mask(FillMethod m, int origin, float amount, bool clockwise, float hx, float hy) {
    if (m == FillMethod::None) return Mask{};
    if (!(amount > 0)) return std::nullopt;
    if (amount >= 1) return Mask{};
    Mask mask;
    if (m == FillMethod::Horizontal) {
        float k = -hx + 2 * hx * amount;
        mask.planes = 1;
        mask.p[0] = wrap(origin, 2) == 0 ? HalfPlane{1, 0, k} : HalfPlane{-1, 0, k};
        return mask;
    }
    if (m == FillMethod::Vertical) {
        float k = -hy + 2 * hy * amount;
        mask.planes = 1;
        mask.p[0] = wrap(origin, 2) == 0 ? HalfPlane{0, -1, k} : HalfPlane{0, 1, k};
        return mask;
    }
    int o = wrap(origin, 4);
    float dir = clockwise ? 1.0f : -1.0f;
    float pu = 0, pv = 0, start = 0, sweep = 0;
    if (m == FillMethod::Radial360) {
        constexpr float kStart[4] = {90, 0, 270, 180};
        start = kStart[o];
        sweep = 360;
    } else if (m == FillMethod::Radial180) {
        constexpr float kInward[4] = {270, 0, 90, 180};
        const float pivot[4][2] = {{0, hy}, {-hx, 0}, {0, -hy}, {hx, 0}};
        pu = pivot[o][0];
        pv = pivot[o][1];
        start = kInward[o] - dir * 90;
        sweep = 180;
    } else {
        constexpr float kInward[4] = {315, 45, 135, 225};
        const float pivot[4][2] = {{-hx, hy}, {-hx, -hy}, {hx, -hy}, {hx, hy}};
        pu = pivot[o][0];
        pv = pivot[o][1];
        start = kInward[o] - dir * 45;
        sweep = 90;
    }
    float filled = amount * sweep;
    float s = start * kDeg2Rad, e = (start + dir * filled) * kDeg2Rad;
    float w = 2 * hx, h = 2 * hy;
    // Ahead of the start ray and behind the end ray, turning in dir.
    float a0 = dir * std::sin(s) / w, b0 = -dir * std::cos(s) / h;
    float a1 = -dir * std::sin(e) / w, b1 = dir * std::cos(e) / h;
    mask.planes = 2;
    mask.p[0] = unit_plane(a0, b0, a0 * pu + b0 * pv);
    mask.p[1] = unit_plane(a1, b1, a1 * pu + b1 * pv);
    mask.either = filled > 180;
    return mask;
}

// Pixels [lo, hi) of a row, as offsets from its first pixel.
struct Span {
    int lo, hi;
};

[[gnu::always_inline]] inline Span span_of(Interval in, int n) {
    int lo = !(in.lo > 0) ? 0 : in.lo >= n ? n : static_cast<int>(std::ceil(in.lo));
    int hi = !(in.hi >= 0) ? 0 : in.hi >= n - 1 ? n : static_cast<int>(std::floor(in.hi)) + 1;
    return {lo, std::max(lo, hi)};
}

// The child within its parent; an empty child sits at the parent's end so that the pieces of a row stay in
// order.
Span nest(Span child, Span parent) {
    int lo = std::max(child.lo, parent.lo), hi = std::min(child.hi, parent.hi);
    if (lo >= hi) return {parent.hi, parent.hi};
    return {lo, hi};
}

// Visits each row the frame's box (half sizes x, y) may touch: visit(y, row, x_first, n) for the n pixels
// from x_first that the row may cover.
template <class Visit>
void scan(const PixelBox& clip, const Frame& f, float x, float y, Visit visit) {
    float ex = std::fabs(f.cs) * x + std::fabs(f.sn) * y + 1;
    float ey = std::fabs(f.sn) * x + std::fabs(f.cs) * y + 1;
    PixelBox b = bounds_of(clip, f.cx - ex, f.cy - ey, f.cx + ex, f.cy + ey);
    if (b.empty()) return;
    float dx = b.x0 + 0.5f - f.cx;
    for (int py = b.y0; py < b.y1; ++py) {
        float dy = py + 0.5f - f.cy;
        visit(py, Row{dx * f.cs - dy * f.sn, dx * f.sn + dy * f.cs}, b.x0, b.x1 - b.x0);
    }
}

struct Shape {
    bool ellipse = false;
    float hx = 0, hy = 0, radius = 0, outline = 0;
};

// The row within the shape grown (or, negative, shrunk) by grow pixels and within the mask.
Interval shape_interval(const Frame& f, const Row& r, const Shape& s, const Mask& m, float grow) {
    Interval in = s.ellipse ? ellipse_interval(f, r, s.hx + grow, s.hy + grow)
                            : rounded(f, r, s.hx + grow, s.hy + grow, s.radius + grow);
    if (grow > 0) return mask_outer(in, f, r, m);
    return mask_inner(in, f, r, m);
}

void paint_shape(const Target& tg, const Frame& f, const Shape& s, const Mask& mask, Color fill, Color rim) {
    float fill_a = clamp01(fill.a) * 255, rim_a = s.outline > 0 ? clamp01(rim.a) * 255 : 0;
    if (fill_a <= 0 && rim_a <= 0) return;
    Src fs = src_of(fill), rs = src_of(rim);
    uint32_t fill_u8 = alpha_u8(fill_a), rim_u8 = alpha_u8(rim_a);
    auto visit = [&](int y, const Row& r, int x_first, int n) {
        Span out = span_of(shape_interval(f, r, s, mask, 0.5f), n);
        if (out.lo >= out.hi) return;
        uint8_t* line = tg.px + static_cast<size_t>(y) * tg.stride + static_cast<size_t>(x_first) * 4;
        auto edge = [&](int t0, int t1) {
            for (int t = t0; t < t1; ++t) {
                float u = r.u0 + t * f.cs, v = r.v0 + t * f.sn;
                float d = s.ellipse ? ellipse_sdf(u, v, s.hx, s.hy) : rounded_sdf(u, v, s.hx, s.hy, s.radius);
                float cov = clamp01(0.5f - d);
                if (cov <= 0) continue;
                cov *= cover(mask, u, v);
                if (cov <= 0) continue;
                float w = s.outline > 0 ? clamp01(-d - s.outline + 0.5f) : 1;
                if (w >= 1)
                    blend(line + t * 4, fs, alpha_u8(fill_a * cov));
                else if (w <= 0)
                    blend(line + t * 4, rs, alpha_u8(rim_a * cov));
                else
                    blend(line + t * 4, mix(rs, fs, static_cast<uint32_t>(w * 256)),
                          alpha_u8((rim_a + (fill_a - rim_a) * w) * cov));
            }
        };
        // Nested pieces: covered at all, fully covered, touched by the fill, all fill. Only the pieces
        // between them need a per-pixel look.
        Span full = nest(span_of(shape_interval(f, r, s, mask, -0.5f), n), out);
        Span some_fill = full, all_fill = full;
        if (s.outline > 0) {
            some_fill = nest(span_of(shape_interval(f, r, s, mask, 0.5f - s.outline), n), full);
            all_fill = nest(span_of(shape_interval(f, r, s, mask, -0.5f - s.outline), n), some_fill);
        }
        edge(out.lo, full.lo);
        blend_span(line + full.lo * 4, some_fill.lo - full.lo, rs, rim_u8);
        edge(some_fill.lo, all_fill.lo);
        blend_span(line + all_fill.lo * 4, all_fill.hi - all_fill.lo, fs, fill_u8);
        edge(all_fill.hi, some_fill.hi);
        blend_span(line + some_fill.hi * 4, full.hi - some_fill.hi, rs, rim_u8);
        edge(full.hi, out.hi);
    };
    scan(tg.clip, f, s.hx, s.hy, visit);
}

// Maps each covered pixel to a texel of a sw x sh source (nearest) and hands it to sample(tx, ty, cov,
// pixel).
template <class Sample>
void paint_sampled(const Target& tg, const Frame& f, float hx, float hy, int sw, int sh, bool flip_x,
                   bool flip_y, Sample sample) {
    float kx = sw / (2 * hx), ky = sh / (2 * hy);
    auto texel = [&](float su, float sv, float cov, uint8_t* p) {
        int tx = std::clamp(static_cast<int>(su), 0, sw - 1);
        int ty = std::clamp(static_cast<int>(sv), 0, sh - 1);
        sample(flip_x ? sw - 1 - tx : tx, flip_y ? sh - 1 - ty : ty, cov, p);
    };
    auto visit = [&](int y, const Row& r, int x_first, int n) {
        Span out = span_of(box(f, r, hx + 0.5f, hy + 0.5f), n);
        Span full = nest(span_of(box(f, r, hx - 0.5f, hy - 0.5f), n), out);
        uint8_t* line = tg.px + static_cast<size_t>(y) * tg.stride + static_cast<size_t>(x_first) * 4;
        auto edge = [&](int t0, int t1) {
            for (int t = t0; t < t1; ++t) {
                float u = r.u0 + t * f.cs, v = r.v0 + t * f.sn;
                float cov = clamp01(0.5f - std::max(std::fabs(u) - hx, std::fabs(v) - hy));
                if (cov > 0) texel((u + hx) * kx, (v + hy) * ky, cov, line + t * 4);
            }
        };
        edge(out.lo, full.lo);
        // Inside, the texel position steps evenly along the row.
        float su = (r.u0 + full.lo * f.cs + hx) * kx, sv = (r.v0 + full.lo * f.sn + hy) * ky;
        float du = f.cs * kx, dv = f.sn * ky;
        for (int t = full.lo; t < full.hi; ++t, su += du, sv += dv)
            texel(su, sv, 1.0f, line + t * 4);
        edge(full.hi, out.hi);
    };
    scan(tg.clip, f, hx, hy, visit);
}

struct Placed {
    Frame f;
    float hx, hy;
};

std::optional<Placed> place(const Quad& q) {
    if (!finite(q.center) || !std::isfinite(q.rotation_deg) || !(q.size.x > 0) || !(q.size.y > 0))
        return std::nullopt;
    return Placed{frame_of(q.center, q.rotation_deg), std::min(q.size.x * 0.5f, kMaxHalf),
                  std::min(q.size.y * 0.5f, kMaxHalf)};
}

// Pictures are scaled to a few sizes only (exact up to 32 px, then steps of about 4%), so shapes that grow
// or shrink reuse them; the painter stretches the rest of the way.
int picture_size(float longer_px) {
    if (longer_px <= 32) return std::max(1, static_cast<int>(std::lround(longer_px)));
    return static_cast<int>(std::lround(std::exp2(std::round(std::log2(longer_px) * 16) / 16)));
}

// FNV-1a over what a drawing call was asked.
struct Digest {
    uint64_t h = 1469598103934665603ull;
    Digest& bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 1099511628211ull;
        return *this;
    }
    template <class T>
    Digest& operator<<(const T& v) {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
        return bytes(&v, sizeof v);
    }
    Digest& operator<<(Vector2 v) { return *this << v.x << v.y; }
    Digest& operator<<(Color c) { return *this << c.r << c.g << c.b << c.a; }
    Digest& operator<<(const Quad& q) {
        return *this << q.center << q.size << q.rotation_deg << q.flip_x << q.flip_y;
    }
    Digest& operator<<(std::string_view text) {
        *this << text.size();
        return bytes(text.data(), text.size());
    }
};

// Half the diagonal of a quad, the most any of its pixels lies from its centre.
float reach_of(Vector2 size) {
    return 0.5f * std::sqrt(size.x * size.x + size.y * size.y);
}

}  // namespace

Painter::Painter(Image& target, Font& font, PictureFont& pictures)
    : target_(target), font_(font), pictures_(pictures) {
    set_clip(std::nullopt);
}

void Painter::clear(Color c) {
    if (listed_) {
        Digest d;
        d << 'C' << c;
        PaintList::Args args;
        args.a = c;
        // Written, not blended: nothing under it shows.
        const int w = target_.width(), h = target_.height();
        return list({d.h, 0, 0, w, h, 0, 0, w, h}, args);
    }
    Src s = src_of(c);
    uint32_t px = (s.px & 0x00FFFFFFu) | to_byte(c.a) << 24;
    fill_px(target_.data().data(), target_.data().size() / 4, px);
}

void Painter::clear_clip(Color c) {
    Src s = src_of(c);
    uint32_t px = (s.px & 0x00FFFFFFu) | to_byte(c.a) << 24;
    size_t stride = static_cast<size_t>(target_.width()) * 4;
    for (int y = clip_y0_; y < clip_y1_; ++y)
        fill_px(target_.data().data() + y * stride + static_cast<size_t>(clip_x0_) * 4,
                static_cast<size_t>(clip_x1_ - clip_x0_), px);
}

bool Painter::list(uint64_t digest, Vector2 center, float reach, const PaintList::Args& args) {
    // Two pixels of slack for the anti-aliased rim and rounding.
    reach = std::min(reach, kMaxHalf) + 2;
    PixelBox all{0, 0, target_.width(), target_.height()};
    PixelBox b = bounds_of(all, center.x - reach, center.y - reach, center.x + reach, center.y + reach);
    if (b.empty()) return false;
    list({digest, b.x0, b.y0, b.x1, b.y1}, args);
    return true;
}

void Painter::list(const PaintCall& call, const PaintList::Args& args) {
    listed_->calls_.push_back(call);
    listed_->args_.push_back(args);
}

void PaintList::clear() {
    calls_.clear();
    args_.clear();
    text_.clear();
    points_.clear();
}

void PaintList::draw(Painter& p) const {
    const PixelBox clip{p.clip_x0_, p.clip_y0_, p.clip_x1_, p.clip_y1_};
    for (size_t i = 0; i < calls_.size(); ++i) {
        const PaintCall& c = calls_[i];
        if (c.x1 <= clip.x0 || clip.x1 <= c.x0 || c.y1 <= clip.y0 || clip.y1 <= c.y0) continue;
        const Args& a = args_[i];
        switch (a.kind) {
            case Kind::Clear:
                p.clear_clip(a.a);
                break;
            case Kind::Shape:
                p.fill_quad_outlined(a.q, a.a, a.b, a.f0, a.f1, a.method, a.i0, a.f2, a.flag);
                break;
            case Kind::Ellipse:
                p.fill_ellipse(a.q, a.a);
                break;
            case Kind::Line:
                line_.assign(points_.begin() + static_cast<std::ptrdiff_t>(a.from),
                             points_.begin() + static_cast<std::ptrdiff_t>(a.from + a.count));
                p.stroke_polyline(line_, a.f0, a.a, a.flag);
                break;
            case Kind::Image:
                p.draw_image(*a.image, a.q, a.a);
                break;
            case Kind::Picture:
                p.draw_picture(std::string_view(text_).substr(a.from, a.count), a.q, a.a);
                break;
            case Kind::Text:
                p.draw_text(std::string_view(text_).substr(a.from, a.count), a.q.center, a.f0, a.a, a.align,
                            a.max_width, a.f1);
                break;
        }
    }
}

void Painter::set_clip(std::optional<Rect> pixels) {
    int w = target_.width(), h = target_.height();
    clip_x0_ = clip_y0_ = 0;
    clip_x1_ = w;
    clip_y1_ = h;
    if (!pixels) return;
    const Rect& r = *pixels;
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height)) {
        clip_x1_ = clip_y1_ = 0;
        return;
    }
    // A pixel is inside when its centre is.
    auto edge = [](float v, int max) {
        return static_cast<int>(std::ceil(std::clamp<float>(v - 0.5f, 0, max)));
    };
    clip_x0_ = edge(r.x, w);
    clip_y0_ = edge(r.y, h);
    clip_x1_ = std::max(clip_x0_, edge(r.x + r.width, w));
    clip_y1_ = std::max(clip_y0_, edge(r.y + r.height, h));
}

void Painter::fill_quad(const Quad& q, Color c, float corner_radius_px) {
    fill_quad_outlined(q, c, c, 0, corner_radius_px);
}

void Painter::fill_ellipse(const Quad& q, Color c) {
    std::optional<Placed> pl = place(q);
    if (!pl) return;
    if (listed_) {
        Digest d;
        d << 'E' << q << c;
        PaintList::Args args;
        args.kind = PaintList::Kind::Ellipse;
        args.q = q;
        args.a = c;
        list(d.h, q.center, reach_of(q.size), args);
        return;
    }
    Target tg{target_.data().data(),
              static_cast<size_t>(target_.width()) * 4,
              {clip_x0_, clip_y0_, clip_x1_, clip_y1_}};
    paint_shape(tg, pl->f, Shape{true, pl->hx, pl->hy, 0, 0}, Mask{}, c, c);
}

void Painter::fill_quad_partial(const Quad& q, Color c, float corner_radius_px, FillMethod m, int origin,
                                float amount, bool clockwise) {
    fill_quad_outlined(q, c, c, 0, corner_radius_px, m, origin, amount, clockwise);
}

void Painter::fill_quad_outlined(const Quad& q, Color fill, Color outline, float outline_px,
                                 float corner_radius_px, FillMethod m, int origin, float amount,
                                 bool clockwise) {
    std::optional<Placed> pl = place(q);
    if (!pl) return;
    std::optional<Mask> mask = make_mask(m, origin, amount, clockwise, pl->hx, pl->hy);
    if (!mask) return;
    float most = std::min(pl->hx, pl->hy);
    float radius = corner_radius_px > 0 ? std::min(corner_radius_px, most) : 0;
    float rim = outline_px > 0 ? std::min(outline_px, most) : 0;
    if (listed_) {
        Digest d;
        d << 'Q' << q << fill << outline << rim << radius << m << origin << amount << clockwise;
        PaintList::Args args;
        args.kind = PaintList::Kind::Shape;
        args.q = q;
        args.a = fill;
        args.b = outline;
        args.f0 = outline_px;
        args.f1 = corner_radius_px;
        args.f2 = amount;
        args.i0 = origin;
        args.flag = clockwise;
        args.method = m;
        // An opaque upright rectangle leaves its own colour on every pixel it fully covers (out of its
        // rounded corners), whatever lay under it: a pixel rounds to full cover less than 1/500 px short.
        const bool opaque = to_byte(fill.a) == 255 && (rim == 0 || to_byte(outline.a) == 255);
        const bool upright = pl->f.cs == 1 || pl->f.cs == -1 || pl->f.sn == 1 || pl->f.sn == -1;
        if (list(d.h, q.center, reach_of(q.size), args) && opaque && upright &&
            (m == FillMethod::None || amount >= 1)) {
            const bool turned = pl->f.sn != 0;
            constexpr float kShort = 1e-3f;
            float hx = (turned ? pl->hy : pl->hx) - radius + kShort,
                  hy = (turned ? pl->hx : pl->hy) - radius + kShort;
            PaintCall& c = listed_->calls_.back();
            if (hx > 0 && hy > 0) {
                c.cover_x0 =
                    static_cast<int>(std::clamp<float>(std::ceil(q.center.x - hx), 0, target_.width()));
                c.cover_y0 =
                    static_cast<int>(std::clamp<float>(std::ceil(q.center.y - hy), 0, target_.height()));
                c.cover_x1 =
                    static_cast<int>(std::clamp<float>(std::floor(q.center.x + hx), 0, target_.width()));
                c.cover_y1 =
                    static_cast<int>(std::clamp<float>(std::floor(q.center.y + hy), 0, target_.height()));
            }
        }
        return;
    }
    Target tg{target_.data().data(),
              static_cast<size_t>(target_.width()) * 4,
              {clip_x0_, clip_y0_, clip_x1_, clip_y1_}};
    paint_shape(tg, pl->f, Shape{false, pl->hx, pl->hy, radius, rim}, *mask, fill, outline);
}

void Painter::stroke_polyline(const std::vector<Vector2>& pts, float width_px, Color c, bool closed) {
    if (pts.size() < 2 || !(width_px > 0) || !std::isfinite(width_px)) return;
    float alpha = clamp01(c.a);
    if (alpha <= 0) return;
    float radius = std::min(width_px, kMaxHalf) * 0.5f;

    float fx0 = INFINITY, fy0 = INFINITY, fx1 = -INFINITY, fy1 = -INFINITY;
    for (const Vector2& p : pts) {
        if (!finite(p)) continue;
        fx0 = std::min(fx0, p.x);
        fy0 = std::min(fy0, p.y);
        fx1 = std::max(fx1, p.x);
        fy1 = std::max(fy1, p.y);
    }
    if (!(fx0 <= fx1)) return;
    PixelBox clip{clip_x0_, clip_y0_, clip_x1_, clip_y1_};
    PixelBox b = bounds_of(clip, fx0 - radius - 1, fy0 - radius - 1, fx1 + radius + 1, fy1 + radius + 1);
    if (b.empty()) return;
    if (listed_) {
        Digest d;
        d << 'L' << width_px << c << closed << pts.size();
        for (const Vector2& p : pts)
            d << p;
        PaintList::Args args;
        args.kind = PaintList::Kind::Line;
        args.a = c;
        args.f0 = width_px;
        args.flag = closed;
        args.from = listed_->points_.size();
        args.count = pts.size();
        listed_->points_.insert(listed_->points_.end(), pts.begin(), pts.end());
        return list({d.h, b.x0, b.y0, b.x1, b.y1}, args);
    }

    // Coverage of the whole line first (the most of its segments per pixel), so joins blend once.
    size_t bw = b.x1 - b.x0, bh = b.y1 - b.y0;
    scratch_.assign(bw * bh, 0);
    scratch_rows_.assign(bh * 2, 0);
    for (size_t y = 0; y < bh; ++y)
        scratch_rows_[y * 2] = static_cast<int>(bw);

    size_t count = closed && pts.size() > 2 ? pts.size() : pts.size() - 1;
    for (size_t i = 0; i < count; ++i) {
        Vector2 a = pts[i], e = pts[(i + 1) % pts.size()];
        if (!finite(a) || !finite(e)) continue;
        Vector2 d = e - a;
        float len = d.magnitude();
        Vector2 dir = len > 1e-6f ? d / len : Vector2{1, 0};
        Vector2 mid = (a + e) * 0.5f;
        Frame f{mid.x, mid.y, dir.x, -dir.y};
        float half = len * 0.5f;
        auto visit = [&](int y, const Row& r, int x_first, int n) {
            Span out = span_of(box(f, r, half + radius + 0.5f, radius + 0.5f), n);
            if (out.lo >= out.hi) return;
            Span full = nest(span_of(box(f, r, half, radius - 0.5f), n), out);
            size_t row = y - b.y0;
            int off = x_first - b.x0;
            uint8_t* cov = &scratch_[row * bw + off];
            for (int t = out.lo; t < out.hi; ++t) {
                if (t >= full.lo && t < full.hi) {
                    cov[t] = 255;
                    continue;
                }
                float u = r.u0 + t * f.cs, v = r.v0 + t * f.sn;
                float du = std::max(std::fabs(u) - half, 0.0f);
                auto c8 =
                    static_cast<uint8_t>(alpha_u8(clamp01(radius + 0.5f - std::sqrt(du * du + v * v)) * 255));
                cov[t] = std::max(cov[t], c8);
            }
            scratch_rows_[row * 2] = std::min(scratch_rows_[row * 2], off + out.lo);
            scratch_rows_[row * 2 + 1] = std::max(scratch_rows_[row * 2 + 1], off + out.hi);
        };
        scan(b, f, half + radius, radius, visit);
    }

    Src s = src_of(c);
    uint8_t* px = target_.data().data();
    size_t stride = static_cast<size_t>(target_.width()) * 4;
    for (size_t y = 0; y < bh; ++y) {
        uint8_t* line = px + (y + b.y0) * stride + static_cast<size_t>(b.x0) * 4;
        const uint8_t* cov = &scratch_[y * bw];
        for (int x = scratch_rows_[y * 2]; x < scratch_rows_[y * 2 + 1]; ++x)
            if (cov[x]) blend(line + x * 4, s, alpha_u8(cov[x] * alpha));
    }
}

void Painter::draw_image(const Image& src, const Quad& q, Color tint) {
    if (src.width() <= 0 || src.height() <= 0) return;
    std::optional<Placed> pl = place(q);
    if (!pl) return;
    float ta = clamp01(tint.a);
    if (ta <= 0) return;
    if (listed_) {
        // The source by its pixels: a texture's picture may be rebuilt in place.
        Digest d;
        d << 'I' << q << tint << src.width() << src.height();
        d.bytes(src.data().data(), src.data().size());
        PaintList::Args args;
        args.kind = PaintList::Kind::Image;
        args.q = q;
        args.a = tint;
        args.image = &src;
        list(d.h, q.center, reach_of(q.size), args);
        return;
    }
    uint32_t tr = to_byte(tint.r), tgn = to_byte(tint.g), tb = to_byte(tint.b);
    bool untinted = tr == 255 && tgn == 255 && tb == 255 && ta >= 1;
    const uint8_t* texels = src.data().data();
    size_t sw = src.width();
    Target tg{target_.data().data(),
              static_cast<size_t>(target_.width()) * 4,
              {clip_x0_, clip_y0_, clip_x1_, clip_y1_}};
    paint_sampled(
        tg, pl->f, pl->hx, pl->hy, src.width(), src.height(), q.flip_x, q.flip_y,
        [&](int tx, int ty, float cov, uint8_t* p) {
            const uint8_t* t = texels + (static_cast<size_t>(ty) * sw + tx) * 4;
            if (t[3] == 0) return;
            if (untinted && t[3] == 255 && cov >= 1) {
                store(p, load(t));
                return;
            }
            uint32_t a = alpha_u8(t[3] * ta * cov);
            if (a == 0) return;
            blend(p, src_of((t[0] * tr + 127) / 255, (t[1] * tgn + 127) / 255, (t[2] * tb + 127) / 255), a);
        });
}

bool Painter::draw_picture(std::string_view utf8, const Quad& q, Color tint) {
    if (utf8.empty() || !place(q)) return false;
    float aspect = pictures_.aspect(utf8);
    if (!(aspect > 0)) return false;
    Vector2 fit = q.size.x / q.size.y > aspect ? Vector2{q.size.y * aspect, q.size.y}
                                               : Vector2{q.size.x, q.size.x / aspect};
    auto picture = pictures_.render(utf8, picture_size(std::min(std::max(fit.x, fit.y), 1024.0f)));
    if (!picture) return false;
    // At the kept size itself (a few percent off the fit at most), so an upright picture is copied
    // pixel for pixel.
    Quad kept = q;
    kept.size = {static_cast<float>(picture->width()), static_cast<float>(picture->height())};
    if (listed_) {
        // A picture is drawn from its text and size alone.
        Digest d;
        d << 'P' << utf8 << kept << tint;
        PaintList::Args args;
        args.kind = PaintList::Kind::Picture;
        args.q = q;
        args.a = tint;
        args.from = listed_->text_.size();
        args.count = utf8.size();
        listed_->text_.append(utf8);
        list(d.h, q.center, reach_of(kept.size), args);
        return true;
    }
    if (frame_of(q.center, q.rotation_deg).cs == 1.0f)
        copy_image(*picture, kept, tint);
    else
        draw_image(*picture, kept, tint);
    return true;
}

void Painter::copy_image(const Image& src, const Quad& q, Color tint) {
    float ta = clamp01(tint.a);
    if (ta <= 0 || !finite(q.center)) return;
    int w = src.width(), h = src.height();
    float fx = std::clamp(q.center.x - w * 0.5f, -1e8f, 1e8f),
          fy = std::clamp(q.center.y - h * 0.5f, -1e8f, 1e8f);
    int x0 = static_cast<int>(std::lround(fx)), y0 = static_cast<int>(std::lround(fy));
    int ax0 = std::max(x0, clip_x0_), ay0 = std::max(y0, clip_y0_);
    int ax1 = std::min(x0 + w, clip_x1_), ay1 = std::min(y0 + h, clip_y1_);
    if (ax0 >= ax1 || ay0 >= ay1) return;
    uint32_t tr = to_byte(tint.r), tg = to_byte(tint.g), tb = to_byte(tint.b), ta8 = alpha_u8(ta * 255);
    bool plain = tr == 255 && tg == 255 && tb == 255;
    const uint8_t* texels = src.data().data();
    uint8_t* px = target_.data().data();
    size_t stride = static_cast<size_t>(target_.width()) * 4;
    for (int y = ay0; y < ay1; ++y) {
        int ty = q.flip_y ? h - 1 - (y - y0) : y - y0;
        const uint8_t* row = texels + static_cast<size_t>(ty) * w * 4;
        uint8_t* line = px + static_cast<size_t>(y) * stride;
        for (int x = ax0; x < ax1; ++x) {
            int tx = q.flip_x ? w - 1 - (x - x0) : x - x0;
            const uint8_t* t = row + static_cast<size_t>(tx) * 4;
            if (t[3] == 0) continue;
            uint8_t* p = line + static_cast<size_t>(x) * 4;
            if (plain && ta8 == 255 && t[3] == 255) {
                store(p, load(t));
                continue;
            }
            uint32_t a = ta8 == 255 ? t[3] : (t[3] * ta8 + 127) / 255;
            Src s = plain ? src_of(t[0], t[1], t[2])
                          : src_of((t[0] * tr + 127) / 255, (t[1] * tg + 127) / 255, (t[2] * tb + 127) / 255);
            blend(p, s, a);
        }
    }
}

void Painter::draw_text(std::string_view utf8, Vector2 pos, float size_px, Color c, TextAlign align,
                        std::optional<float> max_width, float rotation_deg) {
    if (utf8.empty() || !finite(pos) || !(size_px >= 1) || !std::isfinite(rotation_deg)) return;
    float alpha = clamp01(c.a);
    if (alpha <= 0) return;
    int wrap = 0;
    if (max_width) {
        if (!(*max_width >= 1)) return;
        wrap = static_cast<int>(std::lround(std::min(*max_width, 1e6f)));
    }
    auto mask = font_.render(utf8, static_cast<int>(std::lround(std::min(size_px, 1e4f))), wrap, align);
    if (!mask) return;
    if (listed_) {
        Digest d;
        d << 'T' << utf8 << pos << size_px << c << align << wrap << rotation_deg;
        // The run lies within its length of the anchor, whichever way it is aligned and turned.
        float w = static_cast<float>(mask->width), h = static_cast<float>(mask->height);
        PaintList::Args args;
        args.kind = PaintList::Kind::Text;
        args.a = c;
        args.f0 = size_px;
        args.f1 = rotation_deg;
        args.align = align;
        args.max_width = max_width;
        args.from = listed_->text_.size();
        args.count = utf8.size();
        args.q.center = pos;
        listed_->text_.append(utf8);
        list(d.h, pos, std::sqrt(w * w + h * h), args);
        return;
    }

    Src s = src_of(c);
    uint32_t a8 = alpha_u8(alpha * 255);
    float w = mask->width, h = mask->height;
    // From the anchor to the centre of the run, along the text's own x axis.
    float shift = align == TextAlign::Left ? w / 2 : align == TextAlign::Right ? -w / 2 : 0;
    Frame f = frame_of(pos, rotation_deg);
    PixelBox clip{clip_x0_, clip_y0_, clip_x1_, clip_y1_};
    uint8_t* px = target_.data().data();
    size_t stride = static_cast<size_t>(target_.width()) * 4;

    if (f.cs == 1.0f) {
        float fx = std::clamp(pos.x + shift - w / 2, -1e8f, 1e8f),
              fy = std::clamp(pos.y - h / 2, -1e8f, 1e8f);
        int x0 = static_cast<int>(std::lround(fx)), y0 = static_cast<int>(std::lround(fy));
        int ax0 = std::max(x0, clip.x0), ay0 = std::max(y0, clip.y0);
        int ax1 = std::min(x0 + mask->width, clip.x1), ay1 = std::min(y0 + mask->height, clip.y1);
        for (int y = ay0; y < ay1; ++y) {
            const uint8_t* m = mask->coverage.data() + static_cast<size_t>(y - y0) * mask->width;
            uint8_t* line = px + static_cast<size_t>(y) * stride;
            for (int x = ax0; x < ax1; ++x)
                if (uint32_t k = m[x - x0]) blend(line + static_cast<size_t>(x) * 4, s, (k * a8 + 127) / 255);
        }
        return;
    }
    f.cx += shift * f.cs;
    f.cy -= shift * f.sn;
    Target tg{px, stride, clip};
    paint_sampled(tg, f, w / 2, h / 2, mask->width, mask->height, false, false,
                  [&](int tx, int ty, float cov, uint8_t* p) {
                      uint8_t m = mask->coverage[static_cast<size_t>(ty) * mask->width + tx];
                      if (m) blend(p, s, alpha_u8(m * alpha * cov));
                  });
}

}  // namespace engine::render
