/*
 * Plays the finger operation step by step: cutting the bandage, wiping the blood, placing the
 * finger, looking through the magnifier, then joining and lasering the cells. A trigger handler
 * checks the tag of what touched it, switches colliders, hints and pictures at once, and in most
 * steps starts a named sequence that waits for the motion and brings the next tool. In the cell
 * part, the joiner's tag and the shared hasCollidedWithBottom flag carry state from the bottom
 * cell to the top one, and joiner and laser alternate until the laser count reaches kCells.
 */
#include "mother/finger/FingerSteps.h"

#include <array>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/tween/iTween.h"
#include "mother/finger/FingerTools.h"
#include "mother/frame/Fade_Mother.h"
#include "mother/frame/HintController.h"
#include "mother/frame/SoundControlPanel.h"
#include "mother/frame/StepActions.h"
#include "mother/frame/ToolRegulator.h"
#include "mother/frame/toolRegulatorPanel.h"

namespace Mother_Module {

namespace {

void show(engine::Image* image, bool on) {
    if (image) image->set_enabled(on);
}

// Accepts a null object or one without a collider and then does nothing, so callers can pass
// optional scene references straight in.
void collider_on(engine::GameObject* object, bool on) {
    if (auto* c = object ? object->get_component<engine::Collider2D>() : nullptr) c->set_enabled(on);
}

// A hint whose spot may take the tool again: the next EnableHint that lists it lights it.
void rearm_hint(engine::GameObject* hint) {
    if (auto* item = hint ? hint->get_component<hintItem>() : nullptr) item->isDone = false;
}

// The spot's first child holds its hint picture and hint item.
engine::GameObject* first_child(engine::GameObject& object) {
    auto& children = object.transform().children();
    return children.empty() ? nullptr : &children.front()->game_object();
}

// Rotation and position shakes share the same arguments; the 0.25 s length keeps the jolt brief. A
// missing object is ignored.
void shake(engine::GameObject* object, bool rotation, const engine::Vector3& amount) {
    if (!object) return;
    engine::TweenArgs args{
        {"amount", amount}, {"time", 0.25f}, {"delay", 0.0f}, {"easetype", engine::EaseType::EaseInBack}};
    if (rotation)
        engine::iTween::shake_rotation(*object, std::move(args));
    else
        engine::iTween::shake_position(*object, std::move(args));
}

void tray_slide(bool in) {
    engine::Ref<ToolRegulator> tray = ToolRegulator::Instance();
    if (!tray) return;
    if (in)
        tray->Induct(tray->holderPlate.get());
    else
        tray->takeback(tray->holderPlate.get());
}

void panel_slide_out() {
    if (engine::Ref<toolRegulatorPanel> panel = toolRegulatorPanel::Instance())
        panel->takeback(panel->panelTray.get());
}

// Takes a pointer to the panel's member rather than the tool itself, so the tool is read from the
// panel only after the panel has been found.
void panel_show(engine::Ref<engine::GameObject> toolRegulatorPanel::*tool) {
    if (engine::Ref<toolRegulatorPanel> panel = toolRegulatorPanel::Instance())
        panel->activateTool(((*panel).*tool).get());
    else
        engine::log_error("cell panel: the scene has no panel sequencer for the next tool");
}

template <class Tool>
Tool* tool_on(engine::GameObject* object) {
    return object ? object->get_component<Tool>() : nullptr;
}

}  // namespace

// ---- scissors

void scissorsCollision::Start() {
    // Halves can't be taken until scissorCut() has finished and set bandageOpen; the count tells
    // how many halves have reached the plate.
    bandageOpen = false;
    trayBandageCount = 0;
}

scissorDrag* scissorsCollision::drag() const {
    return get_component<scissorDrag>();
}

// The holder serves only as a source for the sprite, which is copied onto the scissors' visible
// picture. If either is missing, the old picture stays.
void scissorsCollision::blades(engine::Image* holder) {
    auto* picture = targetScissorChild ? targetScissorChild->get_component<engine::Image>() : nullptr;
    if (picture && holder) picture->sprite = holder->sprite;
}

// One handler covers the whole scissors step: the uncut bandage starts the cut, a loose half is
// picked up, and the plate receives the half being held. The flags decide which of these contacts
// counts at the moment.
void scissorsCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.compare_tag("bandage")) {
        bandage = &other.game_object();
        mark_hint_done(first_child(*bandage));
        // Both this collider and the scissors' own go off, so the moving blades can't start a
        // second cut. scissorCut() turns the scissors' one on again at the end; the bandage's
        // stays off.
        other.set_enabled(false);
        if (scissorDrag* d = drag()) {
            d->bandagesCut = true;
            d->canMove = false;
        }
        collider_on(&game_object(), false);
        // The parent changes first, because the start position here and the destination in
        // scissorCut() are both local to the bandage.
        transform().set_parent(&bandage->transform());
        transform().set_local_position(scissorCollisionPosition);
        start_sequence("scissorCut");
        return;
    }
    // bandageOpen is false while a half is in the blades, so the other half can't be taken until
    // the first is on the plate.
    if (other.compare_tag("bandageLeft") && bandageOpen) {
        take_half(other, scissorHoldingBandageLeft.get(), holdingBandageLeft);
        return;
    }
    if (other.compare_tag("bandageRight") && bandageOpen) {
        take_half(other, scissorHoldingBandageRight.get(), holdingBandageRight);
        return;
    }
    // The plate matters only when the scissors carry something; an empty touch would otherwise
    // count as a delivery.
    if (!other.compare_tag("plate") || !(holdingBandageLeft || holdingBandageRight)) return;
    auto* plate = other.game_object().get_component<plateController>();
    if (holdingBandageLeft) {
        SoundControlPanel::Play(&SoundControlPanel::playBandageOpen);
        if (plate) plate->leftImageEnable();
        blades(scissorOpen.get());
        holdingBandageLeft = false;
        ++trayBandageCount;
    }
    if (holdingBandageRight) {
        SoundControlPanel::Play(&SoundControlPanel::playBandageOpen);
        if (plate) plate->rightImageEnable();
        blades(scissorOpen.get());
        holdingBandageRight = false;
        ++trayBandageCount;
    }
    // After the first half the count is 1 and the other half may be taken. After the second it is
    // 2, so the plate slides out and the next tool is due.
    if (trayBandageCount < 2) {
        bandageOpen = true;
        return;
    }
    tray_slide(false);
    SoundControlPanel::Play(&SoundControlPanel::PlayPlateInOutSound);
    start_sequence("NEXTtool");
}

