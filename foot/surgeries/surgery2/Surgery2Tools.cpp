/*
 * Drives the tools of the second surgery that come before the potion, and the plate that collects
 * what the tweezers carry. A tool reacts to its targets until the work is done, then runs
 * FinishTool, which sends it home and hands over to the next. The two tweezers end differently:
 * the plate takes their load, clears picked on the layer tweezer, and calls ToolChange for both.
 * Sequences run beside further contacts, so picked, attached, isTouched, finishing and the
 * counters guard against repeats.
 */
#include "foot/surgeries/surgery2/Surgery2Tools.h"

#include <algorithm>
#include <string>

#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/iTween.h"
#include "engine/ui/CanvasGroup.h"

namespace FootSurgery_Module {

using ToolRef = engine::Ref<engine::GameObject>;

namespace {

// Replaces the whole colour, so any earlier tint of the image becomes white.
void set_alpha_white(engine::Image& image, float alpha) {
    engine::Color c = engine::Color::white();
    c.a = alpha;
    image.set_color(c);
}

void slide(engine::GameObject& object, const engine::Vector3& local) {
    engine::iTween::move_to(
        object,
        {{"position", local}, {"time", 0.25f}, {"easetype", engine::EaseType::Linear}, {"islocal", true}});
}

void hideFirstChild(engine::GameObject& object) {
    if (object.transform().child_count() > 0)
        object.transform().get_child(0)->game_object().set_active(false);
}

void react_empty() {
    if (SoundController_Foot* bank = SoundController_Foot::live()) bank->FinishParticlesSound("");
}

}  // namespace

// ---- gum tweezer

G2TweezerScript::G2TweezerScript() : CarryTool({0, 0, 0}) {}

// One gum is enough for this tool: the plate clears picked on the layer tweezer, not on this one.
void G2TweezerScript::on_target(engine::Collider2D& gum) {
    if (picked) return;
    setOwnCollider(false);
    picked = true;
    hide_hint();
    engine::GameObject& g = gum.game_object();
    // Without a hand picture the tool itself holds the gum.
    engine::GameObject& holder = handPicture ? *handPicture : game_object();
    take(g, holder, 0, {-96, 49, 0});
    // The gum's own image is redrawn as the gripped gum, so the same object travels on to the
    // plate.
    if (auto* look = g.get_component<engine::Image>()) set_picture(*look, gumInTweezer, true);
    play(&SoundController_Foot::PullOutObjectsSound);
    gameManager->EnableParticle(particleObject ? *particleObject : g);
    react(Emotion::Happy);
    if (cameraShake) cameraShake->PlayTween();
    // The plate comes in now and is sent back by playPlate(false) once the gum lies on it.
    if (auto* in = plate->get_component<engine::TweenPosition>()) in->play_forward();
}

void G2TweezerScript::register_type() {
    engine::Registry::instance()
        .add<G2TweezerScript>("FootSurgery_Module.G2TweezerScript")
        .base<CarryTool>()
        .field("plate", &G2TweezerScript::plate)
        .field("particleObject", &G2TweezerScript::particleObject)
        .field("gumInTweezer", &G2TweezerScript::gumInTweezer)
        .field("cameraShake", &G2TweezerScript::cameraShake)
        .field<ToolRef>("tweezerInHand", &G2TweezerScript::handPicture);
}

// ---- plate

void G2PlateScript::playPlate(bool in) {
    if (auto* tween = plate->get_component<engine::TweenPosition>()) tween->play(in);
}

// Takes two kinds of load. The gum is accepted once and the plate leaves right away; layers count
// down, and the plate leaves after the last. Each load becomes a child of this object first,
// because its position is given in this object's coordinates.
void G2PlateScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.compare_tag("Gum")) {
        // The gum keeps its collider: once laid here it cannot be taken twice.
        if (gumTaken) return;
        gumTaken = true;
        if (SoundController_Foot* bank = SoundController_Foot::live()) bank->PlateObjectsSound();
        other.transform().set_parent(&transform(), true);
        other.transform().set_local_position({123, 71, 0});
        playPlate(false);
        gameManager->EnableParticle(*tweezerInHand);
        react_empty();
        start_sequence(FinishTool(false));
        return;
    }
    // isTouched turns further layers away for one second, and count <= 0 does so after the last
    // one. The second test also keeps count - 1 below from going negative.
    if (!other.compare_tag("Layer") || isTouched || count <= 0) return;
    isTouched = true;
    other.set_enabled(false);
    other.transform().set_parent(&transform(), true);
    if (SoundController_Foot* bank = SoundController_Foot::live()) bank->PlateObjectsSound();
    // Places are filled from the back: with count 3 and three positions the layers take 2, 1 and
    // 0. Fewer positions make the early layers share the last.
    if (!layersPositions.empty())
        other.transform().set_local_position(
            layersPositions[std::min(static_cast<size_t>(count - 1), layersPositions.size() - 1)]);
    other.transform().set_local_scale({0.3f, 0.3f, 0.3f});
    gameManager->EnableParticle(*tweezerInHand);
    react_empty();
    --count;
    // The layer tweezer refuses pieces while picked is set, so it can grip the next one from here
    // on.
    if (tweezerGreenLayerScript) tweezerGreenLayerScript->picked = false;
    start_sequence("BoolEnable");
    if (count == 0) start_sequence(FinishTool(true));
}

