/*
 * Two tools here work while held on a target, one acts on contact and one rubs. The held ones get
 * touch, frame, leave and done calls, and their done step leads to Finish, directly for the ice
 * pack and through PatchDone for the shower. The spray counts its smells down and closes inside
 * its own sequence, while the cotton waits for on_all_clean(). Each closing part sends the tool
 * home, waits a second and calls HandOver(). The finishing flags keep the held tools from starting
 * that part twice.
 */
#include "foot/surgeries/surgery1/PreparationTools.h"

#include <string>

#include "engine/Reflection.h"
#include "engine/tween/TweenPosition.h"
#include "foot/frame/SceneDecor.h"
#include "foot/surgeries/ToolSteps.h"

namespace FootSurgery_Module {

using Sprites = std::vector<engine::Sprite>;
using ToolRef = engine::Ref<engine::GameObject>;

// ---- ice pack

IceToolScript::IceToolScript() : HoldTool({0, 0, 0}, -0.01f, 0) {}

void IceToolScript::Start() {
    // This picture fades out over a second, while the medicine pictures go to 0 at once.
    if (fadeImage) fade(*fadeImage, 0, 1);
    for (auto& m : medicine)
        fade(*m, 0, 0);
}

// Names the swelling as the picture being worked on, whichever collider is touched. Finish places
// its particles on the same picture.
engine::Image* IceToolScript::worked() const {
    return swelling.get();
}

// The bar must carry a position tween: unlike the optional tweens elsewhere, a missing one throws.
// Touching, leaving and finishing all come through here.
void IceToolScript::barTween(bool in) {
    auto* tween = iceBar->get_component<engine::TweenPosition>();
    if (!tween) throw engine::MissingReference(iceBar->name() + " has no position tween");
    tween->play(in);
}

void IceToolScript::on_touch(engine::Collider2D&) {
    play(&SoundController_Foot::IceBarSound);
    barTween(true);
}

void IceToolScript::on_leave() {
    play(&SoundController_Foot::IceBarSound);
    barTween(false);
}

void IceToolScript::on_frame() {
    // The step is per call, not per second: an empty bar is full after 100 calls.
    fillBar->set_fill_amount(fillBar->fill_amount() + 0.01f);
}

void IceToolScript::on_done() {
    lock();
    setOwnCollider(false);
    // Switching the box off ends the contact; the pack hears that end now, not a step later.
    if (touching) stopWork();
    // Outside the touching check, so the bar slides out even when there was no contact to end.
    barTween(false);
    hide_hint();
    // A repeated done call still locks the pack and puts the bar away, but must not start a second
    // hand-over.
    if (finishing) return;
    finishing = true;
    start_sequence("Finish");
}

engine::Sequence IceToolScript::Finish() {
    react(Emotion::Happy);
    gameManager->EnableParticle(swelling->game_object());
    slideHome();
    co_await engine::Wait{1};
    HandOver();
}

void IceToolScript::register_type() {
    engine::Registry::instance()
        .add<IceToolScript>("FootSurgery_Module.IceToolScript")
        .base<HoldTool>()
        .field("swelling", &IceToolScript::swelling)
        .field("fillBar", &IceToolScript::fillBar)
        .field("iceBar", &IceToolScript::iceBar)
        .field("fadeImage", &IceToolScript::fadeImage)
        .field("medicine", &IceToolScript::medicine)
        .field<ToolRef>("injection", &IceToolScript::nextTool)
        .sequence("Finish", &IceToolScript::Finish);
}

// ---- spray

SprayScript::SprayScript() : FootTool({7, -22, 0}) {}

void SprayScript::Start() {
    if (fadeImage) fade(*fadeImage, 0, 1);
    if (blackBg) fade(*blackBg, 0, 0);
}

// on_target reads the digit out of these names by position, so a new or renamed smell has to keep
// the same form.
bool SprayScript::is_target(const engine::Collider2D& other) const {
    const std::string& n = other.name();
    return n == "Smell (1)" || n == "Smell (2)" || n == "Smell (3)";
}

void SprayScript::on_target(engine::Collider2D& smell) {
    // The digit is the eighth character, at index 7: "Smell (2)" gives '2' - '1' = 1 and so
    // sprayPositions[1].
    size_t place = static_cast<size_t>(smell.name()[7] - '1');
    detach();
    smell.set_enabled(false);
    setOwnCollider(false);
    lock();
    // With no position listed for this smell, the can sprays from where it is.
    if (place < sprayPositions.size()) slideTo(sprayPositions[place]);
    hide_hint();
    tilt(true);
    // Lowered before the sequence starts, so SprayOn finds 0 at its end for the third smell and
    // closes instead of unlocking.
    --count;
    start_sequence(SprayOn(&smell));
}

// A member wrapper around the shared step, registered so that it can be started by name.
engine::Sequence SprayScript::Puff() {
    co_await sprayPuff(cap, sprayParticle);
}

engine::Sequence SprayScript::SprayOn(engine::Ref<engine::Collider2D> smell) {
    co_await engine::Wait{0.5f};
    // Started, not awaited: the press lasts 0.5 s inside the 1 s wait, so the second puff begins 1
    // s after the first, with the nozzle already released for half a second.
    start_sequence("Puff");
    co_await engine::Wait{1};
    start_sequence("Puff");
    co_await engine::Wait{1};
    engine::GameObject& cloud = smell->game_object();
    gameManager->EnableParticle({120, 135, -100}, cloud);
    react(Emotion::Happy);
    co_await engine::Wait{0.4f};
    showChildImage(smell->game_object(), 0, false);
    // Child 0 is hidden and child 1 takes over, playing its particles and drifting off. A missing
    // child or component just drops that part.
    if (engine::GameObject* away = child(smell->game_object(), 1)) {
        if (auto* particles = away->get_component<engine::ParticleSystem>()) particles->play();
        if (auto* drift = away->get_component<engine::TweenPosition>()) drift->play_forward();
    }
    if (auto* pulse = smell->get_component<SmellAnimation>()) pulse->SetBoolTrue();
    co_await engine::Wait{1};
    tilt(false);
    co_await engine::Wait{0.5f};
    slideHome();
    // Smells remain: both the lock and the collider switched off in on_target must be undone
    // before the can is usable again.
    if (count != 0) {
        co_await engine::Wait{1.2f};
        unlock();
        setOwnCollider(true);
        co_return;
    }
    lock();
    slideHome();
    co_await engine::Wait{1};
    HandOver();
}

void SprayScript::register_type() {
    engine::Registry::instance()
        .add<SprayScript>("FootSurgery_Module.SprayScript")
        .base<FootTool>()
        .field("fadeImage", &SprayScript::fadeImage)
        .field("blackBg", &SprayScript::blackBg)
        .field("sprayParticle", &SprayScript::sprayParticle)
        .field("sprayPositions", &SprayScript::sprayPositions)
        .field<ToolRef>("sprayInHand", &SprayScript::handPicture)
        .field<ToolRef>("tweezer", &SprayScript::nextTool)
        .sequence("Puff", &SprayScript::Puff);
}

// ---- shower

ShowerScript::ShowerScript() : HoldTool({0, 87, 0}, -0.01f, 0) {
    nativeSize = true;
}

void ShowerScript::Start() {
    // Reachable before the bank's own start.
    if (auto* bank = game_object().engine().find_object_of_type<SoundController_Foot>())
        SoundController_Foot::_soundController_FootBrenik = bank;
}

void ShowerScript::on_touch(engine::Collider2D&) {
    play(&SoundController_Foot::ShowerSound);
}

void ShowerScript::on_leave() {
    play(&SoundController_Foot::PauseSound);
}

void ShowerScript::on_frame() {
    // Called repeatedly while washing, so play() is kept to the moments when the spray is not
    // running; on_idle does the same for stop().
    if (!spray->is_playing()) spray->play();
}

void ShowerScript::on_idle() {
    if (spray->is_playing()) spray->stop();
}

void ShowerScript::on_done() {
    engine::GameObject& patch = current->game_object();
    showChildImage(patch, 0, false);
    // With its collider off, a washed patch cannot be touched and counted again.
    current->set_enabled(false);
    gameManager->EnableParticle(patch);
    play(&SoundController_Foot::PauseSound);
    react(Emotion::None);
    // Cleared directly rather than through stopWork(), with the pause sound already requested
    // above.
    touching = false;
    start_sequence("PatchDone");
}

engine::Sequence ShowerScript::PatchDone() {
    co_await engine::Wait{0.5f};
    current.reset();
    // The count rises before the test: the first patch makes it 1 and returns, the second makes it
    // 2 and goes on to Finish.
    if (++count < 2 || finishing) co_return;
    finishing = true;
    start_sequence("Finish");
}

engine::Sequence ShowerScript::Finish() {
    touching = false;
    // Locked before the one-second wait, so the shower cannot be taken up again while it goes
    // home.
    lock();
    slideHome();
    show_sprite(1);
    setOwnCollider(false);
    slideHome();
    co_await engine::Wait{1};
    HandOver();
}

void ShowerScript::register_type() {
    engine::Registry::instance()
        .add<ShowerScript>("FootSurgery_Module.ShowerScript")
        .base<HoldTool>()
        .field("spray", &ShowerScript::spray)
        .field<Sprites>("shower", &ShowerScript::sprites)
        .field<ToolRef>("cotton", &ShowerScript::nextTool)
        .sequence("PatchDone", &ShowerScript::PatchDone)
        .sequence("Finish", &ShowerScript::Finish);
}

// ---- cotton

CottonScript::CottonScript() : RubTool({0, 81, 0}, -0.09f, 0, 2, -0.045f) {}

// The base runs first and its picture is then replaced. isWoundClean is set by the first rub, so
// here it means that the cotton has been used, not that a wound is finished.
void CottonScript::ShowTrayPicture() {
    FootTool::ShowTrayPicture();
    // A used cotton keeps its dirty look in the tray.
    if (isWoundClean) show_sprite(0);
}

void CottonScript::on_clean(engine::Collider2D& wound) {
    // Keeps a finished wound from being rubbed again; its mark, child 0, goes below if there is
    // one.
    wound.set_enabled(false);
    gameManager->EnableParticle(wound.game_object());
    react(Emotion::Happy);
    if (engine::GameObject* mark = child(wound.game_object(), 0)) mark->set_active(false);
}

void CottonScript::on_all_clean() {
    lock();
    slideHome();
    hide_hint();
    start_sequence("Finish");
}

engine::Sequence CottonScript::Finish() {
    slideHome();
    co_await engine::Wait{1};
    HandOver();
}

// The quoted names differ from the members they bind to: "neatCotton" fills the inherited
// dirtyPicture and "tweezer" fills nextTool.
void CottonScript::register_type() {
    engine::Registry::instance()
        .add<CottonScript>("FootSurgery_Module.CottonScript")
        .base<RubTool>()
        .field<Sprites>("cottons", &CottonScript::sprites)
        .field<engine::Ref<engine::Image>>("neatCotton", &CottonScript::dirtyPicture)
        .field<ToolRef>("tweezer", &CottonScript::nextTool)
        .sequence("Finish", &CottonScript::Finish);
}

}  // namespace FootSurgery_Module
