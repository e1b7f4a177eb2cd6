/*
 * Enters the service types in the engine's registry, giving their fields and methods the string
 * names by which they can be reached at run time. The facade, the open ads and the other ad
 * formats are described here, while the remaining types bring their own register_type. Calls by
 * name, such as the delayed reloads of the ad managers, depend on these entries, so
 * register_services has to run before the first of them. For the ad families, the shared base is
 * entered before the types that refer to it.
 */
#include "services/ServicesRegistry.h"

#include "engine/Reflection.h"
#include "services/ATTDialog.h"
#include "services/AdmobBanners.h"
#include "services/AdmobOpenAds.h"
#include "services/AdmobRVInter.h"
#include "services/BannerManager.h"
#include "services/CrossPromoScript.h"
#include "services/CrossPromotion.h"
#include "services/CrossPromotionButton.h"
#include "services/CrossPromotionManager.h"
#include "services/CustomATT.h"
#include "services/DailyNotification.h"
#include "services/DateChecker.h"
#include "services/EmptyStarModel.h"
#include "services/FirebaseManager.h"
#include "services/GooglePlayReviewManager.h"
#include "services/InAppUpdate.h"
#include "services/InterestitialsManager.h"
#include "services/LOcalNotification.h"
#include "services/MaxBanners.h"
#include "services/MaxOpenAds.h"
#include "services/NoInternetDialog.h"
#include "services/OpenAdsManager.h"
#include "services/RVManager.h"
#include "services/RatePopuUp.h"
#include "services/RateUSManager.h"
#include "services/RateUsOrientationManager.h"
#include "services/ShareScreenShot.h"
#include "services/Tavrisk.h"
#include "services/Tavrisk_Adjust.h"
#include "services/Tavrisk_AppsFlyer.h"
#include "services/Tavrisk_ByteBrew.h"
#include "services/VideoUnavailablePresenter.h"
#include "services/screenshot.h"

