#pragma once

#include <string>

#include "engine/Ref.h"
#include "kit/RunState.h"
#include "platform/AdTypes.h"
#include "services/OpenAdsManager.h"

namespace services {

// The app-open-ad manager of the mediation network; it also starts the ad SDKs once remote configuration is
// done and leaves the splash.
class MaxOpenAds : public OpenAdsManager {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<MaxOpenAds> _instance;
    };
    inline static engine::Ref<MaxOpenAds>& _instance = kit::RunState::of<RunValues>()._instance;
    static engine::Ref<MaxOpenAds> Instance();

    bool flg_loadOpenAdonStartUpForInterLoading = false;

    void LoadOpenAds() override;

    void HandleAdDidPresentFullScreenContent(const platform::AdInfo& adInfo);
    void HandleAdFailedToPresentFullScreenContent(const platform::AdInfo& adInfo,
                                                  const platform::AdError& error);
    void HandleAdDidDismissFullScreenContent(const platform::AdInfo& adInfo);
    void onOpenAdFailed(const std::string& adUnitId, const platform::AdError& error);
    void onOpenAdLoaded(const platform::AdInfo& adInfo);
    void OnAdRevenuePaidEvent(const platform::AdInfo& adInfo);
    void onClick(const platform::AdInfo& adInfo);
    void HandleAdDidRecordImpression();

    void Awake() override;
    void Start() override;

  protected:
    void InternalOpeanAdOnStartup() override;
    bool openAdReady() override;
    void showOpenAdInternal() override;
    void requestStartUpLoad() override;

  private:
    void onMaxSdkInitialized();
    void onAdmobSdkInitialized();
};

}  // namespace services
