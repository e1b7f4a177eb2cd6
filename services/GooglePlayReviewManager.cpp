/*
 * Runs the store's review in two stages, each a sequence that sends a request and waits until its
 * callback marks a shared answer as done. loadData fetches the review info, and ShowRateUsDialog
 * spends it on one launch, so loadData must have finished first. The stored info links the two
 * stages and is cleared after a launch, whether or not it succeeded. Registration also installs
 * hooks through which other services reach the manager without naming its type.
 */
#include "services/GooglePlayReviewManager.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "platform/Services.h"
#include "services/ServiceHooks.h"
#include "services/Tavrisk.h"

namespace services {

namespace {

const char* kDisabled = "Cannot Show inApp Review its Disabled.";

// The answer of one store request, awaited by a sequence.
struct ReviewAnswer {
    // The wait looks at this flag alone, so it ends on failure as well as on success.
    bool done = false;
    std::optional<platform::StoreReview::ReviewInfo> info;
    std::string error;
};

}  // namespace

engine::Ref<GooglePlayReviewManager> GooglePlayReviewManager::Instance() {
    if (!_Instance) _Instance = engine::find_object_of_type<GooglePlayReviewManager>();
    return _Instance;
}

void GooglePlayReviewManager::Awake() {
    Instance();
}

void GooglePlayReviewManager::log(const std::string& text) {
    // Needs a live facade, as the pointer is used without a test.
    Tavrisk::Instance()->log(text);
}

void GooglePlayReviewManager::loadData() {
    // Returns without waiting for the store, so the info may arrive well after this call.
    start_sequence(prepareReview());
}

engine::Sequence GooglePlayReviewManager::prepareReview() {
    if (!EnableInAppReview) {
        log(kDisabled);
        co_return;
    }
    // Set before the store answers, so it can be true while the info is still empty;
    // ShowRateUsDialog therefore tests both.
    _reviewManager = true;
    // Shared with the callback, so a late answer still writes to live memory if the sequence has
    // been destroyed. The sequence's own copy keeps the plain pointer below valid during the wait.
    auto answer = std::make_shared<ReviewAnswer>();
    platform::Services::current().store_review().request_review_flow(
        [answer](std::optional<platform::StoreReview::ReviewInfo> info, const std::string& error) {
            answer->done = true;
            answer->info = info;
            answer->error = error;
        });
    // A plain pointer: a predicate holding a shared_ptr crashes when the wait ends (GCC 12 coroutines).
    co_await engine::Until{[a = answer.get()] { return a->done; }};
    if (!answer->error.empty()) {
        log("inAppReviewDialog Error While Loading.: " + answer->error);
        co_return;
    }
    // May be empty even without an error, in which case ShowRateUsDialog refuses to launch.
    _playReviewInfo = answer->info;
}

bool GooglePlayReviewManager::ShowRateUsDialog() {
    if (!EnableInAppReview) {
        log(kDisabled);
        return false;
    }
    if (!_reviewManager || !_playReviewInfo) {
        log("inAppReviewDialog: Review Manager is Null or _playReviewInfo is Null because it has Failed or "
            "Shown "
            "once.");
        return false;
    }
    start_sequence(launchReview());
    // Means only that the launch began; a later store error shows up in the log and in an event.
    return true;
}

engine::Sequence GooglePlayReviewManager::launchReview() {
    log("inAppReviewDialog: Tyring to launch Review Dialog.");
    auto answer = std::make_shared<ReviewAnswer>();
    // Dereferencing the info relies on the check in ShowRateUsDialog, the one place that starts
    // this sequence.
    platform::Services::current().store_review().launch_review_flow(*_playReviewInfo,
                                                                    [answer](const std::string& error) {
                                                                        answer->done = true;
                                                                        answer->error = error;
                                                                    });
    co_await engine::Until{[a = answer.get()] { return a->done; }};
    engine::Ref<Tavrisk> facade = Tavrisk::Instance();
    if (!answer->error.empty()) {
        log("inAppReviewDialog Error While Showing..: " + answer->error);
        facade->logEvent("inAppReviewDialogFailed");
    } else {
        log("inAppReviewDialog Showing");
        // Keeps app-open ads away for a while after the review sheet.
        facade->pauseOpenAdsTemporarily();
        facade->enableOpenAdsWhichWereTemporarilyPaused();
        facade->logEvent("inAppReviewDialogShown");
    }
    // Cleared after success and failure alike, so the next request returns false until loadData
    // has fetched new info.
    _playReviewInfo.reset();
}

void GooglePlayReviewManager::register_type() {
    engine::Registry::instance()
        .add<GooglePlayReviewManager>("GooglePlayReviewManager")
        .field("EnableInAppReview", &GooglePlayReviewManager::EnableInAppReview)
        .method("loadData", &GooglePlayReviewManager::loadData)
        .method("ShowRateUsDialog", &GooglePlayReviewManager::ShowRateUsDialog);
    // A first scene without a review manager has no review: the hooks then do nothing and answer false.
    ServiceHooks::loadReviewData = [] {
        if (engine::Ref<GooglePlayReviewManager> m = Instance()) m->loadData();
    };
    ServiceHooks::showStoreReview = [] {
        engine::Ref<GooglePlayReviewManager> m = Instance();
        return m && m->ShowRateUsDialog();
    };
    ServiceHooks::isInAppReviewEnabled = [] {
        engine::Ref<GooglePlayReviewManager> m = Instance();
        return m && m->EnableInAppReview;
    };
    ServiceHooks::setInAppReviewEnabled = [](bool on) {
        // Changes the flag only. If loadData ran while it was off, switching it on leaves
        // _reviewManager false, and ShowRateUsDialog still answers false until loadData runs
        // again.
        if (engine::Ref<GooglePlayReviewManager> m = Instance()) m->EnableInAppReview = on;
    };
}

}  // namespace services
