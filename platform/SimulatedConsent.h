#pragma once

#include "platform/Consent.h"
#include "platform/Settings.h"

namespace platform {

class CallbackQueue;

// Consent from the settings: not required; required and answered in the form (allowed or denied); or an error
// of the consent information. A required form that does not show ends with a form error.
class SimulatedConsent : public Consent {
  public:
    SimulatedConsent(CallbackQueue& queue, const Settings& settings);

    void request_consent_info_update(const ConsentRequestParameters& parameters, Callback done) override;
    bool is_consent_form_available() override;
    void load_and_show_form_if_required(Callback done) override;
    bool can_request_ads() override;
    ConsentStatus consent_status() override;
    bool has_user_consent() override;

  private:
    // The answer arrives in a later frame; the status changes with it.
    void answer(const char* event, Callback done, const std::optional<FormError>& error,
                std::optional<ConsentStatus> status);

    CallbackQueue& queue_;
    const Settings& settings_;
    ConsentStatus status_ = ConsentStatus::Unknown;
};

}  // namespace platform
