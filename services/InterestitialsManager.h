#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "kit/RunState.h"
#include "platform/AdNetwork2.h"
#include "platform/AdTypes.h"

namespace services {

// Loads and shows interstitials on the network that the facade's areIntertitialsAdmob chooses.
class InterestitialsManager : public engine::Behaviour {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<InterestitialsManager> _instance;
    };
    inline static engine::Ref<InterestitialsManager>& _instance = kit::RunState::of<RunValues>()._instance;
    static engine::Ref<InterestitialsManager> Instance();

    std::function<void()> InterAdClosedCallBack;
    int retryAttempt = 0;
    float retryDelay = 0;
    platform::AdNetwork2::AdId AdmobInterestitialAd = 0;
    bool interAdClosed = false;

    bool ShowInterestitial(std::function<void()> InterestitialAdClosedEvent);
    bool isInterestitialReadyToShow();
    void loadInterestitials();
    void loadAdmobInterAd();
    void log(const std::string& text);

    void MaxOnInterstitialLoadedEvent(const platform::AdInfo& adInfo);
    void MaxOnInterstitialLoadFailedEvent(const std::string& adUnitId, const platform::AdError& error);
    void MaxOnInterstitialDisplayedEvent(const platform::AdInfo& adInfo);
    void MaxOnInterstitialClickedEvent(const platform::AdInfo& adInfo);
    void MaxOnInterstitialHiddenEvent(const platform::AdInfo& adInfo);
    void MaxOnInterstitialAdFailedToDisplayEvent(const platform::AdInfo& adInfo,
                                                 const platform::AdError& error);
    void MaxOnAdRevenuePaidEvent(const platform::AdInfo& adInfo);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    bool readyOnChosenNetwork();
    void registerAdmobHandlers(platform::AdNetwork2::AdId ad);
    // A failed display runs the closed callback once, so the caller goes on as after a close.
    void runClosedCallback();
};

}  // namespace services
