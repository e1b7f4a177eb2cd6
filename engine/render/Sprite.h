#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Reflection.h"
#include "engine/render/Bounds.h"

namespace engine {

class Texture2D;

// A picture to draw: a rectangle of a texture, or (there is no art) placeholder art named by its resource
// path. Cheap to copy; copies of one sprite compare equal.
class Sprite {
  public:
    static constexpr float kPixelsPerUnit = 100.0f;
    static constexpr float kDefaultSizePx = 100.0f;

    // No sprite.
    Sprite() = default;
    // Placeholder art for a resource path ("Gameplay/Tray/2"); size in pixels.
    static Sprite placeholder(std::string path, Vector2 size_px = {kDefaultSizePx, kDefaultSizePx},
                              Vector2 pivot = {0.5f, 0.5f}, float pixels_per_unit = kPixelsPerUnit);
    // A rectangle (pixels, y up) of a texture. An empty texture or rect gives no sprite.
    static Sprite create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                         float pixels_per_unit = kPixelsPerUnit);

    bool empty() const { return !data_; }
    explicit operator bool() const { return !empty(); }

    // The last part of the resource path ("2" for "Gameplay/Tray/2"); a created sprite takes its texture's
    // name.
    const std::string& name() const;
    const std::string& path() const;
    bool is_placeholder() const;
    // In pixels; for a created sprite, where it lies in its texture.
    Rect rect() const;
    // 0..1 across the rect; (0.5, 0.5) is the centre.
    Vector2 pivot() const;
    float pixels_per_unit() const;
    // World units at scale 1.
    Vector2 size() const;
    // Local extent around the pivot, in world units.
    Bounds bounds() const;
    // Its texture; placeholder art makes an opaque picture of its pixel size once (at most 1024 a side).
    std::shared_ptr<Texture2D> texture() const;

    // The same picture with another pixel size or pivot.
    Sprite with_size(Vector2 size_px) const;
    Sprite with_pivot(Vector2 pivot) const;

    bool operator==(const Sprite& o) const;

  private:
    struct Data;
    std::shared_ptr<const Data> data_;
};

// Scene data: null (no sprite), a resource path, or {"path" (or "name"): ..., "size": [w, h] pixels,
// "pivot": [x, y], "pixels_per_unit": n}.
template <>
struct FieldCodec<Sprite> {
    static void read(const Json& j, Sprite& out, FieldContext& ctx);
    static void remap(Sprite&, const RemapFn&) {}
};

}  // namespace engine
