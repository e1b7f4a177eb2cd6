/*
 * Runs the scene shared by eye levels 7 and 8. At start the manager picks the lens game or the
 * glasses game from the level number and shows the objects of that game alone. In the lens game a
 * dragged tray lens and a slot each react to their own side of one collision: the slot shows the
 * lens and judges it by its object name, while the lens snaps back to the tray. A right lens
 * reports to the manager after its animation, and the second report ends the level. In the glasses
 * game a pressed item flies its glasses in or offers a video, and a done button ends the level.
 */
#include "eye/lenses/LensLevel.h"

#include "engine/BindWeak.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprites.h"
#include "engine/tween/iTween.h"
#include "engine/ui/RectTransform.h"
#include "eye/frame/Constants_Eye.h"
#include "eye/frame/Fade_Eye.h"
#include "eye/frame/MyUtils_Eye.h"
#include "eye/frame/ScaleLocal.h"
#include "eye/frame/SoundController_Eye.h"
#include "kit/SetActive.h"
#include "services/GameplayAds.h"
#include "services/VideoUnavailablePresenter.h"

namespace eye {

// Designated initializers must follow the order in which LevelEnd declares its members, so keep
// that order when adding one. The range holds level 7 alone, although the scene also plays level
// 8.
const LevelEnd GamePlay4Manager::kLevelEnd{
    .firstLevel = 7,
    .lastLevel = 7,
    .popupUnlocks = true,
    .skill = LevelEnd::Skill::FromScene,
    .skillStepWait = 0.001f,
    .dedicationStepWait = 0.001f,
    .doneCelebrates = false,
    .doneJumpsAhead = true,
    .done = {false, 0.5f, 2, 1},
    .home = {false, 0.5f, 2, 1},
};

namespace {

using kit::set_active;

// The angle is an absolute local target, not an amount to add: two calls with 90 leave the object
// at 90, not 180.
void rotate_local_z(engine::GameObject& go, float z, float time) {
    engine::iTween::rotate_to(go,
                              {{"rotation", engine::Vector3{0, 0, z}}, {"time", time}, {"islocal", true}});
}

// Gives null when the object has a plain transform, so callers test the result before setting size
// or pivot.
engine::RectTransform* rect_of(engine::Component& c) {
    return dynamic_cast<engine::RectTransform*>(&c.transform());
}

}  // namespace

// ---- manager

void GamePlay4Manager::Start() {
    GameplayAds::show_banner();
    if (Constants_Eye::GP_NO == 8) {
        ActivateGlassGamePlay();
    } else {
        // Level 7, or a number with no game of its own (the level path's last eye step): the lenses, so the
        // scene still ends; the unlock rule opens nothing for it.
        if (Constants_Eye::GP_NO != 7)
            engine::log_info("GamePlay4Manager: no game for level " + std::to_string(Constants_Eye::GP_NO) +
                             ", playing the lenses");
        ActivateLenseGamePlay();
    }
    findBankAndFade();
}

// A and S switch between the two games while the scene runs. A switch changes only which objects
// are active; correctLensCount keeps its value.
void GamePlay4Manager::Update() {
    if (engine::Input::get_key_down(engine::Key::A)) ActivateLenseGamePlay();
    if (engine::Input::get_key_down(engine::Key::S)) ActivateGlassGamePlay();
}

// Tests each reference itself, so a scene that leaves some of the six unset still works.
void GamePlay4Manager::DisableAll() {
    for (auto* go : {lenseGO1.get(), lenseGO2.get(), lenseGO3.get(), glassesGO1.get(), glassesGO2.get(),
                     glassesGO3.get()})
        if (go) go->set_active(false);
}

// DisableAll has to come first: it also covers the three lens objects and would hide them again if
// it ran last.
void GamePlay4Manager::ActivateLenseGamePlay() {
    DisableAll();
    for (auto* go : {&lenseGO1, &lenseGO2, &lenseGO3})
        set_active(*go, true);
}

void GamePlay4Manager::ActivateGlassGamePlay() {
    DisableAll();
    for (auto* go : {&glassesGO1, &glassesGO2, &glassesGO3})
        set_active(*go, true);
}

// Hides all three faces before showing the chosen one, so at most one is visible. In the other
// order the loop would hide the face just shown.
void GamePlay4Manager::showFace(const engine::Ref<engine::GameObject>& face) {
    for (auto* f : {&lensHappyExpression, &lensNormalExpression, &lensPainExpression})
        set_active(*f, false);
    set_active(face, true);
}

void GamePlay4Manager::LensHappyExpression() {
    showFace(lensHappyExpression);
}
void GamePlay4Manager::LensNormalExpression() {
    showFace(lensNormalExpression);
}
void GamePlay4Manager::LensPainExpression() {
    showFace(lensPainExpression);
}

// Reached from Lense::CheckCorrectImage, once a right lens has finished its animation. The test is
// for exactly 2, so the first call only counts and a third would not fade or schedule the popup
// again.
void GamePlay4Manager::SwitchToGlassesGamePlay() {
    ++correctLensCount;
    if (correctLensCount != 2) return;
    engine::log_info("LensFinished");
    if (_fade) _fade->FadeInFadeOut();
    invoke("ShowLevelCompletePopup", 1.5f);
}

// The guard makes a second press do nothing once the popup is up, so the unlock and the applause
// are not repeated.
void GamePlay4Manager::GlassesDoneButton() {
    if (popupShown()) return;
    UnlockLevel();
    openPopup(_skillLevel);
    sound(_soundController, &SoundController_Eye::PLAY_GoodJobWithChimeAndApplaudSound);
}

void GamePlay4Manager::DoneHomeButton() {
    disarmBackKey();
    invoke("ShowLevelCompletePopup", 1.5f);
}

void GamePlay4Manager::register_type() {
    using M = GamePlay4Manager;
    // Scene data refers to types and fields by these strings, so a renamed member must keep its
    // string here.
    engine::Registry::instance()
        .add<M>("GamePlay4Manager")
        .base<EyeLevelManager>()
        .field("lenseGO1", &M::lenseGO1)
        .field("lenseGO2", &M::lenseGO2)
        .field("lenseGO3", &M::lenseGO3)
        .field("glassesGO1", &M::glassesGO1)
        .field("glassesGO2", &M::glassesGO2)
        .field("glassesGO3", &M::glassesGO3)
        .field("lensHappyExpression", &M::lensHappyExpression)
        .field("lensNormalExpression", &M::lensNormalExpression)
        .field("lensPainExpression", &M::lensPainExpression)
        .method("ActivateLenseGamePlay", &M::ActivateLenseGamePlay)
        .method("ActivateGlassGamePlay", &M::ActivateGlassGamePlay)
        .method("DisableAll", &M::DisableAll)
        .method("LensHappyExpression", &M::LensHappyExpression)
        .method("LensNormalExpression", &M::LensNormalExpression)
        .method("LensPainExpression", &M::LensPainExpression)
        .method("SwitchToGlassesGamePlay", &M::SwitchToGlassesGamePlay)
        .method("GlassesDoneButton", &M::GlassesDoneButton)
        .method("DoneHomeButton", &M::DoneHomeButton);
}

// ---- lens slots

void Lense::Awake() {
    // The upper bound is exclusive, which gives 1 to 8. Each slot draws for itself, so two slots
    // may want the same number; that can still be solved because a used lens returns to the tray.
    randomLense = engine::Random::range(1, 9);
}

void Lense::Start() {
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    _gamePlay4Manager = engine::find_object_of_type<GamePlay4Manager>();
    imgOfLense = get_component<engine::Image>();
    if (testImageGO) imgOfTestImage = testImageGO->get_component<engine::Image>();
    if (rightWrongGO) imgOfrightWrong = rightWrongGO->get_component<engine::Image>();
    spriteOfCorrectTestImage = engine::Sprites::load("Gameplay-4/LensesGame/board");
    spriteOfCorrectTick = engine::Sprites::load("Gameplay-4/LensesGame/right");
    engine::log_info("Lens wanted: " + std::to_string(randomLense));
}

// A slot with no collider counts as closed too, as it could not be touched by a lens.
bool Lense::closed() const {
    auto* area = get_component<engine::BoxCollider2D>();
    return !area || !area->enabled();
}

void Lense::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("MoveableLense")) return;
    engine::log_info("CollidedwithLense");
    // The lens object's name is its number and completes the sprite path: a lens named 3 loads
    // "Gameplay-4/LensesGame/Lenses/lense-3".
    strOfFullLenseLocation = strOfLenseLocation + other.name();
    spriteOfLense = engine::Sprites::load(strOfFullLenseLocation);
    // Set before the number is judged, so a wrong lens is seen in the slot as well.
    if (imgOfLense) imgOfLense->sprite = spriteOfLense;
    // Compared as text, so the object must be named exactly like the number: "3" matches 3, "03"
    // does not. After a wrong lens the collider stays on and the slot can be tried again.
    if (other.name() != std::to_string(randomLense)) {
        start_sequence(WrongLens());
        if (_gamePlay4Manager) _gamePlay4Manager->LensPainExpression();
        return;
    }
    engine::log_info("correct lense assigned");
    // Switched off before the animation starts. CorrectLens takes 2.1 s to report, and another
    // lens entering meanwhile could otherwise start a second count for this slot.
    if (auto* area = get_component<engine::BoxCollider2D>()) area->set_enabled(false);
    start_sequence(CorrectLens());
    if (_gamePlay4Manager) _gamePlay4Manager->LensHappyExpression();
    sound(_soundController, &SoundController_Eye::PLAY_DoneEffectSound);
}