engine::Sequence G2PlateScript::BoolEnable() {
    co_await engine::Wait{1};
    isTouched = false;
}

// layers selects the pair to swap: true passes from tweezerForLayer to blackHeadRemover, false
// from tweezer to injection. The one-frame wait lets the frame of the contact end before the tool
// is changed.
engine::Sequence G2PlateScript::FinishTool(bool layers) {
    co_await engine::NextFrame{};
    engine::GameObject& tool = layers ? *tweezerForLayer : tweezer->game_object();
    tool.set_tag("NotMove");
    if (auto* own = tool.get_component<engine::Image>()) own->set_enabled(true);
    hideFirstChild(tool);
    slide(tool, {0, 0, 0});
    co_await engine::Wait{1};
    if (layers) {
        toolController->ToolChange(*tweezerForLayer, *blackHeadRemover);
        playPlate(false);
    } else {
        // The plate itself was already sent back when the gum was laid down.
        toolController->ToolChange(tweezer->game_object(), *injection);
        hideFirstChild(game_object());
    }
}

// FinishTool is absent because it takes an argument and is started directly, not by name.
void G2PlateScript::register_type() {
    engine::Registry::instance()
        .add<G2PlateScript>("FootSurgery_Module.G2PlateScript")
        .field("tweezerInHand", &G2PlateScript::tweezerInHand)
        .field("injection", &G2PlateScript::injection)
        .field("plate", &G2PlateScript::plate)
        .field("blackHeadRemover", &G2PlateScript::blackHeadRemover)
        .field("tweezerForLayer", &G2PlateScript::tweezerForLayer)
        .field("tweezer", &G2PlateScript::tweezer)
        .field("gameManager", &G2PlateScript::gameManager)
        .field("toolController", &G2PlateScript::toolController)
        .field("layersPositions", &G2PlateScript::layersPositions)
        .field("tweezerGreenLayerScript", &G2PlateScript::tweezerGreenLayerScript)
        .sequence("BoolEnable", &G2PlateScript::BoolEnable);
}

// ---- infection syringe

G2InjcetionScript::G2InjcetionScript() : TapTool({72, -1, 0}) {}

// attached lets one infection in at a time; InjectionRefillAnimation clears it for the next.
void G2InjcetionScript::on_target(engine::Collider2D& target) {
    if (attached) return;
    attached = true;
    target.set_enabled(false);
    if (engine::GameObject* needle = child(game_object(), 0)) needle->set_active(true);
    engine::Transform* spot = target.transform().parent();
    if (spot) spot->set_sibling_index(15);
    hide_hint();
    showChildImage(target.game_object(), 0, false);
    infection = &target.game_object();
    lock();
    setOwnCollider(false);
    // The syringe hangs under the spot, not under the infection, because each tap shrinks the
    // infection and a child would shrink with it.
    if (spot) placeUnder(spot->game_object(), {0, -181, 0});
    react(Emotion::Sad);
    start_sequence("BoolEnable");
}

engine::Sequence G2InjcetionScript::BoolEnable() {
    co_await engine::Wait{1};
    tapsOpen = true;
}

