#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace services {

// One form of the star rating dialog: the player picks stars, and closing after a choice records the rating;
// 4 or 5 stars also ask for the store's in-app review.
class RateUSManager : public engine::Behaviour {
  public:
    // The filled-star images, first star first.
    std::vector<engine::Ref<engine::GameObject>> filledStars;
    engine::Ref<engine::Text> NotNowButtonTxt;
    engine::Ref<engine::Button> NotNowBtn;
    // The dialog's outer object, hidden together with the form.
    engine::Ref<engine::GameObject> parentObj;

    void onRateClicked(int index);
    void closeButtonPressed();

    void OnEnable() override;
    void OnDisable() override;

    static void register_type();

  private:
    int mIndex = 0;
};

}  // namespace services
