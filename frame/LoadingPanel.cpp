#include "frame/LoadingPanel.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"

namespace frame {

void LoadingPanel::OnEnable() {
    // Listening only while shown: a hidden panel has nothing to give back.
    engine::Ref<LoadingPanel> self(this);
    listener_ = game_object().engine().add_scene_load_failed_listener([self](const std::string&) {
        if (self) self->game_object().set_active(false);
    });
}

void LoadingPanel::OnDisable() {
    game_object().engine().remove_scene_load_failed_listener(listener_);
    listener_ = 0;
}

void LoadingPanel::register_type() {
    engine::Registry::instance().add<LoadingPanel>("LoadingPanel");
}

}  // namespace frame