// holdingFlag refers to the left or the right member, which lets one routine serve both halves.
// The half vanishes from the hand and reappears as the blades' sprite.
void scissorsCollision::take_half(engine::Collider2D& half, engine::Image* holding, bool& holdingFlag) {
    shake(handForShake.get(), true, {0, 0, -2});
    SoundControlPanel::Play(&SoundControlPanel::playBandageOpen);
    SoundControlPanel::Play(&SoundControlPanel::_PlayHurtSound);
    show(half.game_object().get_component<engine::Image>(), false);
    half.set_enabled(false);
    mark_hint_done(first_child(half.game_object()));
    blades(holding);
    bandageOpen = false;
    holdingFlag = true;
}

void scissorsCollision::scissorAnim() {
    start_sequence("scissorMove");
}

// One snip takes 0.04 off the bandage's fill and closes the blades for a moment. Snips start every
// 0.2 s but reopen after 0.25 s, so they overlap: the blades close at 0.2 s and the first snip
// reopens them at 0.25 s.
engine::Sequence scissorsCollision::scissorMove() {
    if (auto* picture = bandage ? bandage->get_component<engine::Image>() : nullptr)
        picture->set_fill_amount(picture->fill_amount() - 0.04f);
    blades(scissorClose.get());
    co_await engine::Wait{0.25f};
    blades(scissorOpen.get());
}

