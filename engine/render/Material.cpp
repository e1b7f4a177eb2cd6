/*
 * Keeps a table of shared materials by name, makes separate copies of them, samples their
 * repeating texture and reads them from scene data. The codec looks names up through
 * Material::shared, so properties given in scene data land on the object that other users of that
 * name hold. Clearing the table drops its own references only; a material still held elsewhere
 * lives on, and the next lookup of its name makes a new one.
 */
#include "engine/render/Material.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/RunStatics.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
std::map<std::string, std::shared_ptr<Material>, std::less<>>& table() {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> t;
    // A static initialiser runs once, so the clearing callback is added on first use and not again
    // on later calls.
    static bool registered = (RunStatics::add("engine::Material", [] { t.clear(); }), true);
    (void)registered;
    return t;
}
}  // namespace

std::shared_ptr<Material> Material::shared(std::string_view name) {
    auto& t = table();
    if (auto it = t.find(name); it != t.end()) return it->second;
    auto m = std::make_shared<Material>(std::string(name));
    t.emplace(std::string(name), m);
    return m;
}

std::shared_ptr<Material> Material::instance() const {
    // The copy is not put in the table, so shared() does not find it; the texture itself is still
    // shared.
    auto m = std::make_shared<Material>(name_ + " (Instance)");
    m->color = color;
    m->main_texture = main_texture;
    m->main_texture_offset = main_texture_offset;
    m->main_texture_scale = main_texture_scale;
    return m;
}

Color Material::sample(float u, float v) const {
    if (!main_texture) return color;
    float tu = u * main_texture_scale.x + main_texture_offset.x;
    float tv = v * main_texture_scale.y + main_texture_offset.y;
    // Subtracting the floor wraps both ways: 2.25 becomes 0.25 and -0.25 becomes 0.75.
    tu -= std::floor(tu);
    tv -= std::floor(tv);
    return main_texture->sample(tu, tv) * color;
}

void FieldCodec<std::shared_ptr<Material>>::read(const Json& j, std::shared_ptr<Material>& out,
                                                 FieldContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    if (j.is_string()) {
        out = Material::shared(j.get<std::string>());
        return;
    }
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
        return ctx.error("expected a material name or {\"name\": ..., \"color\": ...}");
    // Keys that are absent leave the shared material's present values alone.
    auto m = Material::shared(j["name"].get<std::string>());
    if (j.contains("color")) FieldCodec<Color>::read(j["color"], m->color, ctx);
    if (j.contains("offset")) FieldCodec<Vector2>::read(j["offset"], m->main_texture_offset, ctx);
    if (j.contains("scale")) FieldCodec<Vector2>::read(j["scale"], m->main_texture_scale, ctx);
    if (j.contains("texture")) {
        if (!j["texture"].is_string()) return ctx.error("material texture: expected a sprite path");
        m->main_texture = Sprites::load(j["texture"].get<std::string>()).texture();
    }
    out = m;
}

}  // namespace engine
