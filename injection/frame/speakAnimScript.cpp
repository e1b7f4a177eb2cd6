/*
 * Toggles one image in an endless sequence started from Awake; each co_await hands control back to
 * the engine, so the loop never blocks.
 */
#include "injection/frame/speakAnimScript.h"

namespace Injection_Module {

void speakAnimScript::Awake() {
    imgOfEyeBlink = get_component<engine::Image>();
    start_sequence("SpeakAnim");
}

engine::Sequence speakAnimScript::SpeakAnim() {
    for (;;) {
        imgOfEyeBlink->set_enabled(true);
        co_await engine::Wait{0.2f};
        imgOfEyeBlink->set_enabled(false);
        co_await engine::Wait{0.2f};
    }
}

}  // namespace Injection_Module