// The snipping runs as a repeating call beside the 3.5 s glide. About 18 snips remove some 0.72 of
// the fill, and the rest of the bandage is hidden in one go when the halves appear.
engine::Sequence scissorsCollision::scissorCut() {
    invoke_repeating("scissorAnim", 0, 0.2f);
    SoundControlPanel::Play(&SoundControlPanel::playscissorSound);
    SoundControlPanel::Play(&SoundControlPanel::PlayCuttingSound, true);
    engine::iTween::move_to(game_object(), {{"position", scissorDestinationPosition},
                                            {"time", 3.5f},
                                            {"easetype", engine::EaseType::Linear},
                                            {"islocal", true}});
    // Slightly longer than the glide, so the scissors have arrived before the sounds stop and the
    // halves show.
    co_await engine::Wait{3.501f};
    SoundControlPanel::Play(&SoundControlPanel::stopscissorSound);
    SoundControlPanel::Play(&SoundControlPanel::PlayCuttingSound, false);
    cancel_invoke("scissorAnim");
    show(bandageLeft.get(), true);
    show(bandageRight.get(), true);
    if (bandage) show(bandage->get_component<engine::Image>(), false);
    // Back under the original parent before EndDrag(), so the scissors don't travel home as a
    // child of the hidden bandage.
    if (originalParent) transform().set_parent(&originalParent->transform());
    if (scissorDrag* d = drag()) {
        // The lock set on contact is lifted before EndDrag(), as it is wherever a locked tool is
        // sent home through EndDrag() in this operation.
        d->canMove = true;
        d->EndDrag();
    }
    co_await engine::Wait{0.303f};
    tray_slide(true);
    SoundControlPanel::Play(&SoundControlPanel::PlayPlateInOutSound);
    // The flag is set before the collider comes on, so a half touched at that moment is already
    // accepted.
    bandageOpen = true;
    collider_on(&game_object(), true);
}

// Sends the scissors home, gives them 0.3 s for the way and then locks them, so a finished tool
// can't be taken up while the tray moves on.
engine::Sequence scissorsCollision::NEXTtool() {
    co_await engine::Wait{0.1f};
    if (scissorDrag* d = drag()) d->EndDrag();
    co_await engine::Wait{0.3f};
    if (scissorDrag* d = drag()) d->canMove = false;
    tray_next();
}

void plateController::leftImageEnable() {
    show(bandageLeft.get(), true);
}

void plateController::rightImageEnable() {
    show(bandageRight.get(), true);
}

// ---- tissue

void tissueCollision::Start() {
    blood = get_component<engine::Image>();
}

void tissueCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("tissueTool") || !blood) return;
    if (engine::Random::range(0, 2) == 1)
        shake(handShake.get(), true, {0, 0, -2});
    else
        shake(handShake.get(), false, {0.1f, 0.1f, 1});
    engine::Ref<SoundControlPanel> bank = SoundControlPanel::Instance();
    // A sound still playing is left alone, so quick wipes don't restart it over and over.
    if (bank && !(bank->_tissueSound && bank->_tissueSound->is_playing())) bank->playTissueSound();
    tissue = &other.game_object();
    alfaFadeOut();
    // alfaColor was just refreshed by alfaFadeOut(), so this tests the opacity after the current
    // wipe.
    if (alfaColor.a >= 0.1f) return;
    mark_hint_done(hint.get());
    collider_on(&game_object(), false);
    other.set_enabled(false);
    // The faint remainder is cleared outright and the tissue set to full, so the end picture
    // doesn't depend on rounding or on the starting opacity.
    alfaColor.a = 0;
    blood->set_color(alfaColor);
    tissueColor.a = 1;
    if (tissueBlood) tissueBlood->set_color(tissueColor);
    start_sequence("returnTissue");
}

