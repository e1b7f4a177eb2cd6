#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "services/RateUSManager.h"

namespace services {

// An empty-star button of the rating dialog: pressing it chooses `currentIndex` stars.
class EmptyStarModel : public engine::Behaviour {
  public:
    engine::Ref<RateUSManager> manager;
    int currentIndex = 0;

    void onRateClicked();

    void OnEnable() override;
    void OnDisable() override;

    static void register_type();

  private:
    int listener_ = 0;
};

}  // namespace services
