#include "kit/DestoryMe.h"

#include "engine/Engine.h"

void DestoryMe::Start() {
    if (!myObject) myObject = &game_object();
    engine::destroy(myObject.get(), WaitForSeconds);
}
