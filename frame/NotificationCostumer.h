#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "frame/ModeSelection.h"

namespace frame {

// The hub's handler for a return from a notification: by the text the notification carried it offers the
// special-customer button or grants 100 coins.
class NotificationCostumer : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _notificationCostumerButton;
    engine::Ref<engine::GameObject> _100CoinsFroFree;
    engine::Ref<ModeSelection> modeSelection;

    void ShowRewardVedio();
    void RewardedVideoComplete();
    void Give_VedioReward();

    void Start() override;

    static void register_type();
};

}  // namespace frame
