/*
 * Turns a contact between two named objects into a step of the game. OnTriggerEnter2D picks the
 * step from the pair of names; a typical step closes the target, puts the dragged object in place,
 * aims the hand hint and starts a timed sequence on this component. The check-up tools and the
 * cottons end in MoveBack, which looks up their tray in a table and then releases the next tool.
 * Sequences and repeating calls are started by name, so they depend on register_type. Progress
 * that outlives a step is kept in StaticVariables and in object tags.
 */
#include "injection/blooddraw/CollisionCheck.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprites.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/iTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "injection/blooddraw/BloodDrawFrame.h"
#include "injection/blooddraw/Rub.h"
#include "injection/blooddraw/TouchTools.h"
#include "injection/blooddraw/Tweens.h"
#include "injection/frame/SmallComponents.h"
#include "injection/frame/StaticVariables.h"

namespace Injection_Module {

using blood_draw::aim_hint;
using blood_draw::show_hint;
using blood_draw::show_image;

namespace {

constexpr auto kLinear = engine::EaseType::Linear;

// UI objects are placed by their anchored position, others by local x and y with their own z kept,
// so the drawing depth does not change.
void place(engine::GameObject& o, const engine::Vector2& at) {
    if (auto* rect = o.get_component<engine::RectTransform>())
        rect->set_anchored_position(at);
    else
        o.transform().set_local_position({at.x, at.y, o.transform().local_position().z});
}

void placeNamed(std::string_view name, const engine::Vector2& at) {
    if (engine::GameObject* o = engine::find(name)) place(*o, at);
}

void stars() {
    if (engine::GameObject* s = engine::find("StarParticles"))
        if (auto* particles = s->get_component<engine::ParticleSystem>()) particles->play();
}

void smile(bool on) {
    show_image("smile", on);
}

void setTag(std::string_view name, const char* value) {
    if (engine::GameObject* o = engine::find(name)) o->set_tag(value);
}

// A tween component started again from its beginning.
void replay(engine::Tweener* tween) {
    // A missing tween is accepted, so callers can pass the result of a lookup straight in.
    if (!tween) return;
    tween->set_enabled(true);
    tween->reset_to_beginning();
    tween->play_forward();
}

template <class T>
T* tweenOf(std::string_view name) {
    engine::GameObject* o = engine::find(name);
    return o ? o->get_component<T>() : nullptr;
}

// Null both when the target carries no reference and when the reference is unset; callers test the
// result before use.
engine::GameObject* hintObjectOf(engine::GameObject& target) {
    auto* ref = target.get_component<HintObjectReference>();
    return ref ? ref->hintObject.get() : nullptr;
}

// Moves along local y alone and in a straight line; `delay` lets a caller chain it after another
// tween.
void moveY(engine::GameObject& o, float y, float time, float delay) {
    engine::iTween::move_to(
        o, {{"y", y}, {"time", time}, {"delay", delay}, {"easetype", kLinear}, {"islocal", true}});
}

// How each finished tool goes back to its tray, and what its return releases.
struct Return {
    // The moving object's name, which is the key MoveBack searches for.
    std::string_view copy;
    std::string_view tray;
    // Local position the object glides to before its image is hidden.
    engine::Vector3 home;
};

// An object without a row here gets no return at all: MoveBack ends early for it. A new tool needs
// a row and, if something follows it, a branch at the end of MoveBack.
constexpr Return kReturns[] = {
    {"movingCotton", "CottonTray", {-20, -489, 0}},
    {"movingCotton2", "CottonTray2", {-20, -489, 0}},
    {"movingOxygenMask", "TrayOxygenMask", {-212, -468, 0}},
    // The cuff glides to the mask's place, not its own tray's; it is hidden there at once.
    {"movingBpTool", "TrayBloodPressure", {-212, -468, 0}},
    {"movingThermometer", "TrayThermometer", {-17, -373, 0}},
    {"movingSthethCable", "TraySthetoscope", {207, -455, 0}},
};

}  // namespace

// The sound player is looked up once; if the scene has none, play stays silent and the steps run
// on unchanged.
void CollisionCheck::Start() {
    if (engine::GameObject* effects = engine::find("SoundEffects"))
        MSState = effects->get_component<SoundEffectPlay>();
}

void CollisionCheck::play(int effect, float delay) {
    if (MSState) MSState->audioClipSound(effect, delay);
}

// The common opening of a step whose target is used once: removing the collider keeps a second
// contact from starting the step again, and the tag marks the tray as used.
void CollisionCheck::accept(int effect, std::string_view tray) {
    play(effect);
    blood_draw::remove_box_collider(&game_object());
    setTag(tray, "NotMove");
}

// The sequence belongs to this target's component and gets the object as its argument, so it is
// the target, not the dragged copy, that has to stay alive while it runs.
void CollisionCheck::startOn(std::string_view sequence, engine::GameObject* obj) {
    start_sequence(sequence, engine::ObjectRef(obj));
}

// `own` is the target that carries this component and `by` the object that entered it. Both names
// have to match, because one object serves several targets: "injection" docks at StandBottle and
// MedicineTray but is laid in place at glass and InjectionColl. A pair that is not listed is
// logged and has no other effect.
void CollisionCheck::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& own = name();
    engine::GameObject& touching = other.game_object();
    const std::string& by = touching.name();
    engine::log_info("GameObj::" + own + "Collisionobj:: " + by);
    if (own == "movingBelt2" && by == "movingBelt1") {
        // A copy still gliding home after a missed drop does not place the belt.
        if (engine::iTween::count(touching) == 0) beltPlaced(touching);
    } else if (own == "CottonMedicine" && (by == "movingCotton" || by == "movingCotton2")) {
        cottonRub(touching);
    } else if (own == "SyrengeColl" && by == "movingSyrenge") {
        syringeIn(touching);
    } else if (own == "BloodBottleColl" && by == "movingBloodBottle") {
        bottleOn(touching);
    } else if (own == "Medicine_bag" && by == "movingBloodBottle") {
        bottleIntoBag(touching);
    } else if (own == "OxygenColl" && by == "movingOxygenMask") {
        oxygenMask(touching);
    } else if (own == "BpCollider" && by == "movingBpTool") {
        bloodPressure(touching);
    } else if (own == "TemperatueColl" && by == "movingThermometer") {
        thermometer(touching);
    } else if (own == "SthethColl" && by == "movingSthethCable") {
        stethoscope(touching);
    } else if (own == "StandBottle" && by == "injection") {
        dock(touching, false);
    } else if (own == "glass" && by == "injection") {
        syringeAt(touching, {-132, 166}, {-242, 448}, {-242, 344});
    } else if (own == "machineGlass" && by == "blood") {
        glassIntoMachine();
    } else if (own == "MedicineTray" && by == "injection") {
        dock(touching, true);
    } else if (own == "InjectionColl" && by == "injection") {
        syringeAt(touching, {13, 64}, {-95, -223}, {-95, -110});
    }
}

