#include "services/VideoUnavailablePresenter.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/RunStatics.h"

void VideoUnavailablePresenter::ShowVideoUnavailablePopup() {
    videoUnavailablePopup->set_active(true);
}

void VideoUnavailablePresenter::Awake() {
    if (instance) {
        set_enabled(false);
        engine::Engine::current().destroy(this);
        return;
    }
    instance = this;
    engine::dont_destroy_on_load(game_object());
}

void VideoUnavailablePresenter::register_type() {
    engine::Registry::instance()
        .add<VideoUnavailablePresenter>("VideoUnavailablePresenter")
        .field("videoUnavailablePopup", &VideoUnavailablePresenter::videoUnavailablePopup)
        .method("ShowVideoUnavailablePopup", &VideoUnavailablePresenter::ShowVideoUnavailablePopup);
    engine::RunStatics::add("VideoUnavailablePresenter", [] { instance = nullptr; });
}
