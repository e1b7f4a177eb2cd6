/*
 * Implements a sprite as a light handle on shared data, where a handle without data is the empty
 * sprite. A sprite either wraps a given texture or is a placeholder known by its path, whose
 * checkered picture is made when texture() first needs it. The with_ methods copy the data and
 * change the copy, so other handles keep their values. The field codec at the end builds sprites
 * from JSON with these same calls.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/render/Sprites.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct Sprite::Data {
    std::string path;
    std::string name;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixels_per_unit = kPixelsPerUnit;
    std::shared_ptr<Texture2D> texture;            // created sprites
    // Copied handles share this picture, since they share the data.
    mutable std::shared_ptr<Texture2D> generated;  // placeholder art, made on first use
};

namespace {

const std::string& empty_text() {
    static const std::string s;
    return s;
}

// Rejects NaN, infinity, zero and negative numbers. size() divides by pixels_per_unit, so that
// value must pass through here.
float sane(float v, float fallback) {
    return std::isfinite(v) && v > 0 ? v : fallback;
}

// A stable, soft colour per name, so the same sprite always looks the same.
Color colour_of(const std::string& key) {
    // FNV-1a over the bytes of the key, which gives the same number in each run, as std::hash need
    // not.
    uint32_t h = 2166136261u;
    for (unsigned char c : key)
        h = (h ^ c) * 16777619u;
    // Hue runs from 0 up to 6, one unit per sixth of the colour wheel. A remainder of 90 gives hue
    // 1.5, so c is 0.405, x 0.2025 and m 0.495, and the colour is about (0.70, 0.90, 0.50), a soft
    // green.
    float hue = static_cast<float>(h % 360) / 60.0f;
    float s = 0.45f, v = 0.9f;
    float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (hue < 1)
        r = c, g = x;
    else if (hue < 2)
        r = x, g = c;
    else if (hue < 3)
        g = c, b = x;
    else if (hue < 4)
        g = x, b = c;
    else if (hue < 5)
        r = x, b = c;
    else
        r = c, b = x;
    return {r + m, g + m, b + m, 1};
}

}  // namespace

Sprite Sprite::placeholder(std::string path, Vector2 size_px, Vector2 pivot, float pixels_per_unit) {
    auto d = std::make_shared<Data>();
    // The name is the part after the last slash: "ui/icons/star" becomes "star". It has to be
    // taken before path is moved away below.
    auto slash = path.find_last_of('/');
    d->name = slash == std::string::npos ? path : path.substr(slash + 1);
    d->path = std::move(path);
    d->rect = {0, 0, sane(size_px.x, kDefaultSizePx), sane(size_px.y, kDefaultSizePx)};
    d->pivot = pivot;
    d->pixels_per_unit = sane(pixels_per_unit, kPixelsPerUnit);
    Sprite s;
    s.data_ = std::move(d);
    return s;
}

Sprite Sprite::create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                      float pixels_per_unit) {
    // The negated comparisons also turn down NaN, which a plain "<= 0" would let through. The
    // result is then the empty sprite.
    if (!texture || !(rect.width > 0) || !(rect.height > 0)) return {};
    auto d = std::make_shared<Data>();
    // Read before the texture pointer is moved into the data.
    d->name = texture->name;
    d->rect = rect;
    d->pivot = pivot;
    d->pixels_per_unit = sane(pixels_per_unit, kPixelsPerUnit);
    d->texture = std::move(texture);
    Sprite s;
    s.data_ = std::move(d);
    return s;
}

const std::string& Sprite::name() const {
    return data_ ? data_->name : empty_text();
}
const std::string& Sprite::path() const {
    return data_ ? data_->path : empty_text();
}
// False for the empty sprite too, so false alone doesn't mean there is a texture.
bool Sprite::is_placeholder() const {
    return data_ && !data_->texture;
}
Rect Sprite::rect() const {
    return data_ ? data_->rect : Rect{};
}
Vector2 Sprite::pivot() const {
    return data_ ? data_->pivot : Vector2{0.5f, 0.5f};
}
float Sprite::pixels_per_unit() const {
    return data_ ? data_->pixels_per_unit : kPixelsPerUnit;
}

// Size in world units: 200 by 100 pixels at 100 pixels per unit is 2 by 1.
Vector2 Sprite::size() const {
    if (!data_) return {};
    return {data_->rect.width / data_->pixels_per_unit, data_->rect.height / data_->pixels_per_unit};
}

Bounds Sprite::bounds() const {
    Vector2 s = size();
    Vector2 p = pivot();
    // The centre is measured from the pivot, which sits at the origin. For a 2 by 1 sprite, pivot
    // (0, 0) puts the centre at (1, 0.5) and pivot (0.5, 0.5) puts it at (0, 0).
    return Bounds({s.x * (0.5f - p.x), s.y * (0.5f - p.y), 0}, {s.x, s.y, 0});
}

std::shared_ptr<Texture2D> Sprite::texture() const {
    if (!data_) return nullptr;
    if (data_->texture) return data_->texture;
    if (!data_->generated) {
        // Only the generated picture is limited to 1 to 1024 pixels a side; rect() and size() keep
        // the full measure. A 0.3 pixel side still gets one pixel.
        int w = std::clamp(static_cast<int>(std::lround(data_->rect.width)), 1, 1024);
        int h = std::clamp(static_cast<int>(std::lround(data_->rect.height)), 1, 1024);
        auto t = Texture2D::create(w, h);
        t->name = data_->name;
        // Coloured by the whole path, so sprites with the same name in different folders can
        // differ.
        Color base = colour_of(data_->path);
        Color light{std::min(1.0f, base.r * 1.08f), std::min(1.0f, base.g * 1.08f),
                    std::min(1.0f, base.b * 1.08f), 1};
        // Soft 16-pixel checks, so a scrolled or erased picture shows its movement.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                t->set_pixel(x, y, ((x / 16 + y / 16) % 2) ? light : base);
        t->apply();
        data_->generated = std::move(t);
    }
    return data_->generated;
}

Sprite Sprite::with_size(Vector2 size_px) const {
    if (!data_) return {};
    auto d = std::make_shared<Data>(*data_);
    d->rect.width = sane(size_px.x, d->rect.width);
    // A side that isn't a positive finite number keeps its old length, each side on its own.
    d->rect.height = sane(size_px.y, d->rect.height);
    // The copied data may hold a picture made for the old size; dropping it makes texture() draw a
    // new one.
    d->generated.reset();
    Sprite s;
    s.data_ = std::move(d);
    return s;
}

Sprite Sprite::with_pivot(Vector2 pivot) const {
    if (!data_) return {};
    // The generated picture stays shared with the original, as its pixels don't depend on the
    // pivot.
    auto d = std::make_shared<Data>(*data_);
    d->pivot = pivot;
    Sprite s;
    s.data_ = std::move(d);
    return s;
}

// Compares by value when the handles don't share data. The generated picture is left out, so a
// placeholder still equals its twin after only one of them has been drawn.
bool Sprite::operator==(const Sprite& o) const {
    if (data_ == o.data_) return true;
    if (!data_ || !o.data_) return false;
    const Data& a = *data_;
    const Data& b = *o.data_;
    return a.texture == b.texture && a.path == b.path && a.rect.x == b.rect.x && a.rect.y == b.rect.y &&
           a.rect.width == b.rect.width && a.rect.height == b.rect.height && a.pivot == b.pivot &&
           a.pixels_per_unit == b.pixels_per_unit;
}

// Accepts null, a path string or an object. The optional object fields are applied in turn to the
// loaded sprite, and out is written at the end, so the error return below leaves it as it was.
void FieldCodec<Sprite>::read(const Json& j, Sprite& out, FieldContext& ctx) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (j.is_string()) {
        out = Sprites::load(j.get<std::string>());
        return;
    }
    // "path" wins when both keys are present, even if its value then proves not to be a string.
    const char* key = j.is_object() ? (j.contains("path")   ? "path"
                                       : j.contains("name") ? "name"
                                                            : nullptr)
                                    : nullptr;
    if (!key || !j[key].is_string())
        return ctx.error("expected a sprite path or {\"path\": ..., \"size\": [w, h], \"pivot\": [x, y]}");
    Sprite s = Sprites::load(j[key].get<std::string>());
    if (j.contains("pixels_per_unit")) {
        float ppu = s.pixels_per_unit();
        FieldCodec<float>::read(j["pixels_per_unit"], ppu, ctx);
        s = Sprite::placeholder(s.path(), {s.rect().width, s.rect().height}, s.pivot(), ppu);
    }
    if (j.contains("size")) {
        // Starts from the loaded sprite's own size, in pixels rather than world units.
        Vector2 size{s.rect().width, s.rect().height};
        FieldCodec<Vector2>::read(j["size"], size, ctx);
        s = s.with_size(size);
    }
    if (j.contains("pivot")) {
        Vector2 pivot = s.pivot();
        FieldCodec<Vector2>::read(j["pivot"], pivot, ctx);
        s = s.with_pivot(pivot);
    }
    out = s;
}

}  // namespace engine