// ---- the check-up (scene 1)

void CollisionCheck::oxygenMask(engine::GameObject& copy) {
    play(1);
    setTag("TrayOxygenMask", "NotMove");
    // Switched off, not removed: the mask's target stays in the scene.
    blood_draw::set_box_collider(&game_object(), false);
    place(copy, {-13, 115});
    // Starts the particle systems of at most the first two children; fewer children, or a child
    // without a system, are passed over.
    if (engine::GameObject* oxygen = engine::find("OxygenParticles"))
        for (int i = 0; i < 2 && i < oxygen->transform().child_count(); ++i)
            if (auto* p =
                    oxygen->transform().get_child(i)->game_object().get_component<engine::ParticleSystem>())
                p->play();
    // For the mask MoveBack waits 0.2 s and then 2.5 s more, so it stays on the face for 2.7 s
    // before it glides home.
    startOn("MoveBack", &copy);
    aim_hint({52, -432}, {212, -182});
}

void CollisionCheck::bloodPressure(engine::GameObject& copy) {
    accept(9, "TrayBloodPressure");
    place(copy, {30, -262});
    // MoveBack is not started here, unlike in the mask's step: the count decides when the cuff is
    // finished and starts the return itself.
    invoke_repeating("bpTextAnimation", 0.1f, 0.1f);
    aim_hint({171, -423}, {71, 306});
    placeNamed("StarParticles", {150, -142});
}

