/*
 * Sets up the chin's oxygen mask and thermometer steps and registers the tray tools used before
 * surgery. The mask only tunes values its base class works with, while the thermometer draws a
 * temperature on contact and counts up to it in moveback(). That sequence then puts the tool back,
 * locks it and fades over to the next panel.
 */
#include "mother/chin/ChinPreOp.h"

#include <string>

#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "mother/frame/ExpressionController.h"
#include "mother/frame/Fade_Mother.h"
#include "mother/frame/StepActions.h"

namespace Mother_Module {

oxygenMaskCollideChin::oxygenMaskCollideChin() {
    gasDelay = 0.5f;
    holdTime = 2;
    putBackWait = 0.1f;
    stopsSound = false;
    holdScale = 1.4f;
}

thermometerCollideChin::thermometerCollideChin() {
    toolTag = "thermometerTool";
    stepName = "moveback";
}

void thermometerCollideChin::on_contact(engine::Collider2D& /*other*/) {
    show_face(&ExpressionController::ThermometerFace);
    slide(thermometerCounterDisplay.get(), true);
    // Has to be set before moveback() starts counting, because the loop there takes it as its
    // upper bound.
    Temperature = engine::Random::range(99, 103);
}

engine::Sequence thermometerCollideChin::moveback() {
    SoundControlPanel::Play(&SoundControlPanel::PlayThempratureSound, true);
    // Counts from 0 up to and including the drawn value. For 100 that is 101 readings of 0.02 s, a
    // little over 2 s, with the measuring sound running throughout.
    for (int i = 0; i <= Temperature; ++i) {
        if (thermometerReading) thermometerReading->text = std::to_string(i);
        co_await engine::Wait{0.02f};
    }
    SoundControlPanel::Play(&SoundControlPanel::PlayThempratureBeep);
    SoundControlPanel::Play(&SoundControlPanel::PlayThempratureSound, false);
    // The thermometer returns to its own parent before it is released, so the glide home runs from
    // there.
    put_under(originalParent.get());
    co_await engine::Wait{2};
    slide(thermometerCounterDisplay.get(), false);
    release_tool();
    show_face(&ExpressionController::NormalFace);
    co_await engine::Wait{0.301f};
    // Locked after the release and the glide, so the thermometer can't be picked up again while
    // the stage fades.
    if (ToolDrag* d = drag()) d->canMove = false;
    fade_to(succeedingPanel.get(), false);
    // The new panel gets 2 s to take over before the fade is lifted.
    co_await engine::Wait{2};
    if (engine::Ref<Fade_Mother> fade = Fade_Mother::Instance()) fade->fadeOut();
}

void stethoscopeDragChin::register_type() {
    engine::Registry::instance()
        .add<stethoscopeDragChin>("Mother_Module.stethoscopeDragChin")
        .base<ToolDrag>();
}

void oxygenMaskDragChin::register_type() {
    engine::Registry::instance().add<oxygenMaskDragChin>("Mother_Module.oxygenMaskDragChin").base<ToolDrag>();
}

void thermometerDragChin::register_type() {
    engine::Registry::instance()
        .add<thermometerDragChin>("Mother_Module.thermometerDragChin")
        .base<ToolDrag>();
}

void stethoscopeCollisionChin::register_type() {
    engine::Registry::instance()
        .add<stethoscopeCollisionChin>("Mother_Module.stethoscopeCollisionChin")
        .base<StethoscopeTarget>();
}

void oxygenMaskCollideChin::register_type() {
    engine::Registry::instance()
        .add<oxygenMaskCollideChin>("Mother_Module.oxygenMaskCollideChin")
        .base<OxygenMaskTarget>();
}

void thermometerCollideChin::register_type() {
    engine::Registry::instance()
        .add<thermometerCollideChin>("Mother_Module.thermometerCollideChin")
        .base<DropTarget>()
        .field("thermometerCounterDisplay", &thermometerCollideChin::thermometerCounterDisplay)
        .field("succeedingPanel", &thermometerCollideChin::succeedingPanel)
        .field("thermometerReading", &thermometerCollideChin::thermometerReading)
        .sequence("moveback", &thermometerCollideChin::moveback);
}

}  // namespace Mother_Module
