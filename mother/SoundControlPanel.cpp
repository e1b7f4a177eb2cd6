/*
 * Gates the background music on the musictoggle setting and exposes the source and playBGM to
 * reflection by name.
 */
#include "mother/SoundControlPanel.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "kit/MyUtils.h"

namespace Mother_Module {

void SoundControlPanel::playBGM() {
    // With the toggle off this does nothing: music already playing is not stopped here.
    if (MyUtils::GetBool("musictoggle")) _BgMusic->play();
}

void SoundControlPanel::Awake() {
    engine::dont_destroy_on_load(game_object());
}

void SoundControlPanel::register_type() {
    engine::Registry::instance()
        .add<SoundControlPanel>("Mother_Module.SoundControlPanel")
        .field("_BgMusic", &SoundControlPanel::_BgMusic)
        .method("playBGM", &SoundControlPanel::playBGM);
}

}  // namespace Mother_Module
