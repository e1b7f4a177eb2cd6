/*
 * Drives a star rating form: enabling it clears the stars and hooks up the button, picking a star
 * turns that button into a submit, and closing reports the result through the facade. The button's
 * label is also the state that tells whether a choice was made.
 */
#include "services/RateUSManager.h"

#include "engine/Reflection.h"
#include "services/Tavrisk.h"

namespace services {

namespace {
const char* kNotNow = "Not Now";
const char* kSubmit = "Submit";
}  // namespace

void RateUSManager::OnEnable() {
    for (auto& star : filledStars)
        star->set_active(false);
    engine::Ref<RateUSManager> self(this);
    NotNowBtn->on_click.add_listener([self] { self->closeButtonPressed(); });
    NotNowButtonTxt->text = kNotNow;
}

void RateUSManager::OnDisable() {
    // Without this, every reopening would add another listener and one press would run the close
    // several times.
    NotNowBtn->on_click.remove_all_listeners();
}

void RateUSManager::onRateClicked(int index) {
    mIndex = index;
    // The index counts from 1: a value of 3 fills elements 0, 1 and 2.
    for (size_t i = 0; i < filledStars.size(); ++i)
        filledStars[i]->set_active(static_cast<int>(i) < index);
    NotNowButtonTxt->text = kSubmit;
}

void RateUSManager::closeButtonPressed() {
    game_object().set_active(false);
    parentObj->set_active(false);
    // Still reading Not Now means no star was picked, so nothing is recorded.
    if (NotNowButtonTxt->text != kSubmit) return;
    Tavrisk::Instance()->logEvent("UserRatedInGame");
    Tavrisk::Instance()->setUserReviewValue(1);
    if (mIndex >= 4) {
        Tavrisk::Instance()->openReviewDialogByGoogle();
        Tavrisk::Instance()->logEvent("GoodRatingGiven");
    } else {
        Tavrisk::Instance()->logEvent("BadRatingGiven");
    }
}

void RateUSManager::register_type() {
    engine::Registry::instance()
        .add<RateUSManager>("RateUSManager")
        .field("filledStars", &RateUSManager::filledStars)
        .field("NotNowButtonTxt", &RateUSManager::NotNowButtonTxt)
        .field("NotNowBtn", &RateUSManager::NotNowBtn)
        .field("parentObj", &RateUSManager::parentObj)
        .method("onRateClicked", &RateUSManager::onRateClicked)
        .method("closeButtonPressed", &RateUSManager::closeButtonPressed);
}

}  // namespace services
