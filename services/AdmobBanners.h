/*
 * Keeps the view ids, requests, sizes and positions that the show calls write and the next show or
 * hide reads. The public handlers are callback targets, bound to a view through handlers(), while
 * the private overrides let BannerManager take a view down.
 */
#pragma once

#include <string>

#include "engine/Ref.h"
#include "kit/RunState.h"
#include "platform/AdNetwork2.h"
#include "platform/AdTypes.h"
#include "services/BannerManager.h"

namespace services {

// The banner and the medium rectangle of the second network: banner views, replaced at every show call.
class AdmobBanners : public BannerManager {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<AdmobBanners> _instance;
    };
    // A reference into the run state, not a second copy: whatever is written through this name
    // lands in RunValues.
    inline static engine::Ref<AdmobBanners>& _instance = kit::RunState::of<RunValues>()._instance;
    static engine::Ref<AdmobBanners> Instance();

    // Zero means that there is no view, here and in BigBannerView; hasView tests exactly that.
    platform::AdNetwork2::AdId SimplebannerView = 0;
    platform::AdNetwork2::AdId BigBannerView = 0;
    platform::AdRequest SimpleBannerRequest;
    platform::AdRequest BigBannerRequest;
    // Holds the size last used for a view, which for an adaptive banner differs from the one
    // passed to ShowBanner.
    platform::AdSize CurrentSimpleBannerSize = platform::AdSize::banner();
    platform::AdPosition CurrentSimpleBannerPosition = platform::AdPosition::Top;
    platform::AdPosition CurrentBigBannerPosition = platform::AdPosition::BottomLeft;

    void ShowBanner(platform::AdSize adSize, platform::AdPosition bannerPosition,
                    bool CanBannerBeCollapseAble, bool CanBannerBeAdaptive);
    void showBigBanner(platform::AdPosition bigBannerPosition);

    void SimpleHandleOnAdLoaded();
    void SimpleHandleOnAdFailedToLoad(const platform::AdError& error);
    void SimpleHandleOnAdOpened();
    void SimpleHandleOnAdClosed();
    void onBannerAdPaid(const platform::AdValue& adValue);
    void BigHandleOnAdLoaded();
    void BigHandleOnAdFailedToLoad(const platform::AdError& error);
    void BigHandleOnAdOpened();
    void BigHandleOnAdClosed();
    void onBigBannerAdPaid(const platform::AdValue& adValue);

    void Awake() override;

  private:
    // Both overrides take big as BannerManager does: false for the banner, true for the medium
    // rectangle.
    bool hasView(bool big) const override;
    void dropView(bool big) override;
    platform::AdNetwork2::Events handlers(bool big);
    void onOpened(bool big);
    void onPaid(const platform::AdValue& adValue, bool big);
};

}  // namespace services
