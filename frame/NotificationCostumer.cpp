/*
 * Reacts once to a tapped notification when the hub starts, and pays for the free-coins video.
 * Start reads the saved click flag and source number, shows the matching object, then resets both
 * so the next start doesn't repeat it. Coins are paid through modeSelection, which must be set and
 * keeps the amount and the counter in one place.
 */
#include "frame/NotificationCostumer.h"

#include "engine/Reflection.h"
#include "kit/MyUtils.h"
#include "services/Keys.h"
#include "services/Tavrisk.h"
#include "services/VideoUnavailablePresenter.h"

namespace frame {

void NotificationCostumer::Start() {
    // The coins and the notification they were paid for are one write: a game killed in between would
    // otherwise pay them again at the next start.
    kit::MyUtils::WriteTogether([&] {
        if (kit::MyUtils::GetString(MyConstants::NOTIFICATION_CLICKED) == "yes") {
            // 0 shows the customer button and 1 pays the coins at once. The default 3 matches
            // neither, so it stands for nothing to do and is written back below.
            int from = kit::MyUtils::GetInt(MyConstants::FROM_NOTIFICATION, 3);
            if (from == 0) {
                _notificationCostumerButton->set_active(true);
            } else if (from == 1) {
                _100CoinsFroFree->set_active(true);
                modeSelection->Give_VedioReward();
            }
            kit::MyUtils::SetInt(MyConstants::FROM_NOTIFICATION, 3);
        } else {
            _notificationCostumerButton->set_active(false);
            _100CoinsFroFree->set_active(false);
        }
        // Runs on both branches, so the flag also gets a value on a first start.
        kit::MyUtils::SetString(MyConstants::NOTIFICATION_CLICKED, "no");
    });
}

void NotificationCostumer::ShowRewardVedio() {
    engine::Ref<NotificationCostumer> self(this);
    services::Tavrisk::Instance()->showRewardedVideoAds(
        "Gameplay", [self] { self->Give_VedioReward(); },
        [] { services::VideoUnavailablePresenter::Instance()->ShowVideoUnavailablePopup(); });
}

void NotificationCostumer::RewardedVideoComplete() {
    Give_VedioReward();
}

// Pays through the hub, then hides the offer.
void NotificationCostumer::Give_VedioReward() {
    modeSelection->Give_VedioReward();
    _100CoinsFroFree->set_active(false);
}

void NotificationCostumer::register_type() {
    engine::Registry::instance()
        .add<NotificationCostumer>("NotificationCostumer")
        .field("_notificationCostumerButton", &NotificationCostumer::_notificationCostumerButton)
        .field("_100CoinsFroFree", &NotificationCostumer::_100CoinsFroFree)
        .field("modeSelection", &NotificationCostumer::modeSelection)
        .method("ShowRewardVedio", &NotificationCostumer::ShowRewardVedio)
        .method("RewardedVideoComplete", &NotificationCostumer::RewardedVideoComplete)
        .method("Give_VedioReward", &NotificationCostumer::Give_VedioReward);
}

}  // namespace frame