// From a count of 2 the two taps show pictures 1 and 0 and take 0.5 each off every axis of the
// infection. The second brings count to 0, restores it to 2 for the next infection, and takes the
// syringe to the tray.
void G2InjcetionScript::on_tap() {
    if (!infection) return;
    if (!injectionSprite.empty())
        injection->sprite = injectionSprite[std::clamp<size_t>(static_cast<size_t>(count - 1), 0,
                                                               injectionSprite.size() - 1)];
    engine::Transform& drained = infection->transform();
    drained.set_local_scale(drained.local_scale() - engine::Vector3{0.5f, 0.5f, 0.5f});
    play(&SoundController_Foot::InjectionSuckSound);
    if (--count > 0) return;
    if (engine::GameObject* needle = child(game_object(), 0)) needle->set_active(false);
    tapsOpen = false;
    count = 2;
    lock();
    transform().set_parent(&tray->transform(), true);
    transform().set_local_euler_angles({0, 0, 70});
    engine::Transform* spot = infection->transform().parent();
    // Must come before the refill, which resets infection.
    gameManager->EnableParticle(spot ? spot->game_object() : *infection);
    sparkleUnderGrandparent();
    react(Emotion::None);
    // Tested before it is lowered, so infectionCount is the number of infections still to follow:
    // 2 allows three in all.
    if (infectionCount == 0) {
        start_sequence("FinishTool");
        return;
    }
    start_sequence("InjectionRefillAnimation");
    --infectionCount;
}

// Readies the syringe for another infection in three steps of a second each: the slide home, the
// tray's reverse animation with a fresh picture, and the tray's animation. The tool stays locked
// until the end, though attached is cleared at once.
engine::Sequence G2InjcetionScript::InjectionRefillAnimation() {
    slideHome();
    infection.reset();
    attached = false;
    co_await engine::Wait{1};
    toolController->TrayReverseAnimation();
    if (!injectionSprite.empty()) injection->sprite = injectionSprite.back();
    setOwnCollider(true);
    co_await engine::Wait{1};
    toolController->TrayAnimation();
    co_await engine::Wait{1};
    unlock();
}

engine::Sequence G2InjcetionScript::FinishTool() {
    lock();
    transform().set_local_euler_angles({0, 0, 70});
    slideHome();
    co_await engine::Wait{1};
    HandOver();
}

void G2InjcetionScript::register_type() {
    engine::Registry::instance()
        .add<G2InjcetionScript>("FootSurgery_Module.G2InjcetionScript")
        .base<TapTool>()
        .field("injection", &G2InjcetionScript::injection)
        .field("injectionSprite", &G2InjcetionScript::injectionSprite)
        .field("tray", &G2InjcetionScript::tray)
        .field<ToolRef>("cotton", &G2InjcetionScript::nextTool)
        .sequence("BoolEnable", &G2InjcetionScript::BoolEnable)
        .sequence("InjectionRefillAnimation", &G2InjcetionScript::InjectionRefillAnimation)
        .sequence("FinishTool", &G2InjcetionScript::FinishTool);
}

// ---- cotton bud

G2CottonScript::G2CottonScript() : RubTool({0, 0, 0}, -0.1f, 0.09f, 4, -0.01f) {}

// The effects are started while the plaque is still active; switching it off also takes its
// collider out, so it cannot be rubbed again.
void G2CottonScript::on_clean(engine::Collider2D& plaque) {
    gameManager->EnableParticle(plaque.game_object());
    sparkleUnderGrandparent();
    react(Emotion::Happy);
    plaque.game_object().set_active(false);
}

void G2CottonScript::on_all_clean() {
    lock();
    start_sequence("FinishTool");
}

engine::Sequence G2CottonScript::FinishTool() {
    ShowTrayPicture();
    co_await engine::Wait{0.5f};
    slideHome();
    co_await engine::Wait{1};
    HandOver();
}

// The key cleanCottonStick fills the inherited dirtyPicture; the names differ, so go by the
// binding.
void G2CottonScript::register_type() {
    engine::Registry::instance()
        .add<G2CottonScript>("FootSurgery_Module.G2CottonScript")
        .base<RubTool>()
        .field<ToolRef>("cottonInHand", &G2CottonScript::handPicture)
        .field<engine::Ref<engine::Image>>("cottonStick", &G2CottonScript::trayPicture)
        .field<engine::Ref<engine::Image>>("cleanCottonStick", &G2CottonScript::dirtyPicture)
        .field<ToolRef>("UV", &G2CottonScript::nextTool)
        .sequence("FinishTool", &G2CottonScript::FinishTool);
}

// ---- UV lamp

