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

void register_facade() {
    Registry::instance()
        .add<Tavrisk>("Tavrisk")
        .field("SplashSceneName", &Tavrisk::SplashSceneName)
        .field("MainMenuSceneName", &Tavrisk::MainMenuSceneName)
        .field("GetValuesFromFirebase", &Tavrisk::GetValuesFromFirebase)
        .field("EnableLogs", &Tavrisk::EnableLogs)
        .field("EnableBannerOnInit", &Tavrisk::EnableBannerOnInit)
        .field("isChildDirected", &Tavrisk::isChildDirected)
        .field("areIntertitialsAdmob", &Tavrisk::areIntertitialsAdmob)
        .field("areRewardedAdmob", &Tavrisk::areRewardedAdmob)
        .field("isRVInterAdmob", &Tavrisk::isRVInterAdmob)
        .field("isBannerCollapseable", &Tavrisk::isBannerCollapseable)
        .field("isBannerClicked", &Tavrisk::isBannerClicked)
        .field("AdmobOpenAdID", &Tavrisk::AdmobOpenAdID)
        .field("AdmobBannerID", &Tavrisk::AdmobBannerID)
        .field("AdmobBigBannerID", &Tavrisk::AdmobBigBannerID)
        .field("AdmobInterID", &Tavrisk::AdmobInterID)
        .field("AdmobRVideoID", &Tavrisk::AdmobRVideoID)
        .field("AdmobRVInterID", &Tavrisk::AdmobRVInterID)
        .field("ApplovinSDKKey", &Tavrisk::ApplovinSDKKey)
        .field("ApplovinOpenAdID", &Tavrisk::ApplovinOpenAdID)
        .field("ApplovinBannerUnitID", &Tavrisk::ApplovinBannerUnitID)
        .field("ApplovinBigBannerUnitID", &Tavrisk::ApplovinBigBannerUnitID)
        .field("ApplovoinInterestitialUnitID", &Tavrisk::ApplovoinInterestitialUnitID)
        .field("ApplovoinRewardedVideoUnitID", &Tavrisk::ApplovoinRewardedVideoUnitID)
        .field("OpenAdBG", &Tavrisk::OpenAdBG)
        .field("RateUsDialog", &Tavrisk::RateUsDialog)
        .field("NoInternetDialog", &Tavrisk::NoInternetDialog)
        .field("RVInterObj", &Tavrisk::RVInterObj)
        .method("hideBanner", &Tavrisk::hideBanner)
        .method("hideBigBanner", &Tavrisk::hideBigBanner)
        .method("StartFirebaseInitializations", &Tavrisk::StartFirebaseInitializations)
        .method("enabelRVInterAds", &Tavrisk::enabelRVInterAds)
        .method("isInternetAvailable", &Tavrisk::isInternetAvailable)
        .method("pauseOpenAdsTemporarily", &Tavrisk::pauseOpenAdsTemporarily)
        .method("enableOpenAdsWhichWereTemporarilyPaused", &Tavrisk::enableOpenAdsWhichWereTemporarilyPaused)
        .method("ShowRateUsDialog", &Tavrisk::ShowRateUsDialog)
        .method("setUserReviewValue", &Tavrisk::setUserReviewValue)
        .method("openReviewDialogByGoogle", &Tavrisk::openReviewDialogByGoogle)
        .method("startCheckingForAnUpdate", &Tavrisk::startCheckingForAnUpdate);
}

void register_open_ads() {
    Registry::instance()
        .add<OpenAdsManager>("OpenAdsManager")
        .method("LoadOpenAds", &OpenAdsManager::LoadOpenAds)
        .method("showOpenAds", &OpenAdsManager::showOpenAds)
        .method("delayLoadCall", &OpenAdsManager::delayLoadCall)
        .method("StartWaitForOpenAd", &OpenAdsManager::StartWaitForOpenAd)
        .method("StopWaitForOpenAd", &OpenAdsManager::StopWaitForOpenAd);
    Registry::instance()
        .add<MaxOpenAds>("MaxOpenAds")
        .base<OpenAdsManager>()
        .method("HandleAdDidRecordImpression", &MaxOpenAds::HandleAdDidRecordImpression);
    Registry::instance().add<AdmobOpenAds>("AdmobOpenAds").base<OpenAdsManager>();
}

void register_ad_formats() {
    Registry::instance()
        .add<BannerManager>("BannerManager")
        .method("hideBanner", &BannerManager::hideBanner)
        .method("hideBigBanner", &BannerManager::hideBigBanner);
    Registry::instance()
        .add<MaxBanners>("MaxBanners")
        .base<BannerManager>()
        .field("CurrentSimpleBannerPosition", &MaxBanners::CurrentSimpleBannerPosition)
        .field("CurrentBigBannerPosition", &MaxBanners::CurrentBigBannerPosition);
    Registry::instance()
        .add<AdmobBanners>("AdmobBanners")
        .base<BannerManager>()
        .field("CurrentSimpleBannerPosition", &AdmobBanners::CurrentSimpleBannerPosition)
        .field("CurrentBigBannerPosition", &AdmobBanners::CurrentBigBannerPosition);
    Registry::instance()
        .add<InterestitialsManager>("InterestitialsManager")
        .method("loadInterestitials", &InterestitialsManager::loadInterestitials)
        .method("loadAdmobInterAd", &InterestitialsManager::loadAdmobInterAd);
    Registry::instance()
        .add<RVManager>("RVManager")
        .method("loadRewardedVideoAds", &RVManager::loadRewardedVideoAds)
        .method("loadAdmobRewardedAds", &RVManager::loadAdmobRewardedAds);
    Registry::instance()
        .add<AdmobRVInter>("AdmobRVInter")
        .method("loadAdmobRVInter", &AdmobRVInter::loadAdmobRVInter)
        .method("invokeLoadAd", &AdmobRVInter::invokeLoadAd);
}

}  // namespace

void register_services() {
    register_facade();
    register_open_ads();
    register_ad_formats();
    DateChecker::register_type();
    VideoUnavailablePresenter::register_type();
    NoInternetDialog::register_type();
    GooglePlayReviewManager::register_type();
    InAppUpdate::register_type();
    RatePopuUp::register_type();
    RateUsOrientationManager::register_type();
    RateUSManager::register_type();
    EmptyStarModel::register_type();
    LOcalNotification::register_type();
    DailyNotification::register_type();
    Tavrisk_AppsFlyer::register_type();
    CustomATT::register_type();
    ATTDialog::register_type();
    CrossPromotion::register_type();
    CrossPromotionManager::register_type();
    CrossPromotionButton::register_type();
    CrossPromoScript::register_type();
    ShareScreenShot::register_type();
    screenshot::register_type();
}

}  // namespace game
