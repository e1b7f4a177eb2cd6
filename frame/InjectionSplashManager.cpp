/*
 * Stores both sound switches as on while the splash shows, then moves on to the next scene.
 */
#include "frame/InjectionSplashManager.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "kit/MyConstants.h"
#include "kit/MyUtils.h"

namespace Injection_Module {

// The sequence waits 3.5 s before it loads, so both keys are written before scene 1 starts.
void SplashManager::Start() {
    start_sequence("loadScene");
    kit::MyUtils::SetBool(::MyConstants::KEY_SOUND, true);
    kit::MyUtils::SetBool(::MyConstants::SFX_KEY_SOUND, true);
}

engine::Sequence SplashManager::loadScene() {
    co_await engine::Wait{3.5f};
    engine::load_scene(1);
}

void SplashManager::register_type() {
    engine::Registry::instance()
        .add<SplashManager>("Injection_Module.SplashManager")
        .sequence("loadScene", &SplashManager::loadScene);
}

}  // namespace Injection_Module