G2UVScript::G2UVScript() : HoldTool({0, 22, 0}, 0.005f, 1) {}

// The negative x mirrors the lamp; 0.6 is its size at rest and 1 its size once it has touched the
// target.
void G2UVScript::on_let_go() {
    transform().set_local_scale({-0.6f, 0.6f, 0.6f});
    play(&SoundController_Foot::PauseSound);
}

void G2UVScript::on_touch(engine::Collider2D&) {
    transform().set_local_scale({-1, 1, 1});
    play(&SoundController_Foot::LaserSound);
    start_sequence("UvRaysActive");
}

// Starts the same sequence as on_touch; touching decides the direction, so it must have changed
// before the sequence reads it.
void G2UVScript::on_leave() {
    transform().set_local_scale({-1, 1, 1});
    start_sequence("UvRaysActive");
    play(&SoundController_Foot::PauseSound);
}

// The direction is read once at the start. Ten steps of 0.1 carry the fill from 0 to 1 or back,
// and the clamp absorbs the rest when a sweep begins part-way.
engine::Sequence G2UVScript::UvRaysActive() {
    float step = touching ? 0.1f : -0.1f;
    for (int i = 0; i < 10; ++i) {
        co_await engine::Wait{0.01f};
        UvRays->set_fill_amount(std::clamp(UvRays->fill_amount() + step, 0.0f, 1.0f));
    }
}

void G2UVScript::on_done() {
    play(&SoundController_Foot::PauseSound);
    if (finishing) return;
    finishing = true;
    start_sequence("FinishTool");
}

engine::Sequence G2UVScript::FinishTool() {
    lock();
    if (auto* box = greenLayer->get_component<engine::BoxCollider2D>()) box->set_enabled(false);
    // Must be false before UvRaysActive starts, or the rays would fill instead of emptying.
    touching = false;
    current.reset();
    start_sequence("UvRaysActive");
    hide_hint();
    ShowTrayPicture();
    transform().set_local_scale({-0.6f, 0.6f, 0.6f});
    slideHome();
    co_await engine::Wait{1};
    gameManager->EnableParticle(crack->game_object());
    react(Emotion::None);
    co_await engine::Wait{1};
    toolController->TrayReverseAnimation();
    // LayersEnable needs one second for the layers, waits 0.5 and fades for 0.5, which fills the
    // two seconds before HandOver.
    start_sequence("LayersEnable");
    co_await engine::Wait{2};
    HandOver();
}

// Ten steps of 0.1 bring the layers from clear to opaque before the green layer and the crack
// begin to fade, so the new picture is complete before the old one goes. Without a CanvasGroup the
// loop only waits.
engine::Sequence G2UVScript::LayersEnable() {
    auto* group = layersGO->get_component<engine::CanvasGroup>();
    for (int i = 0; i < 10; ++i) {
        if (group) group->alpha = std::min(1.0f, group->alpha + 0.1f);
        co_await engine::Wait{0.1f};
    }
    co_await engine::Wait{0.5f};
    fade(*greenLayer, 0, 0.5f);
    fade(*crack, 0, 0.5f);
}

void G2UVScript::register_type() {
    engine::Registry::instance()
        .add<G2UVScript>("FootSurgery_Module.G2UVScript")
        .base<HoldTool>()
        .field("greenLayer", &G2UVScript::greenLayer)
        .field("crack", &G2UVScript::crack)
        .field("UvRays", &G2UVScript::UvRays)
        .field("layersGO", &G2UVScript::layersGO)
        .field<ToolRef>("UVinHand", &G2UVScript::handPicture)
        .field<ToolRef>("tweezer", &G2UVScript::nextTool)
        .sequence("UvRaysActive", &G2UVScript::UvRaysActive)
        .sequence("FinishTool", &G2UVScript::FinishTool)
        .sequence("LayersEnable", &G2UVScript::LayersEnable);
}

// ---- green-layer tweezer

G2TweezerGreenLayerScript::G2TweezerGreenLayerScript() : CarryTool({0, 0, 0}) {}

// picked holds off other pieces until the plate clears it, so the tweezer carries one piece at a
// time.
void G2TweezerGreenLayerScript::on_target(engine::Collider2D& piece) {
    if (picked) return;
    picked = true;
    hide_hint();
    engine::GameObject& p = piece.game_object();
    engine::GameObject& holder = handPicture ? *handPicture : game_object();
    take(p, holder, 0, {-96, 49, 0});
    play(&SoundController_Foot::PullOutObjectsSound);
    showChildImage(p, 0, false);
    gameManager->EnableParticle(p);
    start_sequence("ParticleMovement");
    if (auto* in = tray->get_component<engine::TweenPosition>()) in->play_forward();
}

