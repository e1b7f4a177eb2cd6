/*
 * Settles which material a renderer draws with and puts the enabled renderers in painting order.
 * material_ stays null while the default is in use, and own_material_ tells whether it holds a
 * private copy. Changes through material() therefore stay with one renderer, while those made to a
 * shared material reach its other users.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/render/SortingLayers.h"

namespace engine {

int Renderer::sorting_layer_value() const {
    return SortingLayers::value(sorting_layer_name);
}

std::shared_ptr<Material> Renderer::shared_material() const {
    return material_ ? material_ : Material::shared("Default");
}

void Renderer::set_shared_material(std::shared_ptr<Material> m) {
    // Drops any private copy, so the next material() copies the new one; null goes back to the
    // default.
    material_ = std::move(m);
    own_material_ = false;
}

Material& Renderer::material() {
    if (!own_material_) {
        material_ = shared_material()->instance();
        own_material_ = true;
    }
    return *material_;
}

std::vector<Renderer*> Renderer::draw_order(const Engine& engine) {
    struct Entry {
        Renderer* r;
        int layer;
        float z;
        size_t seq;
    };
    std::vector<Entry> entries;
    for (Renderer* r : engine.find_objects_of_type<Renderer>())
        if (r->enabled())
            entries.push_back({r, r->sorting_layer_value(), r->transform().position().z, entries.size()});
    // std::sort is not stable, so seq settles full ties by the order found. Within a layer and
    // order, z 5 is drawn before z 2.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.r->sorting_order != b.r->sorting_order) return a.r->sorting_order < b.r->sorting_order;
        if (a.z != b.z) return a.z > b.z;
        return a.seq < b.seq;
    });
    std::vector<Renderer*> out;
    out.reserve(entries.size());
    for (auto& e : entries)
        out.push_back(e.r);
    return out;
}

void Renderer::register_type() {
    Registry::instance()
        .add<Renderer>("Renderer")
        .field("sorting_layer_name", &Renderer::sorting_layer_name)
        .field("sorting_order", &Renderer::sorting_order)
        .field("material", &Renderer::material_);
}

}  // namespace engine
