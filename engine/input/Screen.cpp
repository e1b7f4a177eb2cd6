#include "engine/input/Screen.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"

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
    if (width == state().width && height == state().height) return;
    // Screen-space canvases change size with the screen; anchored children follow their anchors.
    std::vector<std::pair<Ref<RectTransform>, Vector2>> kept;
    if (Engine* e = Engine::current_or_null())
        e->for_each_object([&](GameObject& o) {
            if (auto* rt = dynamic_cast<RectTransform*>(&o.transform()))
                kept.emplace_back(rt, rt->anchored_position());
        });
    state().width = width;
    state().height = height;
    for (auto& [rt, p] : kept)
        if (rt) rt->set_anchored_position(p);
}

ScreenOrientation Screen::orientation() {
    return state().orientation;
}
void Screen::set_orientation(ScreenOrientation o) {
    state().orientation = o;
}

void Screen::reset() {
    state() = ScreenState{};
}

}  // namespace engine