// Expects blood to be set, which the trigger checks first. The new colours stay in the members
// because the trigger reads them afterwards; without a tissue picture, only the blood fades.
void tissueCollision::alfaFadeOut() {
    alfaColor = blood->color();
    alfaColor.a -= 0.1f;
    blood->set_color(alfaColor);
    if (!tissueBlood) return;
    tissueColor = tissueBlood->color();
    tissueColor.a += 0.1f;
    tissueBlood->set_color(tissueColor);
}

engine::Sequence tissueCollision::returnTissue() {
    auto* drag = tool_on<tissueDrag>(tissue.get());
    if (drag) {
        drag->canMove = false;
        // The tissue is tweened home directly and stays locked. The 0.295 s move fits inside the
        // 0.3 s wait, so it is home before the tray changes.
        engine::iTween::move_to(*tissue, {{"position", drag->home}, {"time", 0.295f}, {"islocal", true}});
    }
    co_await engine::Wait{0.3f};
    // The component is looked up again after the wait instead of relying on the pointer obtained
    // before it.
    if ((drag = tool_on<tissueDrag>(tissue.get()))) drag->canMove = false;
    tray_next();
}

// ---- finger

void fingerCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("finger")) return;
    finger = &other.game_object();
    SoundControlPanel::Play(&SoundControlPanel::PlayFingerAttached);
    // The loose finger's picture is swapped for the one drawn on the hand; the object itself stays
    // active and moves under its new parent.
    show(finger->get_component<engine::Image>(), false);
    show(injurdFinger.get(), true);
    // Has to come before the finger changes parent: the dish is found by searching upwards, and
    // afterwards it may no longer be above the finger.
    if (auto* dish = finger->get_component_in_parent<fingerDishDrag>()) dish->canMove = false;
    mark_hint_done(hint.get());
    if (fingerParent) finger->transform().set_parent(&fingerParent->transform());
    finger->transform().set_local_position({0, 0, 0});
    start_sequence("nextTool");
}

engine::Sequence fingerCollision::nextTool() {
    co_await engine::Wait{0.301f};
    tray_next();
}

// ---- magnifier

magnifyingToolDrag* magnifyingCollision::drag() const {
    return get_component<magnifyingToolDrag>();
}

// Both colliders go off, so the magnifier settles on the finger once. It is locked and hung on the
// finger until switchScreen() sends it back.
void magnifyingCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("finger")) return;
    SoundControlPanel::Play(&SoundControlPanel::playToolCollisionSound);
    other.set_enabled(false);
    collider_on(&game_object(), false);
    if (auto* hints = get_component<HintController>()) hints->DisableHint(hints->hints);
    // Comes after DisableHint(), so this spot's hint is left ready to be lit again.
    rearm_hint(magnifyingHintOBJECT.get());
    if (magnifyingToolDrag* d = drag()) d->canMove = false;
    transform().set_parent(&other.transform());
    transform().set_local_position(magnifyingCollisionPosition);
    start_sequence("switchScreen");
}

// Starts the fade to the cell panel first and changes the finger's pictures 2 s later. The
// magnifier is then unlocked for its way home, and after 0.301 s locked again and hidden.
engine::Sequence magnifyingCollision::switchScreen() {
    fade_to(cellJoinPanel.get(), false);
    if (originalParent) transform().set_parent(&originalParent->transform());
    co_await engine::Wait{2};
    show(fingerInjured.get(), false);
    show(fingerrrrr.get(), true);
    if (finger) finger->transform().set_local_position({-24, -41, 0});
    if (magnifyingToolDrag* d = drag()) {
        d->canMove = true;
        d->EndDrag();
    }
    co_await engine::Wait{0.301f};
    if (magnifyingToolDrag* d = drag()) {
        d->canMove = false;
        show(d->thisImage(), false);
    }
}

// ---- tool lock

