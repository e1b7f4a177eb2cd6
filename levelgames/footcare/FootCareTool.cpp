/*
 * Holds the steps the foot-care tools have in common: the test for whether a touch counts, and the
 * effects, sounds and report that follow. The work flag comes from the current GameManager_Hyper,
 * so without a manager no touch is accepted. Optional references are tested here, so the tools can
 * pass unset effects and sounds.
 */
#include "levelgames/footcare/FootCareTool.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "levelgames/LevelGamesServices.h"
#include "levelgames/footcare/GameManager_Hyper.h"
#include "levelgames/footcare/MoveMe.h"

namespace levelgames {

bool FootCareTool::work_allowed() const {
    return GameManager_Hyper::instance && GameManager_Hyper::instance->toolCanWork;
}

bool FootCareTool::same_tag(const engine::GameObject& other) const {
    // The tool's tag may sit on a parent, but the target's must be on the touched object itself. A
    // missing tag on either side is no match.
    auto* own = get_component_in_parent<TagAssigner>();
    auto* theirs = other.get_component<TagAssigner>();
    return own && theirs && own->tags == theirs->tags;
}

bool FootCareTool::accepts(const engine::Collider2D& other) const {
    return work_allowed() && same_tag(other.game_object());
}

MoveMe* FootCareTool::drag() const {
    return get_component_in_parent<MoveMe>();
}

void FootCareTool::spawn(const engine::Ref<engine::GameObject>& effect, const engine::Vector3& where) {
    if (!effect) return;
    if (engine::GameObject* copy =
            game_object().engine().instantiate(*effect, where, engine::Quaternion::identity()))
        copy->set_active(true);
}

void FootCareTool::done_effect() {
    spawn(DonePartical, transform().position());
}

void FootCareTool::report_done() {
    if (MoveMe* m = drag()) m->This_ToolWorkCompleted();
}

void FootCareTool::buzz() const {
    if (UseVibration) levelgames::vibrate();
}

void FootCareTool::play(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->play();
}

void FootCareTool::switch_source(const engine::Ref<engine::AudioSource>& source, bool on) {
    if (source && source->enabled() != on) source->set_enabled(on);
}

void FootCareTool::register_type() {
    engine::Registry::instance()
        .add<FootCareTool>("levelgames.FootCareTool")
        .field("DonePartical", &FootCareTool::DonePartical)
        .field("UseVibration", &FootCareTool::UseVibration);
}

}  // namespace levelgames