// Takes 1.5 s in all: 0.3 s of rest, then two turns of 0.6 s. Each wait matches the time of its
// tween, so change them together or the next step cuts into a running turn. The slot is left at
// -90 degrees.
engine::Sequence Lense::turn() {
    co_await engine::Wait{0.3f};
    rotate_local_z(game_object(), 90, 0.6f);
    co_await engine::Wait{0.6f};
    rotate_local_z(game_object(), -90, 0.6f);
    co_await engine::Wait{0.6f};
}

engine::Sequence Lense::WrongLens() {
    co_await turn();
}

// Reports only after the turn (1.5 s) and the swell to 1.3 and back (0.6 s). For the second right
// lens the count therefore comes 2.1 s after contact and the popup 1.5 s later, about 3.6 s in
// all.
engine::Sequence Lense::CorrectLens() {
    co_await turn();
    scale_local(game_object(), 1.3f, 0.3f);
    co_await engine::Wait{0.3f};
    scale_local(game_object(), 1, 0.3f);
    co_await engine::Wait{0.3f};
    CheckCorrectImage();
}

void Lense::CheckCorrectImage() {
    if (imgOfTestImage) imgOfTestImage->sprite = spriteOfCorrectTestImage;
    if (imgOfrightWrong) imgOfrightWrong->sprite = spriteOfCorrectTick;
    if (_gamePlay4Manager) _gamePlay4Manager->SwitchToGlassesGamePlay();
}

