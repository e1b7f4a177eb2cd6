#include "kit/NewExpression.h"

namespace kit {

void NewExpression::Awake() {
    start_sequence("PainExpression");
}

engine::Sequence NewExpression::PainExpression() {
    // Without frames a pass would never wait; there is nothing to play.
    while (!IsCompleted && !expImages.empty()) {
        for (auto& image : expImages) {
            image->set_enabled(true);
            co_await engine::Wait{0.25f};
            image->set_enabled(false);
        }
    }
}

}  // namespace kit
