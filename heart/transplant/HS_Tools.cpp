/*
 * Drives a transplant level from its opening to the change of scene. Start sets up sound, banners
 * and the popup's callbacks; OpenSurgery then either opens the sub-game popup or enables tool 0.
 * From there the tools call EnableTool with the next number, which activates a slot at once and
 * leaves the slide-in to Enable. Progress is saved through the level-complete popup's onLeave
 * callback, which unlocks the next level and character. Which level and character are meant is
 * read from Constans at the moment of each call.
 */
#include "heart/transplant/HS_Tools.h"

#include <map>
#include <vector>

#include "engine/Engine.h"
#include "engine/MissingReference.h"
#include "engine/Reflection.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "frame/Exit_HeartInjection.h"
#include "frame/Fade.h"
#include "heart/Constans.h"
#include "heart/HeartServices.h"
#include "heart/HeartTween.h"
#include "heart/Keys.h"
#include "heart/Lookup.h"
#include "heart/frame/HeartLevelEnd.h"
#include "heart/transplant/HS_PopupManager.h"
#include "kit/LevelEndServices.h"
#include "kit/MyUtils.h"
#include "services/Tavrisk.h"

namespace heart {

namespace {

bool sub_game_level() {
    return Constans::GP_NO >= 5 && Constans::GP_NO <= 7;
}

// The next level's key, written when the popup opens (levels 1 to 3) and again on Done or home (2 to 7).
const std::string* next_level_key(int level) {
    static const std::map<int, std::string> keys = {
        {1, MyConstants::LEVEL_2_UNLOCK}, {2, MyConstants::LEVEL_3_UNLOCK}, {3, MyConstants::LEVEL_4_UNLOCK},
        {4, MyConstants::LEVEL_5_UNLOCK}, {5, MyConstants::LEVEL_6_UNLOCK}, {6, MyConstants::LEVEL_7_UNLOCK},
        {7, MyConstants::LEVEL_8_UNLOCK}};
    // A level without an entry, such as 8 or 0, gives nullptr, so callers must test the pointer
    // before reading it.
    auto it = keys.find(level);
    return it == keys.end() ? nullptr : &it->second;
}

void unlock_character(int character) {
    kit::MyUtils::SetBool(MyConstants::char_unlock(character), true);
}

}  // namespace

void HS_Tools::Start() {
    try {
        services::Tavrisk::Instance()->hideBanner();
    } catch (const engine::MissingReference&) {
    }
    _sc = engine::find_object_of_type<SoundController>();
    invoke("ShowDescription", 0.8f);
    try {
        heart::show_top_banner();
    } catch (const engine::MissingReference&) {
    }
    _levelComplete->skillRule = heart::doctor_skill;
    // The next level and the next character are one write: a killed game keeps both or neither.
    _levelComplete->onLeave = [](bool home) {
        // Both lambdas capture just the home flag, not this object: UnlockGameplay is static and
        // the level and character are read when the popup runs the callback.
        kit::MyUtils::WriteTogether([home] {
            // Level 4 with character 2, for example, sets LEVEL_5_UNLOCK and character 3. Level 8
            // has no next level, but its next character is still unlocked.
            if (Constans::GP_NO != 8) UnlockGameplay(home);
            unlock_character(Constans::CHAR_NO + 1);
        });
    };
    _sc->PlayBgMusic();
}

void HS_Tools::ShowDescription() {
    _descriptionPopup_Potion->set_enabled(true);
}

void HS_Tools::HideDiscription() {
    _descriptionPopup_Scale->set_enabled(true);
}

void HS_Tools::OpenSurgery() {
    // Levels 5 to 7 leave here, so their black shadow stays as it was and tool 0 is not enabled.
    if (sub_game_level()) {
        _PopupManager->OpenPopup();
        return;
    }
    _blackShadowRUN->set_active(false);
    EnableTool(0);
}

void HS_Tools::EnableTool(int tool_no) {
    // EnableTool(2) takes the first child of slot 2 and passes the tag that makes it draggable;
    // the tool must therefore stay child 0 of its slot.
    activate(tool_no, heart::child(slot(tool_no), 0), "MoveToolTag");
    invoke("Enable", 0.5f);
}

void HS_Tools::Enable() {
    // Local zero is the slot's own origin, so this brings a tool in from wherever it was parked.
    heart::move_local(*tool, {0, 0, 0}, 0.3f, engine::EaseType::EaseOutBack);
    showReady(*tool, *tool, true);
}

void HS_Tools::PlayFinishParticles(engine::GameObject* collider, engine::Vector3 pos) {
    playFinishParticles(*collider, pos, true);
}

void HS_Tools::ShowWellDonePopup() {
    heart::log_level_event("Completed", Constans::GP_NO);
    // Level 2 hands over LEVEL_3_UNLOCK, level 5 an empty list. The pointer test also covers a
    // level below 1, which has no key.
    _levelComplete->Open(Constans::GP_NO <= 3 && next_level_key(Constans::GP_NO)
                             ? std::vector<std::string>{*next_level_key(Constans::GP_NO)}
                             : std::vector<std::string>{});
    _sc->PlayGoodJobSound();
}

void HS_Tools::DoneClick(bool home) {
    _levelComplete->DoneClick(home);
}

void HS_Tools::UnlockGameplay(bool) {
    // A key that is already set is not written again, so a replayed level leaves the saved value
    // alone.
    if (const std::string* key = next_level_key(Constans::GP_NO); key && !kit::MyUtils::GetBool(*key))
        kit::MyUtils::SetBool(*key, true);
}

void HS_Tools::ShowAd() {
    kit::LevelEndServices::current().show_level_end_ad();
}

void HS_Tools::ShowRewardVedio() {
    _levelComplete->ShowRewardVedio();
}

void HS_Tools::RewardedVideoComplete() {
    _levelComplete->RewardedVideoComplete();
}

void HS_Tools::LoadNextGamePlay() {
    start_sequence(LoadNextGamePlayE());
}

engine::Sequence HS_Tools::LoadNextGamePlayE() {
    frame::Exit_HeartInjection::LoadStarts();
    // This is the current character, whereas the popup's callback in Start unlocks the one after
    // it.
    unlock_character(Constans::CHAR_NO);
    frame::Fade::_Fade->FadeInFadeOut();
    // Gives the fade 0.7 s to run before the scene is replaced.
    co_await engine::Wait{0.7f};
    engine::load_scene("GPSelectionScreen");
}

void HS_Tools::CharBody() {
    struct Offsets {
        float colliders, cut;
    };
    // The cut offset is 35 above the collider offset in each row, so both shift equally from body
    // to body. A new row should keep that distance.
    static const std::map<int, Offsets> offsets = {
        {1, {-34, 1}}, {2, {-74, -39}}, {3, {-34, 1}}, {4, {-54, -19}}, {5, {-54, -19}}};
    auto it = offsets.find(Constans::CHAR_NO);
    // A character outside 1 to 5 keeps the body and positions set in the scene.
    if (it == offsets.end()) return;
    // Character 2 loads charBodyLoc followed by "2", then puts the colliders at y = -74 and the
    // cut at y = -39.
    heart::need<engine::Image>(*characterBody).sprite =
        engine::Sprites::load(charBodyLoc + std::to_string(Constans::CHAR_NO));
    outsideColliders->transform().set_local_position({0, it->second.colliders, 0});
    cutParent->transform().set_local_position({0, it->second.cut, 0});
}

void HS_Tools::register_type() {
    engine::Registry::instance()
        .add<HS_Tools>("HS_Tools")
        .base<ToolSequencer>()
        .field("characterBody", &HS_Tools::characterBody)
        .field("outsideColliders", &HS_Tools::outsideColliders)
        .field("cutParent", &HS_Tools::cutParent)
        .field("charBodyLoc", &HS_Tools::charBodyLoc)
        .field("_PopupManager", &HS_Tools::_PopupManager)
        .field("_blackShadowRUN", &HS_Tools::_blackShadowRUN)
        .field("_descriptionPopup_Potion", &HS_Tools::_descriptionPopup_Potion)
        .field("_descriptionPopup_Scale", &HS_Tools::_descriptionPopup_Scale)
        .field("_transparentBackLayer", &HS_Tools::_transparentBackLayer)
        .field("_levelComplete", &HS_Tools::_levelComplete)
        .method("ShowDescription", &HS_Tools::ShowDescription)
        .method("HideDiscription", &HS_Tools::HideDiscription)
        .method("OpenSurgery", &HS_Tools::OpenSurgery)
        .method("EnableTool", &HS_Tools::EnableTool)
        .method("Enable", &HS_Tools::Enable)
        .method("ShowWellDonePopup", &HS_Tools::ShowWellDonePopup)
        .method("DoneClick", &HS_Tools::DoneClick)
        .method("ShowAd", &HS_Tools::ShowAd)
        .method("ShowRewardVedio", &HS_Tools::ShowRewardVedio)
        .method("RewardedVideoComplete", &HS_Tools::RewardedVideoComplete)
        .method("LoadNextGamePlay", &HS_Tools::LoadNextGamePlay)
        .method("CharBody", &HS_Tools::CharBody)
        .sequence("LoadNextGamePlayE", &HS_Tools::LoadNextGamePlayE);
}

}  // namespace heart