void Lense::register_type() {
    engine::Registry::instance()
        .add<Lense>("Lense")
        .field("testImageGO", &Lense::testImageGO)
        .field("rightWrongGO", &Lense::rightWrongGO)
        .method("CheckCorrectImage", &Lense::CheckCorrectImage);
}

// ---- tray lenses

TrayLensesTool::TrayLensesTool() {
    // These are inherited members, which a derived constructor can't put in its initializer list,
    // so they are assigned in the body.
    lockedTag = "";
    returnTime = 1;
}

void TrayLensesTool::Start() {
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    // Taken before any drag and measured under the tray parent; MoveBack relies on both.
    home = transform().local_position();
    spriteOfMovableGlass = engine::Sprites::load(movableSpriteString);
    spriteOfStationaryGlass = engine::Sprites::load(stationarySpriteString);
    image = get_component<engine::Image>();
    handCollider = get_component<engine::BoxCollider2D>();
    // Hands the scene's two parents to the drag base under its own names. They are copied once, so
    // changing moveableParent later does not change dragLayer.
    dragLayer = moveableParent;
    trayParent = stationaryParent;
}

void TrayLensesTool::on_pick_up() {
    follow_pointer();
}

void TrayLensesTool::ShowHandPicture() {
    if (image) image->sprite = spriteOfMovableGlass;
    if (auto* r = rect_of(*this)) {
        r->set_size_delta(moveRectSize);
        r->set_pivot({0.5f, 0.5f});
    }
}

