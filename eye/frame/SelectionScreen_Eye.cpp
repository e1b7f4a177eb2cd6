/*
 * Prepares the level choice and loads the chosen level's scene. Start refreshes the locks, hands
 * the sound over to the eye bank and, when FromNext_Eye is set, goes straight on to a level. Both
 * a button press and that automatic jump end in SelectCharacter, which records the level in
 * Constants_Eye::GP_NO, the value from which the next jump is counted.
 */
#include "eye/frame/SelectionScreen_Eye.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "eye/frame/Constants_Eye.h"
#include "eye/frame/MyConstants_Eye.h"
#include "eye/frame/MyUtils_Eye.h"
#include "eye/frame/SoundController_Eye.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/InjectionSoundController.h"
#include "kit/LevelSelect.h"
#include "services/GameplayAds.h"

namespace eye {

void SelectionScreen_Eye::Start() {
    CheckLevelLock();
    _sc = engine::find_object_of_type<Injection_Module::SoundController>();
    _Sce = SoundController_Eye::instance;
    // The injection bank is switched off before the eye bank starts its music, so the two do not
    // sound together.
    if (_sc) _sc->game_object().set_active(false);
    // The other hospitals' banks that list this screen (the dentist's).
    kit::SoundBank::switch_off_in("EyeSelection");
    if (_Sce) {
        _Sce->game_object().set_active(true);
        _Sce->STOP_GamePlayMusicSound();
        if (!_Sce->_splashBackgroundMusicSound || !_Sce->_splashBackgroundMusicSound->is_playing())
            _Sce->PLAY_SplashBackgroundMusicSound();
    }
    GameplayAds::show_banner();
    if (!FromNext_Eye) return;
    // GP_NO holds the level last chosen, so 3 gives level 4, whose scene is level_Name[3].
    level = Constants_Eye::GP_NO + 1;
    if (level > 7) {
        level = engine::Random::range(1, 5);
        Constants_Eye::GP_NO = level;
        SelectCharacter(level);
        engine::log_info("abcdefghiabcdefghiabcdefghiabcdefghi");
    } else {
        SelectCharacter(level);
        FromNext_Eye = false;
    }
}

void SelectionScreen_Eye::CheckLevelLock() {
    // The two name parts enclose a digit, as in "level_3_unlock_Eye", and must stay in step with
    // the keys in MyConstants_Eye.
    kit::LevelButtons{{"level_", "_unlock_Eye", true}}.show(kit::objects_of(levels));
}

void SelectionScreen_Eye::SelectCharacter(int levelno) {
    MyUtils_Eye::SetInt(MyConstants_Eye::SELECTED_CHARACTER, 1);
    Constants_Eye::GP_NO = levelno;
    int index = Constants_Eye::GP_NO - 1;
    // A level with no entry in level_Name is logged and the screen stays open.
    if (index < 0 || index >= static_cast<int>(level_Name.size())) {
        engine::log_error("SelectionScreen_Eye: level_Name has no scene for level " +
                          std::to_string(levelno));
        return;
    }
    // Called only after the index has passed the check, so a refused level does not tell the popup
    // that loading has begun.
    frame::Exit_HeartInjection::LoadStarts();
    engine::load_scene(level_Name[index]);
}

void SelectionScreen_Eye::register_type() {
    engine::Registry::instance()
        .add<SelectionScreen_Eye>("SelectionScreen_Eye")
        .field("levels", &SelectionScreen_Eye::levels)
        .field("level_Name", &SelectionScreen_Eye::level_Name)
        .field("loading", &SelectionScreen_Eye::loading)
        .method("SelectCharacter", &SelectionScreen_Eye::SelectCharacter)
        .method("CheckLevelLock", &SelectionScreen_Eye::CheckLevelLock);
}

}  // namespace eye
