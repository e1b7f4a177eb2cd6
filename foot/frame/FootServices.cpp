/*
 * Thin wrappers that give the foot module one place to reach ads, analytics and scene loading.
 */
#include "foot/frame/FootServices.h"

#include "engine/Engine.h"
#include "frame/Exit_HeartInjection.h"
#include "platform/Services.h"
#include "services/GameplayAds.h"

namespace FootSurgery_Module {

void show_banner() {
    GameplayAds::show_banner();
}

void ask_interstitial() {
    GameplayAds::show_interstitial();
}

void log_event(const std::string& event, const std::string& parameter, const std::string& value) {
    platform::Services::current().analytics().log_event(event, {{parameter, value}});
}

void leave_to(const std::string& scene) {
    // LoadStarts runs before the load is requested, so the back key is already held when the scene
    // starts to change.
    frame::Exit_HeartInjection::LoadStarts();
    engine::load_scene(scene);
}

}  // namespace FootSurgery_Module
