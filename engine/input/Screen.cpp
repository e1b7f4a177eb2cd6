/*
 * Keeps the screen's size and orientation, and the list of keepers, in function-local statics that
 * are built on first use. A resize runs in two phases around the write: the keepers are called
 * under the old size, then the actions they returned run under the new one.
 */
#include "engine/input/Screen.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
struct ScreenState {
    int width = 1280;
    int height = 720;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};
ScreenState& state() {
    static ScreenState s;
    return s;
}
std::vector<Screen::Keeper>& keepers() {
    static std::vector<Screen::Keeper> k;
    return k;
}
}  // namespace

int Screen::width() {
    return state().width;
}
int Screen::height() {
    return state().height;
}

void Screen::set_size(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Compared after the clamp, so asking for 0x0 on a 1x1 screen is no change and calls no
    // keeper.
    if (width == state().width && height == state().height) return;
    std::vector<std::function<void()>> restores;
    for (auto& keep : keepers())
        restores.push_back(keep());
    state().width = width;
    state().height = height;
    for (auto& restore : restores)
        if (restore) restore();
}

void Screen::add_keeper(Keeper keeper) {
    keepers().push_back(std::move(keeper));
}

ScreenOrientation Screen::orientation() {
    return state().orientation;
}
void Screen::set_orientation(ScreenOrientation o) {
    state().orientation = o;
}

void Screen::reset() {
    // The keepers are held apart from this state, so they survive; none is called here.
    state() = ScreenState{};
}

}  // namespace engine
