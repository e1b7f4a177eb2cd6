#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Sequence.h"
#include "platform/Clock.h"

namespace services {

// What the app-open-ad managers of both networks share: the per-frame order of their flags, the splash wait,
// the start-up decision, the 0.2 s show delay, the resume rule and the banners hidden around an open ad.
class OpenAdsManager : public engine::Behaviour {
  public:
    bool isShowingOpenAd = false;
    bool OpenAdDismissed = false;
    platform::Clock::TimePoint loadTime{};
    bool openAdIsShownOnceOnStart = false;
    bool CallFromFirebase_StartOpenAdFuntionality = false;
    bool flg_LoadOpenAd = false;
    bool flg_showOpenAd = false;
    // The next frame stops the splash wait and loads the main menu.
    bool flg_leaveSplash = false;
    bool flg_temp = false;

    virtual void LoadOpenAds() = 0;
    void showOpenAds();
    bool IsOpenAdAvailable();
    bool shouldShowOpenAdOnAppStateChanged();
    void checkForOpenAdsOnStateChanged(bool focus);
    void delayLoadCall() { flg_LoadOpenAd = true; }
    void StartWaitForOpenAd();
    void StopWaitForOpenAd();
    void log(const std::string& text);

    void Awake() override;
    void Update() override;

  protected:
    // The network's part of the start-up (its SDKs) and of showing.
    virtual void InternalOpeanAdOnStartup() = 0;
    virtual bool openAdReady() = 0;
    virtual void showOpenAdInternal() = 0;
    // The start-up decision's case for no ad available yet.
    virtual void requestStartUpLoad() = 0;

    engine::Sequence MaxWaitToSwitchScenes();
    void decideStartUpAd();
    // Leaves the splash when the app is still on it.
    void leaveSplashIfOnIt();
    void onOpenAdDisplayed(const std::string& adId, const std::string& network);
    void onOpenAdHidden(bool logLastAdTime);
    void onOpenAdFailedToPresent(const std::string& message);
    void restoreBanners();

  private:
    engine::Sequence showAfterDelay();
    engine::SequenceHandle splashWait_;
};

}  // namespace services
