/*
 * Schedules a delayed destroy, filling in an unset myObject first.
 */
#include "kit/DestoryMe.h"

#include "engine/Engine.h"

namespace kit {

void DestoryMe::Start() {
    if (!myObject) myObject = &game_object();
    engine::destroy(myObject.get(), WaitForSeconds);
}

}  // namespace kit
