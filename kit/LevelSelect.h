#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

// The level-select screen every hospital carries, as data: which levels a saved key opens, the key's
// pattern, which button shows which level and how a button shows locked or open, and the pages the buttons
// lie on. A hospital's selection class keeps its name, fields and methods and states its layout with these.
namespace kit {

// A level's unlock key: prefix, level number, suffix. Where `secondSaysOne`, level 2's key carries the digit
// 1 (the key the first level's end writes).
struct UnlockKeys {
    std::string prefix;
    std::string suffix;
    bool secondSaysOne = false;

    UnlockKeys(std::string prefix, std::string suffix, bool secondSaysOne = false)
        : prefix(std::move(prefix)), suffix(std::move(suffix)), secondSaysOne(secondSaysOne) {}

    std::string of(int level) const;
};

// How the level buttons show what their keys say. Levels `first` to `last` carry a key (the others are as
// the scene draws them); level n is button n - 1 + `buttonShift`.
struct LevelButtons {
    enum class Look : unsigned char {
        // Drawn open: a locked level's lock mark (child 1) comes on and its button stops taking taps.
        LockMark,
        // Drawn locked: an open level's button takes taps.
        Open,
        // Drawn locked: an open level shows its open face (child 0) instead of its lock (child 1) and takes
        // taps.
        OpenFace,
        // Drawn locked: an open level's button and its first child's take taps.
        OpenWithChild,
    };

    UnlockKeys keys;
    int first = 2;
    int last = 8;
    int buttonShift = 0;
    Look look = Look::LockMark;

    LevelButtons(UnlockKeys keys, int first = 2, int last = 8, int buttonShift = 0,
                 Look look = Look::LockMark)
        : keys(std::move(keys)), first(first), last(last), buttonShift(buttonShift), look(look) {}

    // Shows each level's state on its button (a missing button is skipped, levels past the list are left)
    // and returns the highest level open by its key, `first` - 1 when none is.
    int show(const std::vector<engine::GameObject*>& buttons) const;
};

std::vector<engine::GameObject*> objects_of(const std::vector<engine::Ref<engine::GameObject>>& buttons);

// A strip of pages that glides sideways: `width` apart, `count` pages, the first at x = 0 and the later ones
// to the left.
struct PageStrip {
    float width = 800;
    int count = 4;

    PageStrip(float width, int count) : width(width), count(count) {}

    // Whether a step (-width forward, +width back) from x stays on the strip.
    bool may_step(float x, float step) const;
};

// The strip glides to local x (y and depth kept) in `time`, with `ease` (the library's default when none).
void glide_strip(engine::GameObject& strip, float x, float time, std::optional<engine::EaseType> ease = {});

}  // namespace kit
