/*
 * Stores a target in UpdateBarFill and closes part of the remaining gap to it each frame, so the
 * bar slows as it nears the value.
 */
#include "kit/ProgressBar.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace kit {

void ProgressBar::Awake() {
    pbTransform = &progressBarFill->transform();
}

void ProgressBar::Update() {
    // A 0.02 s frame gives t 0.2: from 0 toward 1 the bar reads 0.2, then 0.36.
    float t = engine::Time::delta_time() * 10;
    if (useScale) {
        engine::Vector3 scale = pbTransform->local_scale();
        pbTransform->set_local_scale({scale.x, engine::mathf::lerp(scale.y, fillValue, t), scale.z});
    } else {
        progressBarFill->set_fill_amount(engine::mathf::lerp(progressBarFill->fill_amount(), fillValue, t));
    }
}

void ProgressBar::UpdateBarFill(float newValue) {
    fillValue = newValue;
}

}  // namespace kit
