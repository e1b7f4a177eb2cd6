/*
 * Stores the first-launch defaults, then runs a timed sequence that blocks the exit and loads
 * scene 1. Start writes the keys before it starts the sequence, so they are stored by the time the
 * next scene begins.
 */
#include "mother/frame/SplashManager.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "kit/MyUtils.h"
#include "mother/frame/Exit.h"
#include "mother/frame/MyConstants.h"
#include "mother/frame/MyUtils.h"

namespace Mother_Module {

void SplashManager::writeFirstLaunchKeys() {
    for (const std::string& key : {MyConstants::MUSIC, MyConstants::SOUND, MyConstants::GAMEPLAY(0)})
        if (!MyUtils::HasKey(key)) MyUtils::SetBool(key, true);
    // Tested by value, unlike the keys above: a stored false is overwritten here just as a missing
    // key would be.
    if (!MyUtils::GetBool(MyConstants::KEY_IS_APP_LAUNCHED_FIRST_TIME))
        MyUtils::SetBool(MyConstants::KEY_IS_APP_LAUNCHED_FIRST_TIME, true);
}

void SplashManager::Start() {
    writeFirstLaunchKeys();
    start_sequence("ChangeScene");
}

engine::Sequence SplashManager::ChangeScene() {
    co_await engine::Wait{2};
    co_await engine::Wait{2};
    // Comes before load_scene so that the exit is already blocked when the load begins.
    block_exit_for_load();
    engine::load_scene(1);
}

void SplashManager::register_type() {
    engine::Registry::instance()
        .add<SplashManager>("Mother_Module.SplashManager")
        .sequence("ChangeScene", &SplashManager::ChangeScene);
}

}  // namespace Mother_Module
