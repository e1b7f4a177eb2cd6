#pragma once

#include <set>

#include "platform/Settings.h"
#include "platform/StoreReview.h"

namespace platform {

class CallbackQueue;

// The review answer from the settings: shown, failing at launch, or failing already at preparation.
// A prepared review can be launched once.
class SimulatedStoreReview : public StoreReview {
  public:
    SimulatedStoreReview(CallbackQueue& queue, const Settings& settings);

    void request_review_flow(RequestCallback done) override;
    void launch_review_flow(ReviewInfo info, LaunchCallback done) override;

  private:
    CallbackQueue& queue_;
    const Settings& settings_;
    std::set<ReviewInfo> prepared_;
    ReviewInfo next_info_ = 1;
};

}  // namespace platform