void toolLockController::unlock(engine::GameObject* tool) {
    // The previous tool goes off before the null check, so unlocking null simply puts the current
    // tool away. Unlocking the same tool twice turns it off and on again.
    if (currentObject) currentObject->set_active(false);
    if (!tool) return;
    tool->set_active(true);
    currentObject = tool;
}

// ---- cell panel

void cellJoinerCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("celljoiner")) return;
    SoundControlPanel::Play(&SoundControlPanel::playCellPickupSound);
    collider_on(&game_object(), false);
    // The joiner takes on the cell's tag, for example "bottombackleft", and so remembers what it
    // carries. No longer tagged "celljoiner", it is ignored by the other bottom cells until the
    // top cell restores the tag.
    other.game_object().set_tag(game_object().tag());
    if (hint) mark_hint_done(&hint->game_object());
    // The matching top's hint is made ready before EnableHint() below, since a hint still marked
    // done would not be lit.
    if (correspondentHint) rearm_hint(&correspondentHint->game_object());
    if (auto* hints = cellJoinerTool ? cellJoinerTool->get_component<HintController>() : nullptr)
        hints->DisableHint(hints->hints);
    cellJoinerDrag::hasCollidedWithBottom = true;
    if (auto* hints = other.game_object().get_component<HintController>()) hints->EnableHint(hints->hints2);
}

// Tells whether a carried bottom belongs on this top: "midcellbottom" with "midcelltop" is true,
// "bottombackleft" with "topfrontleft" is false. Tags outside the table never match. The table's
// size is the laser's cell count, so a new cell has to be added to both.
bool celljoinerTopCollision::pairs(const std::string& carried, const std::string& top) {
    static const std::array<std::pair<const char*, const char*>, laserCollision::kCells> kPairs{{
        {"bottombackleft", "topbackleft"},
        {"bottombackright", "topbackright"},
        {"bottomfrontleft", "topfrontleft"},
        {"bottomfrontright", "topfrontright"},
        {"midcellbottom", "midcelltop"},
    }};
    for (auto& [bottom, above] : kPairs)
        if (carried == bottom && top == above) return true;
    return false;
}

void celljoinerTopCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!cellJoinerDrag::hasCollidedWithBottom || !pairs(other.game_object().tag(), game_object().tag()))
        return;
    SoundControlPanel::Play(&SoundControlPanel::playCellAttachSound);
    // The laser refuses a cell whose hint is done, so this also permits the laser to work on the
    // tower just built.
    rearm_hint(hintLaser.get());
    collider_on(&game_object(), false);
    celljoinerTool = &other.game_object();
    if (auto* joiner = tool_on<cellJoinerDrag>(celljoinerTool.get())) joiner->canMove = false;
    if (cellTowerImage) {
        cellTowerImage->game_object().set_active(true);
        // The tower grows to full size from whatever scale the scene gave it.
        engine::iTween::scale_to(cellTowerImage->game_object(),
                                 {{"scale", engine::Vector3(1, 1, 1)}, {"islocal", true}});
    }
    if (hint) mark_hint_done(&hint->game_object());
    // Flag and tag are cleared together: the joiner is empty again, and the next bottom cell will
    // accept it.
    cellJoinerDrag::hasCollidedWithBottom = false;
    celljoinerTool->set_tag("celljoiner");
    start_sequence("backToTray");
}

// Returns the joiner, then waits out its glide and the panel's slide before the laser appears,
// about 0.66 s after the join (0.01 + 0.301 + 0.35).
engine::Sequence celljoinerTopCollision::backToTray() {
    co_await engine::Wait{0.01f};
    if (auto* joiner = tool_on<cellJoinerDrag>(celljoinerTool.get())) {
        joiner->canMove = true;
        joiner->EndDrag();
    }
    co_await engine::Wait{0.301f};
    panel_slide_out();
    co_await engine::Wait{0.35f};
    panel_show(&toolRegulatorPanel::laser);
}

