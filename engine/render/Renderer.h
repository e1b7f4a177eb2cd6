#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Engine;

// Anything drawn in the world: sorted by sorting layer, then sorting order, then depth (farther first).
// The painter multiplies a renderer's own colour by its material's colour.
class Renderer : public Behaviour {
  public:
    std::string sorting_layer_name = "Default";
    int sorting_order = 0;

    int sorting_layer_value() const;
    // World-space extent of what it draws.
    virtual Bounds bounds() const = 0;

    // The material drawn with: its own copy once material() was asked for, else the shared one (by default a
    // shared material named "Default").
    std::shared_ptr<Material> shared_material() const;
    void set_shared_material(std::shared_ptr<Material> m);
    // This renderer's own copy, made on first call from the shared material, so changes stay with it.
    Material& material();

    // Enabled renderers on active objects, in draw order (first drawn first).
    static std::vector<Renderer*> draw_order(const Engine& engine);

    static void register_type();

  private:
    std::shared_ptr<Material> material_;
    bool own_material_ = false;
};

}  // namespace engine