engine::Sequence G2TweezerGreenLayerScript::ParticleMovement() {
    co_await engine::NextFrame{};
    sparkleUnderGrandparent();
    react(Emotion::Happy);
}

void G2TweezerGreenLayerScript::register_type() {
    engine::Registry::instance()
        .add<G2TweezerGreenLayerScript>("FootSurgery_Module.G2TweezerGreenLayerScript")
        .base<CarryTool>()
        .field("tray", &G2TweezerGreenLayerScript::tray)
        .field<ToolRef>("tweezerInHand", &G2TweezerGreenLayerScript::handPicture)
        .field<bool>("isGreenLayerPicked", &G2TweezerGreenLayerScript::picked)
        .sequence("ParticleMovement", &G2TweezerGreenLayerScript::ParticleMovement);
}

// ---- blackhead remover

G2BlackHeadRemoverScript::G2BlackHeadRemoverScript() : FootTool({0, 0, 0}) {}

// Turning the collider off makes each blackhead count once. Contacts after count reaches 0 are
// ignored, so FinishTool starts once.
void G2BlackHeadRemoverScript::on_target(engine::Collider2D& blackhead) {
    if (count <= 0) return;
    blackhead.set_enabled(false);
    showChildImage(blackhead.game_object(), 0, false);
    if (auto* squeeze = blackhead.get_component<engine::TweenScale>()) squeeze->play_forward();
    play(&SoundController_Foot::ZoomPanelScaleSound);
    --count;
    react(Emotion::Happy);
    gameManager->EnableParticle(blackhead.game_object());
    start_sequence("ParticleMovement");
    if (count == 0) start_sequence("FinishTool");
}

engine::Sequence G2BlackHeadRemoverScript::ParticleMovement() {
    co_await engine::NextFrame{};
    sparkleUnderGrandparent();
}

// Hands back the base sequence itself; with no co_await this function is a plain wrapper around
// it.
engine::Sequence G2BlackHeadRemoverScript::FinishTool() {
    return parkAndHandOver(1);
}

void G2BlackHeadRemoverScript::register_type() {
    engine::Registry::instance()
        .add<G2BlackHeadRemoverScript>("FootSurgery_Module.G2BlackHeadRemoverScript")
        .base<FootTool>()
        .field<ToolRef>("removerInHand", &G2BlackHeadRemoverScript::handPicture)
        .field<ToolRef>("filer", &G2BlackHeadRemoverScript::nextTool)
        .sequence("ParticleMovement", &G2BlackHeadRemoverScript::ParticleMovement)
        .sequence("FinishTool", &G2BlackHeadRemoverScript::FinishTool);
}

// ---- file

G2FilerScript::G2FilerScript() : RubTool({0, 0, 0}, -0.1f, 0, 4) {}

// Only the collider and the first child's picture go; the spot stays active, unlike the cotton
// bud's plaque.
void G2FilerScript::on_clean(engine::Collider2D& spot) {
    spot.set_enabled(false);
    showChildImage(spot.game_object(), 0, false);
    gameManager->EnableParticle(spot.game_object());
    react(Emotion::None);
}

engine::Sequence G2FilerScript::FinishTool() {
    return parkAndHandOver(1);
}

void G2FilerScript::register_type() {
    engine::Registry::instance()
        .add<G2FilerScript>("FootSurgery_Module.G2FilerScript")
        .base<RubTool>()
        .field<ToolRef>("filerInHand", &G2FilerScript::handPicture)
        .field<ToolRef>("tube", &G2FilerScript::nextTool)
        .sequence("FinishTool", &G2FilerScript::FinishTool);
}

// ---- ointment tube

G2TubeScript::G2TubeScript() : AttachTool({0, 24, 0}, 2) {}

// While it works the tube is a child of the cut. TubeAnimation or FinishTool must put it back
// under the tray before the slide home.
void G2TubeScript::on_target(engine::Collider2D& cut) {
    detach();
    cut.set_enabled(false);
    lock();
    transform().set_parent(&cut.transform(), true);
    showChildImage(cut.game_object(), 1, false);
    hide_hint();
    start_sequence(TubeAnimation(&cut.game_object()));
}

