/*
 * Plays a patient's face as a series of numbered sprites running back and forth. Start and
 * OnEnable launch the Animate sequence, which calls show for each frame and waits between frames.
 * The concrete faces differ only in the range and timings passed to the constructor.
 */
#include "eye/FaceAnimations.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/render/Sprites.h"
#include "eye/frame/SoundController_Eye.h"

namespace eye {

void FaceFlipBook::Start() {
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    imgOfChracter = get_component<engine::Image>();
    isFirstTime = false;
    start_sequence(Animate());
}

void FaceFlipBook::OnEnable() {
    // The first showing waits for Start, so a face shown late still starts once.
    if (!isFirstTime) start_sequence(Animate());
}

void FaceFlipBook::show(int n) {
    frame = engine::Sprites::load(imagesLocation + std::to_string(n));
    spriteNumber = n;
    if (imgOfChracter) imgOfChracter->sprite = frame;
}

// The direction comes from the range, so 3 to 1 runs downwards. Both ends are shown by both
// passes: for 1 to 6 at 0.1 s with a 2 s hold, frame 6 stays 0.1 + 2 + 0.1 = 2.2 s and a full
// cycle takes 3.2 s.
engine::Sequence FaceFlipBook::Animate() {
    int way = last_ >= first_ ? 1 : -1;
    for (;;) {
        for (int n = first_;; n += way) {
            show(n);
            co_await engine::Wait{step_};
            // Tested after the frame is shown and before n moves on, so the end frame is included
            // in either direction.
            if (n == last_) break;
        }
        co_await engine::Wait{hold_};
        for (int n = last_;; n -= way) {
            show(n);
            co_await engine::Wait{step_};
            if (n == first_) break;
        }
    }
}

void FaceFlipBook::register_type() {
    auto& r = engine::Registry::instance();
    r.add<FaceFlipBook>("eye.FaceFlipBook")
        .field("imagesLocation", &FaceFlipBook::imagesLocation)
        .sequence("Animate", &FaceFlipBook::Animate);
    r.add<CharacterHappy>("CharacterHappy").base<FaceFlipBook>();
    r.add<CharacterSad>("CharacterSad").base<FaceFlipBook>();
    r.add<CharacterNormal>("CharacterNormal").base<FaceFlipBook>();
}

}  // namespace eye
