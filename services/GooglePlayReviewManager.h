#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "kit/RunState.h"
#include "platform/StoreReview.h"

namespace services {

// The store's in-app review: prepared once when the ad side is initialised, launched on request (one launch
// per preparation). Sits beneath the persistent facade.
class GooglePlayReviewManager : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<GooglePlayReviewManager> _Instance;
    };
    inline static engine::Ref<GooglePlayReviewManager>& _Instance = kit::RunState::of<RunValues>()._Instance;
    // The registered manager; registers the first scene object of the type when none is. May be empty.
    static engine::Ref<GooglePlayReviewManager> Instance();

    // Scene setting; remote configuration overwrites it.
    bool EnableInAppReview = true;
    // The store's review client has been made.
    bool _reviewManager = false;
    std::optional<platform::StoreReview::ReviewInfo> _playReviewInfo;

    void loadData();
    // True when the launch sequence was started.
    bool ShowRateUsDialog();
    void log(const std::string& text);

    void Awake() override;

    // Also connects the facade's review hooks to the registered manager.
    static void register_type();

  private:
    engine::Sequence prepareReview();
    engine::Sequence launchReview();
};

}  // namespace services
