/*
 * Prepares saved settings at launch and then loads the main menu after a fixed wait. Start writes
 * the sound defaults on the first launch alone, runs the hospitals' launch hooks on every launch,
 * and only then starts the timed scene change.
 */
#include "frame/SplashManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "kit/HospitalEntry.h"
#include "kit/MyConstants.h"
#include "kit/MyUtils.h"

namespace frame {

void SplashManager::Start() {
    // The flag keeps later launches from overwriting a player who has turned the sound off.
    if (!kit::MyUtils::GetBool(MyConstants::KEY_IS_APP_LAUNCHED_FIRST_TIME)) {
        kit::MyUtils::SetBool(MyConstants::KEY_SOUND, true);
        kit::MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true);
        kit::MyUtils::SetBool(MyConstants::KEY_IS_APP_LAUNCHED_FIRST_TIME, true);
    }
    // Keys of the hospitals' own: the heart's first character, the mother module's switches and first levels.
    for (const kit::HospitalEntry& hospital : kit::hospitals())
        if (hospital.atLaunch) hospital.atLaunch();
    start_sequence("ChangeScene");
}

engine::Sequence SplashManager::ChangeScene() {
    engine::log_info("-- Loading Main Scene --");
    co_await engine::Wait{2};
    // Together with the wait above, the splash stays for 4 s.
    co_await engine::Wait{2};
    engine::load_scene("MainMenu");
}

void SplashManager::register_type() {
    engine::Registry::instance()
        .add<SplashManager>("SplashManager")
        .sequence("ChangeScene", &SplashManager::ChangeScene);
}

}  // namespace frame
