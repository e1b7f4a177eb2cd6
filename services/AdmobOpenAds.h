#pragma once

#include <optional>

#include "engine/Ref.h"
#include "kit/RunState.h"
#include "platform/AdNetwork2.h"
#include "services/OpenAdsManager.h"

namespace services {

// The app-open-ad manager of the second network, used in place of MaxOpenAds when isOpenAdsAdmob is on.
class AdmobOpenAds : public OpenAdsManager {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<AdmobOpenAds> _instance;
    };
    inline static engine::Ref<AdmobOpenAds>& _instance = kit::RunState::of<RunValues>()._instance;
    static engine::Ref<AdmobOpenAds> Instance();

    platform::AdNetwork2::AdId appOpenAd = 0;
    platform::AdRequest adRequest;

    void LoadOpenAds() override;
    void openAdLoadCallback(platform::AdNetwork2::AdId adTemp, const std::optional<platform::AdError>& error);
    void RegisterEventHandlers(platform::AdNetwork2::AdId ad);

    void Awake() override;

  protected:
    void InternalOpeanAdOnStartup() override;
    bool openAdReady() override { return appOpenAd != 0; }
    void showOpenAdInternal() override;
    void requestStartUpLoad() override;

  private:
    void onAdmobSdkInitialized();
    void onMaxSdkInitialized();
};

}  // namespace services
