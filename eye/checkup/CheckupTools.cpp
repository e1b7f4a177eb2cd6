/*
 * Carries the three check-up tools from the tray to the patient and back. CheckupTool holds the
 * shared path on top of kit::DragTool: a drag under the figure, one placement in on_target, then
 * the tool's own placeOnPatient. The thermometer and the heartbeat sensor schedule their MoveBack
 * at once, while the cuff waits for three pump steps. Every MoveBack ends up in
 * GamePlayCommonManager::ToolCountCounter, so a scene with these tools needs that manager. The
 * stored character picks the spot on the body.
 */
#include "eye/checkup/CheckupTools.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprites.h"
#include "engine/tween/iTween.h"
#include "eye/checkup/CheckupLevel.h"
#include "eye/frame/MyConstants_Eye.h"
#include "eye/frame/MyUtils_Eye.h"
#include "eye/frame/SoundController_Eye.h"
#include "kit/SetActive.h"

namespace eye {

namespace {

const CheckupToolLook kThermometer{
    "Common/tray-thermometer", "Common/thermometer", {232, 233}, {234, 317}, {0.5f, 0.5f},
    "ThermometerCollider"};
const CheckupToolLook kHeartbeat{
    "Common/tray-heartbeat", "Common/Heartbeat/1", {278, 240}, {260, 1006}, {0.8f, 0.8f},
    "HeartbeatCollider"};
const CheckupToolLook kBp{"Common/tray-bp", "Common/Bp/1", {216, 149},
                          {556, 299},       {0.5f, 0.5f},  "BpCollider"};

void move_local(engine::GameObject& go, const engine::Vector3& to, float time) {
    engine::iTween::move_to(go, {{"position", to}, {"time", time}, {"islocal", true}});
}

void rotate_local(engine::GameObject& go, const engine::Vector3& to, float time) {
    engine::iTween::rotate_to(go, {{"rotation", to}, {"time", time}, {"islocal", true}});
}

using kit::set_active;

}  // namespace

CheckupTool::CheckupTool(const CheckupToolLook& look) : look_(look) {
    moveRectSize = look.draggedSize;
    stationaryRectSize = look.traySize;
    targetTag = look.targetTag;
    lockedTag = "";
    returnTime = 1;
}

// The derived Start methods call this first; BpTool relies on character being read here when it
// chooses its needle.
void CheckupTool::Start() {
    image = get_component<engine::Image>();
    traySprite = engine::Sprites::load(look_.traySprite);
    draggedSprite = engine::Sprites::load(look_.draggedSprite);
    handCollider = get_component<engine::BoxCollider2D>();
    character = MyUtils_Eye::GetInt(MyConstants_Eye::SELECTED_CHARACTER);
    _soundController = engine::find_object_of_type<SoundController_Eye>();
    _gamePlayCommonManager = engine::find_object_of_type<GamePlayCommonManager>();
}

engine::RectTransform* CheckupTool::rect() const {
    return dynamic_cast<engine::RectTransform*>(&transform());
}

void CheckupTool::setPivot(engine::Vector2 pivot) {
    if (auto* r = rect()) r->set_pivot(pivot);
}

// The parents are copied at each drag, not in Start, because CharacterParent::Start may set
// moveableParent after this tool has started.
void CheckupTool::ObjectBeginDrag() {
    dragLayer = moveableParent;
    trayParent = stationaryParent;
    BeginDrag();
}

void CheckupTool::ObjectDrag() {
    Drag();
}

void CheckupTool::ObjectPointerUp() {
    trayParent = stationaryParent;
    EndDrag();
}

void CheckupTool::ShowHandPicture() {
    if (image) image->sprite = draggedSprite;
    if (auto* r = rect()) r->set_size_delta(moveRectSize);
    setPivot(look_.draggedPivot);
}

// Undoes ShowHandPicture: the pivot goes back to the centre, since the heartbeat sensor is dragged
// by a pivot of 0.8, 0.8.
void CheckupTool::ShowTrayPicture() {
    setPivot({0.5f, 0.5f});
    if (image) image->sprite = traySprite;
    if (auto* r = rect()) r->set_size_delta(stationaryRectSize);
}

void CheckupTool::on_pick_up() {
    follow_pointer();
}

void CheckupTool::setHint(bool on) {
    set_active(hintGO, on);
}

void CheckupTool::show_hint() {
    setHint(true);
}

void CheckupTool::hide_hint() {
    setHint(false);
}

void CheckupTool::setCollider(bool on) {
    if (handCollider) handCollider->set_enabled(on);
}

void CheckupTool::on_target(engine::Collider2D& /*target*/) {
    // The placed tool may touch its target again while it settles; it is placed once.
    if (placed_) return;
    // Set before placeOnPatient so that a repeated touch cannot schedule a second MoveBack, which
    // would count the same tool twice towards the three.
    placed_ = true;
    canMove = false;
    placeOnPatient();
}

// The four entries belong to characters 1 to 4 in order, in the coordinates of the tool's current
// parent. With tween the tool glides there in 1 s, otherwise it jumps. A character outside the
// range leaves it where it is.
void CheckupTool::placeAt(const engine::Vector3 (&byPatient)[4], bool tween) {
    if (character < 1 || character > 4) return;
    const engine::Vector3& to = byPatient[character - 1];
    if (tween)
        move_local(game_object(), to, 1);
    else
        transform().set_local_position(to);
}

// The tool is moved under the tray first because home is a local position, and the tween would aim
// elsewhere under the figure. The tray picture and size return at once, while the tool is still
// travelling. The collider goes off so that it cannot touch a target again.
void CheckupTool::returnToTray() {
    if (stationaryParent) move_under(*stationaryParent);
    setPivot({0.5f, 0.5f});
    move_local(game_object(), home, 1);
    if (image) image->sprite = traySprite;
    if (auto* r = rect()) r->set_size_delta(stationaryRectSize);
    setCollider(false);
}

void CheckupTool::register_type() {
    engine::Registry::instance()
        .add<CheckupTool>("eye.CheckupTool")
        .base<kit::DragTool>()
        .field("moveableParent", &CheckupTool::moveableParent)
        .field("stationaryParent", &CheckupTool::stationaryParent)
        .field<engine::Vector3>("returnPosition", &CheckupTool::home)
        .field("hintGO", &CheckupTool::hintGO)
        .field("moveRectSize", &CheckupTool::moveRectSize)
        .field("stationaryRectSize", &CheckupTool::stationaryRectSize)
        .method("ObjectPointerDown", &CheckupTool::ObjectPointerDown)
        .method("ObjectBeginDrag", &CheckupTool::ObjectBeginDrag)
        .method("ObjectDrag", &CheckupTool::ObjectDrag)
        .method("ObjectPointerUp", &CheckupTool::ObjectPointerUp)
        .method("ObjectEndDrag", &CheckupTool::ObjectEndDrag)
        .method("MoveBack", &CheckupTool::MoveBack);
}

// ---- thermometer

ThermometerTool::ThermometerTool() : CheckupTool(kThermometer) {}

void ThermometerTool::Start() {
    CheckupTool::Start();
    if (temperatureTxtGO) _temperatureValue = temperatureTxtGO->get_component<TempratureValue>();
}

void ThermometerTool::on_pick_up() {
    CheckupTool::on_pick_up();
    set_active(thermometerText, true);
}

void ThermometerTool::on_let_go() {
    set_active(thermometerText, false);
}

// The tilt goes with the place: 5 degrees for patients 1 and 2, 32 degrees for 3 and 4. The 8 s
// before MoveBack leave room for the reading, which takes at most about 5.2 s.
void ThermometerTool::placeOnPatient() {
    sound(_soundController, &SoundController_Eye::PLAY_PopoutSound);
    setHint(false);
    const engine::Vector3 places[4] = {{180, 205, 0}, {180, 205, 0}, {87, 44, 0}, {83, 60, 0}};
    const engine::Vector3 turns[4] = {{0, 0, 5}, {0, 0, 5}, {0, 0, 32}, {0, 0, 32}};
    placeAt(places, true);
    if (character >= 1 && character <= 4) rotate_local(game_object(), turns[character - 1], 1);
    if (_temperatureValue) _temperatureValue->StartCalculation();
    // MoveBack is called by its name, the string under which CheckupTool::register_type registers
    // it, so the two must stay the same.
    invoke("MoveBack", 8);
    _gamePlayCommonManager->SadExpression();
}

// Turns upright in 0.5 s, so the tilt is gone halfway through the 1 s trip to the tray. The sad
// face set at placement is replaced here, after the tool has been counted.
void ThermometerTool::MoveBack() {
    set_active(thermometerText, false);
    rotate_local(game_object(), {0, 0, 0}, 0.5f);
    returnToTray();
    _gamePlayCommonManager->ToolCountCounter();
    _gamePlayCommonManager->HappyExpression();
}

void ThermometerTool::register_type() {
    engine::Registry::instance()
        .add<ThermometerTool>("ThermometerTool")
        .base<CheckupTool>()
        .field("thermometerText", &ThermometerTool::thermometerText)
        .field("temperatureTxtGO", &ThermometerTool::temperatureTxtGO);
}

// ---- heartbeat sensor

HeartbeatTool::HeartbeatTool() : CheckupTool(kHeartbeat) {}

// The sensor jumps into place instead of gliding. Patient 2, for example, gets 107, -268. The
// monitor is switched on here and has 4 s until MoveBack.
void HeartbeatTool::placeOnPatient() {
    sound(_soundController, &SoundController_Eye::PLAY_HeartbeatsSound);
    set_active(heartbeatMachine, true);
    const engine::Vector3 places[4] = {{107, -334, 0}, {107, -268, 0}, {77, -274, 0}, {70, -268, 0}};
    placeAt(places, false);
    setHint(false);
    invoke("MoveBack", 4);
    _gamePlayCommonManager->SadExpression();
}

void HeartbeatTool::MoveBack() {
    returnToTray();
    setHint(false);
    if (heartbeatMachine) {
        // The monitor's own height is read back so that it leaves sideways; only x is given a
        // fixed end.
        float y = heartbeatMachine->transform().local_position().y;
        move_local(*heartbeatMachine, {-851, y, 0}, 1);
    }
    _gamePlayCommonManager->ToolCountCounter();
    _gamePlayCommonManager->HappyExpression();
}

void HeartbeatTool::register_type() {
    engine::Registry::instance()
        .add<HeartbeatTool>("HeartbeatTool")
        .base<CheckupTool>()
        .field("heartbeatMachine", &HeartbeatTool::heartbeatMachine);
}

// ---- blood-pressure cuff

BpTool::BpTool() : CheckupTool(kBp) {}

// The result machine is looked up once, so bpMachine must be set by now; if it is not, the third
// pump step shows no result. Every character but 1 uses ch2_needle.
void BpTool::Start() {
    CheckupTool::Start();
    if (bpMachine) _bpResultMachine = bpMachine->get_component<BpResultMachine>();
    niddleGO = character == 1 ? ch1_needle : ch2_needle;
}

// Schedules no MoveBack, unlike the other two tools. It opens the pumping phase through
// canPressed, and ObjectPointerUp sends the cuff back once enough steps are counted.
void BpTool::placeOnPatient() {
    setHint(false);
    const engine::Vector3 places[4] = {{37, -278, 0}, {0, -250, 0}, {111, -69, 0}, {111, -52, 0}};
    placeAt(places, false);
    setCollider(false);
    set_active(bpMachine, true);
    canPressed = true;
}

// One step of the pump: the squeezed picture, the count, then the needle's angle for that step.
// The range test guards the three-entry array, because the count can pass 3 before a release is
// handled.
void BpTool::pump(const float (&angles)[3], bool sounds) {
    if (image) image->sprite = engine::Sprites::load("Common/Bp/2");
    ++pressedCount;
    if (pressedCount < 1 || pressedCount > 3) return;
    if (niddleGO) rotate_local(*niddleGO, {0, 0, angles[pressedCount - 1]}, 1);
    if (sounds) sound(_soundController, &SoundController_Eye::PLAY_BloodPressureSound);
}

void BpTool::ObjectPointerDown() {
    if (!canPressed) return;
    const float angles[3] = {100, 45, 0};
    pump(angles, true);
}

// Shares pressedCount with ObjectPointerDown, so a press that turns into a drag takes two steps.
// Two such presses count 1, 2 and then 3, 4; the fourth moves no needle. During the drag that
// brings the cuff to the patient, canPressed is still false when it begins and nothing is pumped.
void BpTool::ObjectBeginDrag() {
    CheckupTool::ObjectBeginDrag();
    if (!canPressed) return;
    const float angles[3] = {90, 0, 270};
    pump(angles, false);
}

// Each release restores the relaxed picture. Only one with a count of at least 3 finishes the
// measurement, so press three lasts until the finger is lifted.
void BpTool::ObjectPointerUp() {
    CheckupTool::ObjectPointerUp();
    if (!canPressed) return;
    if (image) image->sprite = draggedSprite;
    if (pressedCount < 3) return;
    // Cleared before MoveBack is scheduled, so further presses and releases during the 3 s wait
    // neither pump nor schedule it again.
    canPressed = false;
    if (_bpResultMachine) _bpResultMachine->BpPressed();
    invoke("MoveBack", 3);
}

// Follows the same steps as returnToTray, with the parent changed before the local move, and also
// hides the needle and slides the monitor out. The cuff does not touch the patient's face, here or
// at placement.
void BpTool::MoveBack() {
    if (stationaryParent) move_under(*stationaryParent);
    setPivot({0.5f, 0.5f});
    set_active(niddleGO, false);
    move_local(game_object(), home, 1);
    if (image) image->sprite = traySprite;
    if (auto* r = rect()) r->set_size_delta(stationaryRectSize);
    setCollider(false);
    setHint(false);
    if (bpMachine) move_local(*bpMachine, {-770, 39, 0}, 1);
    _gamePlayCommonManager->ToolCountCounter();
}

void BpTool::register_type() {
    engine::Registry::instance()
        .add<BpTool>("BpTool")
        .base<CheckupTool>()
        .field("bpMachine", &BpTool::bpMachine)
        .field("ch1_needle", &BpTool::ch1_needle)
        .field("ch2_needle", &BpTool::ch2_needle);
}

}  // namespace eye
