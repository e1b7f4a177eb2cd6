#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {

class Texture2D;

// Colour and texture placement that renderers draw with. A material named in scene data is one shared object
// for the run: changing its colour shows on every renderer that uses it. A renderer's own copy
// (Renderer::material()) changes that renderer alone.
class Material {
  public:
    explicit Material(std::string name) : name_(std::move(name)) {}

    // The shared material of this name, made on first use; lives until the next fresh launch.
    static std::shared_ptr<Material> shared(std::string_view name);

    const std::string& name() const { return name_; }

    Color color = Color::white();
    std::shared_ptr<Texture2D> main_texture;
    // Texture coordinates are (uv × scale + offset), repeating, so a scrolled texture wraps seamlessly.
    Vector2 main_texture_offset;
    Vector2 main_texture_scale{1, 1};

    // A copy named "<name> (Instance)".
    std::shared_ptr<Material> instance() const;
    // The texture colour at a point of the drawn quad (0..1, y up), tinted by `color`; just `color` without
    // texture.
    Color sample(float u, float v) const;

  private:
    std::string name_;
};

// Scene data: a material name, or {"name": ..., "color": ..., "texture": sprite path, "offset": [x, y],
// "scale": [x, y]} which also sets those properties on the shared material.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static void read(const Json& j, std::shared_ptr<Material>& out, FieldContext& ctx);
    static void remap(std::shared_ptr<Material>&, const RemapFn&) {}
};

}  // namespace engine