namespace game {

namespace {

using engine::Registry;

// Each string repeats the spelling of its member exactly, unusual spellings included. The compiler
// checks the member but not the string, so a rename has to change both, along with whatever looks
// the name up. Values that change during a run, such as lastAdShownTime, pauseOpenAds and
// AdShowingAtTheMoment, are not entered.
void register_facade() {
    Registry::instance()
        .add<services::Tavrisk>("Tavrisk")
        .field("SplashSceneName", &services::Tavrisk::SplashSceneName)
        .field("MainMenuSceneName", &services::Tavrisk::MainMenuSceneName)
        .field("GetValuesFromFirebase", &services::Tavrisk::GetValuesFromFirebase)
        .field("EnableLogs", &services::Tavrisk::EnableLogs)
        .field("EnableBannerOnInit", &services::Tavrisk::EnableBannerOnInit)
        .field("isChildDirected", &services::Tavrisk::isChildDirected)
        .field("areIntertitialsAdmob", &services::Tavrisk::areIntertitialsAdmob)
        .field("areRewardedAdmob", &services::Tavrisk::areRewardedAdmob)
        .field("isRVInterAdmob", &services::Tavrisk::isRVInterAdmob)
        .field("isBannerCollapseable", &services::Tavrisk::isBannerCollapseable)
        .field("isBannerClicked", &services::Tavrisk::isBannerClicked)
        .field("AdmobOpenAdID", &services::Tavrisk::AdmobOpenAdID)
        .field("AdmobBannerID", &services::Tavrisk::AdmobBannerID)
        .field("AdmobBigBannerID", &services::Tavrisk::AdmobBigBannerID)
        .field("AdmobInterID", &services::Tavrisk::AdmobInterID)
        .field("AdmobRVideoID", &services::Tavrisk::AdmobRVideoID)
        .field("AdmobRVInterID", &services::Tavrisk::AdmobRVInterID)
        .field("ApplovinSDKKey", &services::Tavrisk::ApplovinSDKKey)
        .field("ApplovinOpenAdID", &services::Tavrisk::ApplovinOpenAdID)
        .field("ApplovinBannerUnitID", &services::Tavrisk::ApplovinBannerUnitID)
        .field("ApplovinBigBannerUnitID", &services::Tavrisk::ApplovinBigBannerUnitID)
        .field("ApplovoinInterestitialUnitID", &services::Tavrisk::ApplovoinInterestitialUnitID)
        .field("ApplovoinRewardedVideoUnitID", &services::Tavrisk::ApplovoinRewardedVideoUnitID)
        .field("OpenAdBG", &services::Tavrisk::OpenAdBG)
        .field("RateUsDialog", &services::Tavrisk::RateUsDialog)
        .field("NoInternetDialog", &services::Tavrisk::NoInternetDialog)
        .field("RVInterObj", &services::Tavrisk::RVInterObj)
        .method("hideBanner", &services::Tavrisk::hideBanner)
        .method("hideBigBanner", &services::Tavrisk::hideBigBanner)
        .method("StartFirebaseInitializations", &services::Tavrisk::StartFirebaseInitializations)
        .method("enabelRVInterAds", &services::Tavrisk::enabelRVInterAds)
        .method("isInternetAvailable", &services::Tavrisk::isInternetAvailable)
        .method("pauseOpenAdsTemporarily", &services::Tavrisk::pauseOpenAdsTemporarily)
        .method("enableOpenAdsWhichWereTemporarilyPaused",
                &services::Tavrisk::enableOpenAdsWhichWereTemporarilyPaused)
        .method("ShowRateUsDialog", &services::Tavrisk::ShowRateUsDialog)
        .method("setUserReviewValue", &services::Tavrisk::setUserReviewValue)
        .method("openReviewDialogByGoogle", &services::Tavrisk::openReviewDialogByGoogle)
        .method("startCheckingForAnUpdate", &services::Tavrisk::startCheckingForAnUpdate);
}

// The names common to both networks are entered once on the base, and the network types add only
// what is their own.
void register_open_ads() {
    // LoadOpenAds is pure virtual in the base. A pointer to a virtual member still dispatches on
    // the object, so this one entry reaches the loader of whichever network the object belongs to.
    // The name delayLoadCall is the one that onOpenAdHidden passes to invoke after an ad closes.
    Registry::instance()
        .add<services::OpenAdsManager>("OpenAdsManager")
        .method("LoadOpenAds", &services::OpenAdsManager::LoadOpenAds)
        .method("showOpenAds", &services::OpenAdsManager::showOpenAds)
        .method("delayLoadCall", &services::OpenAdsManager::delayLoadCall)
        .method("StartWaitForOpenAd", &services::OpenAdsManager::StartWaitForOpenAd)
        .method("StopWaitForOpenAd", &services::OpenAdsManager::StopWaitForOpenAd);
    // Refers to the base entered just above and adds one method that exists only for this network.
    Registry::instance()
        .add<services::MaxOpenAds>("MaxOpenAds")
        .base<services::OpenAdsManager>()
        .method("HandleAdDidRecordImpression", &services::MaxOpenAds::HandleAdDidRecordImpression);
    // Adds no names of its own; the base entry covers what this type exposes.
    Registry::instance().add<services::AdmobOpenAds>("AdmobOpenAds").base<services::OpenAdsManager>();
}

// Banners follow the same pattern as the open ads, with a common base and one type per network.
// The interstitial and rewarded types stand alone, because each of them handles its formats
// without a registered base.
void register_ad_formats() {
    Registry::instance()
        .add<services::BannerManager>("BannerManager")
        .method("hideBanner", &services::BannerManager::hideBanner)
        .method("hideBigBanner", &services::BannerManager::hideBigBanner);
    // The hide methods come from the base entry. The two positions are entered per network, since
    // each class has its own members for them; OpenAdsManager reads both sets when it restores
    // banners after an open ad.
    Registry::instance()
        .add<services::MaxBanners>("MaxBanners")
        .base<services::BannerManager>()
        .field("CurrentSimpleBannerPosition", &services::MaxBanners::CurrentSimpleBannerPosition)
        .field("CurrentBigBannerPosition", &services::MaxBanners::CurrentBigBannerPosition);
    // Uses the same two field names as the MAX entry. They do not clash, because each belongs to
    // its own type.
    Registry::instance()
        .add<services::AdmobBanners>("AdmobBanners")
        .base<services::BannerManager>()
        .field("CurrentSimpleBannerPosition", &services::AdmobBanners::CurrentSimpleBannerPosition)
        .field("CurrentBigBannerPosition", &services::AdmobBanners::CurrentBigBannerPosition);
    Registry::instance()
        .add<services::InterestitialsManager>("InterestitialsManager")
        .method("loadInterestitials", &services::InterestitialsManager::loadInterestitials)
        .method("loadAdmobInterAd", &services::InterestitialsManager::loadAdmobInterAd);
    // The name loadRewardedVideoAds is what the retry after a failed MAX load passes to invoke. If
    // the string and that call no longer match, the delayed retry cannot find its method.
    Registry::instance()
        .add<services::RVManager>("RVManager")
        .method("loadRewardedVideoAds", &services::RVManager::loadRewardedVideoAds)
        .method("loadAdmobRewardedAds", &services::RVManager::loadAdmobRewardedAds);
    // Only the two loading methods are entered; nothing else of this type can be reached by name
    // through this entry.
    Registry::instance()
        .add<services::AdmobRVInter>("AdmobRVInter")
        .method("loadAdmobRVInter", &services::AdmobRVInter::loadAdmobRVInter)
        .method("invokeLoadAd", &services::AdmobRVInter::invokeLoadAd);
}

}  // namespace

// The single entry point for all the service types; a new one has to be added here or in one of
// the helpers above to be known by name.
void register_services() {
    register_facade();
    register_open_ads();
    register_ad_formats();
    // From here on each type lists its own names in a static register_type, next to its code. A
    // field or method added to such a class is entered there, and this list changes only when a
    // whole type is added or removed.
    services::DateChecker::register_type();
    services::VideoUnavailablePresenter::register_type();
    services::NoInternetDialog::register_type();
    services::GooglePlayReviewManager::register_type();
    services::InAppUpdate::register_type();
    services::RatePopuUp::register_type();
    services::RateUsOrientationManager::register_type();
    services::RateUSManager::register_type();
    services::EmptyStarModel::register_type();
    services::LOcalNotification::register_type();
    services::DailyNotification::register_type();
    services::Tavrisk_AppsFlyer::register_type();
    services::CustomATT::register_type();
    services::ATTDialog::register_type();
    services::CrossPromotion::register_type();
    services::CrossPromotionManager::register_type();
    services::CrossPromotionButton::register_type();
    services::CrossPromoScript::register_type();
    services::ShareScreenShot::register_type();
    services::screenshot::register_type();
}

}  // namespace game
