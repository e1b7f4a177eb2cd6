/*
 * Adds MoveAdd to the kit's tween player: easeType's arguments get the forward callback, then
 * start the move.
 */
#include "foot/FootSurgeryPlayITween.h"

#include "engine/tween/iTween.h"

namespace FootSurgery_Module {

void PlayITween::play_own_type(int type) {
    if (type != MoveAdd) return;
    engine::TweenArgs args = set_c(easeType);
    add_callback(args, forward_callback(false));
    engine::iTween::move_add(game_object(), args);
}

}  // namespace FootSurgery_Module
