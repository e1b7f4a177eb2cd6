#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "kit/RunState.h"
#include "platform/AdNetwork2.h"

namespace services {

// Rewarded interstitials of the second network; the outcome goes to the completed or the failed callback.
class AdmobRVInter : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<AdmobRVInter> _instance;
    };
    inline static engine::Ref<AdmobRVInter>& _instance = kit::RunState::of<RunValues>()._instance;
    static engine::Ref<AdmobRVInter> Instance();

    platform::AdNetwork2::AdId _rewardedInterstitialAd = 0;
    int retryAttempt = 0;
    float retryDelay = 0;
    bool adRewarded = false;
    bool adCompleted = false;
    bool adFailed = false;
    bool invokeLoadCall = false;
    std::function<void()> rvCompletedCallBack;
    std::function<void()> rvFailedCallBack;

    void showAdmobRVInter(const std::string& placeHolderName, std::function<void()> rewardedAdCompleted,
                          std::function<void()> rewardedFailedCallback);
    bool isRewardedIntertitialAvailable();
    void loadAdmobRVInter();
    void invokeLoadAd();
    void RegisterEventHandlers(platform::AdNetwork2::AdId ad);
    void log(const std::string& text);

    void Awake() override;
    void Update() override;
};

}  // namespace services