void CollisionCheck::bpTextAnimation() {
    // Adds 2 every 0.1 s, so a count from 0 would reach 120 after 60 calls, about six seconds.
    BpValue += 2;
    engine::GameObject* o = engine::find("BPText");
    auto* text = o ? o->get_component<engine::Text>() : nullptr;
    if (text) {
        text->set_enabled(true);
        text->text = std::to_string(BpValue);
    }
    // The test is for equality, so the count has to begin at an even value below 120; from an odd
    // one it would step from 119 to 121 and go on. It does not depend on the text object, so the
    // cuff returns even without a readout.
    if (BpValue == 120) {
        cancel_invoke("bpTextAnimation");
        if (text) text->text = "120";
        // A repeating call carries no argument, so the cuff is found again by its name.
        startOn("MoveBack", engine::find("movingBpTool"));
    }
}

void CollisionCheck::thermometer(engine::GameObject& copy) {
    accept(2, "TrayThermometer");
    place(copy, {5, 313});
    replay(tweenOf<engine::TweenPosition>("thermometerBack"));
    replay(tweenOf<engine::TweenScale>("thermometerBar"));
    // The sequence leaves the thermometer in place for 5.8 s (4 + 0.3 + 1.5) before it starts the
    // return.
    startOn("scaleTemperatureBar", &copy);
    placeNamed("StarParticles", {0, 318});
    aim_hint({271, -443}, {131, -123}, true, 0.5f);
}

engine::Sequence CollisionCheck::scaleTemperatureBar(engine::GameObject* obj) {
    // Held as a Ref across the waits, so the test at the end can tell whether the object is still
    // there.
    engine::Ref<engine::GameObject> copy(obj);
    co_await engine::Wait{4};
    auto setBar = [](engine::Vector3 from, engine::Vector3 to) {
        if (auto* bar = tweenOf<engine::TweenScale>("thermometerBar")) {
            bar->from = from;
            bar->to = to;
            bar->duration = 0.2f;
            replay(bar);
        }
    };
    // Two short tweens make the bar tremble at its end: its height drops from 0.7 to 0.68, then
    // climbs from 0.66 back to 0.7. Each lasts 0.2 s, and the 0.3 s wait lets the first finish
    // before the same component is set up again.
    setBar({1, 0.7f, 0}, {1, 0.68f, 0});
    co_await engine::Wait{0.3f};
    setBar({1, 0.66f, 0}, {1, 0.7f, 0});
    co_await engine::Wait{1.5f};
    // Runs the panel's own tween backwards, so it leaves along the path it came in by.
    if (auto* back = tweenOf<engine::TweenPosition>("thermometerBack")) back->play_reverse();
    if (copy) startOn("MoveBack", copy.get());
}

void CollisionCheck::stethoscope(engine::GameObject& copy) {
    accept(3, "TraySthetoscope");
    place(copy, {38, -80});
    replay(tweenOf<engine::TweenPosition>("SthethoscopeMachine"));
    placeNamed("StarParticles", {66, -68});
    // No further tool follows in this scene, so the hand is hidden and its movement stopped
    // instead of being aimed at a next tray.
    show_hint(false);
    if (auto* hint = tweenOf<engine::TweenPosition>("HandHint")) hint->set_enabled(false);
    startOn("SthethAnimation", &copy);
}

