/*
 * Runs the consent flow against configured answers and checks its callbacks, the final status and
 * whether ads may be requested. The flow takes two frames: the information update answers in the
 * first, and its callback then asks for the form, which answers in the second.
 */
#include "tests/CaseName.h"
#include "tests/platform/PlatformFixture.h"

namespace platform::testing {
namespace {

// One row of the table: required, answer and form_shows go into the settings, the rest are
// expected results. Rows are filled by position, so a new field has to be added to each of them in
// the same place.
struct Case {
    const char* name;
    bool required;
    ConsentAnswer answer;
    bool form_shows;
    bool info_error;
    bool form_error;
    bool can_request_ads;
    bool has_consent;
    ConsentStatus status;
};

class ConsentFlow : public PlatformTest, public ::testing::WithParamInterface<Case> {};

// The facade's flow: update the information; without an error, show the form if required.
TEST_P(ConsentFlow, AnswersFollowTheSettings) {
    const Case& c = GetParam();
    settings.consent = {c.required, c.answer, c.form_shows, 0};
    Consent& consent = start().consent();
    // The outer optional tells whether the callback ran, the inner one whether it carried an
    // error. With a single optional, success and no answer would look the same.
    std::optional<std::optional<FormError>> info, form;
    consent.request_consent_info_update({true}, [&](const std::optional<FormError>& e) {
        info = e;
        if (!e)
            consent.load_and_show_form_if_required([&](const std::optional<FormError>& fe) { form = fe; });
    });
    EXPECT_FALSE(info) << "never inside the call";
    sim.frames(1);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->has_value(), c.info_error);
    EXPECT_FALSE(form) << "the form answers in a frame of its own";
    sim.frames(1);
    if (!c.info_error) {
        ASSERT_TRUE(form);
        EXPECT_EQ(form->has_value(), c.form_error);
    }
    EXPECT_EQ(consent.can_request_ads(), c.can_request_ads);
    EXPECT_EQ(consent.has_user_consent(), c.has_consent);
    EXPECT_EQ(consent.consent_status(), c.status);
    EXPECT_EQ(
        sim.trace().find("consent", "request_consent_info_update")[0].data["tag_for_under_age_of_consent"],
        true);
}

// A denied form still ends as Obtained, because an answer was given, but ads stay off. A form that
// does not show leaves the status at Required, and NotRequired allows ads whatever the configured
// answer.
INSTANTIATE_TEST_SUITE_P(Answers, ConsentFlow,
                         ::testing::Values(Case{"NotRequired", false, ConsentAnswer::Denied, true, false,
                                                false, true, true, ConsentStatus::NotRequired},
                                           Case{"Allowed", true, ConsentAnswer::Allowed, true, false, false,
                                                true, true, ConsentStatus::Obtained},
                                           Case{"Denied", true, ConsentAnswer::Denied, true, false, false,
                                                false, false, ConsentStatus::Obtained},
                                           Case{"FormDoesNotShow", true, ConsentAnswer::Allowed, false, false,
                                                true, false, false, ConsentStatus::Required},
                                           Case{"InformationError", true, ConsentAnswer::Error, true, true,
                                                false, false, false, ConsentStatus::Unknown}),
                         case_name::ByName());

}  // namespace
}  // namespace platform::testing
