/*
 * Plays chosen frames on a picture as an awaitable sequence, so a caller can wait for the last
 * frame before it goes on.
 */
#include "injection/frame/FlipBook.h"

namespace Injection_Module {

// The lists are taken by value because the sequence outlives the call. A skipped frame still costs
// its wait, so the picture before it stays up longer.
engine::Sequence flip(engine::Ref<engine::Image> picture, std::vector<engine::Sprite> frames,
                      std::vector<int> order, float wait) {
    bool first = true;
    for (int frame : order) {
        if (!first) co_await engine::Wait{wait};
        first = false;
        if (frame >= 0 && frame < static_cast<int>(frames.size()) && picture) picture->sprite = frames[frame];
    }
}

}  // namespace Injection_Module