engine::Sequence CollisionCheck::SthethAnimation(engine::GameObject* obj) {
    engine::Ref<engine::GameObject> copy(obj);
    co_await engine::Wait{0.5f};
    // Both repeats first fire after 0.5 s and are cancelled after 3.5 s, so the pictures alternate
    // for about three seconds: the first child every 0.1 s, the second every 0.5 s.
    invoke_repeating("SthehAnimRepeat", 0.5f, 0.1f);
    invoke_repeating("HeartAnim", 0.5f, 0.5f);
    engine::Ref<engine::GameObject> monitor(engine::find("SthethoscopeMachine"));
    // The tween that brought the monitor in is removed, so that the one added below for the way
    // out is alone in driving its position.
    if (monitor)
        if (auto* slide = monitor->get_component<engine::TweenPosition>()) engine::destroy(slide);
    co_await engine::Wait{3.5f};
    cancel_invoke("SthehAnimRepeat");
    cancel_invoke("HeartAnim");
    co_await engine::Wait{0.5f};
    if (monitor) {
        auto& out = monitor->add_component<engine::TweenPosition>();
        // Kept off while its values are set, so it does not run with defaults; switching it on
        // afterwards starts the slide from x 0 to 600.
        out.set_enabled(false);
        out.from = {0, -300, 0};
        out.to = {600, -300, 0};
        out.duration = 0.5f;
        out.set_enabled(true);
    }
    if (copy) startOn("MoveBack", copy.get());
}

// Shows one of two pictures on the monitor's first child and flips the flag for the next call. The
// flag flips even when the monitor is missing, which does no more than change which picture comes
// next.
void CollisionCheck::SthehAnimRepeat() {
    engine::GameObject* monitor = engine::find("SthethoscopeMachine");
    if (monitor && monitor->transform().child_count() > 0)
        blood_draw::show_sprite(
            &monitor->transform().get_child(0)->game_object(),
            sthethAnim1 ? "Gameplay_1/statho machine/health_1" : "Gameplay_1/statho machine/health_2");
    sthethAnim1 = !sthethAnim1;
}

// Works like SthehAnimRepeat on the second child, with a flag of its own because the two repeats
// run at different rates.
void CollisionCheck::HeartAnim() {
    engine::GameObject* monitor = engine::find("SthethoscopeMachine");
    if (monitor && monitor->transform().child_count() > 1)
        blood_draw::show_sprite(
            &monitor->transform().get_child(1)->game_object(),
            sthethAnim2 ? "Gameplay_1/statho machine/heart_1" : "Gameplay_1/statho machine/heart_2");
    sthethAnim2 = !sthethAnim2;
}

// ---- the return of a finished tool

