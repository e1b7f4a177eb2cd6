/*
 * Plays a consent service from the settings. status_ starts as Unknown;
 * request_consent_info_update moves it to Required or NotRequired, and
 * load_and_show_form_if_required moves Required to Obtained. Both finish through answer, which
 * changes the status and calls back when the queue runs it, after the consent delay. The queries
 * read status_, so until then they still go by the old status.
 */
#include "platform/SimulatedConsent.h"

#include "engine/Trace.h"
#include "platform/CallbackQueue.h"

namespace platform {

namespace {
void record(const std::string& name, nlohmann::json data) {
    engine::Trace::current().record("consent", name, std::move(data));
}
}  // namespace

const char* to_string(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "unknown";
        case ConsentStatus::NotRequired:
            return "not_required";
        case ConsentStatus::Required:
            return "required";
        case ConsentStatus::Obtained:
            return "obtained";
    }
    return "unknown";
}

SimulatedConsent::SimulatedConsent(CallbackQueue& queue, const Settings& settings)
    : queue_(queue), settings_(settings) {}

// event is captured as a bare pointer, so it must outlive the queued callback; the callers pass
// string literals. A status of nullopt leaves status_ as it is, which the error paths rely on.
void SimulatedConsent::answer(const char* event, Callback done, const std::optional<FormError>& error,
                              std::optional<ConsentStatus> status) {
    queue_.post(settings_.consent.delay_s, std::string("consent.") + event,
                [this, event, done = std::move(done), error, status] {
                    // Set before the trace and done, so that a callback which asks for the status
                    // sees the new one.
                    if (status) status_ = *status;
                    nlohmann::json data{{"status", to_string(status_)}};
                    if (error) data["error"] = {{"code", error->code}, {"message", error->message}};
                    record(event, data);
                    if (done) done(error);
                });
}

void SimulatedConsent::request_consent_info_update(const ConsentRequestParameters& parameters,
                                                   Callback done) {
    record("request_consent_info_update",
           {{"tag_for_under_age_of_consent", parameters.tag_for_under_age_of_consent}});
    const ConsentSettings& c = settings_.consent;
    if (c.answer == ConsentAnswer::Error) {
        answer("consent_info_updated", std::move(done), FormError{1, "Simulated consent information error"},
               std::nullopt);
        return;
    }
    // An answer given earlier in the run stands.
    ConsentStatus status = c.required ? ConsentStatus::Required : ConsentStatus::NotRequired;
    // Without this, a second update would turn Obtained back into Required and the form would show
    // again.
    if (status_ == ConsentStatus::Obtained) status = status_;
    answer("consent_info_updated", std::move(done), std::nullopt, status);
}

bool SimulatedConsent::is_consent_form_available() {
    bool available = (status_ == ConsentStatus::Required || status_ == ConsentStatus::Obtained) &&
                     settings_.consent.form_shows;
    record("is_consent_form_available", available);
    return available;
}

void SimulatedConsent::load_and_show_form_if_required(Callback done) {
    record("load_and_show_form_if_required", {{"status", to_string(status_)}});
    // No update has set a status yet, for instance when this is called right after the request,
    // with its answer still queued.
    if (status_ == ConsentStatus::Unknown) {
        answer("form_dismissed", std::move(done), FormError{2, "Consent information was not updated"},
               std::nullopt);
        return;
    }
    // With NotRequired or Obtained there is nothing to ask, so done gets no error and the status
    // stays.
    if (status_ != ConsentStatus::Required) {
        answer("form_dismissed", std::move(done), std::nullopt, std::nullopt);
        return;
    }
    if (!settings_.consent.form_shows) {
        answer("form_dismissed", std::move(done), FormError{3, "The consent form could not be shown"},
               std::nullopt);
        return;
    }
    record("form_shown",
           {{"answer", settings_.consent.answer == ConsentAnswer::Allowed ? "allowed" : "denied"}});
    // Obtained means that the form was answered, not that consent was given: a denied form ends
    // here too, and can_request_ads tells them apart by the settings.
    answer("form_dismissed", std::move(done), std::nullopt, ConsentStatus::Obtained);
}

bool SimulatedConsent::can_request_ads() {
    bool can = status_ == ConsentStatus::NotRequired ||
               (status_ == ConsentStatus::Obtained && settings_.consent.answer == ConsentAnswer::Allowed);
    record("can_request_ads", can);
    return can;
}

ConsentStatus SimulatedConsent::consent_status() {
    record("consent_status", to_string(status_));
    return status_;
}

bool SimulatedConsent::has_user_consent() {
    bool consent = status_ == ConsentStatus::NotRequired ||
                   (status_ == ConsentStatus::Obtained && settings_.consent.answer == ConsentAnswer::Allowed);
    record("has_user_consent", consent);
    return consent;
}

}  // namespace platform
