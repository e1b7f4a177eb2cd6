/*
 * Lights and darkens the hint pictures of a tool's spots, skipping those whose hintItem is marked
 * done. The lists hold the spots and the mark lives on each spot, so a finished step silences its
 * hint in whichever list names it.
 */
#include "mother/frame/HintController.h"

#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/ui/Image.h"

namespace Mother_Module {

void HintLists::set_all(const HintList& hint, bool on) {
    for (size_t i = 0; i < hint.size(); ++i) {
        engine::GameObject* spot = hint[i].get();
        hintItem* item = spot ? spot->get_component<hintItem>() : nullptr;
        engine::Image* picture = spot ? spot->get_component<engine::Image>() : nullptr;
        // A broken entry ends the whole pass: if entry 1 of 4 is broken, entry 0 has been switched
        // and entries 2 and 3 keep their state. Done spots need both components too.
        if (!item || !picture) {
            engine::log_error("HintController: hint " + std::to_string(i) + " of " + game_object().name() +
                              " has no hint picture");
            return;
        }
        if (item->isDone) continue;
        picture->set_enabled(on);
        on_switched(static_cast<int>(i), on);
    }
}

void hintControllerIMPROVISED::on_switched(int index, bool on) {
    engine::log_info((on ? "Image Enabled  = " : "Image Disabled = ") + std::to_string(index));
}

// The picture must go off here, because set_all skips done spots and would leave it lit. A null
// hint is ignored, and either component may be absent.
void mark_hint_done(engine::GameObject* hint) {
    if (!hint) return;
    if (auto* picture = hint->get_component<engine::Image>()) picture->set_enabled(false);
    if (auto* item = hint->get_component<hintItem>()) item->isDone = true;
}

void hintItem::register_type() {
    engine::Registry::instance().add<hintItem>("Mother_Module.hintItem").field("isDone", &hintItem::isDone);
}

void HintLists::register_type() {
    engine::Registry::instance().add<HintLists>("Mother_Module.HintLists");
}

void HintController::register_type() {
    engine::Registry::instance()
        .add<HintController>("Mother_Module.HintController")
        .base<HintLists>()
        .field("hints", &HintController::hints)
        .field("hints2", &HintController::hints2)
        .field("hints3", &HintController::hints3);
}

void hintControllerIMPROVISED::register_type() {
    engine::Registry::instance()
        .add<hintControllerIMPROVISED>("Mother_Module.hintControllerIMPROVISED")
        .base<HintLists>()
        .field("hints", &hintControllerIMPROVISED::hints)
        .field("hints2", &hintControllerIMPROVISED::hints2)
        .field("hints3", &hintControllerIMPROVISED::hints3)
        .field("hints4", &hintControllerIMPROVISED::hints4)
        .field("hints5", &hintControllerIMPROVISED::hints5);
}

}  // namespace Mother_Module
