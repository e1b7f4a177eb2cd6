/*
 * Starts the menu's music if the saved music setting is on, then shows the banner whatever that
 * setting is.
 */
#include "mother/frame/MainMenuManager.h"

#include "engine/Reflection.h"
#include "mother/frame/ModuleServices.h"
#include "mother/frame/MyConstants.h"
#include "mother/frame/MyUtils.h"
#include "mother/frame/SoundControlPanel.h"

namespace Mother_Module {

void MainMenuManager::Start() {
    if (MyUtils::GetBool(MyConstants::MUSIC)) SoundControlPanel::Play(&SoundControlPanel::playBGM);
    show_banner();
}

void MainMenuManager::register_type() {
    engine::Registry::instance()
        .add<MainMenuManager>("Mother_Module.MainMenuManager")
        .method("CallAd", &MainMenuManager::CallAd);
}

}  // namespace Mother_Module