engine::Sequence CollisionCheck::MoveBack(engine::GameObject* obj) {
    // The object can go away during any of the waits below, so it is tested again before it is
    // next used.
    engine::Ref<engine::GameObject> copy(obj);
    co_await engine::Wait{0.2f};
    if (!copy) co_return;
    const Return* row = nullptr;
    for (const Return& r : kReturns)
        if (r.copy == copy->name()) row = &r;
    if (!row) co_return;
    // Taken from the table, whose strings live as long as the program, so the later comparisons do
    // not depend on the object still existing.
    const std::string_view name = row->copy;
    const bool cotton = name == "movingCotton" || name == "movingCotton2";

    // The reward differs by tool: the mask waits first and then gets smile and stars together, the
    // cuff gets the smile half a second before the stars, and the thermometer and stethoscope get
    // both at once. A cotton brings no smile, and its stars wait until it is home.
    if (name == "movingOxygenMask") {
        co_await engine::Wait{2.5f};
        smile(true);
        stars();
    } else if (name == "movingBpTool") {
        smile(true);
        co_await engine::Wait{0.5f};
        stars();
    } else if (!cotton) {
        smile(true);
        stars();
    }
    if (!copy) co_return;
    // The wait that follows is as long as the glide, so the swap with the tray icon happens on
    // arrival.
    move_local(*copy, row->home, 0.25f, engine::EaseType::EaseOutExpo);
    co_await engine::Wait{0.25f};
    if (!copy) co_return;
    if (cotton) stars();
    // The copy goes, its tray icon comes back with a pulse.
    show_image(copy.get(), false);
    engine::GameObject* tray = engine::find(row->tray);
    show_image(tray, true);
    if (tray) startOn("ButtonViberation", tray);
    // The readout is a text on the cuff's first child, apart from the cuff's own image, so it is
    // switched off separately.
    if (name == "movingBpTool" && copy->transform().child_count() > 0)
        if (auto* text = copy->transform().get_child(0)->game_object().get_component<engine::Text>())
            text->set_enabled(false);

    // The stethoscope is the last check-up tool: the smile stays for 1.5 s, then the controller is
    // told to go on, and the early return skips the release of a next tool.
    if (name == "movingSthethCable") {
        co_await engine::Wait{1.5f};
        smile(false);
        if (engine::GameObject* controller = engine::find("ControllerObject"))
            controller->send_message("CallGamePlay2");
        co_return;
    }
    co_await engine::Wait{0.2f};
    // From here each finished tool releases its successor: the tray is animated and the hand hint
    // shown. In the check-up the successor's target also gets its collider switched on, without
    // which a contact would not be noticed.
    if (name == "movingCotton") {
        startOn("NextToolAnimate", engine::find("SyrengeTray"));
        show_hint(true);
    } else if (name == "movingCotton2") {
        // Full white with full alpha takes away any tint or fading, so the tray that the syringe
        // docks at next shows in its own colours.
        if (engine::GameObject* bottle = engine::find("MedicineTray"))
            if (auto* image = bottle->get_component<engine::Image>()) image->set_color({1, 1, 1, 1});
        startOn("NextToolAnimate", engine::find("InjectionTray"));
        show_hint(true);
    } else if (name == "movingOxygenMask") {
        startOn("NextToolAnimate", engine::find("TrayBloodPressure"));
        show_hint(true);
        // The cuff's target opens together with the hint; those of the thermometer and the
        // stethoscope open one second later, once the smile has gone.
        blood_draw::set_box_collider(engine::find("BpCollider"), true);
        co_await engine::Wait{1};
        smile(false);
    } else if (name == "movingBpTool") {
        startOn("NextToolAnimate", engine::find("TrayThermometer"));
        show_hint(true);
        co_await engine::Wait{1};
        smile(false);
        blood_draw::set_box_collider(engine::find("TemperatueColl"), true);
    } else if (name == "movingThermometer") {
        show_hint(true);
        startOn("NextToolAnimate", engine::find("TraySthetoscope"));
        co_await engine::Wait{1};
        smile(false);
        blood_draw::set_box_collider(engine::find("SthethColl"), true);
    }
}

// Has no waits of its own: it hands back the shared helper's sequence, and exists so that the
// helper can be started by name.
engine::Sequence CollisionCheck::NextToolAnimate(engine::GameObject* obj) {
    return blood_draw::release_next(engine::Ref<engine::GameObject>(obj), kLinear);
}

engine::Sequence CollisionCheck::ButtonViberation(engine::GameObject* obj) {
    return blood_draw::pulse_once(engine::Ref<engine::GameObject>(obj), nullptr);
}

// ---- the arm (scenes 2 and 4)

void CollisionCheck::beltPlaced(engine::GameObject& copy) {
    accept(4, "BeltTray");
    place(copy, {-3, 362});
    // The belt has no return to its tray: it stays where it is placed, and this flag opens the
    // stretching that follows.
    StaticVariables::beltStretchEnable = true;
    aim_hint({98, 381}, {163, 381}, false, 1);
}

// One entry into the trigger counts as one rub, so the cotton has to leave the spot and come back
// to advance. Both cottons share this step and differ in their tray and in where the hint points.
void CollisionCheck::cottonRub(engine::GameObject& copy) {
    const bool second = copy.name() == "movingCotton2";
    play(5);
    auto* spot = get_component<engine::Image>();
    engine::GameObject* hint = hintObjectOf(game_object());
    // The spot's image is off until the first rub. Its alpha is set to 0 before it is switched on,
    // so it does not flash up at full strength.
    if (spot && !spot->enabled()) {
        blood_draw::set_image_alpha(&game_object(), 0);
        spot->set_enabled(true);
        if (hint) hint->set_active(true);
    }
    // The shared alpha is the measure of progress: the same value drives the spot's opacity and
    // the progress bar, and the result tells whether the rubbing is complete.
    bool full = rub_once(StaticVariables::CottonAlpha);
    blood_draw::set_image_alpha(&game_object(), StaticVariables::CottonAlpha);
    if (auto* bar = get_component<ProgressBar>()) bar->UpdateBarFill(StaticVariables::CottonAlpha);
    if (second)
        aim_hint({299, -354}, {180, -374});
    else
        aim_hint({186, -354}, {102, 121});
    // Until then the cotton stays with the child: no collider is closed and no return is started.
    if (!full) return;
    // The value is static and serves both cottons, so without this reset the second one would
    // begin with the first one's finished progress.
    StaticVariables::CottonAlpha = 0;
    blood_draw::set_box_collider(&game_object(), false);
    setTag(second ? "CottonTray2" : "CottonTray", "NotMove");
    startOn("MoveBack", &copy);
    if (hint) hint->set_active(false);
}

