/*
 * Shows and hides the quit popup and keeps the time scale in step with it. Opening freezes the
 * game; answering yes or no lets it run again, unless isPauseEnable says that another popup still
 * needs it frozen.
 */
#include "frame/QuitBtn.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "frame/PopupTweens.h"
#include "services/Tavrisk.h"

namespace frame {

engine::GameObject& QuitBtn::panel() const {
    return engine::Ref<engine::Transform>(quitPopup->transform().get_child(1))->game_object();
}

void QuitBtn::QuitClicked() {
    QuitBtnMethod();
}

void QuitBtn::QuitBtnMethod() {
    quitPopup->set_active(true);
    frame::scale_panel(panel(), 1, 0.15f);
    // The panel's tween ignores the time scale, so it still plays out after this freeze.
    engine::Time::set_time_scale(0);
}

void QuitBtn::QuitYes() {
    // Time is restored before the ad is requested and the application quits.
    if (!isPauseEnable) engine::Time::set_time_scale(1);
    services::Tavrisk::Instance()->ShowInterestitial("Gameplay");
    engine::Application::quit();
}

void QuitBtn::No() {
    engine::log_info("In");
    quitPopup->set_active(false);
    if (!isPauseEnable) engine::Time::set_time_scale(1);
}

engine::Sequence QuitBtn::NoE() {
    frame::scale_panel(panel(), 0, 0.2f);
    // The shrink takes 0.2 s, so the popup goes inactive 0.1 s after the panel has reached zero.
    co_await engine::Wait{0.3f};
    quitPopup->set_active(false);
}

void QuitBtn::register_type() {
    engine::Registry::instance()
        .add<QuitBtn>("QuitBtn")
        .field("quitPopup", &QuitBtn::quitPopup)
        .field("isPauseEnable", &QuitBtn::isPauseEnable)
        .field("isLoading", &QuitBtn::isLoading)
        .method("QuitClicked", &QuitBtn::QuitClicked)
        .method("QuitBtnMethod", &QuitBtn::QuitBtnMethod)
        .method("QuitYes", &QuitBtn::QuitYes)
        .method("No", &QuitBtn::No)
        .sequence("NoE", &QuitBtn::NoE);
}

}  // namespace frame