void TrayLensesTool::ShowTrayPicture() {
    if (image) image->sprite = spriteOfStationaryGlass;
    if (auto* r = rect_of(*this)) {
        r->set_pivot({0.5f, 0.5f});
        r->set_size_delta(stationaryRectSize);
    }
}

// The lens's side of the contact; Lense::OnTriggerEnter2D handles the slot's side. The collider
// goes off first so that the lens can't touch a slot again on its way back.
void TrayLensesTool::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("LeftLense") && !other.compare_tag("RightLense")) return;
    if (handCollider) handCollider->set_enabled(false);
    sound(_soundController, &SoundController_Eye::PLAY_LensAttachSound);
    MoveBack();
}

// The order matters. The lens goes back under the tray parent first, because home is a local
// position there, and the move tween is stopped before the position is set, as a running one would
// carry the lens away again.
void TrayLensesTool::MoveBack() {
    if (stationaryParent) move_under(*stationaryParent);
    engine::iTween::stop(game_object(), "move");
    transform().set_local_position(home);
    if (auto* r = rect_of(*this)) {
        r->set_pivot({0.5f, 0.5f});
        r->set_size_delta(stationaryRectSize);
    }
    if (handCollider) handCollider->set_enabled(false);
}

void TrayLensesTool::register_type() {
    using T = TrayLensesTool;
    engine::Registry::instance()
        .add<T>("TrayLensesTool")
        .base<kit::DragTool>()
        .field("moveableParent", &T::moveableParent)
        .field("stationaryParent", &T::stationaryParent)
        .field("movableSpriteString", &T::movableSpriteString)
        .field("stationarySpriteString", &T::stationarySpriteString)
        .method("ObjectPointerDown", &T::ObjectPointerDown)
        .method("ObjectPointerUp", &T::ObjectPointerUp)
        .method("ObjectBeginDrag", &T::ObjectBeginDrag)
        .method("ObjectDrag", &T::ObjectDrag)
        .method("ObjectEndDrag", &T::ObjectEndDrag)
        .method("MoveBack", &T::MoveBack);
}

// ---- lens tray pages

void TrayLensesPanel::moveTo(float x) {
    if (!innerPanel) return;
    engine::Vector3 local = innerPanel->transform().local_position();
    engine::Vector3 world = innerPanel->transform().position();
    engine::iTween::move_to(
        *innerPanel, {{"position", engine::Vector3{x, local.y, world.z}}, {"time", 0.8f}, {"islocal", true}});
}

// Pages 1, 2 and 3 rest at x 634, -125 and -850. From page 1 a press slides to -125 and count
// becomes 2, the next slides to -850 and count becomes 3, and a further press returns before
// anything changes.
void TrayLensesPanel::RightBtn() {
    if (count == 1)
        moveTo(-125);
    else if (count == 2)
        moveTo(-850);
    else
        return;
    // Changes at once, not when the 0.8 s slide ends, so a quick second press already works from
    // the new page.
    ++count;
}

// Mirrors RightBtn with the same resting places: from page 3 to -125, from page 2 to 634, and
// nothing on page 1.
void TrayLensesPanel::LeftBtn() {
    if (count == 2)
        moveTo(634);
    else if (count == 3)
        moveTo(-125);
    else
        return;
    --count;
}