void CollisionCheck::syringeIn(engine::GameObject& copy) {
    play(6);
    setTag("SyrengeTray", "NotMove");
    blood_draw::remove_box_collider(&game_object());
    if (engine::GameObject* hint = hintObjectOf(game_object())) hint->set_active(false);
    place(copy, {55, -15});
    // The needle rests for 0.5 s at y -15, then glides to 5 within one second. That ends at 1.5 s,
    // and SyrengeAnimFinish waits 1.8 s, so the next tray is released 0.3 s after the syringe has
    // come to rest.
    moveY(copy, 5, 1, 0.5f);
    aim_hint({289, -404}, {183, -171});
    start_sequence("SyrengeAnimFinish");
}

engine::Sequence CollisionCheck::SyrengeAnimFinish() {
    co_await engine::Wait{1.8f};
    show_hint(true);
    startOn("NextToolAnimate", engine::find("BloodBottleTray"));
}

void CollisionCheck::bottleOn(engine::GameObject& copy) {
    setTag("BloodBottleTray", "NotMove");
    // Delayed by one second to match BloodBottleAnimation, whose two waits of 0.5 s pass before
    // the bottle begins to fill.
    play(7, 1);
    blood_draw::remove_box_collider(&game_object());
    place(copy, {92, -282});
    aim_hint({199, -187}, {-73, -281});
    startOn("BloodBottleAnimation", &copy);
}

engine::Sequence CollisionCheck::BloodBottleAnimation(engine::GameObject* obj) {
    engine::Ref<engine::GameObject> bottle(obj);
    co_await engine::Wait{0.5f};
    blood_draw::show_sprite(engine::find("movingSyrenge"), "Gameplay_2/syrenge2");
    co_await engine::Wait{0.5f};
    // Six pictures of 0.3 s each fill the bottle in 1.8 s; the eighth and last is set after the
    // loop because it is held for longer.
    for (int frame = 2; frame <= 7; ++frame) {
        blood_draw::show_sprite(bottle.get(),
                                "Gameplay_2/blood_bottle_sprite/blood_bottle_" + std::to_string(frame));
        co_await engine::Wait{0.3f};
    }
    blood_draw::show_sprite(bottle.get(), "Gameplay_2/blood_bottle_sprite/blood_bottle_8");
    co_await engine::Wait{0.5f};
    // The tool panel slides out first, and the bag starts half a second later.
    if (auto* tray = tweenOf<engine::TweenPosition>("Tool1")) tray->play_reverse();
    co_await engine::Wait{0.5f};
    if (auto* bag = tweenOf<engine::TweenPosition>("Medicine_bag")) {
        bag->set_enabled(true);
        bag->play_forward();
    }
    blood_draw::show_sprite(engine::find("movingSyrenge"), "Gameplay_2/syrenge");
    co_await engine::Wait{0.5f};
    show_hint(true);
    // Done last, when the bag has come in and the hint is back, because the bottle's next step is
    // to be dragged into the bag.
    if (bottle) bottle->set_tag("Untagged");
}

