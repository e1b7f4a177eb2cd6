#include "dentist/Fade_Dentist.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/RunStatics.h"
#include "engine/ui/Image.h"

void Fade_Dentist::Awake() {
    engine::Ref<Fade_Dentist> self(this);
    failedLoadListener_ = game_object().engine().add_scene_load_failed_listener([self](const std::string&) {
        if (self)
            self->game_object().engine().guarded(self.get(), "a failed load",
                                                 [&] { self->clearAfterFailedLoad(); });
    });
}

void Fade_Dentist::OnDestroy() {
    if (failedLoadListener_) game_object().engine().remove_scene_load_failed_listener(failedLoadListener_);
}

void Fade_Dentist::clearAfterFailedLoad() {
    stop_all_sequences();
    cancel_invoke("ScreenLoad");
    if (!imgOfFade) imgOfFade = get_component<engine::Image>();
    if (!imgOfFade) return;
    set_alpha_now(0);
    imgOfFade->set_enabled(false);
}

void Fade_Dentist::register_type() {
    engine::Registry::instance().add<Fade_Dentist>("Fade_Dentist").base<kit::SceneFade>();
    engine::RunStatics::add("Fade_Dentist", [] { _instance.reset(); });
}
