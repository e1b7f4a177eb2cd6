/*
 * Keeps one reset callback for each class of values that RunState::of has created and runs them in
 * the order they were added.
 */
#include "kit/RunState.h"

#include <vector>

#include "engine/RunStatics.h"

namespace kit {

namespace {
std::vector<std::function<void()>>& resets() {
    // The initializer runs once, on first use, so the engine gets a single hook however many
    // callbacks follow.
    static std::vector<std::function<void()>> list = [] {
        engine::RunStatics::add("kit::RunState", [] { RunState::reset(); });
        return std::vector<std::function<void()>>{};
    }();
    return list;
}
}  // namespace

void RunState::add(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void RunState::reset() {
    for (auto& r : resets())
        r();
}

}  // namespace kit