void TrayLensesPanel::register_type() {
    engine::Registry::instance()
        .add<TrayLensesPanel>("TrayLensesPanel")
        .field("innerPanel", &TrayLensesPanel::innerPanel)
        .method("RightBtn", &TrayLensesPanel::RightBtn)
        .method("LeftBtn", &TrayLensesPanel::LeftBtn);
}

// ---- glasses items

void TrayGlassesTool::Start() {
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    spriteOfMovableGlass = engine::Sprites::load(movableSpriteString);
    if (glassGO) imgOfGlass = glassGO->get_component<engine::Image>();
    // An item without a preference key is free. One with a key is open if the key was stored as
    // true; otherwise itemPrefBool keeps the value the scene gave it.
    if (itemPref.empty()) {
        itemPrefBool = true;
    } else if (MyUtils_Eye::GetBool(itemPref)) {
        set_active(videoIcon, false);
        itemPrefBool = true;
    }
}

// Besides hiding the glasses at scale 0, this sets the point from which ObjectPointerUp flies them
// in.
void TrayGlassesTool::hideGlasses() {
    if (imgOfGlass) imgOfGlass->sprite = spriteOfMovableGlass;
    if (!glassGO) return;
    glassGO->transform().set_local_position({-794, -364, 0});
    glassGO->transform().set_local_scale({0, 0, 0});
}

void TrayGlassesTool::ObjectPointerDown() {
    hideGlasses();
    sound(_soundController, &SoundController_Eye::PLAY_DoneEffectSound);
}

void TrayGlassesTool::ObjectPointerUp() {
    if (!itemPrefBool) {
        // The answer comes later, when the video is over, so the item is bound weakly instead of
        // being captured directly. A granted video only unlocks: the glasses go on at the next
        // press.
        GameplayAds::show_rewarded(engine::bind_weak(this, &TrayGlassesTool::UnlockGlasses), [] {
            if (auto popup = services::VideoUnavailablePresenter::Instance())
                popup->ShowVideoUnavailablePopup();
        });
        return;
    }
    // Repeated after the press so that the flight starts from the corner with this item's sprite.
    // Over the same second the glasses grow from 0 to 1 and move from (-794, -364) to (0, 75).
    hideGlasses();
    if (!glassGO) return;
    engine::iTween::scale_to(*glassGO,
                             {{"scale", engine::Vector3{1, 1, 1}}, {"time", 1.0f}, {"islocal", true}});
    engine::iTween::move_to(*glassGO,
                            {{"position", engine::Vector3{0, 75, 0}}, {"time", 1.0f}, {"islocal", true}});
}

// Stores the unlock under itemPref, where Start finds it the next time the scene loads, and sets
// the flag so that the item works at once in this one.
void TrayGlassesTool::UnlockGlasses() {
    set_active(videoIcon, false);
    MyUtils_Eye::SetBool(itemPref, true);
    itemPrefBool = true;
}

void TrayGlassesTool::RewardedVideoComplete() {
    UnlockGlasses();
}

void TrayGlassesTool::register_type() {
    using T = TrayGlassesTool;
    engine::Registry::instance()
        .add<T>("TrayGlassesTool")
        .field("glassGO", &T::glassGO)
        .field("movableSpriteString", &T::movableSpriteString)
        .field("videoIcon", &T::videoIcon)
        .field("itemPref", &T::itemPref)
        .field("itemPrefBool", &T::itemPrefBool)
        .method("ObjectPointerDown", &T::ObjectPointerDown)
        .method("ObjectPointerUp", &T::ObjectPointerUp)
        .method("ObjectBeginDrag", &T::ObjectBeginDrag)
        .method("ObjectDrag", &T::ObjectDrag)
        .method("ObjectEndDrag", &T::ObjectEndDrag)
        .method("UnlockGlasses", &T::UnlockGlasses)
        .method("RewardedVideoComplete", &T::RewardedVideoComplete);
}

}  // namespace eye
