#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// The small motions every heart-family sequencer and tool shares; each is a timed sequence that the
// component starting it owns.
namespace heart {

// The hand hint: it starts from `start` and glides back to where it stands in 0.2 s; 1 s later it shows and
// travels in world space to `pointer` at 5 units a second, starting over each time it arrives, until
// something hides it.
engine::Sequence hand_hint(engine::Ref<engine::GameObject> hint, engine::Ref<engine::GameObject> start,
                           engine::Ref<engine::GameObject> pointer);

// A swell: the local scale goes to `big` in 0.15 s, stays `hold` seconds, goes to `back` in 0.15 s (both
// linear), and the sequence waits `after` seconds more.
engine::Sequence pop(engine::Ref<engine::GameObject> target, engine::Vector3 big, engine::Vector3 back,
                     float hold, float after = 0);

// A warning blink of a full-screen image: 0.2 s, a cross-fade to opaque over 0.15 s, 0.2 s, a cross-fade to
// clear over 0.15 s (real time), `rounds` times over (below 0: for ever).
engine::Sequence blink(engine::Ref<engine::Image> image, int rounds);

struct Frame {
    engine::Sprite sprite;  // empty: the picture stays
    bool switchOn = true;   // the image is switched on with this frame
};

// Frames one after another, `step` seconds each, `rounds` times over (below 0: for ever); the image keeps
// the last frame.
engine::Sequence flip_sprites(engine::Ref<engine::Image> image, std::vector<Frame> frames, float step,
                              int rounds);

}  // namespace heart