void laserCollision::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.compare_tag("laserTool")) return;
    auto* item = hint ? hint->get_component<hintItem>() : nullptr;
    // The hint doubles as a record that this cell has been treated, so a second touch doesn't
    // raise the count.
    if (item && item->isDone) return;
    // As the last sibling this parent is drawn over the others, which keeps the laser at work in
    // view.
    if (ParentToBeBoughtInFront) ParentToBeBoughtInFront->transform().set_as_last_sibling();
    SoundControlPanel::Play(&SoundControlPanel::playlaserSound);
    engine::log_info("Hollen");
    mark_hint_done(hint.get());
    laserTool = &other.game_object();
    if (auto* laser = tool_on<laserDrag>(laserTool.get())) laser->canMove = false;
    collider_on(&game_object(), false);
    // The laser hangs on the cell while it fires, so collisionPosition is measured from the cell.
    laserTool->transform().set_parent(&transform());
    laserTool->transform().set_local_position(collisionPosition);
    start_sequence("moveBack");
}

// Counts the cell at once, then lets the laser work for 1.98 s before it is unlocked and sent home
// under its original parent.
engine::Sequence laserCollision::moveBack() {
    ++laserCount;
    engine::log_info("laser count is : " + std::to_string(laserCount));
    co_await engine::Wait{1.98f};
    SoundControlPanel::Play(&SoundControlPanel::stoplaserSound);
    if (laserTool && originalParent) laserTool->transform().set_parent(&originalParent->transform());
    if (auto* laser = tool_on<laserDrag>(laserTool.get())) {
        laser->canMove = true;
        laser->EndDrag();
    }
    co_await engine::Wait{0.301f};
    // With the last cell done the panel fades and no further tool is called. Otherwise the panel
    // slides out and the joiner returns 0.7 s later for the next pair.
    if (laserCount >= kCells) {
        fade_to(cellPanel.get(), true);
        co_return;
    }
    panel_slide_out();
    co_await engine::Wait{0.7f};
    panel_show(&toolRegulatorPanel::cellJoiner);
}

// ---- registration

void scissorsCollision::register_type() {
    engine::Registry::instance()
        .add<scissorsCollision>("Mother_Module.scissorsCollision")
        .field("targetScissorChild", &scissorsCollision::targetScissorChild)
        .field("scissorOpen", &scissorsCollision::scissorOpen)
        .field("scissorClose", &scissorsCollision::scissorClose)
        .field("scissorHoldingBandageLeft", &scissorsCollision::scissorHoldingBandageLeft)
        .field("scissorHoldingBandageRight", &scissorsCollision::scissorHoldingBandageRight)
        .field("bandage", &scissorsCollision::bandage)
        .field("bandageLeft", &scissorsCollision::bandageLeft)
        .field("bandageRight", &scissorsCollision::bandageRight)
        .field("scissorCollisionPosition", &scissorsCollision::scissorCollisionPosition)
        .field("scissorDestinationPosition", &scissorsCollision::scissorDestinationPosition)
        .field("originalParent", &scissorsCollision::originalParent)
        .field("handForShake", &scissorsCollision::handForShake)
        .method("scissorAnim", &scissorsCollision::scissorAnim)
        .sequence("scissorCut", &scissorsCollision::scissorCut)
        .sequence("scissorMove", &scissorsCollision::scissorMove)
        .sequence("NEXTtool", &scissorsCollision::NEXTtool);
}

void plateController::register_type() {
    engine::Registry::instance()
        .add<plateController>("Mother_Module.plateController")
        .field("bandageLeft", &plateController::bandageLeft)
        .field("bandageRight", &plateController::bandageRight)
        .method("leftImageEnable", &plateController::leftImageEnable)
        .method("rightImageEnable", &plateController::rightImageEnable);
}

