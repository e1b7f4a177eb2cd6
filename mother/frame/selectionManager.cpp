/*
 * Turns a chosen level into a loaded scene. Awake clears the level number and the path mark and
 * opens the buttons; `loadScene` then starts a sequence that shows the loading panel, waits around
 * an interstitial, stores and reports the level, and ends in `loadOrGiveBack`. Choosing by scene
 * name follows the same path but leaves the level statics alone.
 */
#include "mother/frame/selectionManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "kit/LevelSelect.h"
#include "mother/frame/Exit.h"
#include "mother/frame/ModuleServices.h"
#include "mother/frame/MyConstants.h"
#include "mother/frame/MyUtils.h"
#include "mother/frame/SoundControlPanel.h"

namespace Mother_Module {

// Writes both level numbers as playScene does but loads no scene itself. In this class Awake and
// playScene clear the mark again.
void selectionManager::startFromPath(int levelNo) {
    gameplayNumber = levelNo;
    _currentLevelNo = levelNo;
    fromLevelPath = true;
}

void selectionManager::Awake() {
    gameplayNumber = 0;
    fromLevelPath = false;
    unlockGameplay();
    show_banner();
}

void selectionManager::unlockGameplay() {
    // An empty list gives -1 and the loop is skipped; the size is cast first because an unsigned
    // zero minus one would wrap.
    int last = static_cast<int>(gameplays.size()) - 1;
    for (int i = 0; i <= last; ++i)
        engine::log_info(MyConstants::GAMEPLAY(i) + " ----> " +
                         (MyUtils::GetBool(MyConstants::GAMEPLAY(i)) ? "True" : "False"));
    // Level i is button i.
    kit::LevelButtons{{"gameplay-", ""}, 0, last, 1, kit::LevelButtons::Look::OpenWithChild}.show(
        kit::objects_of(gameplays));
}

void selectionManager::loadScene(int levelNo) {
    start_sequence("playScene", levelNo);
}

void selectionManager::loadScene_0(int levelNo) {
    start_sequence("playScene", levelNo);
}

void selectionManager::LoadScene_GenralHospital(std::string Name) {
    start_sequence("playScene_GenralHospital", Name);
}

// The ranges are tested from the top: 3 gives "Scene3", 6 gives names[0], 13 gives names[7], and
// 14 or more share one scene. A list too short for the number gives an empty name.
std::string selectionManager::scene_of(int levelNo) const {
    if (levelNo >= 14) return "_SelectionScreen";
    if (levelNo >= 6) {
        size_t at = static_cast<size_t>(levelNo - 6);
        return at < names.size() ? names[at] : std::string();
    }
    return "Scene" + std::to_string(levelNo);
}

engine::Sequence selectionManager::playScene(int levelNo) {
    gameplayNumber = levelNo;
    fromLevelPath = false;
    SoundControlPanel::Play(&SoundControlPanel::ButtontapSound);
    block_exit_for_load();
    loadingPanel->set_active(true);
    co_await engine::Wait{1};
    show_interstitial();
    co_await engine::Wait{2};
    // Set three seconds after gameplayNumber, just before the level is reported.
    _currentLevelNo = levelNo;
    log_progression("Started", "Level no " + std::to_string(levelNo));
    engine::log_info(std::to_string(levelNo - 6));
    // Levels from 14 up load the same scene, so this number tells them apart: 14 gives 1, 16 gives
    // 3.
    if (levelNo >= 14) _eyeLevelNo = levelNo - 13;
    std::string scene = scene_of(levelNo);
    // An empty name is logged but still goes on, since loadOrGiveBack then loads nothing and takes
    // the panel down.
    if (scene.empty())
        engine::log_error("selectionManager: no scene name for level " + std::to_string(levelNo));
    co_await loadOrGiveBack(scene);
}

engine::Sequence selectionManager::playScene_GenralHospital(std::string Name) {
    SoundControlPanel::Play(&SoundControlPanel::ButtontapSound);
    block_exit_for_load();
    loadingPanel->set_active(true);
    hide_banner();
    co_await engine::Wait{1};
    show_interstitial();
    co_await engine::Wait{1};
    log_progression("Started", "Level no " + Name);
    co_await loadOrGiveBack(Name);
}

engine::Sequence selectionManager::loadOrGiveBack(std::string scene) {
    if (!scene.empty()) engine::load_scene(scene);
    // A loaded scene ends this sequence with the screen; still here means the load failed, so the child gets
    // the buttons back instead of a loading panel that never goes.
    co_await engine::NextFrame{};
    loadingPanel->set_active(false);
}

void selectionManager::register_type() {
    engine::Registry::instance()
        .add<selectionManager>("Mother_Module.selectionManager")
        .field("loadingPanel", &selectionManager::loadingPanel)
        .field("gameplays", &selectionManager::gameplays)
        .field("names", &selectionManager::names)
        .method("unlockGameplay", &selectionManager::unlockGameplay)
        .method("loadScene", &selectionManager::loadScene)
        .method("loadScene_0", &selectionManager::loadScene_0)
        .method("LoadScene_GenralHospital", &selectionManager::LoadScene_GenralHospital)
        .method("CallAd", &selectionManager::CallAd)
        .sequence("playScene", &selectionManager::playScene)
        .sequence("playScene_GenralHospital", &selectionManager::playScene_GenralHospital);
}

}  // namespace Mother_Module
