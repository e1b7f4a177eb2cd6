/*
 * Drives a surgery's stage changes and level end from one timed sequence. fade_to prepares the
 * picture and calls fadeIn, which starts the darkening and panelSwitch side by side; panelSwitch
 * then toggles the panel and calls fadeOut. The fixed waits are what keep the pictures and the
 * sequence in step, so a changed fade time needs its wait changed too.
 */
#include "mother/frame/Fade_Mother.h"

#include "engine/Log.h"
#include "engine/MissingReference.h"
#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "frame/Gameplay_Selection.h"
#include "kit/MyConstants.h"
#include "kit/MyUtils.h"
#include "kit/SceneFade.h"
#include "mother/frame/MyConstants.h"
#include "mother/frame/MyUtils.h"
#include "mother/frame/PopupManager.h"
#include "mother/frame/selectionManager.h"

namespace Mother_Module {

namespace {

// Throws when the image is missing, so a wrongly built fade object stops here with a clear
// message.
engine::Image& picture_of(engine::GameObject& fade) {
    engine::Image* image = fade.get_component<engine::Image>();
    if (!image) throw engine::MissingReference("Fade_Mother: the fade picture has no image");
    return *image;
}

}  // namespace

void fade_to(engine::GameObject* panel, bool sendBack) {
    engine::Ref<Fade_Mother> fade = Fade_Mother::Instance();
    if (!fade) {
        engine::log_error("Fade_Mother: the scene has no fade to change its stage behind");
        return;
    }
    fade->fadePrep();
    fade->fadeIn(panel, sendBack);
}

void Fade_Mother::fadePrep() {
    fadeImage->set_active(true);
    // A zero-length fade makes the picture clear at once, so fadeIn starts from transparent.
    picture_of(*fadeImage).cross_fade_alpha(0, 0, false);
}

void Fade_Mother::fadeIn(engine::GameObject* panel, bool sendBack) {
    screenGO = panel;
    picture_of(*fadeImage).cross_fade_alpha(kit::kHeldFadeAlpha, 1.6f, false);
    start_sequence(panelSwitch(panel, sendBack));
}

void Fade_Mother::fadeOut() {
    picture_of(*fadeImage).cross_fade_alpha(0, 4, false);
    // Only the surgeries that bleed before their panel have a blood border.
    if (bloodBorder) bloodBorder->set_active(false);
    start_sequence("deactivateObject");
}

engine::Sequence Fade_Mother::deactivateObject() {
    // Slightly longer than the 4 s fade, so the picture is not switched off while still visible.
    co_await engine::Wait{4.1f};
    fadeImage->set_active(false);
}

engine::Sequence Fade_Mother::panelSwitch(engine::GameObject* screen, bool sendBack) {
    // Held as a Ref and tested after the wait, since the panel may be null.
    engine::Ref<engine::GameObject> panel(screen);
    co_await engine::Wait{1.61f};
    // A toggle, after the 1.6 s darkening has ended: a visible panel is hidden and a hidden one
    // shown.
    if (panel) panel->set_active(!panel->active_in_hierarchy());
    co_await engine::Wait{0.5f};
    if (tears) tears->set_active(false);
    fadeOut();
    co_await engine::Wait{2.75f};
    if (!sendBack) co_return;
    // Reached 4.86 s after fadeIn, while the screen is still clearing. The popup follows at 6.86
    // s, after the fade picture went off at 6.21 s. Ending a level needs a PopupManager in the
    // scene.
    PopupManager::Instance()->removeObject();
    co_await engine::Wait{2};
    PopupManager::Instance()->showPopupFinal();
    unlockNextLevel();
}

// The module's unlock and the path's mark are one write: a killed game keeps both or neither.
void Fade_Mother::unlockNextLevel() {
    MyUtils::WriteTogether([] {
        // At 12 the number becomes 13 and that level's key is set; at 13 nothing changes. The
        // number advances even if the key was already set.
        if (selectionManager::gameplayNumber <= 12) {
            ++selectionManager::gameplayNumber;
            std::string key = MyConstants::GAMEPLAY(selectionManager::gameplayNumber);
            if (!MyUtils::GetBool(key)) MyUtils::SetBool(key, true);
        }
        // The hub's path opens its next button by its own mark; the module's level numbers do not reach it.
        if (selectionManager::fromLevelPath) {
            // Cleared so that one start from the path gives one mark.
            selectionManager::fromLevelPath = false;
            // The leading colons pick the global MyConstants over the module's own. Playing number
            // 4 marks path level 5.
            MyUtils::SetInt(::MyConstants::path_level(frame::Gameplay_Selection::_currentGamePlayNo + 1), 1);
        }
    });
}

void Fade_Mother::register_type() {
    engine::Registry::instance()
        .add<Fade_Mother>("Mother_Module.Fade_Mother")
        .field("tears", &Fade_Mother::tears)
        .field("screenGO", &Fade_Mother::screenGO)
        .field("fadeImage", &Fade_Mother::fadeImage)
        .field("bloodBorder", &Fade_Mother::bloodBorder)
        .method("fadePrep", &Fade_Mother::fadePrep)
        .method("fadeOut", &Fade_Mother::fadeOut)
        .sequence("deactivateObject", &Fade_Mother::deactivateObject);
}

}  // namespace Mother_Module