// Cuts named Cut (1) and Cut (2) use tubePos 0 and 1 and get a sweep. With another name, or too
// few positions, the tube stays where it touched and the ointment starts 0.4 seconds sooner.
engine::Sequence G2TubeScript::TubeAnimation(engine::Ref<engine::GameObject> cut) {
    const std::string& name = cut->name();
    int place = name == "Cut (1)" ? 0 : name == "Cut (2)" ? 1 : -1;
    if (place >= 0 && static_cast<size_t>(place) < tubePos.size()) {
        // Stopped first, as a move still running would pull the tube off the place set next.
        engine::iTween::stop(game_object(), "move");
        transform().set_local_position(tubePos[static_cast<size_t>(place)]);
        co_await engine::Wait{0.4f};
        slideTo(place == 0 ? engine::Vector3{94, 88, 0} : engine::Vector3{87, 98, 0}, 1);
    }
    // These plain pointers are used again two seconds later, so the cut and its first child must
    // live that long.
    engine::Image* cutImage = cut->get_component<engine::Image>();
    engine::GameObject* ointment = child(*cut, 0);
    if (ointment)
        if (auto* spread = ointment->get_component<engine::TweenScale>()) spread->play_forward();
    play(&SoundController_Foot::TubeSound);
    co_await engine::Wait{1};
    gameManager->EnableParticle(*cut);
    react(Emotion::None);
    co_await engine::Wait{1};
    // Raised before lastTarget is asked, so that count includes this cut by then.
    ++count;
    co_await engine::NextFrame{};
    if (cutImage) fade(*cutImage, 0, 1);
    if (ointment)
        if (auto* gel = ointment->get_component<engine::Image>()) fade(*gel, 0, 1);
    if (lastTarget()) {
        start_sequence("FinishTool");
        co_return;
    }
    // More cuts remain, so the tube is unlocked here; FinishTool locks it instead.
    unlock();
    transform().set_parent(&tray->transform(), true);
    ShowTrayPicture();
    slideHome();
    toggleCap();
}

engine::Sequence G2TubeScript::FinishTool() {
    lock();
    ShowTrayPicture();
    transform().set_parent(&tray->transform(), true);
    slideHome();
    toggleCap();
    co_await engine::Wait{1};
    HandOver();
}

void G2TubeScript::register_type() {
    engine::Registry::instance()
        .add<G2TubeScript>("FootSurgery_Module.G2TubeScript")
        .base<AttachTool>()
        .field("tray", &G2TubeScript::tray)
        .field("tubePos", &G2TubeScript::tubePos)
        .field<ToolRef>("tubeInHand", &G2TubeScript::handPicture)
        .field<ToolRef>("soap", &G2TubeScript::nextTool)
        .sequence("FinishTool", &G2TubeScript::FinishTool);
}

// ---- soap

G2SoapScript::G2SoapScript() : FootTool({0, 13, 0}) {}

// isSoap must be cleared as well, or Update would switch the particles on again in the next frame.
void G2SoapScript::on_let_go() {
    isSoap = false;
    if (soapBubbleParticle) soapBubbleParticle->set_active(false);
}

// The picture's alpha is the progress counter: each contact adds 0.05, so from 0 it takes twenty,
// and putting the soap down loses nothing.
void G2SoapScript::on_target(engine::Collider2D& bubble) {
    if (finishing) return;
    float alpha = soapBubble->color().a + 0.05f;
    set_alpha_white(*soapBubble, alpha);
    play(&SoundController_Foot::RubbingSound);
    isSoap = true;
    // Twenty steps of 0.05 land a hair under 1 in floats.
    if (alpha < 1 - 1e-4f) return;
    isSoap = false;
    if (soapBubbleParticle) soapBubbleParticle->set_active(false);
    finishing = true;
    start_sequence(FinishTool(&bubble.game_object()));
}

// Clearing isSoap only keeps Update from switching the particles on; the particle object stays as
// it is until on_let_go or the last step.
void G2SoapScript::OnTriggerExit2D(engine::Collider2D& other) {
    if (!is_target(other)) return;
    play(&SoundController_Foot::PauseSound);
    isSoap = false;
}

void G2SoapScript::Update() {
    if (isSoap && soapBubbleParticle) soapBubbleParticle->set_active(true);
}

