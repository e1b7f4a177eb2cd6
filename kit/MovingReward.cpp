#include "kit/MovingReward.h"

#include "engine/Random.h"

namespace kit {

void MovingReward::Start() {
    PlayITween_Injection->PlayTween();
}

void MovingReward::Reset() {
    // No targets: the reward keeps the one it has.
    if (_randomPosition.empty()) return;
    PlayITween_Injection->tweenValue =
        _randomPosition[engine::Random::range(0, static_cast<int>(_randomPosition.size()))];
}

}  // namespace kit
