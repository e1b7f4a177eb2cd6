/*
 * Keeps a call count and the game time of each call.
 */
#include "kit/tests/KitTestSupport.h"

#include "engine/Time.h"

namespace kittest {

void Counter::Hit() {
    ++hits;
    times.push_back(engine::Time::time());
}

}  // namespace kittest
