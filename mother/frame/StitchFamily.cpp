/*
 * Counts a stitch as soon as the needle touches a spot, while the stitch sequence plays the jab,
 * shows the sewn picture and hands the tool back. The spots reach one shared counter through
 * stitches(), and the sequence reads it only at its end to decide whether the panel moves on.
 */
#include "mother/frame/StitchFamily.h"

#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/iTween.h"
#include "mother/frame/HintController.h"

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
    if (comesToFront) {
        transform().set_as_last_sibling();
        if (ToolDrag* d = drag(); d && d->hint_controller())
            d->hint_controller()->DisableHint(d->hint_controller()->hints);
    }
    stitches().count_one();
}

engine::Sequence StitchSpotTarget::stitch() {
    co_await engine::Wait{0.1f};
    // Overwrites the scene's value with a point taken from the tool: held at local (100, 80, 0),
    // it jabs to (75, 55, 0).
    if (pokesFromTool) stitchPokePosition = tool->transform().local_position() - engine::Vector3(25, 25, 0);
    // With the default times the move is given 1 s, but the way back starts after 0.2 s, so the
    // needle covers only the first part of the path.
    engine::iTween::move_to(*tool, {{"position", stitchPokePosition}, {"time", pokeTime}, {"islocal", true}});
    co_await engine::Wait{pokeWait};
    // A new move of the same object replaces the one still running: the poke is a short jab.
    engine::iTween::move_to(*tool, {{"position", collisionPosition}, {"time", pokeTime}, {"islocal", true}});
    SoundControlPanel::Play(&SoundControlPanel::playstitchSound);
    if (auto* sewn = get_component<engine::Image>()) sewn->set_enabled(true);
    co_await engine::Wait{backWait};
    hand_back();
    // With its collider off, the needle cannot touch another spot on its way home.
    if (auto* collider = tool->get_component<engine::Collider2D>()) collider->set_enabled(false);
    // Slightly longer than ToolDrag's 0.295 s return, so the needle has time to get home before
    // canMove is cleared below.
    co_await engine::Wait{0.301f};
    // Before the last stitch the sequence ends here and leaves canMove alone, so the needle can be
    // used for the next spot.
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
