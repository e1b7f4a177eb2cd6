/*
 * Adds 0.01 to the scroll position and then waits _Speed seconds, so a larger _Speed scrolls more
 * slowly.
 */
#include "kit/ScrollMe.h"

namespace kit {

void ScrollMe::Start() {
    start_sequence(ScrollUp());
}

engine::Sequence ScrollMe::ScrollUp() {
    while (_Scroll->vertical_normalized_position() < _To) {
        _Scroll->set_vertical_normalized_position(_Scroll->vertical_normalized_position() + 0.01f);
        co_await engine::Wait{_Speed};
    }
}

}  // namespace kit