void tissueCollision::register_type() {
    engine::Registry::instance()
        .add<tissueCollision>("Mother_Module.tissueCollision")
        .field("tissueBlood", &tissueCollision::tissueBlood)
        .field("hint", &tissueCollision::hint)
        .field("handShake", &tissueCollision::handShake)
        .method("alfaFadeOut", &tissueCollision::alfaFadeOut)
        .sequence("returnTissue", &tissueCollision::returnTissue);
}

void fingerCollision::register_type() {
    engine::Registry::instance()
        .add<fingerCollision>("Mother_Module.fingerCollision")
        .field("fingerParent", &fingerCollision::fingerParent)
        .field("injurdFinger", &fingerCollision::injurdFinger)
        .field("hint", &fingerCollision::hint)
        .sequence("nextTool", &fingerCollision::nextTool);
}

void magnifyingCollision::register_type() {
    engine::Registry::instance()
        .add<magnifyingCollision>("Mother_Module.magnifyingCollision")
        .field("magnifyingCollisionPosition", &magnifyingCollision::magnifyingCollisionPosition)
        .field("magnifyingHintOBJECT", &magnifyingCollision::magnifyingHintOBJECT)
        .field("cellJoinPanel", &magnifyingCollision::cellJoinPanel)
        .field("originalParent", &magnifyingCollision::originalParent)
        .field("finger", &magnifyingCollision::finger)
        .field("fingerInjured", &magnifyingCollision::fingerInjured)
        .field("fingerrrrr", &magnifyingCollision::fingerrrrr)
        .sequence("switchScreen", &magnifyingCollision::switchScreen);
}

void toolLockController::register_type() {
    engine::Registry::instance()
        .add<toolLockController>("Mother_Module.toolLockController")
        .field("scissor", &toolLockController::scissor)
        .field("laser", &toolLockController::laser)
        .field("tissue", &toolLockController::tissue)
        .field("fingerdish", &toolLockController::fingerdish)
        .field("magnifyingGlass", &toolLockController::magnifyingGlass)
        .method("unlockScissor", &toolLockController::unlockScissor)
        .method("unlockLaser", &toolLockController::unlockLaser)
        .method("unlocktissue", &toolLockController::unlocktissue)
        .method("unlockFingerdish", &toolLockController::unlockFingerdish)
        .method("unlockMagnifyingGlass", &toolLockController::unlockMagnifyingGlass);
}

// No sequence is listed, since picking up a bottom cell is finished within the trigger itself.
void cellJoinerCollision::register_type() {
    engine::Registry::instance()
        .add<cellJoinerCollision>("Mother_Module.cellJoinerCollision")
        .field("hint", &cellJoinerCollision::hint)
        .field("correspondentHint", &cellJoinerCollision::correspondentHint)
        .field("cellJoinerTool", &cellJoinerCollision::cellJoinerTool);
}

void celljoinerTopCollision::register_type() {
    engine::Registry::instance()
        .add<celljoinerTopCollision>("Mother_Module.celljoinerTopCollision")
        .field("cellTowerImage", &celljoinerTopCollision::cellTowerImage)
        .field("hint", &celljoinerTopCollision::hint)
        .field("hintLaser", &celljoinerTopCollision::hintLaser)
        .sequence("backToTray", &celljoinerTopCollision::backToTray);
}

// The name "moveBack" must keep its capital B to match the call in the trigger.
void laserCollision::register_type() {
    engine::Registry::instance()
        .add<laserCollision>("Mother_Module.laserCollision")
        .field("hint", &laserCollision::hint)
        .field("laserTool", &laserCollision::laserTool)
        .field("collisionPosition", &laserCollision::collisionPosition)
        .field("originalParent", &laserCollision::originalParent)
        .field("ParentToBeBoughtInFront", &laserCollision::ParentToBeBoughtInFront)
        .field("cellPanel", &laserCollision::cellPanel)
        .sequence("moveBack", &laserCollision::moveBack);
}

}  // namespace Mother_Module
