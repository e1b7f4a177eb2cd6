/*
 * Simulates an in-app update in three steps: ask for the update info, start the download, complete
 * the install. Each step records its request, posts a job to the CallbackQueue and takes its
 * outcome from the settings. The steps share downloaded_, which a successful start sets and the
 * completion requires.
 */
#include "platform/SimulatedAppUpdate.h"

#include "engine/Trace.h"
#include "platform/CallbackQueue.h"

namespace platform {

namespace {
void record(const std::string& name, nlohmann::json data) {
    engine::Trace::current().record("update", name, std::move(data));
}

// An empty error string means success, here as in the callbacks.
nlohmann::json answer(const std::string& error) {
    return error.empty() ? nlohmann::json{{"ok", true}} : nlohmann::json{{"ok", false}, {"error", error}};
}
}  // namespace

SimulatedAppUpdate::SimulatedAppUpdate(CallbackQueue& queue, const Settings& settings)
    : queue_(queue), settings_(settings) {}

void SimulatedAppUpdate::request_app_update_info(InfoCallback done) {
    record("request_app_update_info", nullptr);
    queue_.post(settings_.update.delay_s, "update.check", [this, done = std::move(done)] {
        const UpdateSettings& u = settings_.update;
        // Being offline fails the check whatever answer is configured. No update being available
        // is not a failure: the caller then gets info with update_available false.
        if (u.answer == UpdateAnswer::CheckFails || !settings_.online) {
            record("app_update_info", answer("ErrorApiNotAvailable"));
            if (done) done(std::nullopt, "ErrorApiNotAvailable");
            return;
        }
        AppUpdateInfo info{u.answer == UpdateAnswer::Available, u.staleness_days, u.priority};
        record("app_update_info",
               {{"ok", true},
                {"update_available", info.update_available},
                {"staleness_days", info.staleness_days ? nlohmann::json(*info.staleness_days) : nullptr},
                {"priority", info.priority}});
        if (done) done(info, "");
    });
}

void SimulatedAppUpdate::start_update(const AppUpdateInfo& info, const AppUpdateOptions& options,
                                      Callback done) {
    record("start_update", {{"flexible", options.flexible},
                            {"allow_asset_pack_deletion", options.allow_asset_pack_deletion}});
    std::string error;
    // The info comes from the caller and may be out of date, so the current settings must agree
    // that an update is available.
    if (!info.update_available || settings_.update.answer != UpdateAnswer::Available)
        error = "ErrorUpdateUnavailable";
    else if (!settings_.update.accept)
        error = "ErrorUserCanceled";
    // Only a download that will succeed takes download_s; a refusal comes after the shorter wait
    // of an ordinary answer, delay_s.
    double delay = error.empty() ? settings_.update.download_s : settings_.update.delay_s;
    queue_.post(delay, "update.start", [this, error, done = std::move(done)] {
        // Set when the job runs and not at the call, so the update isn't present while the
        // download is pending.
        if (error.empty()) downloaded_ = true;
        record("update_downloaded", answer(error));
        if (done) done(error);
    });
}

void SimulatedAppUpdate::complete_update(Callback done) {
    // Shows the state at the call, while the job below checks again when it runs. A download that
    // ends between the two is recorded here as false and still installs.
    record("complete_update", {{"downloaded", downloaded_}});
    queue_.post(settings_.update.delay_s, "update.complete", [this, done = std::move(done)] {
        std::string error;
        if (!downloaded_)
            error = "ErrorDownloadNotPresent";
        else if (settings_.update.install_fails)
            error = "ErrorInstallNotAllowed";
        if (error.empty()) {
            restart_requested_ = true;
            record("restart", nullptr);
            // Leaves without calling done, since a restarting app has nobody left to answer; done
            // hears only of failures.
            return;
        }
        record("update_completed", answer(error));
        if (done) done(error);
    });
}

}  // namespace platform
