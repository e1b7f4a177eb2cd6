/*
 * Plays the microscope scene, from laying the sample glass on the stage to treating the germs
 * found through the lens. The stick's axes move the lens, and when it touches a germ of the
 * current stage, maskCollideWithGerms locks the stick, centres the lens and slides in that stage's
 * tool. The tool plays its own sequences, returns through GermTool::MoveBack, and its ending
 * reports back to raise the stage or free the stick. toolCount holds the stage and currentBacteria
 * ties the laser to the germ under the lens. The last tool leads to the final popup instead of
 * another search.
 */
#include "injection/blooddraw/Microscope.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "injection/blooddraw/GamePlayManagers.h"
#include "injection/blooddraw/Tweens.h"
#include "injection/frame/InjectionCommon.h"
#include "kit/SetActive.h"

namespace Injection_Module {

namespace {

using kit::set_active;

// Reads y and z at the moment of the call, so only x changes, whatever height the tool rests at.
void slideX(engine::GameObject& o, float x, float time) {
    engine::Vector3 p = o.transform().local_position();
    move_local(o, {x, p.y, p.z}, time);
}

}  // namespace

// ---- sample glass

bloodSampleGlassTool::bloodSampleGlassTool() {
    targetName = "machineGlass";
    hintKind = HintKind::Single;
    usesMarker = false;
}

void bloodSampleGlassTool::on_hit(engine::Collider2D& stage) {
    sound(&SoundController::PlayGlassPlate);
    set_active(particles, true);
    engine::Vector3 s = stage.transform().local_position();
    transform().set_local_position({s.x + 7, s.y - 10, 0});
    // Started by its registered name, so this string must match the one in register_type; the
    // stage object travels along as the argument.
    start_sequence("glassToolDone", engine::ObjectRef(&stage.game_object()));
}

engine::Sequence bloodSampleGlassTool::glassToolDone(engine::GameObject* stageObject) {
    engine::Ref<engine::GameObject> stage(stageObject);
    // Swaps pictures instead of objects: the glass hides its own image and its first child's, and
    // the stage shows its image in their place. The glass object itself stays active while the
    // sequence waits.
    if (auto* own = get_component<engine::Image>()) own->set_enabled(false);
    if (!transform().children().empty())
        if (auto* first = transform().get_child(0)->get_component<engine::Image>()) first->set_enabled(false);
    if (stage)
        if (auto* shown = stage->get_component<engine::Image>()) shown->set_enabled(true);
    co_await engine::Wait{1};
    set_active(BloodParticlesPanel, true);
}

void bloodSampleGlassTool::register_type() {
    using T = bloodSampleGlassTool;
    engine::Registry::instance()
        .add<T>("Injection_Module.bloodSampleGlassTool")
        .base<ClassicTool>()
        .field("particles", &T::particles)
        .field("BloodParticlesPanel", &T::BloodParticlesPanel)
        .sequence("glassToolDone", &T::glassToolDone);
}

// ---- the stick

void Joystick::follow() {
    engine::Camera* camera = engine::Camera::main();
    // A radius of 0 or less is refused because the axes are divided by it below.
    if (!camera || radius <= 0) return;
    engine::Vector3 pointer = engine::Input::mouse_position();
    engine::Vector3 world = camera->screen_to_world_point({pointer.x, pointer.y, 10});
    engine::Vector3 local = transform().inverse_transform_point(world);
    engine::Vector2 offset{local.x, local.y};
    float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // Pulls the knob back onto the rim while keeping its direction. With radius 50, an offset of
    // (60, 80) has length 100 and becomes (30, 40), giving axes (0.6, 0.8). A zero length never
    // gets here, so the division holds.
    if (length > radius) offset = {offset.x * radius / length, offset.y * radius / length};
    axes = {offset.x / radius, offset.y / radius};
    if (knob) knob->transform().set_local_position({offset.x, offset.y, 0});
}

void Joystick::OnPointerDown() {
    follow();
}

void Joystick::OnDrag() {
    follow();
}

// The axes must return to zero along with the knob, because the controllers poll the stick on
// every Update and would go on steering the lens after release.
void Joystick::OnPointerUp() {
    axes = {0, 0};
    if (knob) knob->transform().set_local_position({0, 0, 0});
}

void Joystick::register_type() {
    using T = Joystick;
    engine::Registry::instance()
        .add<T>("Injection_Module.Joystick")
        .field("knob", &T::knob)
        .field("radius", &T::radius)
        .method("OnPointerDown", &T::OnPointerDown)
        .method("OnDrag", &T::OnDrag)
        .method("OnPointerUp", &T::OnPointerUp);
}

// Moves the lens one fixed step per call on each axis pushed past half way. The axes are handled
// apart, so a full diagonal push, about 0.7 on both, moves it both ways at once. The limit is
// tested before the step, so the lens can stop less than one step beyond it. The result tells
// whether anything moved, which the caller uses for the sound.
bool LensBounds::steer(engine::Transform& lens, float horizontal, float vertical) const {
    bool moved = false;
    engine::Vector3 p = lens.local_position();
    if (horizontal > 0.5f && p.x < right) {
        lens.translate({step, 0, 0});
        moved = true;
    } else if (horizontal < -0.5f && p.x > left) {
        lens.translate({-step, 0, 0});
        moved = true;
    }
    if (vertical > 0.5f && p.y < top) {
        lens.translate({0, step, 0});
        moved = true;
    } else if (vertical < -0.5f && p.y > bottom) {
        lens.translate({0, -step, 0});
        moved = true;
    }
    return moved;
}

void joyStickController::Update() {
    bool sound_ = false;
    if (isJoyStickEnable && Controller && maskImage)
        sound_ = LensBounds{}.steer(maskImage->transform(), Controller->Horizontal(), Controller->Vertical());
    // Called on every frame with the current state, so the sound also stops when the lens is at
    // its limits or the stick is locked.
    sound(&SoundController::ScopeMovement, sound_);
}

void joyStickController::register_type() {
    using T = joyStickController;
    engine::Registry::instance()
        .add<T>("Injection_Module.joyStickController")
        .field("Controller", &T::Controller)
        .field("maskImage", &T::maskImage)
        .field("isJoyStickEnable", &T::isJoyStickEnable);
}

// Steers like joyStickController, but with no lock and no sound.
void ControllerScript::Update() {
    if (Controller && maskImage)
        LensBounds{}.steer(maskImage->transform(), Controller->Horizontal(), Controller->Vertical());
}

void ControllerScript::register_type() {
    using T = ControllerScript;
    engine::Registry::instance()
        .add<T>("Injection_Module.ControllerScript")
        .field("Controller", &T::Controller)
        .field("maskImage", &T::maskImage);
}

// ---- cells

void CellsMove::Start() {
    struct Path {
        const char* name;
        engine::Vector3 to;
        float leg;
    };
    // Each row gives a cell's name, its local target and the seconds of one leg. PingPong brings
    // the cell back to where the scene placed it, so whiteCell1 takes 7 s out and 7 s back. The
    // unequal legs keep the cells from moving in step.
    static const Path paths[] = {
        {"whiteCell1", {108, -58, 0}, 7},  {"whiteCell2", {-97, -84, 0}, 10},
        {"whiteCell3", {-103, 315, 0}, 8}, {"RedCell1", {-174, -214, 0}, 9},
        {"RedCell2", {87, -63, 0}, 5},     {"RedCell3", {159, 197, 0}, 10},
        {"RedCell4", {-220, -418, 0}, 3},  {"RedCell5", {216, -329, 0}, 13},
        {"RedCell6", {-246, 53, 0}, 11},
    };
    for (const Path& p : paths) {
        engine::GameObject* cell = engine::find(p.name);
        if (!cell) continue;
        engine::iTween::move_to(*cell, {{"position", p.to},
                                        {"time", p.leg},
                                        {"easetype", engine::EaseType::Linear},
                                        {"looptype", engine::LoopType::PingPong},
                                        {"islocal", true}});
    }
}

void CellsMove::register_type() {
    engine::Registry::instance().add<CellsMove>("Injection_Module.CellsMove");
}

// ---- the lens

const maskCollideWithGerms::Lock* maskCollideWithGerms::lock(int stage, const std::string& germ) {
    // Where the lens and the tool settle for each germ of a stage. At stage 1, touching bacteria2
    // sends the lens to (0, 374) and the tool to x 150, and gives the laser number 2. The three
    // bacteria share a stage, so they can be found in any order.
    static const Lock locks[] = {
        {0, "pimple", -177, 0, 130, 0},        {1, "bacteria1", -30, 137, 150, 1},
        {1, "bacteria2", 0, 374, 150, 2},      {1, "bacteria3", -74, -199, 150, 3},
        {2, "dropperGerm", -163, 135, 150, 0},
    };
    for (const Lock& l : locks)
        if (l.stage == stage && germ == l.germ) return &l;
    // A germ of another stage gives null, and the lens passes over it with no effect.
    return nullptr;
}

void maskCollideWithGerms::OnTriggerEnter2D(engine::Collider2D& other) {
    const Lock* l = lock(toolCount, other.name());
    if (!l) return;
    // toolEnable is indexed by stage, so its order in the scene must follow the stages of the
    // table: pimple, bacteria, dropperGerm.
    engine::GameObject* tool =
        toolCount < static_cast<int>(toolEnable.size()) ? toolEnable[toolCount].get() : nullptr;
    // Zero marks a germ that is not for the laser. The number is set before the tool is released,
    // since LaserTool::is_target depends on it.
    if (l->bacterium) {
        sound(&SoundController::PlayBacteriaAlert);
        if (_laserTool) _laserTool->currentBacteria = l->bacterium;
    }
    // Stick and collider go off together, so neither the player nor the lens's own glide can set
    // off another germ while the tool is at work. joystickEnable restores both.
    if (_joystick) _joystick->isJoyStickEnable = false;
    if (_boxColl) _boxColl->set_enabled(false);
    move_local(maskImg ? *maskImg : game_object(), {l->lensX, l->lensY, 0}, 0.3f);
    if (!tool) return;
    slideX(*tool, l->toolX, 0.3f);
    tool->send_message("canMoveEnable");
}

// Moves from the pimple to the bacteria: the count rises to 1, so the lens now reacts to the rows
// of stage 1.
void maskCollideWithGerms::laserGermParentEnable() {
    ++toolCount;
    set_active(laserParent, true);
}

// Called after the third bacterium; from then on only the dropperGerm row matches.
void maskCollideWithGerms::DropperGermEnable() {
    ++toolCount;
    set_active(DropperGerm, true);
}

void maskCollideWithGerms::joystickEnable() {
    if (_joystick) _joystick->isJoyStickEnable = true;
    if (_boxColl) _boxColl->set_enabled(true);
}

void maskCollideWithGerms::register_type() {
    using T = maskCollideWithGerms;
    engine::Registry::instance()
        .add<T>("Injection_Module.maskCollideWithGerms")
        .field("_joystick", &T::_joystick)
        .field("maskImg", &T::maskImg)
        .field("toolCount", &T::toolCount)
        .field("toolEnable", &T::toolEnable)
        .field("_boxColl", &T::_boxColl)
        .field("_laserTool", &T::_laserTool)
        .field("laserParent", &T::laserParent)
        .field("DropperGerm", &T::DropperGerm)
        .method("laserGermParentEnable", &T::laserGermParentEnable)
        .method("DropperGermEnable", &T::DropperGermEnable)
        .method("joystickEnable", &T::joystickEnable);
}

// ---- the stage tools

GermTool::GermTool() {
    hintKind = HintKind::None;
    usesMarker = false;
    trayPosFromScene = true;
}

// Reverses the slide in done by maskCollideWithGerms::OnTriggerEnter2D.
void GermTool::slideOut() {
    slideX(game_object(), 750, 0.3f);
}

// Common way back for the stage tools. The second wait covers the 0.3 s glide, so the tray picture
// appears once the tool has arrived. The tool's own ending is awaited, not merely started, so this
// sequence finishes after it.
engine::Sequence GermTool::MoveBack() {
    co_await engine::Wait{0.3f};
    homeUnderTray(0.3f);
    co_await engine::Wait{0.3f};
    ShowTrayPicture();
    engine::Sequence end = ending();
    co_await end;
}

void GermTool::register_type() {
    using T = GermTool;
    engine::Registry::instance()
        .add<T>("Injection_Module.GermTool")
        .base<ClassicTool>()
        .field("_maskCollideWithGerms", &T::_maskCollideWithGerms)
        .sequence("MoveBack", &T::MoveBack);
}

AnticepticTool::AnticepticTool() {
    targetName = "pimple";
}

void AnticepticTool::on_hit(engine::Collider2D& germ) {
    move_local(game_object(), {-39, 296, 0}, 0.5f);
    turn_local_z(game_object(), 80, 1, engine::kDefaultEase);
    start_sequence("ToolAnim", engine::ObjectRef(&germ.game_object()));
}

engine::Sequence AnticepticTool::ToolAnim(engine::GameObject* germObject) {
    // The germ is used again only after several waits, so it is kept in a Ref and tested before it
    // is hidden.
    engine::Ref<engine::GameObject> germ(germObject);
    co_await engine::Wait{0.5f};
    sound(&SoundController::PlayAntiBacterial);
    // Starting from 0, five steps of 0.2 fill the image in about a quarter of a second. With no
    // image the loop is skipped and the rest still plays.
    while (droppingImg && droppingImg->fill_amount() < 1) {
        co_await engine::Wait{0.05f};
        droppingImg->set_fill_amount(droppingImg->fill_amount() + 0.2f);
    }
    if (droppedImg) scale_local(*droppedImg, unit(1), 0.5f);
    co_await engine::Wait{0.5f};
    turn_local_z(game_object(), 0, 0.5f, engine::kDefaultEase);
    if (droppingImg) droppingImg->set_fill_amount(0);
    if (germ) germ->set_active(false);
    co_await engine::Wait{0.5f};
    // The 2 s fade runs on while the tool is already on its way back.
    fadeImage(droppedImg.get(), 0, 2);
    start_sequence(MoveBack());
}

engine::Sequence AnticepticTool::ending() {
    slideOut();
    if (_maskCollideWithGerms) {
        // The stage is raised before the stick is freed, so the lens never moves with the pimple's
        // stage still in force.
        _maskCollideWithGerms->laserGermParentEnable();
        _maskCollideWithGerms->joystickEnable();
    }
    co_return;
}

void AnticepticTool::register_type() {
    using T = AnticepticTool;
    engine::Registry::instance()
        .add<T>("Injection_Module.AnticepticTool")
        .base<GermTool>()
        .field("droppingImg", &T::droppingImg)
        .field("droppedImg", &T::droppedImg)
        .sequence("ToolAnim", &T::ToolAnim);
}

LaserTool::LaserTool() = default;

// Accepts only the bacterium the lens is locked on: with currentBacteria 2 that is "bacteria2".
// The range test also keeps the index in on_hit inside its three spots, where 2 gives (265, 358).
bool LaserTool::is_target(const engine::Collider2D& other) const {
    return currentBacteria >= 1 && currentBacteria <= 3 &&
           other.name() == "bacteria" + std::to_string(currentBacteria);
}

void LaserTool::on_hit(engine::Collider2D& bacterium) {
    static const engine::Vector3 spots[] = {{226, 125, 0}, {265, 358, 0}, {187, -226, 0}};
    move_local(game_object(), spots[currentBacteria - 1], 0.5f);
    start_sequence("ToolAttach", engine::ObjectRef(&bacterium.game_object()));
}

engine::Sequence LaserTool::ToolAttach(engine::GameObject* bacteriumObject) {
    engine::Ref<engine::GameObject> bacterium(bacteriumObject);
    co_await engine::Wait{0.5f};
    sound(&SoundController::LaserSound, true);
    // Must be set before laserAnim starts, or its loop would end at once. The beam runs for 2.7 s,
    // 0.5 before the fade begins and 2.2 after; the 5 s fade outlasts it and continues during
    // MoveBack.
    laserAnimBool = true;
    start_sequence(laserAnim());
    co_await engine::Wait{0.5f};
    fadeImage(bacterium.get(), 0, 5);
    co_await engine::Wait{2.2f};
    sound(&SoundController::LaserSound, false);
    laserAnimBool = false;
    sound(&SoundController::killingGermSound);
    co_await engine::Wait{0.2f};
    start_sequence(MoveBack());
}

// The flag is read once per 0.2 s blink, after the light has gone off, so the light is left off
// when the loop ends.
engine::Sequence LaserTool::laserAnim() {
    while (laserAnimBool) {
        co_await engine::Wait{0.1f};
        set_active(laserLight, true);
        co_await engine::Wait{0.1f};
        set_active(laserLight, false);
    }
}

engine::Sequence LaserTool::ending() {
    ++bacteriaCount;
    slideOut();
    if (_maskCollideWithGerms) {
        // The first two bacteria only free the stick for another search; the third also opens the
        // dropper's stage.
        if (bacteriaCount > 2) _maskCollideWithGerms->DropperGermEnable();
        _maskCollideWithGerms->joystickEnable();
    }
    co_return;
}

void LaserTool::register_type() {
    using T = LaserTool;
    engine::Registry::instance()
        .add<T>("Injection_Module.LaserTool")
        .base<GermTool>()
        .field("bacteriaCount", &T::bacteriaCount)
        .field("laserLight", &T::laserLight)
        .field("currentBacteria", &T::currentBacteria)
        .sequence("ToolAttach", &T::ToolAttach)
        .sequence("laserAnim", &T::laserAnim);
}

DropperTool::DropperTool() {
    targetName = "dropperGerm";
}

void DropperTool::on_hit(engine::Collider2D&) {
    move_local(game_object(), {-117, 400, 0}, 0.3f);
    start_sequence(dropperAttach());
}

engine::Sequence DropperTool::dropperAttach() {
    // Slightly longer than the 0.3 s move, so a tap is accepted only once the dropper is in place.
    co_await engine::Wait{0.31f};
    dropperDown = true;
    if (stationaryGO) {
        if (auto* image = stationaryGO->get_component<engine::Image>()) image->raycast_target = true;
        stationaryGO->set_active(true);
    }
}

void DropperTool::dropperPointerDown() {
    if (!dropperDown) return;
    sound(&SoundController::PlayAntiBacterial);
    // Cleared on the first tap, so a second one cannot start another drop while dropperAnim is
    // playing.
    dropperDown = false;
    set_active(drop, true);
    start_sequence(dropperAnim());
}

engine::Sequence DropperTool::dropperAnim() {
    co_await engine::Wait{0.1f};
    if (drop) move_local(*drop, {111, -236, 0}, 0.3f);
    // Sprite 1 shows while the drop falls and sprite 0 returns when it lands; the size checks let
    // a short list pass without a change of picture.
    if (dropperImg && dropperSprite.size() > 1) dropperImg->sprite = dropperSprite[1];
    co_await engine::Wait{0.3f};
    set_active(drop, false);
    if (dropperImg && !dropperSprite.empty()) dropperImg->sprite = dropperSprite[0];
    if (droppedImg) scale_local(*droppedImg, unit(1), 0.5f);
    co_await engine::Wait{0.5f};
    set_active(germ, false);
    fadeImage(droppedImg.get(), 0, 2);
    sound(&SoundController::PlayDropperSound);
    co_await engine::Wait{0.5f};
    start_sequence(MoveBack());
}

// The stick stays locked here, as no stage follows. The pause after slideOut outlasts the tool's
// 0.3 s slide, so it is gone before the view closes and the popup opens.
engine::Sequence DropperTool::ending() {
    co_await engine::Wait{1};
    slideOut();
    co_await engine::Wait{0.5f};
    set_active(BloodParticleTesting, false);
    if (_gameManager3) _gameManager3->finalPopupEnable();
}

void DropperTool::register_type() {
    using T = DropperTool;
    engine::Registry::instance()
        .add<T>("Injection_Module.DropperTool")
        .base<GermTool>()
        .field("drop", &T::drop)
        .field("droppedImg", &T::droppedImg)
        .field("germ", &T::germ)
        .field("dropperImg", &T::dropperImg)
        .field("dropperSprite", &T::dropperSprite)
        .field("dropperDown", &T::dropperDown)
        .field("BloodParticleTesting", &T::BloodParticleTesting)
        .field("_gameManager3", &T::_gameManager3)
        .method("dropperPointerDown", &T::dropperPointerDown)
        .sequence("dropperAttach", &T::dropperAttach)
        .sequence("dropperAnim", &T::dropperAnim);
}

}  // namespace Injection_Module