// Takes the target as an argument so that the effect can be placed on it; it is therefore started
// directly and has no registered name.
engine::Sequence G2SoapScript::FinishTool(engine::Ref<engine::GameObject> target) {
    lock();
    hide_hint();
    gameManager->EnableParticle(*target);
    react(Emotion::Happy);
    slideHome();
    co_await engine::Wait{1};
    HandOver();
}

void G2SoapScript::register_type() {
    engine::Registry::instance()
        .add<G2SoapScript>("FootSurgery_Module.G2SoapScript")
        .base<FootTool>()
        .field("soapBubble", &G2SoapScript::soapBubble)
        .field("soapBubbleParticle", &G2SoapScript::soapBubbleParticle)
        .field<ToolRef>("soapInHand", &G2SoapScript::handPicture)
        .field<ToolRef>("shower", &G2SoapScript::nextTool);
}

// ---- shower

G2ShowerScript::G2ShowerScript() : HoldTool({0, 205, 0}, -0.01f, 0) {}

void G2ShowerScript::on_touch(engine::Collider2D&) {
    showerParticles->play();
    play(&SoundController_Foot::ShowerSound);
}

void G2ShowerScript::on_leave() {
    showerParticles->stop();
    play(&SoundController_Foot::PauseSound);
}

// A repeated call shuts off the water and the collider again, but finishing lets the ending start
// once.
void G2ShowerScript::on_done() {
    touching = false;
    play(&SoundController_Foot::PauseSound);
    if (auto* box = soapBubble->get_component<engine::BoxCollider2D>()) box->set_enabled(false);
    showerParticles->stop();
    if (finishing) return;
    finishing = true;
    start_sequence("FinishTool");
}

// The effect plays at one second, the tool goes home at two, and the drops appear from three.
// HandOver comes at 4.5.
engine::Sequence G2ShowerScript::FinishTool() {
    co_await engine::Wait{1};
    gameManager->EnableParticle(*soapObject);
    react(Emotion::Happy);
    co_await engine::Wait{1};
    hide_hint();
    lock();
    ShowTrayPicture();
    slideHome();
    co_await engine::Wait{1};
    auto* group = drops->get_component<engine::CanvasGroup>();
    // From alpha 0 the drops are full after ten steps; the last five only hold them for half a
    // second.
    for (int i = 0; i < 15; ++i) {
        if (group) group->alpha = std::min(1.0f, group->alpha + 0.1f);
        co_await engine::Wait{0.1f};
    }
    HandOver();
}

void G2ShowerScript::register_type() {
    engine::Registry::instance()
        .add<G2ShowerScript>("FootSurgery_Module.G2ShowerScript")
        .base<HoldTool>()
        .field("soapObject", &G2ShowerScript::soapObject)
        .field("drops", &G2ShowerScript::drops)
        .field("showerParticles", &G2ShowerScript::showerParticles)
        .field("soapBubble", &G2ShowerScript::soapBubble)
        .field<ToolRef>("showerInHand", &G2ShowerScript::handPicture)
        .field<ToolRef>("tissue", &G2ShowerScript::nextTool)
        .sequence("FinishTool", &G2ShowerScript::FinishTool);
}

// ---- tissue

G2TissueScript::G2TissueScript() : RubTool({0, 37, 0}, -0.09f, 0, 5) {}

// With its collider off a wiped drop cannot be rubbed again; the object stays active for its
// effect.
void G2TissueScript::on_clean(engine::Collider2D& drop) {
    drop.set_enabled(false);
    showChildImage(drop.game_object(), 0, false);
    gameManager->EnableParticle(drop.game_object());
    react(Emotion::Happy);
}

// The slide home starts here, so the single second in FinishTool covers it.
void G2TissueScript::on_all_clean() {
    lock();
    slideHome();
    start_sequence("FinishTool");
}

engine::Sequence G2TissueScript::FinishTool() {
    ShowTrayPicture();
    co_await engine::Wait{1};
    HandOver();
}

void G2TissueScript::register_type() {
    engine::Registry::instance()
        .add<G2TissueScript>("FootSurgery_Module.G2TissueScript")
        .base<RubTool>()
        .field<ToolRef>("tissueInHand", &G2TissueScript::handPicture)
        .field<ToolRef>("potionBottle", &G2TissueScript::nextTool)
        .sequence("FinishTool", &G2TissueScript::FinishTool);
}

}  // namespace FootSurgery_Module