void CollisionCheck::bottleIntoBag(engine::GameObject& bottle) {
    bottle.set_tag("NotMove");
    blood_draw::remove_box_collider(&game_object());
    place(bottle, {-22, -280});
    auto& drop = bottle.add_component<engine::TweenPosition>();
    drop.set_enabled(false);
    drop.from = {-22, -260, 0};
    drop.to = {-160, -192, 0};
    drop.duration = 0.5f;
    // The moves are chained by their delays: this one runs from 0.3 to 0.8 s, the drop and the
    // shrink begin at 0.8 s and end at 1.3 s, and bottleMoveToBag goes on at 1.5 s.
    drop.delay = 0.3f;
    drop.set_enabled(true);
    moveY(bottle, -442, 0.5f, 0.8f);
    engine::iTween::scale_to(bottle, {{"scale", engine::Vector3{0.7f, 0.7f, 0.7f}},
                                      {"time", 0.5f},
                                      {"delay", 0.8f},
                                      {"easetype", kLinear},
                                      {"islocal", true}});
    aim_hint({119, 121}, {119, 0});
    startOn("bottleMoveToBag", &bottle);
}

engine::Sequence CollisionCheck::bottleMoveToBag(engine::GameObject* obj) {
    engine::Ref<engine::GameObject> bottle(obj);
    co_await engine::Wait{1.5f};
    if (!bottle) co_return;
    // The bag becomes a child of the bottle and keeps its place on the screen, so the single move
    // below carries both.
    game_object().transform().set_parent(&bottle->transform(), true);
    engine::iTween::move_to(
        *bottle, {{"x", 20.0f}, {"time", 0.5f}, {"delay", 0.1f}, {"easetype", kLinear}, {"islocal", true}});
    co_await engine::Wait{0.5f};
    // Raised after the bag has been set moving, to open the step in which the syringe is taken
    // out.
    StaticVariables::SyrengeMoveOut = true;
    show_hint(true);
}

// ---- the syringe (scenes 3 and 4)

void CollisionCheck::dock(engine::GameObject& needle, bool scene4) {
    // The collider sits on the needle, a child of the syringe. The parent is what gets moved,
    // turned and tagged; a needle without one leaves the step undone and the target open.
    engine::Transform* body = needle.transform().parent();
    if (!body) return;
    engine::Ref<engine::GameObject> syringe(&body->game_object());
    // A syringe gliding home from a missed drop can cross the bottle: docked, it goes home no more.
    engine::iTween::stop(*syringe);
    if (engine::GameObject* controller = engine::find("ControllerObject"))
        if (auto* driver = controller->get_component<TouchTools>()) driver->stop_sequence("DisableImage");
    play(8);
    // Scene 4 marks the tray that the syringe came from, scene 3 the syringe itself.
    if (scene4)
        setTag("InjectionTray", "NotMove");
    else
        syringe->set_tag("NotMove");
    blood_draw::remove_box_collider(&game_object());
    syringe->transform().set_local_position({-72, -80, 0});
    auto& turn = syringe->add_component<engine::TweenRotation>();
    turn.set_enabled(false);
    turn.from = {0, 0, 90};
    turn.to = {0, 0, 180};
    // Turn and move both last 0.5 s, the same as the first wait in `settle`, which then removes
    // them.
    turn.duration = 0.5f;
    turn.set_enabled(true);
    needle.transform().set_local_position({0, 0, 0});
    if (scene4)
        aim_hint({221, -154}, {221, -54});
    else
        aim_hint({-205, 676}, {-205, 745});
    auto& move = syringe->add_component<engine::TweenPosition>();
    move.set_enabled(false);
    move.from = {42, 155, 0};
    // The end points lie above the final height: `settle` lowers the syringe from 120 to 108 in
    // scene 4 and from 560 to 510 in scene 3, which pushes the needle in.
    move.to = scene4 ? engine::Vector3{108, 120, 0} : engine::Vector3{-95, 560, 0};
    move.duration = 0.5f;
    move.set_enabled(true);
    startOn(scene4 ? "InjectionAnimationDestroy2" : "InjectionAnimationDestroy", syringe.get());
}

