/*
 * Starts two looping linear tweens on its own object, one from each marker's position, when ShowMe
 * is called.
 */
#include "kit/MoveToandFrom.h"

#include "engine/Transform.h"
#include "engine/tween/iTween.h"

namespace kit {

void MoveToandFrom::ShowMe() {
    auto move = [](const engine::Vector3& position) {
        // The markers' world positions are read once per call, which is why `islocal` is false and
        // why moving a marker later does not change the path.
        return engine::TweenArgs{{"position", position},
                                 {"time", 3.0f},
                                 {"easetype", engine::EaseType::Linear},
                                 {"islocal", false},
                                 {"looptype", engine::LoopType::Loop}};
    };
    engine::iTween::move_from(game_object(), move(From->transform().position()));
    engine::iTween::move_to(game_object(), move(To->transform().position()));
}

}  // namespace kit
