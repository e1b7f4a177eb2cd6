/*
 * Declares the mediation network's banner class, which adds view creation and network events to
 * what BannerManager shares between networks. Public show calls create the views, the handlers
 * receive the network's events, and the two private overrides let the base class query and drop a
 * view by its kind.
 */
#pragma once

#include <string>

#include "engine/Ref.h"
#include "kit/RunState.h"
#include "platform/AdTypes.h"
#include "services/BannerManager.h"

namespace services {

// The banner and the medium rectangle of the mediation network.
class MaxBanners : public BannerManager {
  public:
    // What the class carries through a run, at its launch values (kit/RunState.h).
    struct RunValues {
        engine::Ref<MaxBanners> _instance;
    };
    // A reference into the run state, not a copy: assigning it changes the value held there.
    inline static engine::Ref<MaxBanners>& _instance = kit::RunState::of<RunValues>()._instance;
    static engine::Ref<MaxBanners> Instance();

    platform::BannerAnchor CurrentSimpleBannerPosition = platform::BannerAnchor::TopCenter;
    platform::BannerAnchor CurrentBigBannerPosition = platform::BannerAnchor::BottomLeft;
    // The caller's adaptive choice from the latest ShowBanner; the facade's isBannerAdaptive must
    // agree before it takes effect.
    bool isBannerOverridden = false;

    void ShowBanner(platform::BannerAnchor bannerPosition, bool canBannerBeAdaptive);
    void showBigBanner(platform::BannerAnchor bigBannerPosition);

    void SimpleHandleOnAdLoaded(const platform::AdInfo& adInfo);
    void SimpleHandleOnAdFailedToLoad(const std::string& adUnitId, const platform::AdError& error);
    void OnAdRevenuePaidEventBanner(const platform::AdInfo& adInfo);
    void onBannerClicked(const platform::AdInfo& adInfo);
    void BigHandleOnAdLoaded(const platform::AdInfo& adInfo);
    void BigHandleOnAdFailedToLoad(const std::string& adUnitId, const platform::AdError& error);
    void OnAdRevenuePaidEventBigBanner(const platform::AdInfo& adInfo);
    void onBigBannerClicked(const platform::AdInfo& adInfo);

    void Awake() override;
    void Start() override;

  private:
    bool hasView(bool big) const override;
    void dropView(bool big) override;
    void onRevenue(const platform::AdInfo& adInfo, bool big);
    void onClicked(const platform::AdInfo& adInfo, bool big);
    // True from creation until dropView; a show call that finds it true destroys the old view
    // first.
    bool bannerCreated_ = false;
    bool bigBannerCreated_ = false;
};

}  // namespace services
