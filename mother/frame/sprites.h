#pragma once

#include "engine/Component.h"
#include "engine/render/Sprite.h"

namespace Mother_Module {

// Holds one picture for the scene; nothing reads it.
class sprites : public engine::Behaviour {
  public:
    engine::Sprite sprite;

    static void register_type();
};

}  // namespace Mother_Module
