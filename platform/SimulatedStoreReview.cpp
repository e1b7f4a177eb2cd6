/*
 * Plays the store's two-step review without a store. Each step records its call at once and posts
 * its outcome to the callback queue after the review delay. The first step hands out a numbered
 * ReviewInfo and keeps it in prepared_; the second accepts only a number still held there.
 */
#include "platform/SimulatedStoreReview.h"

#include "engine/Trace.h"
#include "platform/CallbackQueue.h"

namespace platform {

namespace {
void record(const std::string& name, nlohmann::json data) {
    engine::Trace::current().record("review", name, std::move(data));
}
}  // namespace

SimulatedStoreReview::SimulatedStoreReview(CallbackQueue& queue, const Settings& settings)
    : queue_(queue), settings_(settings) {}

void SimulatedStoreReview::request_review_flow(RequestCallback done) {
    record("request_review_flow", nullptr);
    // The answer is read when the queued callback runs, so a setting changed during the delay
    // still counts.
    queue_.post(settings_.review.delay_s, "review.request", [this, done = std::move(done)] {
        if (settings_.review.answer == ReviewAnswer::PrepareFails) {
            record("review_flow_requested", {{"error", "PlayStoreNotFound"}});
            if (done) done(std::nullopt, "PlayStoreNotFound");
            return;
        }
        ReviewInfo info = next_info_++;
        prepared_.insert(info);
        record("review_flow_requested", {{"info", info}});
        if (done) done(info, "");
    });
}

void SimulatedStoreReview::launch_review_flow(ReviewInfo info, LaunchCallback done) {
    record("launch_review_flow", {{"info", info}});
    queue_.post(settings_.review.delay_s, "review.launch", [this, info, done = std::move(done)] {
        std::string error;
        // Erasing spends the number, so an unknown info and a second launch both end here, and a
        // failed launch cannot be retried.
        if (prepared_.erase(info) == 0)
            error = "ErrorInvalidRequest";
        else if (settings_.review.answer == ReviewAnswer::Fails)
            error = "ErrorUnknown";
        record("review_flow_finished", error.empty() ? nlohmann::json{{"shown", true}}
                                                     : nlohmann::json{{"shown", false}, {"error", error}});
        if (done) done(error);
    });
}

}  // namespace platform
