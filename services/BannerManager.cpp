/*
 * Applies the shared show and hide rules to two flags per banner on the Tavrisk facade: hide asked
 * for, and being shown. The hide flag lets a hide outlive a load in progress, because onLoaded
 * checks it before it marks the banner as shown.
 */
#include "services/BannerManager.h"

#include "engine/Ref.h"
#include "services/Tavrisk.h"

namespace services {

namespace {

std::string yes_no(bool value) {
    return value ? "True" : "False";
}

// Returns a reference, so callers can assign to the facade's flag directly.
bool& hideCallSent(Tavrisk& tavrisk, bool big) {
    return big ? tavrisk.bigBannerHideCallSent : tavrisk.bannerHideCallSent;
}

bool& beingShown(Tavrisk& tavrisk, bool big) {
    return big ? tavrisk.BigbannerBeingShown : tavrisk.bannerBeingShown;
}

}  // namespace

void BannerManager::log(const std::string& text) {
    Tavrisk::Instance()->log(text);
}

void BannerManager::beginShow(bool big) {
    hideCallSent(*Tavrisk::Instance(), big) = false;
}

void BannerManager::logAdaptive(bool adaptiveAllowed) {
    log("Banner Size is Adaptive:" + yes_no(Tavrisk::Instance()->isBannerAdaptive) +
        " Unless it is Overridden: Override Value is " + yes_no(adaptiveAllowed));
}

void BannerManager::hide(bool big) {
    Tavrisk& tavrisk = *Tavrisk::Instance();
    // The flags are set even when there is no view, so the request is remembered for a load that
    // ends later.
    hideCallSent(tavrisk, big) = true;
    beingShown(tavrisk, big) = false;
    if (!hasView(big)) return;
    log(big ? "Hiding BigBannerAds: " : "Hiding BannerAds");
    dropView(big);
}

bool BannerManager::onLoaded(bool big) {
    log(big ? "BigBannerHandleAdLoaded event received" : "BannerHandleAdLoaded event received");
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    if (hideCallSent(*tavrisk, big)) {
        hide(big);
        // hide has just raised the flag again. It is lowered here because this request is now
        // fulfilled and must not take down a later banner.
        hideCallSent(*tavrisk, big) = false;
        return false;
    }
    beingShown(*tavrisk, big) = true;
    return true;
}

void BannerManager::onLoadFailed(const platform::AdError& error, bool big) {
    log(std::string(big ? "BigBannerHandleFailedToReceiveAd" : "BannerHandleFailedToReceiveAd") +
        " event received with message: " + error.message);
}

void BannerManager::markClicked() {
    log("BannerAd Clicked");
    engine::Ref<Tavrisk> tavrisk = Tavrisk::Instance();
    tavrisk->pauseOpenAdsTemporarily();
    tavrisk->enableOpenAdsWhichWereTemporarilyPaused();
    tavrisk->isBannerClicked = true;
}

}  // namespace services
