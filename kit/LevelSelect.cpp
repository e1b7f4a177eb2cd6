/*
 * Turns saved unlock keys into the look of level buttons and moves the page strip they lie on.
 * LevelButtons::show builds each level's key, reads it and passes the answer to show_level, which
 * changes only what differs from the way the scene draws the button. The strip functions are
 * independent of this: may_step checks a move and glide_strip performs it.
 */
#include "kit/LevelSelect.h"

#include "engine/Transform.h"
#include "engine/tween/iTween.h"
#include "engine/ui/Button.h"
#include "kit/MyUtils.h"

namespace kit {

namespace {

void set_taps(engine::GameObject& o, bool on) {
    if (auto* button = o.get_component<engine::Button>()) button->interactable = on;
}

// Null for an index past the last child, which lets the callers skip buttons built without that
// part.
engine::GameObject* child(engine::GameObject& o, int i) {
    engine::Transform& t = o.transform();
    return i < t.child_count() ? &t.get_child(i)->game_object() : nullptr;
}

void show_level(engine::GameObject& button, LevelButtons::Look look, bool open) {
    using L = LevelButtons::Look;
    if (look == L::LockMark) {
        if (open) return;
        if (engine::GameObject* mark = child(button, 1)) mark->set_active(true);
        set_taps(button, false);
        return;
    }
    if (!open) return;
    if (look == L::OpenFace) {
        // Both children are looked up before either changes, so a button without a lock child
        // keeps its face as drawn.
        if (engine::GameObject* face = child(button, 0); face && child(button, 1)) {
            face->set_active(true);
            child(button, 1)->set_active(false);
        }
    }
    set_taps(button, true);
    if (look == L::OpenWithChild)
        if (engine::GameObject* first = child(button, 0)) set_taps(*first, true);
}

}  // namespace

std::string UnlockKeys::of(int level) const {
    // With `secondSaysOne`, level 2 gives prefix, 1, suffix, while level 3 still gives 3.
    int digit = secondSaysOne && level == 2 ? 1 : level;
    return prefix + std::to_string(digit) + suffix;
}

int LevelButtons::show(const std::vector<engine::GameObject*>& buttons) const {
    int highest = first - 1;
    for (int level = first; level <= last; ++level) {
        // Level 2 is at index 1 without a shift and at index 0 with a shift of -1.
        int at = level - 1 + buttonShift;
        if (at < 0 || at >= static_cast<int>(buttons.size())) break;
        bool open = MyUtils::GetBool(keys.of(level));
        // Gaps do not matter: with only levels 2 and 4 open the result is 4, and a null button
        // still counts.
        if (open) highest = level;
        if (engine::GameObject* button = buttons[static_cast<size_t>(at)]) show_level(*button, look, open);
    }
    return highest;
}

std::vector<engine::GameObject*> objects_of(const std::vector<engine::Ref<engine::GameObject>>& buttons) {
    std::vector<engine::GameObject*> out;
    out.reserve(buttons.size());
    for (const auto& b : buttons)
        out.push_back(b.get());
    return out;
}

bool PageStrip::may_step(float x, float step) const {
    // For 4 pages of 800 the last one is at x = -2400, so forward needs x above -2400 and back
    // needs x below 0.
    return step < 0 ? x > -width * static_cast<float>(count - 1) : x < 0;
}

void glide_strip(engine::GameObject& strip, float x, float time, std::optional<engine::EaseType> ease) {
    engine::Vector3 at = strip.transform().local_position();
    at.x = x;
    engine::TweenArgs args{{"position", at}, {"time", time}, {"islocal", true}};
    if (ease) args.set("easetype", *ease);
    engine::iTween::move_to(strip, args);
}

}  // namespace kit
