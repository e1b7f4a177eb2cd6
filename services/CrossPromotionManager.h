#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace services {

// Shows one random icon of a fixed set; each icon's button opens the store address set in the scene.
class CrossPromotionManager : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Image>> icons;

    void IconClick(std::string url);

    void Awake() override;

    static void register_type();
};

}  // namespace services
