/*
 * Carries an app update through three sequences, each starting the next: ask for update info,
 * start the update, then complete it. Every step waits on an answer object that the platform's
 * callback fills in. The info and options are kept in members because the second sequence needs
 * them after the first has ended. App-open ads are paused while the update is being fetched and
 * allowed again just before completion is requested.
 */
#include "services/InAppUpdate.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "platform/Services.h"
#include "services/ServiceHooks.h"
#include "services/Tavrisk.h"

namespace services {

namespace {

// Serves all three requests; only the check fills in info, the other two report just done and
// error.
struct UpdateAnswer {
    bool done = false;
    std::optional<platform::AppUpdateInfo> info;
    std::string error;
};

}  // namespace

void InAppUpdate::startCheckingForAnUpdate() {
    // Needs a registered facade, since the pointer is used without a test.
    engine::GameObject& facade = Tavrisk::Instance()->game_object();
    // An existing component is reused, so repeated checks don't pile up components on the facade's
    // object.
    InAppUpdate* update = facade.get_component<InAppUpdate>();
    if (!update) update = &facade.add_component<InAppUpdate>();
    update->start_sequence(update->checkForUpdate());
}

engine::Sequence InAppUpdate::checkForUpdate() {
    // Owned by both the callback and this sequence: a late answer has somewhere valid to go, and
    // the plain pointer in the wait stays good.
    auto answer = std::make_shared<UpdateAnswer>();
    platform::Services::current().app_update().request_app_update_info(
        [answer](std::optional<platform::AppUpdateInfo> info, const std::string& error) {
            answer->done = true;
            answer->info = info;
            answer->error = error;
        });
    // A plain pointer: a predicate holding a shared_ptr crashes when the wait ends (GCC 12 coroutines).
    co_await engine::Until{[a = answer.get()] { return a->done; }};
    engine::Ref<Tavrisk> facade = Tavrisk::Instance();
    // A missing info counts as failure even with an empty error text, because the code below
    // dereferences it.
    if (!answer->error.empty() || !answer->info) {
        facade->log("App Update Check Failed with Error: " + answer->error);
        co_return;
    }
    appUpdateInfoResult = answer->info;
    appUpdateOptions = platform::AppUpdateOptions{.flexible = true, .allow_asset_pack_deletion = false};
    // The store may give no staleness. With 3 days and priority 2 the log reads "Days: 3 and
    // Priroty: 2"; without a value the number of days is left blank.
    std::optional<int> stale = appUpdateInfoResult->staleness_days;
    facade->log("App Update Check is Successful.Starting Update Logic with Staneless Days: " +
                (stale ? std::to_string(*stale) : std::string()) +
                " and Priroty: " + std::to_string(appUpdateInfoResult->priority));
    start_sequence(startUpdate());
}

engine::Sequence InAppUpdate::startUpdate() {
    auto answer = std::make_shared<UpdateAnswer>();
    // The dereference is covered by checkForUpdate, which stores the info before starting this
    // sequence.
    platform::Services::current().app_update().start_update(*appUpdateInfoResult, appUpdateOptions,
                                                            [answer](const std::string& error) {
                                                                answer->done = true;
                                                                answer->error = error;
                                                            });
    engine::Ref<Tavrisk> facade = Tavrisk::Instance();
    facade->log("App Update Started.");
    // Lasts across the whole wait below and is undone at the start of completeUpdate.
    facade->pauseOpenAdsTemporarily();
    co_await engine::Until{[a = answer.get()] { return a->done; }};
    Tavrisk::Instance()->log("App Update Finished.");
    start_sequence(completeUpdate());
}

engine::Sequence InAppUpdate::completeUpdate() {
    engine::Ref<Tavrisk> facade = Tavrisk::Instance();
    // Done before the install request, because a successful install leaves no later point in this
    // run to do it.
    facade->enableOpenAdsWhichWereTemporarilyPaused();
    auto answer = std::make_shared<UpdateAnswer>();
    // A successful install restarts the app, so the answer only comes when it did not.
    platform::Services::current().app_update().complete_update([answer](const std::string& error) {
        answer->done = true;
        answer->error = error;
    });
    co_await engine::Until{[a = answer.get()] { return a->done; }};
    Tavrisk::Instance()->log("Update Failed with Error: " + answer->error);
}

void InAppUpdate::register_type() {
    engine::Registry::instance().add<InAppUpdate>("InAppUpdate");
    // Lets the facade start a check through the hook without depending on this class.
    ServiceHooks::startUpdateCheck = [] { startCheckingForAnUpdate(); };
}

}  // namespace services