namespace {

engine::Sequence settle(engine::Ref<engine::GameObject> syringe, int sibling, float y) {
    co_await engine::Wait{0.5f};
    if (!syringe) co_return;
    // The finished tweens are taken off before the next move, so that nothing else holds the
    // syringe's position or angle while it sinks.
    for (auto* t : syringe->get_components<engine::TweenPosition>())
        engine::destroy(t);
    for (auto* t : syringe->get_components<engine::TweenRotation>())
        engine::destroy(t);
    syringe->transform().set_sibling_index(sibling);
    moveY(*syringe, y, 0.5f, 0);
    co_await engine::Wait{0.5f};
    // Raised one second after docking, when the needle is down, so the handle does not become
    // available during the movement.
    StaticVariables::injHandleBool = true;
    show_hint(true);
}

}  // namespace

engine::Sequence CollisionCheck::InjectionAnimationDestroy(engine::GameObject* obj) {
    return settle(engine::Ref<engine::GameObject>(obj), 1, 510);
}

engine::Sequence CollisionCheck::InjectionAnimationDestroy2(engine::GameObject* obj) {
    return settle(engine::Ref<engine::GameObject>(obj), 0, 108);
}

// Lays the syringe in place at once, without a tween or a sequence. It serves both the glass and
// the arm, and the caller supplies the place and the hint's path. BloodTestBool tells the rest of
// the flow that the syringe has arrived.
void CollisionCheck::syringeAt(engine::GameObject& needle, const engine::Vector2& at,
                               const engine::Vector2& hintFrom, const engine::Vector2& hintTo) {
    engine::Transform* body = needle.transform().parent();
    if (!body) return;
    engine::GameObject& syringe = body->game_object();
    syringe.set_tag("NotMove");
    blood_draw::remove_box_collider(&game_object());
    StaticVariables::BloodTestBool = true;
    place(syringe, at);
    aim_hint(hintFrom, hintTo, false);
}

void CollisionCheck::glassIntoMachine() {
    play(4);
    // The glass is hidden and the machine's own image shown in its stead. The sequences below run
    // on this object, so hiding the glass does not end them.
    if (engine::GameObject* glass = engine::find("glass")) {
        glass->set_tag("NotMove");
        glass->set_active(false);
    }
    show_image(&game_object(), true);
    startOn("ButtonViberation", &game_object());
    show_hint(false);
    if (auto* hint = tweenOf<engine::TweenPosition>("HandHint")) hint->set_enabled(false);
    start_sequence("CallBloodTestingScene");
}

engine::Sequence CollisionCheck::CallBloodTestingScene() {
    // Leaves the pulse a second to be seen before the controller is told to change the scene.
    co_await engine::Wait{1};
    if (engine::GameObject* controller = engine::find("ControllerObject"))
        controller->send_message("BloodParticleScene");
}

void CollisionCheck::register_type() {
    using C = CollisionCheck;
    // These strings have to match those given to startOn, start_sequence, invoke_repeating and
    // cancel_invoke above; a new sequence or repeating call that is started by name needs an entry
    // here.
    engine::Registry::instance()
        .add<C>("Injection_Module.CollisionCheck")
        .sequence("MoveBack", &C::MoveBack)
        .sequence("NextToolAnimate", &C::NextToolAnimate)
        .sequence("ButtonViberation", &C::ButtonViberation)
        .sequence("SthethAnimation", &C::SthethAnimation)
        .sequence("scaleTemperatureBar", &C::scaleTemperatureBar)
        .sequence("SyrengeAnimFinish", &C::SyrengeAnimFinish)
        .sequence("BloodBottleAnimation", &C::BloodBottleAnimation)
        .sequence("bottleMoveToBag", &C::bottleMoveToBag)
        .sequence("InjectionAnimationDestroy", &C::InjectionAnimationDestroy)
        .sequence("InjectionAnimationDestroy2", &C::InjectionAnimationDestroy2)
        .sequence("CallBloodTestingScene", &C::CallBloodTestingScene)
        .method("bpTextAnimation", &C::bpTextAnimation)
        .method("SthehAnimRepeat", &C::SthehAnimRepeat)
        .method("HeartAnim", &C::HeartAnim);
}

}  // namespace Injection_Module
