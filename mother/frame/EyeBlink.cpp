/*
 * Describes blinks as timed lists for the shared Blinker: each step gives a wait, a lid image and
 * whether that image then goes on or off. The variants differ in their timings and in how many
 * images they use.
 */
#include "mother/frame/EyeBlink.h"

#include "engine/Reflection.h"

namespace Mother_Module {

std::vector<Blinker::Step> EyeBlink::blink_steps() const {
    // The half lids stay on beneath the closed ones, from 0.1 s to 0.5 s; the closed lids show
    // from 0.2 s to 0.4 s.
    return {{0.1f, &EyeBlink::eyeHalfClose, true},
            {0.1f, &EyeBlink::eyeFullClose, true},
            {0.2f, &EyeBlink::eyeFullClose, false},
            {0.1f, &EyeBlink::eyeHalfClose, false}};
}

std::vector<Blinker::Step> EyeBlinkPanel::blink_steps() const {
    // The panel's one image stands in the half-lid slot.
    return {{0, &EyeBlinkPanel::eyeHalfClose, true}, {0.15f, &EyeBlinkPanel::eyeHalfClose, false}};
}

std::vector<Blinker::Step> eyeBlinkTitleScreen::blink_steps() const {
    // Here the closed lids last 0.1 s, half as long as the patient's.
    return {{0.1f, &eyeBlinkTitleScreen::eyeHalfClose, true},
            {0.1f, &eyeBlinkTitleScreen::eyeFullClose, true},
            {0.1f, &eyeBlinkTitleScreen::eyeFullClose, false},
            {0.1f, &eyeBlinkTitleScreen::eyeHalfClose, false}};
}

// The lid images are inherited, so their member pointers belong to a base class and the field type
// is spelled out. The speed value counts only while _Speedy is set.
void EyeBlink::register_type() {
    engine::Registry::instance()
        .add<EyeBlink>("Mother_Module.EyeBlink")
        .base<Blinker>()
        .field<engine::Ref<engine::Image>>("eyeHalfClose", &EyeBlink::eyeHalfClose)
        .field<engine::Ref<engine::Image>>("eyeFullClose", &EyeBlink::eyeFullClose)
        .field("_Speedy", &EyeBlink::_Speedy)
        .field("speed", &EyeBlink::speed);
}

void EyeBlinkPanel::register_type() {
    engine::Registry::instance()
        .add<EyeBlinkPanel>("Mother_Module.EyeBlinkPanel")
        .base<Blinker>()
        .field<engine::Ref<engine::Image>>("panelEye", &EyeBlinkPanel::eyeHalfClose)
        .method("blink", &EyeBlinkPanel::blink)
        .method("stopBlink", &EyeBlinkPanel::stopBlink);
}

void eyeBlinkTitleScreen::register_type() {
    engine::Registry::instance()
        .add<eyeBlinkTitleScreen>("Mother_Module.eyeBlinkTitleScreen")
        .base<Blinker>()
        .field<engine::Ref<engine::Image>>("eyeHalfClose", &eyeBlinkTitleScreen::eyeHalfClose)
        .field<engine::Ref<engine::Image>>("eyeFullClose", &eyeBlinkTitleScreen::eyeFullClose)
        .field("repeatRate", &eyeBlinkTitleScreen::repeatRate);
}

}  // namespace Mother_Module
