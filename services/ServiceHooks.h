#pragma once

#include <functional>

#include "platform/AdTypes.h"

namespace services {

// Entry points into the review, update and attribution pieces of the services. Those pieces set them when
// they register, so the facade and the ad managers reach them without depending on their classes. An unset
// entry does nothing (a query answers false).
struct ServiceHooks {
    // GooglePlayReviewManager.Instance: loadData, ShowRateUsDialog, the EnableInAppReview switch.
    inline static std::function<void()> loadReviewData;
    inline static std::function<bool()> showStoreReview;
    inline static std::function<bool()> isInAppReviewEnabled;
    inline static std::function<void(bool)> setInAppReviewEnabled;
    // The facade's in-app update check.
    inline static std::function<void()> startUpdateCheck;
    // Tavrisk_AppsFlyer.Instance: initAppsFlyer, trackMaxRevenue, trackAdmobRevenue.
    inline static std::function<void(bool analyticsAvailable)> initAppsFlyer;
    inline static std::function<void(const platform::AdInfo&)> trackMaxRevenue;
    inline static std::function<void(const platform::AdValue&)> trackAdmobRevenue;
};

}  // namespace services
