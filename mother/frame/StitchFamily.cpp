#include "mother/frame/StitchFamily.h"

#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/iTween.h"

namespace Mother_Module {

void StitchToolDrag::Start() {
    ToolDrag::Start();
    if (_CloseThisObject) _CloseThisObject->set_active(false);
}

StitchSpotTarget::StitchSpotTarget() {
    toolTag = "stitchTool";
    stepName = "stitch";
    contactSound = nullptr;
}

void StitchSpotTarget::on_contact(engine::Collider2D& /*other*/) {
    stitches().count_one();
}

engine::Sequence StitchSpotTarget::stitch() {
    co_await engine::Wait{0.1f};
    engine::iTween::move_to(*tool, {{"position", stitchPokePosition}, {"time", 1.0f}, {"islocal", true}});
    co_await engine::Wait{0.2f};
    // A new move of the same object replaces the one still running: the poke is a short jab.
    engine::iTween::move_to(*tool, {{"position", collisionPosition}, {"time", 1.0f}, {"islocal", true}});
    SoundControlPanel::Play(&SoundControlPanel::playstitchSound);
    if (auto* sewn = get_component<engine::Image>()) sewn->set_enabled(true);
    co_await engine::Wait{0.85f};
    hand_back();
    if (auto* collider = tool->get_component<engine::Collider2D>()) collider->set_enabled(false);
    co_await engine::Wait{0.301f};
    if (!stitches().reached()) co_return;
    if (ToolDrag* d = drag()) d->canMove = false;
    co_await panel_next(browseWait);
}

void StitchToolDrag::register_type() {
    engine::Registry::instance()
        .add<StitchToolDrag>("Mother_Module.StitchToolDrag")
        .base<ToolDrag>()
        .field("_CloseThisObject", &StitchToolDrag::_CloseThisObject);
}

void StitchSpotTarget::register_type() {
    engine::Registry::instance()
        .add<StitchSpotTarget>("Mother_Module.StitchSpotTarget")
        .base<DropTarget>()
        .field("stitchPokePosition", &StitchSpotTarget::stitchPokePosition)
        .field<engine::Ref<engine::GameObject>>("hint", &StitchSpotTarget::Hint)
        .sequence("stitch", &StitchSpotTarget::stitch);
}

}  // namespace Mother_Module
