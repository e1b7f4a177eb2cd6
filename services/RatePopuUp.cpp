/*
 * Moves a rating panel off the screen after either button and brings it back later unless a stored
 * mark says the player has already pressed Rate. Both buttons start slideAway, which hands over to
 * slideIn; the sequences time the tweens with their own waits.
 */
#include "services/RatePopuUp.h"

#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "kit/MyConstants.h"
#include "kit/MyUtils.h"
#include "platform/Services.h"

namespace services {

void RatePopuUp::Rate() {
    platform::Services& services = platform::Services::current();
    services.open_url().open(services.ids().rate_page);
    kit::MyUtils::SetBool(MyConstants::RATE_CLICKED, true);
    start_sequence(slideAway());
}

void RatePopuUp::Later() {
    start_sequence(slideAway());
}

void RatePopuUp::moveTo(float y, float time) {
    engine::iTween::move_to(
        *parent,
        {{"position", engine::Vector3(0, y, 0)}, {"time", time}, {"islocal", true}, {"easetype", "linear"}});
}

engine::Sequence RatePopuUp::slideAway() {
    co_await engine::Wait{0.5f};
    moveTo(100, 0.2f);
    // Shorter than the 0.2 s rise, so the drop to -1200 takes over 0.05 s before the small upward
    // move would end.
    co_await engine::Wait{0.15f};
    moveTo(-1200, 0.4f);
    co_await engine::Wait{0.5f};
    appear = true;
    start_sequence(slideIn());
}

engine::Sequence RatePopuUp::slideIn() {
    co_await engine::Wait{1};
    // Read about 2.15 s after the button press; a stored click ends the cycle for good.
    if (kit::MyUtils::GetBool(MyConstants::RATE_CLICKED)) co_return;
    while (appear) {
        co_await engine::Wait{static_cast<float>(engine::Random::range(100, 150))};
        moveTo(400, 0.4f);
        co_await engine::Wait{0.35f};
        moveTo(0, 0.15f);
        appear = false;
    }
}

void RatePopuUp::register_type() {
    engine::Registry::instance()
        .add<RatePopuUp>("RatePopuUp")
        .field("parent", &RatePopuUp::parent)
        .method("Rate", &RatePopuUp::Rate)
        .method("Later", &RatePopuUp::Later);
}

}  // namespace services
