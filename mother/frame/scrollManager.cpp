/*
 * Switches the scene's scroll view through the singleton, so a step can call `set_scrolling`
 * without holding a reference to the manager or knowing whether the scene has one.
 */
#include "mother/frame/scrollManager.h"

#include "engine/Reflection.h"

namespace Mother_Module {

void scrollManager::set_scrolling(bool on) {
    engine::Ref<scrollManager> scroller = Instance();
    if (!scroller) return;
    if (on)
        scroller->enableScroll();
    else
        scroller->disableScroll();
}

void scrollManager::register_type() {
    engine::Registry::instance()
        .add<scrollManager>("Mother_Module.scrollManager")
        .field("scrolling", &scrollManager::scrolling)
        .method("enableScroll", &scrollManager::enableScroll)
        .method("disableScroll", &scrollManager::disableScroll);
}

}  // namespace Mother_Module
