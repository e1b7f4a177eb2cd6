/*
 * Turns drag and tap events of a blood-draw scene into moves of its tools, and leads the scene
 * step by step to the next one. A drag runs BeginDrag, Drag, EndDrag around the shared
 * imageToMove, and a released copy glides home before DisableImage swaps it for its icon. The arm
 * and syringe steps are gated by flags in StaticVariables: a gesture clears its own flag, and most
 * then open a later one, directly or at the end of a sequence. The last arm step starts
 * NextGamePlay, which stores a scene number that LoadScene reads once the fade has run.
 */
#include "injection/blooddraw/TouchTools.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Sprites.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/iTween.h"
#include "engine/ui/Image.h"
#include "frame/Exit_HeartInjection.h"
#include "injection/blooddraw/Plunger.h"
#include "injection/blooddraw/Tweens.h"
#include "injection/frame/InjectionCommon.h"
#include "injection/frame/SmallComponents.h"
#include "injection/frame/StaticVariables.h"
#include "kit/DragTool.h"

namespace Injection_Module {

using blood_draw::aim_hint;
using blood_draw::show_hint;
using blood_draw::show_image;

namespace {

// Ties a tray icon to the moving copy that stands in for it during a drag, and to the local
// position the copy glides back to when released.
struct TrayTool {
    std::string_view tray;
    std::string_view copy;
    engine::Vector3 home;
};

// In the order a pick-up tries them.
constexpr std::array<TrayTool, 9> kTrays{{
    {"BeltTray", "movingBelt1", {-235, -500, 0}},
    {"CottonTray", "movingCotton", {-20, -489, 0}},
    {"CottonTray2", "movingCotton2", {-20, -489, 0}},
    {"SyrengeTray", "movingSyrenge", {157, -509, 0}},
    {"BloodBottleTray", "movingBloodBottle", {235, -489, 0}},
    {"TrayOxygenMask", "movingOxygenMask", {-212, -468, 0}},
    {"TrayBloodPressure", "movingBpTool", {-91, -537, 0}},
    {"TrayThermometer", "movingThermometer", {-13, -468, 0}},
    {"TraySthetoscope", "movingSthethCable", {207, -455, 0}},
}};

// Looks a row up by the icon's name, as BeginDrag and EndDrag need it. Null means the element is
// no tray icon of the table, and the caller then tries the names it handles itself.
const TrayTool* trayOf(std::string_view tray) {
    for (const TrayTool& t : kTrays)
        if (t.tray == tray) return &t;
    return nullptr;
}

// The reverse lookup for DisableImage, which receives the moving copy and has to find the icon to
// bring back. It relies on the copy names in the table being distinct; otherwise the first row
// would win.
const TrayTool* copyOf(std::string_view copy) {
    for (const TrayTool& t : kTrays)
        if (t.copy == copy) return &t;
    return nullptr;
}

// Rest positions for tools outside the tray table. They are local coordinates, so they hold only
// under the parent the tool has when move_local runs.
constexpr engine::Vector3 kSyringeRest{99, 10, 0};
constexpr engine::Vector3 kGlassRest{-132, 28, 0};
constexpr engine::Vector3 kSyringe2Rest{241, 33, 0};
constexpr engine::Vector3 kSyringe2Parked{228, -383, 0};

// The plunger's strokes: drawing pulls the handle to -58, emptying pushes it back to 63, one 1.25 step for
// every drag event whose pointer moved the stroke's way. Scene 3 empties on the pointer moving down, scene 4
// (the syringe turned upright by then) on it moving up.
constexpr PlungerStroke kFill{-58, -1.25f, +1};
constexpr PlungerStroke kEmpty3{63, 1.25f, -1};
constexpr PlungerStroke kEmpty4{63, 1.25f, +1};

// The "NotMove" tag is the lock: such an element ignores begin, drag and the glide home. A step
// unlocks its tool by setting the tag to "Untagged".
bool locked(const engine::GameObject& o) {
    return o.compare_tag("NotMove");
}

// Builds the sprite path from the selected character and the frame: with CharacterSelect 2, frame
// 3 gives "Gameplay_2/char_2_hand/3". The hand sequences use frames 1 to 5, so a character needs
// all five.
std::string handFrame(int frame) {
    return "Gameplay_2/char_" + std::to_string(StaticVariables::CharacterSelect) + "_hand/" +
           std::to_string(frame);
}

void tapHerePulse() {
    if (engine::GameObject* tap = engine::find("TapHere")) {
        show_image(tap, true);
        pulse_scale(*tap, unit(1.2f), 0.2f, engine::EaseType::Linear);
    }
}

// Fades over two seconds and does nothing when the object or its Image is absent, so a caller may
// name pictures that only some scenes have.
void fadeImage(std::string_view name, float alpha) {
    if (engine::GameObject* o = engine::find(name))
        if (auto* image = o->get_component<engine::Image>()) image->cross_fade_alpha(alpha, 2, true);
}

// Leaves a running sound alone. The plunger calls this on every step, and restarting the clip each
// time would keep it at its beginning.
void playOnce(std::string_view name) {
    if (engine::GameObject* o = engine::find(name))
        if (auto* source = o->get_component<engine::AudioSource>(); source && !source->is_playing())
            source->play();
}

}  // namespace

void TouchTools::Start() {
    // Kept for switchTo and HomeButton, which stop its running sequence before they leave the
    // scene. Both accept null here.
    exit = engine::find_object_of_type<frame::Exit_HeartInjection>();
    start_frame();
    if (Tool1) pulse_scale(*Tool1, unit(1.2f), 0.4f, engine::EaseType::Linear);
    if (engine::GameObject* character = engine::find("Character"))
        blood_draw::show_sprite(character, handFrame(1));
    show_banner();
}

// Decides which object the drag will move. A tray icon is exchanged for its copy, while a tool
// already lying in the scene moves itself. A pick-up is refused while imageToMove is set, so a
// second finger can't take another tool during a drag.
void TouchTools::BeginDrag(engine::GameObject* image) {
    if (!image || locked(*image) || imageToMove) return;
    std::string_view name = image->name();
    if (const TrayTool* t = trayOf(name)) {
        // The icon may still be pulsing from a hint; the pulse has to end before the icon is
        // hidden, or it would go on running on the hidden picture.
        blood_draw::stop_tweens(*image);
        imageToMove = engine::find(t->copy);
        show_image(image, false);
        show_image(imageToMove.get(), true);
    } else if (name == "movingInjection" || name == "glass" || name == "movingInjection2") {
        blood_draw::stop_tweens(*image);
        imageToMove = image;
    } else if (name == "InjectionTray") {
        blood_draw::stop_tweens(*image);
        imageToMove = movingInjectionGp1;
        show_image(image, false);
        // This syringe is switched on as a whole object, unlike the table's copies, whose picture
        // alone is shown. DisableImage undoes it in the same way with set_active(false).
        if (movingInjectionGp1) movingInjectionGp1->set_active(true);
    } else if (name == "movingBloodBottle") {
        imageToMove = image;
    }
}

// The events come from the element first touched, but the object that moves is imageToMove, which
// for a tray icon is the copy. The lock is tested on the touched element, so tagging it in the
// middle of a drag stops the motion.
void TouchTools::Drag(engine::GameObject* image) {
    if (!image || locked(*image) || !imageToMove) return;
    kit::DragTool::hang_under_finger(imageToMove->transform(), {}, 10);
}

void TouchTools::EndDrag(engine::GameObject* image) {
    if (!image) return;
    // An element locked during the drag gets no glide home: its tool stays under the control of
    // whatever locked it.
    if (!locked(*image) && imageToMove) {
        std::string_view name = image->name();
        const TrayTool* t = trayOf(name);
        engine::Vector3 home;
        bool back = true;
        if (t)
            home = t->home;
        else if (name == "movingInjection")
            home = kSyringeRest;
        else if (name == "glass")
            home = kGlassRest;
        else if (name == "InjectionTray")
            home = kSyringe2Rest;
        else
            back = false;
        // These tools glide home and are then handed to DisableImage. "movingInjection2" glides
        // too but stays visible at its rest, and "movingBloodBottle" stays where it was let go.
        if (back) {
            move_local(*imageToMove, home, 0.25f, engine::EaseType::EaseOutExpo);
            start_sequence("DisableImage", engine::ObjectRef(imageToMove.get()));
        } else if (name == "movingInjection2") {
            move_local(*imageToMove, kSyringe2Rest, 0.25f, engine::EaseType::EaseOutExpo);
        }
    }
    // Cleared even when the element was locked meanwhile, because BeginDrag refuses every new
    // pick-up as long as this is set.
    imageToMove = {};
}

// Finishes a return: a copy is hidden and its icon shown again with a pulse, while a tool without
// an icon only pulses in place.
engine::Sequence TouchTools::DisableImage(engine::GameObject* obj) {
    engine::Ref<engine::GameObject> o(obj);
    // Just longer than the 0.25 s glide of EndDrag, so the copy reaches its home before it
    // disappears. Change the two times together. The object is held by a Ref and tested again
    // afterwards, since it may be destroyed during the wait.
    co_await engine::Wait{0.26f};
    if (!o) co_return;
    engine::log_info(o->name());
    std::string_view name = o->name();
    if (const TrayTool* t = copyOf(name)) {
        show_image(o.get(), false);
        engine::GameObject* tray = engine::find(t->tray);
        show_image(tray, true);
        if (tray) start_sequence("ButtonViberation", engine::ObjectRef(tray));
    } else if (name == "movingInjection" || name == "glass") {
        start_sequence("ButtonViberation", engine::ObjectRef(o.get()));
    } else if (name == "movingInjection2") {
        o->set_active(false);
        engine::GameObject* tray = engine::find("InjectionTray");
        show_image(tray, true);
        if (tray) start_sequence("ButtonViberation", engine::ObjectRef(tray));
    }
}

// All pulses started here share the one tweenDestroy flag of this object, handed over by address.
engine::Sequence TouchTools::ButtonViberation(engine::GameObject* obj) {
    return blood_draw::pulse_once(engine::Ref<engine::GameObject>(obj), &tweenDestroy);
}

engine::Sequence TouchTools::NextToolAnimate(engine::GameObject* obj) {
    return blood_draw::release_next(engine::Ref<engine::GameObject>(obj), engine::EaseType::EaseOutExpo);
}

// The common way out to another scene. The number must be stored before the fade is triggered,
// since LoadScene takes no argument and reads it from GamePlayNo. Without a fade picture, or
// without AnimationEvents on it, the scene loads at once; otherwise loading is left to the fade.
void TouchTools::switchTo(int no, bool withSound) {
    if (exit) exit->StopIEnum();
    if (withSound) buttonSound();
    GamePlayNo = no;
    // The back key would freeze the game under the black picture.
    frame::Exit_HeartInjection::LoadStarts();
    if (!FadeObj) {
        LoadScene();
        return;
    }
    FadeObj->set_active(true);
    if (auto* fade = FadeObj->get_component<engine::AnimationEvents>())
        fade->trigger();
    else
        LoadScene();
}

void TouchTools::CallGamePlay2() {
    switchTo(2, false);
}

void TouchTools::CallGamePlay3() {
    switchTo(3, false);
}

void TouchTools::CallGamePlay4() {
    switchTo(4, true);
}

void TouchTools::CallGamePlay5() {
    switchTo(5, false);
}

// Chooses the next scene by the tray found in the present one: "SyrengeTray" leads to scene 3,
// otherwise "MedicineTray" leads to scene 5. With neither, nothing happens. The 1.5 s let the
// belt's reverse tween be seen first.
engine::Sequence TouchTools::NextGamePlay() {
    co_await engine::Wait{1.5f};
    if (engine::find("SyrengeTray"))
        CallGamePlay3();
    else if (engine::find("MedicineTray"))
        CallGamePlay5();
}

// Also registered by name, so it can be called from outside this code. GamePlayNo starts at 0,
// which matches no case, so a call before switchTo only writes the log line.
void TouchTools::LoadScene() {
    engine::log_info("No:" + std::to_string(GamePlayNo));
    switch (GamePlayNo) {
        case 2:
            engine::load_scene("GamePlay2_BD_Injection");
            break;
        case 3:
            engine::load_scene("GamePlay3_BD_Injection");
            break;
        case 4:
            engine::load_scene("GamePlay4_BD_Injection");
            break;
        case 5:
            engine::load_scene("FinalScreen_BD_Injection");
            break;
        default:
            break;
    }
}

// Answers whether a call would have an effect now, without changing anything. The conditions
// repeat the guards at the top of the gesture methods, so a changed guard has to be changed here
// too. Methods not named here count as ready.
bool TouchTools::acts_now(std::string_view method, const engine::GameObject* argument) const {
    if (method == "BeginDrag" || method == "Drag" || method == "EndDrag")
        return argument && !locked(*argument);
    if (method == "beltStretchFunction") return StaticVariables::beltStretchEnable;
    if (method == "HandPressFunction") return StaticVariables::handPress || StaticVariables::VeinHide;
    if (method == "beltShrinkFunction") return StaticVariables::beltShrinkEnable;
    if (method == "SyrengeMoveOut") return StaticVariables::SyrengeMoveOut;
    // Either stroke may be due, so either flag is enough. The pointer's direction and the handle's
    // position are left to plunger.
    if (method == "injectionFillingDrag" || method == "injectionFillingDrag2")
        return StaticVariables::injHandleBool || StaticVariables::BloodTestBool;
    return true;
}

void TouchTools::HomeButton() {
    if (exit) exit->StopIEnum();
    buttonSound();
    // The step flags are static and outlive the scene; without this reset a new game would start
    // with gestures already open or half done.
    StaticVariables::resetAllVariables();
    engine::load_scene("SelectionScene_Injection");
}

void TouchTools::beltStretchFunction(engine::GameObject*) {
    if (!StaticVariables::beltStretchEnable) return;
    // Cleared before anything else, so a repeated tap can't restart the tween. The same pattern
    // guards the other arm gestures.
    StaticVariables::beltStretchEnable = false;
    if (engine::GameObject* belt = engine::find("movingBelt2")) {
        show_image(belt, true);
        if (auto* tween = belt->get_component<engine::TweenPosition>()) {
            tween->set_enabled(true);
            tween->play_forward();
        }
    }
    aim_hint({50, -423}, {115, 144}, true, 1);
    tapHerePulse();
    // Opens the next step: the following tap on the hand takes the first branch of
    // HandPressFunction.
    StaticVariables::handPress = true;
}

// One tap target serves two steps. Under handPress the hand closes and the veins appear; under
// VeinHide, set after the syringe has left, the veins fade and the hand opens again. The first
// branch returns, so a single tap never performs both.
void TouchTools::HandPressFunction(engine::GameObject*) {
    engine::log_info("Press");
    if (StaticVariables::handPress) {
        StaticVariables::handPress = false;
        if (engine::GameObject* tap = engine::find("TapHere")) {
            blood_draw::stop_tweens(*tap);
            show_image(tap, false);
        }
        if (engine::GameObject* character = engine::find("Character"))
            start_sequence("HandPressAnimation", engine::ObjectRef(character));
        if (engine::GameObject* veins = engine::find("Veins"))
            if (auto* image = veins->get_component<engine::Image>()) {
                // Alpha goes to 0 in no time before the image is enabled; in another order the
                // veins could flash at full strength before the two-second fade in.
                image->cross_fade_alpha(0, 0, true);
                image->set_enabled(true);
                image->cross_fade_alpha(1, 2, true);
            }
        return;
    }
    if (StaticVariables::VeinHide) {
        StaticVariables::VeinHide = false;
        show_image("TapHere", false);
        fadeImage("Veins", 0);
        fadeImage("CottonMedicine", 0);
        if (engine::GameObject* character = engine::find("Character"))
            start_sequence("ReverseHandAnimation", engine::ObjectRef(character));
    }
}

engine::Sequence TouchTools::HandPressAnimation(engine::GameObject* obj) {
    engine::Ref<engine::GameObject> hand(obj);
    for (int frame = 2; frame <= 5; ++frame) {
        co_await engine::Wait{frame == 2 ? 0.5f : 0.2f};
        blood_draw::show_sprite(hand.get(), handFrame(frame));
    }
    show_hint(true);
    // A scene is expected to hold one of the two cottons. The break keeps to the first one found,
    // so "CottonTray" takes precedence if both exist.
    for (std::string_view name : {"CottonTray", "CottonTray2"})
        if (engine::GameObject* cotton = engine::find(name)) {
            cotton->set_tag("Untagged");
            start_sequence("NextToolAnimate", engine::ObjectRef(cotton));
            break;
        }
}

// Runs the hand back through frames 4 to 1 with the same timing as HandPressAnimation. The belt
// gesture opens last, so the belt can't be loosened before the hand is open.
engine::Sequence TouchTools::ReverseHandAnimation(engine::GameObject* obj) {
    engine::Ref<engine::GameObject> hand(obj);
    for (int frame = 4; frame >= 1; --frame) {
        co_await engine::Wait{frame == 4 ? 0.5f : 0.2f};
        blood_draw::show_sprite(hand.get(), handFrame(frame));
    }
    show_hint(true);
    StaticVariables::beltShrinkEnable = true;
}

void TouchTools::beltShrinkFunction(engine::GameObject* image) {
    if (!StaticVariables::beltShrinkEnable) return;
    StaticVariables::beltShrinkEnable = false;
    show_hint(false);
    // A missing image or tween only skips the motion; the change of scene is started either way.
    if (image)
        if (auto* tween = image->get_component<engine::TweenPosition>()) tween->play_reverse();
    start_sequence("NextGamePlay");
}

// Sends the used syringe off and opens the second use of the hand tap. VeinHide is set at once, so
// the tap is accepted while the syringe is still moving.
void TouchTools::SyrengeMoveOut(engine::GameObject*) {
    if (!StaticVariables::SyrengeMoveOut) return;
    StaticVariables::SyrengeMoveOut = false;
    tapHerePulse();
    StaticVariables::VeinHide = true;
    if (engine::GameObject* syringe = engine::find("movingSyrenge")) {
        engine::iTween::move_to(
            *syringe,
            {{"y", -100.0f}, {"time", 0.5f}, {"easetype", engine::EaseType::Linear}, {"islocal", true}});
        // The 0.5 s delay equals the duration of the first move, so the syringe goes along y first
        // and then sideways. Without it both moves would start together and the path would be a
        // diagonal.
        engine::iTween::move_to(*syringe, {{"x", -500.0f},
                                           {"time", 0.5f},
                                           {"delay", 0.5f},
                                           {"easetype", engine::EaseType::Linear},
                                           {"islocal", true}});
    }
    aim_hint({200, 326}, {142, 326});
}

void TouchTools::injectionFillingDrag(engine::GameObject* image) {
    plunger(image, false);
}

void TouchTools::injectionFillingDrag2(engine::GameObject* image) {
    plunger(image, true);
}

// Handles one drag event of the plunger, at most one step per event. Filling is tried first and
// emptying second, each needing its flag, room left before its end and a pointer that moved the
// right way. A handle starting at 63 needs 97 filling steps: 97 times 1.25 is 121.25, which leaves
// it at -58.25, just past -58. Emptying from there takes 97 steps back to exactly 63.
void TouchTools::plunger(engine::GameObject* image, bool scene4) {
    engine::Vector3 pointer = engine::Input::mouse_position();
    if (image) {
        engine::Transform& handle = image->transform();
        engine::GameObject* fluid = engine::find("injectionFluid");
        const PlungerStroke& empty = scene4 ? kEmpty4 : kEmpty3;
        if (StaticVariables::injHandleBool && kFill.open(handle) &&
            kFill.counts(pointer.y, lastTouchPosition.y)) {
            bool full = kFill.advance(handle);
            // The liquid follows the steps, not the handle's position: 97 steps add about 0.97 to
            // its y scale, and emptying takes the same amount off. A change of the step length or
            // the ends needs a matching change here.
            if (fluid) grow_y(fluid->transform(), 0.01f, 0);
            playOnce("InjectionSound");
            // True only on the step that reaches the end. From then on open() is false for this
            // stroke, so further events can't start the sequence twice.
            if (full) start_sequence(FillDone(scene4));
        } else if (StaticVariables::BloodTestBool && empty.open(handle) &&
                   empty.counts(pointer.y, lastTouchPosition.y)) {
            bool emptied = empty.advance(handle);
            if (fluid) grow_y(fluid->transform(), -0.01f, 0);
            if (scene4) {
                playOnce("InjectionSound");
            } else if (engine::GameObject* blood = engine::find("blood")) {
                // In scene 3 the blood on the glass spreads by 0.01 in x and y for each step that
                // empties the syringe.
                engine::Vector3 s = blood->transform().local_scale();
                blood->transform().set_local_scale({s.x + 0.01f, s.y + 0.01f, s.z});
            }
            if (emptied) start_sequence(FillDone(scene4));
        }
    }
    // Updated on every event, counted or not, so the direction is always judged against the event
    // just before. The first event of a new drag is compared with the last one of the previous
    // drag.
    lastTouchPosition = {pointer.x, pointer.y};
}

// The end of a fill or of an emptying, whichever flag the stroke ran under.
engine::Sequence TouchTools::FillDone(bool scene4) {
    engine::Ref<engine::GameObject> syringe = movingInjectionGp1;
    // Read before the flags are cleared, because the choice among the four endings below depends
    // on it.
    const bool filled = StaticVariables::injHandleBool;
    if (filled)
        StaticVariables::injHandleBool = false;
    else
        StaticVariables::BloodTestBool = false;
    if (!syringe) co_return;
    constexpr auto linear = engine::EaseType::Linear;
    if (!scene4 && filled) {
        // Scene 3, filled: the syringe rises out of the way of the hint, becomes draggable, and
        // the glass can now receive it.
        engine::iTween::move_to(
            *syringe,
            {{"y", 560.0f}, {"time", 0.5f}, {"delay", 0.5f}, {"easetype", linear}, {"islocal", true}});
        aim_hint({-210, 663}, {-225, 38}, false);
        syringe->transform().set_sibling_index(3);
        syringe->set_tag("Untagged");
        blood_draw::set_box_collider(engine::find("glass"), true);
    } else if (!scene4) {
        // Scene 3, emptied: the syringe goes back to its rest, turned by 90 degrees, and the glass
        // becomes the next thing to drag.
        move_local(*syringe, kSyringeRest, 0.5f, linear);
        turn_local_z(*syringe, 90, 0.5f, linear);
        aim_hint({-180, 80}, {55, 265}, false);
        if (engine::GameObject* glass = engine::find("glass")) {
            glass->set_tag("Untagged");
            pulse_scale(*glass, unit(1.2f), 0.4f, linear);
        }
    } else if (filled) {
        // Scene 4, filled: the syringe is moved under the root before it is sent to its parking
        // place, since move_local measures from the parent. In the reverse order the same numbers
        // would mean another spot on the screen.
        syringe->transform().set_parent(syringe->transform().root(), true);
        move_local(*syringe, kSyringe2Parked, 0.5f, linear);
        turn_local_z(*syringe, 0, 0.5f, linear);
        // Mirrors the hand along x for this hint; the scene 4 emptying branch sets it back to 1.
        if (engine::GameObject* hand = engine::find("HandHint"))
            hand->transform().set_local_scale({-1, 1, 0});
        aim_hint({139, -279}, {-65, 117}, false);
        syringe->set_tag("Untagged");
        blood_draw::set_box_collider(engine::find("InjectionColl"), true);
    } else {
        move_local(*syringe, kSyringe2Parked, 0.5f, linear);
        tapHerePulse();
        // Scene 4, emptied: opens the hand tap that hides the veins, the same step that
        // SyrengeMoveOut opens.
        StaticVariables::VeinHide = true;
        if (engine::GameObject* hand = engine::find("HandHint")) {
            hand->transform().set_local_scale({1, 1, 0});
            show_image(hand, false);
        }
        aim_hint({200, 326}, {142, 326}, false);
        start_sequence("DisableImage", engine::ObjectRef(syringe.get()));
    }
}

void TouchTools::BloodParticleScene() {
    if (BloodParticleTesting) BloodParticleTesting->set_active(true);
}

void TouchTools::BackButtonTestingScene() {
    buttonSound();
    if (BloodParticleTesting) BloodParticleTesting->set_active(false);
    if (engine::GameObject* popup = engine::find("Popup"))
        if (auto* tween = popup->get_component<engine::TweenScale>()) tween->set_enabled(true);
}

void TouchTools::register_type() {
    using T = TouchTools;
    // The names are the contract: start_sequence looks sequences up by these strings, and acts_now
    // compares method names with them, so a renamed entry must be changed in those places too.
    // FillDone is absent because plunger starts it by a direct call.
    engine::Registry::instance()
        .add<T>("Injection_Module.TouchTools")
        .base<BloodDrawScreen>()
        .field("BloodParticleTesting", &T::BloodParticleTesting)
        .field("Tool1", &T::Tool1)
        .field("movingInjectionGp1", &T::movingInjectionGp1)
        .method("BeginDrag", &T::BeginDrag)
        .method("Drag", &T::Drag)
        .method("EndDrag", &T::EndDrag)
        .sequence("DisableImage", &T::DisableImage)
        .sequence("ButtonViberation", &T::ButtonViberation)
        .sequence("NextToolAnimate", &T::NextToolAnimate)
        .method("CallGamePlay2", &T::CallGamePlay2)
        .method("CallGamePlay3", &T::CallGamePlay3)
        .method("CallGamePlay4", &T::CallGamePlay4)
        .method("CallGamePlay5", &T::CallGamePlay5)
        .sequence("NextGamePlay", &T::NextGamePlay)
        .method("LoadScene", &T::LoadScene)
        .method("HomeButton", &T::HomeButton)
        .method("beltStretchFunction", &T::beltStretchFunction)
        .method("beltShrinkFunction", &T::beltShrinkFunction)
        .method("HandPressFunction", &T::HandPressFunction)
        .method("SyrengeMoveOut", &T::SyrengeMoveOut)
        .sequence("HandPressAnimation", &T::HandPressAnimation)
        .sequence("ReverseHandAnimation", &T::ReverseHandAnimation)
        .method("injectionFillingDrag", &T::injectionFillingDrag)
        .method("injectionFillingDrag2", &T::injectionFillingDrag2)
        .method("BloodParticleScene", &T::BloodParticleScene)
        .method("BackButtonTestingScene", &T::BackButtonTestingScene);
}

}  // namespace Injection_Module
