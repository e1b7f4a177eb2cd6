/*
 * Shows the chosen patient's figure and switches face images over it on timers. Awake picks the
 * figure and starts a repeating blink, while the pain face runs only when PainAnimation is called.
 * Both find their image by object name at the moment of each switch, so no image is held across a
 * wait.
 */
#include "injection/frame/CharacterAnimation.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "injection/frame/StaticVariables.h"

namespace Injection_Module {

namespace {
// The image of the active object of that name, looked up afresh each time.
engine::Ref<engine::Image> image_named(const char* name) {
    engine::Ref<engine::GameObject> object(engine::find(name));
    return object->get_component<engine::Image>();
}
}  // namespace

void CharacterAnimation::Awake() {
    // Patient numbers start at 1 and the list at 0, so patient 3 is Character[2]. A number without
    // a figure only logs a warning, and the blinking starts all the same.
    int index = StaticVariables::CharacterSelect - 1;
    if (index >= 0 && index < static_cast<int>(Character.size())) {
        Character[index]->set_active(true);
    } else {
        engine::log_warning("CharacterAnimation: no figure for patient " +
                            std::to_string(StaticVariables::CharacterSelect));
    }
    // A blink takes 0.9 s, less than the 1.8 s between starts, so blinks do not overlap: the eyes
    // close at about 1.0 s, open at 1.4 s and close again at 2.8 s.
    invoke_repeating("eyeCloseAnimation", 0.5f, 1.8f);
}

void CharacterAnimation::eyeCloseAnimation() {
    start_sequence("EyesAnim");
}
void CharacterAnimation::PainAnimation() {
    start_sequence("PainAnim");
}

engine::Sequence CharacterAnimation::EyesAnim() {
    co_await engine::Wait{0.5f};
    image_named("EyeClose")->set_enabled(true);
    co_await engine::Wait{0.4f};
    // Only the image is disabled. Its object stays active, because the next lookup by name finds
    // active objects alone.
    image_named("EyeClose")->set_enabled(false);
}

// The face appears 2.5 s after the call and stays for 2.5 s; each call runs its own timer.
engine::Sequence CharacterAnimation::PainAnim() {
    co_await engine::Wait{2.5f};
    image_named("Pain")->set_enabled(true);
    co_await engine::Wait{2.5f};
    image_named("Pain")->set_enabled(false);
}

}  // namespace Injection_Module
