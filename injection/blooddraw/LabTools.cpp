#include "injection/blooddraw/LabTools.h"

#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenPosition.h"
#include "injection/blooddraw/Plunger.h"
#include "injection/blooddraw/Tweens.h"
#include "injection/frame/InjectionCommon.h"
#include "injection/frame/StaticVariables.h"
#include "kit/SetActive.h"

namespace Injection_Module {

namespace {

using kit::set_active;

void touchable(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->raycast_target = on;
}

engine::GameObject* at(const std::vector<engine::Ref<engine::GameObject>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}

void moveTurn(engine::GameObject& o, const engine::Vector3& to, float time) {
    move_local(o, to, time, engine::kDefaultEase);
    turn_local_z(o, 180, time, engine::kDefaultEase);
}

// Blood is drawn as the plunger goes down to -58 with the pointer moving up, and pushed onto the glass as it
// comes back to 40 with the pointer moving down.
constexpr PlungerStroke kDraw{-58, -1.25f, +1};
constexpr PlungerStroke kPush{40, 1.25f, -1};

struct Tube {
    const char* name;
    float x;
};
constexpr Tube kTubes[] = {{"fluid1", -126}, {"fluid2", 8}, {"fluid3", 138}};

}  // namespace

// ---- lab syringe

InjectionTool::InjectionTool() {
    hintKind = HintKind::None;
    usesMarker = false;
}

void InjectionTool::Start() {
    ClassicTool::Start();
    // Held, the syringe keeps its parent; the drag layer is where it works at the tube and the test tubes.
    workLayer = dragLayer;
    dragLayer = {};
}

void InjectionTool::canMoveEnable() {
    canMove = true;
    setRaycast(true);
}

void InjectionTool::EnableTween() {
    throb(true);
}

void InjectionTool::phaseHint(bool atPickUp) {
    if (toolUseFirst) {
        set_active(hint, !atPickUp);
        return;
    }
    set_active(hint3, atPickUp ? testTubeExistBool : !testTubeExistBool);
}

void InjectionTool::on_pick_up() {
    phaseHint(true);
    setRaycast(false);
    transform().set_local_scale({1, 1, 1});
}

void InjectionTool::ready_again() {
    phaseHint(false);
    ShowTrayPicture();
    throb(true);
    setRaycast(true);
}

bool InjectionTool::is_target(const engine::Collider2D& other) const {
    const std::string& n = other.name();
    if (n == "TestTube" || n == "StandBottle" || n == "glass") return true;
    for (const Tube& t : kTubes)
        if (n == t.name) return !isInTesting;
    return false;
}

void InjectionTool::on_hit(engine::Collider2D& target) {
    const std::string& n = target.name();
    if (n == "TestTube" || n == "StandBottle") {
        injectionfillBool = true;
        if (n == "TestTube") {
            if (workLayer) move_under(*workLayer);
            moveTurn(game_object(), {0, 566, 0}, 1);
        } else {
            transform().set_as_first_sibling();
            moveTurn(game_object(), {-85, 460, 0}, 1);
        }
        set_active(hint2, true);
        start_sequence(PopE());
        return;
    }
    if (n == "glass") {
        touchable(injectionHandleDrag, true);
        injectionHandleBool = true;
        injectionInsertBool = true;
        transform().set_as_last_sibling();
        moveTurn(game_object(), {-194, 207, 0}, 0.5f);
        start_sequence(hint4delay());
        return;
    }
    const engine::Ref<engine::GameObject>* marks[] = {&tubehint1, &tubehint2, &tubehint3};
    for (int i = 0; i < 3; ++i) {
        if (n != kTubes[i].name) continue;
        isInTesting = true;
        if (workLayer) move_under(*workLayer);
        transform().set_as_first_sibling();
        BloodTubeNo = i;
        set_active(*marks[i], false);
        set_active(hint3, false);
        moveTurn(game_object(), {kTubes[i].x, 535, target.transform().local_position().z}, 0.5f);
        start_sequence(hint4delay());
        touchable(injectionHandleDrag, true);
    }
}

engine::Sequence InjectionTool::PopE() {
    scale_local(game_object(), unit(1.3f), 0.15f);
    co_await engine::Wait{0.13f};
    scale_local(game_object(), unit(1), 0.15f);
    co_await engine::Wait{0.13f};
    transform().set_as_first_sibling();
    armHandle();
}

void InjectionTool::armHandle() {
    injectionHandleBool = true;
    touchable(injectionHandleDrag, true);
}

engine::Sequence InjectionTool::hint4delay() {
    co_await engine::Wait{0.6f};
    set_active(hint4, true);
    if (testTubeExistBool) bloodDropBool = true;
}

void InjectionTool::injectionFillingDrag() {
    if (!injectionHandleBool || !injectionHandle) return;
    engine::Vector3 pointer = engine::Input::mouse_position();
    engine::Transform& handle = injectionHandle->transform();
    if (injectionfillBool && kDraw.open(handle) && kDraw.counts(pointer.y, lastTouchPosition.y)) {
        sound(&SoundController::PlayInjFill);
        bool full = kDraw.advance(handle);
        if (blood) grow_y(blood->transform(), 0.01f);
        if (bloodInTestTube) bloodInTestTube->set_fill_amount(bloodInTestTube->fill_amount() - 0.002f);
        if (full) start_sequence(fillingDone());
    } else if (injectionInsertBool && kPush.open(handle) && kPush.counts(pointer.y, lastTouchPosition.y)) {
        sound(&SoundController::injectionBottleSound);
        bool empty = kPush.advance(handle);
        if (blood) grow_y(blood->transform(), -0.01f);
        if (bloodInGlass) {
            engine::Vector3 s = bloodInGlass->transform().local_scale();
            bloodInGlass->transform().set_local_scale({s.x + 0.01f, s.y + 0.01f, 0});
        }
        if (empty) start_sequence(InsertDone());
    }
    lastTouchPosition = {pointer.x, pointer.y};
}

engine::Sequence InjectionTool::fillingDone() {
    injectionfillBool = false;
    set_active(hint2, false);
    injectionHandleBool = false;
    transform().set_as_last_sibling();
    toolUseFirst = false;
    co_await engine::Wait{0.5f};
    turn_local_z(game_object(), 90, 1, engine::kDefaultEase);
    start_sequence(MoveBackE());
}

engine::Sequence InjectionTool::MoveBackE() {
    co_await engine::Wait{0.1f};
    ShowTrayPicture();
    homeUnderTray(0.3f);
    touchable(injectionHandleDrag, false);
    if (testTubeExistBool) {
        if (_gameManager) _gameManager->bloodFillingDone();
        co_return;
    }
    set_active(hint3, true);
    canMoveEnable();
    if (glass) glass->set_enabled(true);
}

void InjectionTool::pointerDownDrop() {
    if (!bloodDropBool) return;
    isInTesting = false;
    bloodDropBool = false;
    sound(&SoundController::PlayInjDrop);
    set_active(hint4, false);
    start_sequence(dropAnim(BloodTubeNo));
}

engine::Sequence InjectionTool::dropAnim(int n) {
    engine::GameObject* drop = at(bloodDrop, n);
    engine::GameObject* mix = at(bloodmix, n);
    if (injectionHandle) {
        engine::Vector3 p = injectionHandle->transform().local_position();
        move_local(*injectionHandle, {p.x, p.y + 20, p.z}, 0.5f);
    }
    if (blood) {
        engine::Vector3 s = blood->transform().local_scale();
        scale_local(*blood, {s.x, s.y - 0.15f, 1}, 0.5f);
    }
    if (drop) scale_local(*drop, unit(1), 0.3f);
    co_await engine::Wait{0.5f};
    if (drop) {
        engine::Vector3 p = drop->transform().local_position();
        move_local(*drop, {p.x, -36, p.z}, 0.5f);
    }
    co_await engine::Wait{0.5f};
    turn_local_z(game_object(), 90, 1, engine::kDefaultEase);
    fadeImage(drop, 0, 0.7f);
    homeUnderTray(0.3f);
    if (mix) {
        fadeImage(mix, 0, 0);
        mix->set_active(true);
    }
    co_await engine::Wait{0.5f};
    fadeImage(mix, 1, 2.5f);
    co_await engine::Wait{0.7f};
    ++count;
    if (count > 2) {
        if (_gameManager) _gameManager->bloodShowInTube(n);
        co_return;
    }
    canMoveEnable();
    touchable(injectionHandleDrag, false);
    set_active(hint3, true);
}

engine::Sequence InjectionTool::InsertDone() {
    set_active(hint4, false);
    injectionInsertBool = false;
    injectionHandleBool = false;
    transform().set_as_last_sibling();
    co_await engine::Wait{0.5f};
    turn_local_z(game_object(), 90, 0.3f, engine::kDefaultEase);
    co_await engine::Wait{0.3f};
    ShowTrayPicture();
    homeUnderTray(0.3f);
    touchable(injectionHandleDrag, false);
    HandOver();
    set_active(nextToolHint, true);
}

void InjectionTool::register_type() {
    using T = InjectionTool;
    engine::Registry::instance()
        .add<T>("Injection_Module.InjectionTool")
        .base<ClassicTool>()
        .field("_gameManager", &T::_gameManager)
        .field("hint2", &T::hint2)
        .field("hint3", &T::hint3)
        .field("hint4", &T::hint4)
        .field("tubehint1", &T::tubehint1)
        .field("tubehint2", &T::tubehint2)
        .field("tubehint3", &T::tubehint3)
        .field("injectionHandleBool", &T::injectionHandleBool)
        .field("injectionfillBool", &T::injectionfillBool)
        .field("injectionInsertBool", &T::injectionInsertBool)
        .field("bloodDropBool", &T::bloodDropBool)
        .field("toolUseFirst", &T::toolUseFirst)
        .field("injectionHandle", &T::injectionHandle)
        .field("injectionHandleDrag", &T::injectionHandleDrag)
        .field("bloodInTestTube", &T::bloodInTestTube)
        .field("blood", &T::blood)
        .field("bloodInGlass", &T::bloodInGlass)
        .field("bloodDrop", &T::bloodDrop)
        .field("bloodmix", &T::bloodmix)
        .field("testTubeExistBool", &T::testTubeExistBool)
        .field("glass", &T::glass)
        .method("EnableTween", &T::EnableTween)
        .method("injectionFillingDrag", &T::injectionFillingDrag)
        .method("pointerDownDrop", &T::pointerDownDrop)
        .sequence("PopE", &T::PopE)
        .sequence("hint4delay", &T::hint4delay)
        .sequence("fillingDone", &T::fillingDone)
        .sequence("MoveBackE", &T::MoveBackE)
        .sequence("InsertDone", &T::InsertDone);
}

// ---- blood-group lab

const GameManagerScript::Group* GameManagerScript::group(int first, int second) {
    static const Group table[2][3] = {
        {{0, -1, "A+"}, {1, -1, "B+"}, {2, -1, "AB+"}},
        {{0, 2, "B-"}, {0, 1, "O+"}, {1, 2, "A-"}},
    };
    if (first < 1 || first > 2 || second < 0 || second > 2) return nullptr;
    return &table[first - 1][second];
}

std::string GameManagerScript::report(const std::string& group) {
    return "your blood group is " + group +
           " and your patients\u2019 have diagnosed with lethal virus in his blood cells,inject medicine to "
           "him.";
}

void GameManagerScript::Start() {
    totalBloodResult = engine::Random::range(1, 3);
    const Group* g = group(totalBloodResult, engine::Random::range(0, 3));
    num1 = g->num1;
    num2 = g->num2;
    bloodTypeText = g->text;
    StaticVariables::BloodType = bloodTypeText;
    start_sequence(startRoutine());
    show_banner();
}

engine::Sequence GameManagerScript::startRoutine() {
    co_await engine::Wait{1};
    if (bloodTestTube1) {
        engine::Vector3 p = bloodTestTube1->transform().local_position();
        move_local(*bloodTestTube1, {-20, p.y, p.z}, 0.5f, engine::EaseType::EaseInBack);
    }
    co_await engine::Wait{0.3f};
    if (injectionParent) {
        engine::Vector3 p = injectionParent->transform().local_position();
        move_local(*injectionParent, {-10, p.y, p.z}, 1, engine::EaseType::EaseInBack);
    }
    co_await engine::Wait{1.2f};
    set_active(handhint, true);
}

void GameManagerScript::bloodFillingDone() {
    start_sequence(delayFillingRoutine());
}

engine::Sequence GameManagerScript::delayFillingRoutine() {
    if (bloodTestTube1) {
        engine::Vector3 p = bloodTestTube1->transform().local_position();
        move_local(*bloodTestTube1, {-850, p.y, p.z}, 0.5f, engine::EaseType::EaseInBack);
    }
    co_await engine::Wait{0.5f};
    if (bloodTestTubes) {
        engine::Vector3 p = bloodTestTubes->transform().local_position();
        move_local(*bloodTestTubes, {0, p.y, p.z}, 0.5f, engine::EaseType::EaseInBack);
    }
    co_await engine::Wait{0.5f};
    sound(&SoundController::PlayBubbleSound, true);
    if (movingInjection) movingInjection->send_message("canMoveEnable");
    set_active(hint3, true);
}

void GameManagerScript::bloodShowInTube(int) {
    for (int i = 0; i < 3; ++i) {
        if (num1 != i && num2 != i) continue;
        engine::GameObject* mark = at(bloodShow, i);
        if (!mark) continue;
        fadeImage(mark, 0, 0);
        mark->set_active(true);
        fadeImage(mark, 1, 5);
    }
    FinalPopupShow();
}

void GameManagerScript::FinalPopupShow() {
    sound(&SoundController::PlayThermometerSlide);
    set_active(Timer, true);
    start_sequence(delayPopup());
}

engine::Sequence GameManagerScript::delayPopup() {
    co_await engine::Wait{1};
    if (_needleTweenRotate) _needleTweenRotate->play_forward();
    co_await engine::Wait{1.2f};
    sound(&SoundController::PlayTempAlert);
    co_await engine::Wait{0.9f};
    if (Timer)
        if (auto* slide = Timer->get_component<engine::TweenPosition>()) slide->play_reverse();
    sound(&SoundController::PlayThermometerSlide);
    co_await engine::Wait{4};
    sound(&SoundController::PlayBubbleSound, false);
    set_active(bubbleParticles, false);
    if (bloodText) bloodText->text = report(bloodTypeText);
    sound(&SoundController::PlayPopUp);
    set_active(finalPopup, true);
}

void GameManagerScript::register_type() {
    using G = GameManagerScript;
    engine::Registry::instance()
        .add<G>("Injection_Module.GameManagerScript")
        .field("bloodTestTube1", &G::bloodTestTube1)
        .field("bloodTestTubes", &G::bloodTestTubes)
        .field("injectionParent", &G::injectionParent)
        .field("movingInjection", &G::movingInjection)
        .field("handhint", &G::handhint)
        .field("totalBloodResult", &G::totalBloodResult)
        .field("num1", &G::num1)
        .field("num2", &G::num2)
        .field("bloodShow", &G::bloodShow)
        .field("bloodText", &G::bloodText)
        .field("finalPopup", &G::finalPopup)
        .field("hint3", &G::hint3)
        .field("Timer", &G::Timer)
        .field("_needleTweenRotate", &G::_needleTweenRotate)
        .field("bubbleParticles", &G::bubbleParticles)
        .method("bloodFillingDone", &G::bloodFillingDone)
        .method("bloodShowInTube", &G::bloodShowInTube)
        .method("FinalPopupShow", &G::FinalPopupShow)
        .sequence("startRoutine", &G::startRoutine)
        .sequence("delayFillingRoutine", &G::delayFillingRoutine)
        .sequence("delayPopup", &G::delayPopup);
}

}  // namespace Injection_Module
