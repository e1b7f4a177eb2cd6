/*
 * Counts down to the opening of the vaccination center and keeps the time left as two-digit texts
 * for display. Update stops once the saved key says open or the time has run out.
 */
#include "frame/VaccinationCenter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "kit/MyUtils.h"

namespace frame {

namespace {

std::string two_digits(int value) {
    char text[16];
    // The width is a minimum: 5 gives "05", while 100 keeps its three digits.
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

bool VaccinationCenter::isOpen() const {
    return kit::MyUtils::GetInt(_VaccinationCenterOpen) == 1;
}

void VaccinationCenter::Awake() {
    // Comes before the instance check, so a second instance has its texts filled too.
    formatTime();
    if (Instance) return;
    Instance = this;
    engine::dont_destroy_on_load(game_object());
}

void VaccinationCenter::Update() {
    if (isOpen()) return;
    if (hasRunOut()) return;
    TotalTime -= engine::Time::delta_time();
    formatTime();
}

// Whole seconds, rounded, then split: 59.7 s reads "01:00", never "00:60".
void VaccinationCenter::formatTime() {
    // The last step can take the time below zero, hence the clamp; 125.4 s becomes 125 and reads
    // "02" and "05".
    int seconds = static_cast<int>(std::lround(std::max(0.0f, TotalTime)));
    Min = two_digits(seconds / 60);
    Sec = two_digits(seconds % 60);
}

void VaccinationCenter::register_type() {
    engine::Registry::instance()
        .add<VaccinationCenter>("VaccinationCenter")
        .field("_VaccinationCenterOpen", &VaccinationCenter::_VaccinationCenterOpen)
        .field("TotalTime", &VaccinationCenter::TotalTime)
        .field("timeRemaining", &VaccinationCenter::timeRemaining);
}

}  // namespace frame
