/*
 * Turns a popup object on when asked; the scene has to set that object, and Awake() has to run
 * before Instance() can give the presenter.
 */
#include "services/VideoUnavailablePresenter.h"

#include "engine/Engine.h"
#include "engine/KeepFirst.h"
#include "engine/Reflection.h"

namespace services {

void VideoUnavailablePresenter::ShowVideoUnavailablePopup() {
    // Showing is all that happens here; closing the popup is left to others.
    videoUnavailablePopup->set_active(true);
}

void VideoUnavailablePresenter::Awake() {
    engine::keep_first(instance, *this, engine::Duplicate::RemoveComponent);
}

void VideoUnavailablePresenter::register_type() {
    engine::Registry::instance()
        .add<VideoUnavailablePresenter>("VideoUnavailablePresenter")
        .field("videoUnavailablePopup", &VideoUnavailablePresenter::videoUnavailablePopup)
        .method("ShowVideoUnavailablePopup", &VideoUnavailablePresenter::ShowVideoUnavailablePopup);
}

}  // namespace services
