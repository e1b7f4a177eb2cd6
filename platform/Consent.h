#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
const char* to_string(ConsentStatus status);

struct ConsentRequestParameters {
    bool tag_for_under_age_of_consent = false;
};

struct FormError {
    int code = 0;
    std::string message;
};

// The consent SDK: consent information, the consent form, and whether ads may be requested.
class Consent {
  public:
    using Callback = std::function<void(const std::optional<FormError>& error)>;
    virtual ~Consent() = default;
    virtual void request_consent_info_update(const ConsentRequestParameters& parameters, Callback done) = 0;
    virtual bool is_consent_form_available() = 0;
    virtual void load_and_show_form_if_required(Callback done) = 0;
    virtual bool can_request_ads() = 0;
    virtual ConsentStatus consent_status() = 0;
    // The user's own answer, to pass to the ad SDKs: consent not required, or given in the form.
    virtual bool has_user_consent() = 0;
};

}  // namespace platform
