#include "foot/surgeries/surgery3/Surgery3Tools.h"

#include <array>
#include <string_view>

#include "engine/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/iTween.h"
#include "engine/ui/RectTransform.h"
#include "foot/frame/FootServices.h"
#include "foot/surgeries/ToolSteps.h"

namespace FootSurgery_Module {

using ToolRef = engine::Ref<engine::GameObject>;
using ImageRef = engine::Ref<engine::Image>;
using Sprites = std::vector<engine::Sprite>;

namespace {

constexpr const char* kOperationScene = "Gameplay3 (1)_FootSurgery";

void moveLocal(engine::GameObject& o, const engine::Vector3& to, float time) {
    engine::iTween::move_to(
        o, {{"position", to}, {"time", time}, {"easetype", engine::EaseType::Linear}, {"islocal", true}});
}

void turnLocal(engine::GameObject& o, const engine::Vector3& to, float time) {
    engine::iTween::rotate_to(
        o, {{"rotation", to}, {"time", time}, {"easetype", engine::EaseType::Linear}, {"islocal", true}});
}

template <class Tween>
void playTween(engine::GameObject& o, bool forward) {
    auto* tween = o.get_component<Tween>();
    if (!tween) throw engine::MissingReference(o.name() + " has no tween to play");
    tween->play(forward);
}

void fadeLine(engine::Image& image, float alpha, float seconds) {
    image.cross_fade_alpha(alpha, seconds, false);
}

void setSize(engine::Image& image, float width, float height) {
    if (auto* rt = image.rect_transform()) rt->set_size_delta({width, height});
}

}  // namespace

engine::Sequence resizeWound(ImageRef first, ImageRef second, float& width, float to, float step,
                             float height) {
    while (width != to) {
        width += step;
        setSize(*first, width, 685);
        co_await engine::Wait{0.01f};
        setSize(*second, width, height);
    }
}

// ---- x-ray

namespace FootSurgery_Module {

G3XrayScript::G3XrayScript() : InHandTool({0, 16, 0}, false) {
    targetTag = "Ankle";
}

void G3XrayScript::Start() {
    fade(*fadeImage, 0, 1);
    // The bone shows on the x-ray only, never before the scan.
    fade(*bone, 0, 0);
}

void G3XrayScript::on_target(engine::Collider2D& ankle) {
    ankle.set_enabled(false);
    if (hint) hint->set_enabled(false);
    detach();
    lock();
    slideTo({-26, 420, 0});
    start_sequence("ScanningAnimation");
}

engine::Sequence G3XrayScript::ScanningAnimation() {
    for (;;) {
        co_await engine::Wait{0.5f};
        for (engine::Image* line : {blueLine.get(), greenLine.get()}) {
            line->game_object().set_active(true);
            playTween<engine::TweenPosition>(line->game_object(), true);
        }
        play(&SoundController_Foot::XraySound);
        co_await engine::Wait{1};
        playTween<engine::TweenPosition>(blueLine->game_object(), false);
        playTween<engine::TweenPosition>(greenLine->game_object(), false);
        co_await engine::Wait{1};
        if (--count != 0) continue;
        play(&SoundController_Foot::PauseSound);
        fade(*blueLine, 0, 0.5f);
        fade(*greenLine, 0, 0.5f);
        co_await engine::Wait{1};
        start_sequence("BoneFadeInOut");
        co_return;
    }
}

engine::Sequence G3XrayScript::BoneFadeInOut() {
    for (float alpha : {1.0f, 0.3f, 1.0f, 0.3f, 1.0f}) {
        fade(*bone, alpha, 0.5f);
        co_await engine::Wait{1};
    }
    finishAt(*foot, Emotion::Happy);
    lock();
    slideTo({0, 53, 0});
    co_await engine::Wait{1};
    engine::iTween::scale_to(*nextButton, {{"scale", engine::Vector3{0.9f, 0.9f, 0.9f}},
                                           {"time", 1.0f},
                                           {"easetype", engine::EaseType::Spring},
                                           {"islocal", true}});
    play(&SoundController_Foot::InjectionInsertSound);
    co_await engine::Wait{1};
}

void G3XrayScript::ProceedClick(int) {
    play(&SoundController_Foot::TapOnWoundSound);
    leave_to(kOperationScene);
}

void G3XrayScript::register_type() {
    engine::Registry::instance()
        .add<G3XrayScript>("FootSurgery_Module.FootSurgery_Module.G3XrayScript")
        .base<InHandTool>()
        .field("blueLine", &G3XrayScript::blueLine)
        .field("greenLine", &G3XrayScript::greenLine)
        .field("bone", &G3XrayScript::bone)
        .field("fadeImage", &G3XrayScript::fadeImage)
        .field("nextButton", &G3XrayScript::nextButton)
        .field("foot", &G3XrayScript::foot)
        .field<ToolRef>("xrayInHand", &G3XrayScript::handPicture)
        .method("ProceedClick", &G3XrayScript::ProceedClick)
        .sequence("ScanningAnimation", &G3XrayScript::ScanningAnimation)
        .sequence("BoneFadeInOut", &G3XrayScript::BoneFadeInOut);
}

}  // namespace FootSurgery_Module

// ---- guide line

void G3GuideLineScript::Start() {
    guideline = get_component<engine::Image>();
    if (guideline) fadeLine(*guideline, 0, 0);
}

engine::Sequence G3GuideLineScript::GuidelineFadeInOut() {
    while (!isEnable) {
        co_await engine::Wait{0.3f};
        if (guideline) fadeLine(*guideline, 1, 0.3f);
        co_await engine::Wait{0.1f};
        if (guideline) fadeLine(*guideline, 0, 0.3f);
    }
}

engine::Sequence G3GuideLineScript::FadeIn(bool temp) {
    isEnable = temp;
    co_await engine::Wait{0.5f};
    if (guideline) fadeLine(*guideline, 1, 0);
}

void G3GuideLineScript::GuideLineFadeInAnimation(bool) {
    start_sequence(FadeIn(true));
}

void G3GuideLineScript::register_type() {
    engine::Registry::instance()
        .add<G3GuideLineScript>("FootSurgery_Module.G3GuideLineScript")
        .method("BoolSet", &G3GuideLineScript::BoolSet)
        .method("GuideLineFadeInAnimation", &G3GuideLineScript::GuideLineFadeInAnimation)
        .method("StartGuideLineAnimation", &G3GuideLineScript::StartGuideLineAnimation)
        .sequence("GuidelineFadeInOut", &G3GuideLineScript::GuidelineFadeInOut);
}

// ---- scalpel

G3KnifeScript::G3KnifeScript() : InHandTool({0, 0, 0}, false) {
    targetTag = "GuideLine";
}

void G3KnifeScript::Start() {
    fade(*fadeImage, 0, 1);
}

void G3KnifeScript::on_pick_up() {
    guideLine->isEnable = false;
    guideLine->start_sequence("GuidelineFadeInOut");
}

void G3KnifeScript::on_target(engine::Collider2D& line) {
    // Once on the line the scalpel is the in-hand picture's: the tray tool passing the line again is nothing.
    if (locked()) return;
    if (hint) hintController->HintEnable(*hint);
    lock();
    guideLine->start_sequence(guideLine->FadeIn(true));
    engine::GameObject& blade = *handPicture;
    blade.transform().set_parent(&line.transform(), true);
    play(&SoundController_Foot::InjectionInsertSound);
    react(Emotion::Sad);
    blade.transform().set_local_euler_angles({0, 0, 0});
    moveLocal(blade, {-88, -100, 0}, 0.5f);
    slideTo({0, 0, 0});
}

void G3KnifeScript::register_type() {
    engine::Registry::instance()
        .add<G3KnifeScript>("FootSurgery_Module.G3KnifeScript")
        .base<InHandTool>()
        .field("guideLine", &G3KnifeScript::guideLine)
        .field("fadeImage", &G3KnifeScript::fadeImage)
        .field<ToolRef>("knifeInHand", &G3KnifeScript::handPicture);
}

G3KnifeDragOnCut::G3KnifeDragOnCut() : FillDrag({0, 27, 0}, -4, 0.009f) {}

void G3KnifeDragOnCut::on_filled() {
    if (hint) hint->set_enabled(false);
    lock();
    if (engine::Transform* tray = knife->transform().parent()) transform().set_parent(tray, true);
    transform().set_local_euler_angles({0, 0, -45});
    slideHome();
    gameManager->EnableParticle(engine::Vector3{147, -147, -100});
    react(Emotion::None);
    start_sequence("FinishTool");
}

engine::Sequence G3KnifeDragOnCut::FinishTool() {
    fade(*guideLine, 0, 0);
    co_await engine::Wait{1};
    HandOver();
}

void G3KnifeDragOnCut::register_type() {
    engine::Registry::instance()
        .add<G3KnifeDragOnCut>("FootSurgery_Module.G3KnifeDragOnCut")
        .base<FillDrag>()
        .field<ImageRef>("cut", &G3KnifeDragOnCut::fill)
        .field("knife", &G3KnifeDragOnCut::knife)
        .field("guideLine", &G3KnifeDragOnCut::guideLine)
        .field<ToolRef>("forceps", &G3KnifeDragOnCut::nextTool)
        .sequence("FinishTool", &G3KnifeDragOnCut::FinishTool);
}

// ---- forceps

G3ForcepScript::G3ForcepScript() : InHandTool({0, 43, 0}, false) {
    targetTag = "Cut";
    returnTime = 0.1f;
}

void G3ForcepScript::showLook(bool in) {
    if (auto* own = get_component<engine::Image>()) own->set_enabled(!in);
    bool first = forcepNo == 1;
    engine::GameObject& forceps = first ? *forcep1InHand : *forcep2InHand;
    forceps.set_active(in);
    size_t which = first ? 0 : 1;
    if (which < forcepHints.size() && forcepHints[which]) {
        if (in)
            hintController->HintEnable(*forcepHints[which]);
        else
            hintController->HintDisable(*forcepHints[which]);
    }
}

void G3ForcepScript::on_target(engine::Collider2D& cut) {
    if (locked()) return;
    cutTarget = &cut.game_object();
    detach();
    lock();
    inHand = false;
    bool first = forcepNo == 1;
    engine::GameObject& forceps = first ? *forcep1InHand : *forcep2InHand;
    if (auto* box = forceps.get_component<engine::BoxCollider2D>()) box->set_enabled(false);
    engine::Transform* wound = cut.transform().parent();
    forceps.transform().set_parent(wound ? wound : &cut.transform(), true);
    forceps.transform().set_local_position({0, 0, 0});
    play(&SoundController_Foot::InjectionInsertSound);
    react(Emotion::Sad);
    forceps.transform().set_local_position(first ? engine::Vector3{-117, 17, 0}
                                                 : engine::Vector3{233, 150, 0});
    forceps.transform().set_local_euler_angles({0, 0, first ? -46.0f : 119.0f});
    size_t which = first ? 0 : 1;
    if (which < forcepHints.size() && forcepHints[which]) forcepHints[which]->set_enabled(false);
    if (first) {
        start_sequence("ParentToolBack");
        forcepNo = 2;
    } else {
        start_sequence("WoundOpen");
    }
}

engine::Sequence G3ForcepScript::ParentToolBack() {
    co_await engine::Wait{1};
    slideTo(home, 0);
    if (auto* own = get_component<engine::Image>()) own->set_enabled(true);
    co_await engine::Wait{0.5f};
    unlock();
}

engine::Sequence G3ForcepScript::WoundOpen() {
    moveLocal(*forcep1InHand, {-223, -25, 0}, 1.8f);
    turnLocal(*forcep1InHand, {0, 0, -40}, 1.5f);
    moveLocal(*forcep2InHand, {319, 215, 0}, 1.8f);
    turnLocal(*forcep2InHand, {0, 0, 125}, 1.5f);
    height = 685;
    co_await resizeWound(OpenBody, ForMask, width, 385, 5, height);
    finishAt(cutTarget ? *cutTarget : OpenBody->game_object(), Emotion::Sad);
    co_await engine::Wait{1};
    HandOver();
}

void G3ForcepScript::register_type() {
    engine::Registry::instance()
        .add<G3ForcepScript>("FootSurgery_Module.G3ForcepScript")
        .base<InHandTool>()
        .field("forcep1InHand", &G3ForcepScript::forcep1InHand)
        .field("forcep2InHand", &G3ForcepScript::forcep2InHand)
        .field("forcepNo", &G3ForcepScript::forcepNo)
        .field("hint", &G3ForcepScript::forcepHints)
        .field("OpenBody", &G3ForcepScript::OpenBody)
        .field("ForMask", &G3ForcepScript::ForMask)
        .field<ToolRef>("tube", &G3ForcepScript::nextTool)
        .sequence("ParentToolBack", &G3ForcepScript::ParentToolBack)
        .sequence("WoundOpen", &G3ForcepScript::WoundOpen);
}

// ---- crack tube and bone setting

G3TubeScript::G3TubeScript() : InHandTool({0, 0, 0}, false) {
    targetTag = "Crack";
}

void G3TubeScript::on_target(engine::Collider2D& target) {
    if (locked()) return;
    target.set_enabled(false);
    detach();
    lock();
    inHand = true;
    hide_hint();
    placeUnder(*foot, {0, 0, 0});
    transform().set_local_position({144, 57, 0});
    play(&SoundController_Foot::TubeSound);
    playTween<engine::TweenScale>(tube->game_object(), true);
    playTween<engine::TweenPosition>(game_object(), true);
    start_sequence("FinishTool");
}

engine::Sequence G3TubeScript::FinishTool() {
    co_await engine::Wait{2};
    fade(*tube, 0, 1);
    fade(*crack, 0, 1);
    co_await engine::Wait{1};
    backUnder(*tray);
    lock();
    slideHome();
    ToolSpriteChange();
    finishAt(crack->game_object(), Emotion::Happy);
    toolController->TrayReverseAnimation();
    co_await engine::Wait{0.5f};
    isClicked = true;
    detach();
    hintOnBrokenBone->transform().set_as_last_sibling();
    hintController->HintEnable(*hintOnBrokenBone);
}

void G3TubeScript::BoneClick() {
    if (!isClicked) return;
    isClicked = false;
    hintOnBrokenBone->set_enabled(false);
    play(&SoundController_Foot::BoneClickSound);
    playTween<engine::TweenRotation>(*brokenBone, true);
    start_sequence("ToolChange");
}

engine::Sequence G3TubeScript::ToolChange() {
    finishAt(*brokenBone, Emotion::None);
    co_await engine::Wait{1};
    HandOver();
}

void G3TubeScript::register_type() {
    engine::Registry::instance()
        .add<G3TubeScript>("FootSurgery_Module.G3TubeScript")
        .base<InHandTool>()
        .field<engine::Vector3>("finalPos", &G3TubeScript::home)
        .field<ToolRef>("tubeInHand", &G3TubeScript::handPicture)
        .field("foot", &G3TubeScript::foot)
        .field("tray", &G3TubeScript::tray)
        .field("brokenBone", &G3TubeScript::brokenBone)
        .field("tube", &G3TubeScript::tube)
        .field("crack", &G3TubeScript::crack)
        .field("hintOnBrokenBone", &G3TubeScript::hintOnBrokenBone)
        .field<ToolRef>("plate", &G3TubeScript::nextTool)
        .method("BoneClick", &G3TubeScript::BoneClick)
        .sequence("FinishTool", &G3TubeScript::FinishTool)
        .sequence("ToolChange", &G3TubeScript::ToolChange);
}

// ---- plate

G3PlateScript::G3PlateScript() : InHandTool({0, 0, 0}, false) {
    targetTag = "Bone";
}

void G3PlateScript::on_target(engine::Collider2D& bone) {
    if (locked()) return;
    bone.set_enabled(false);
    lock();
    if (hint) hint->set_enabled(false);
    engine::GameObject& plate = *handPicture;
    engine::Transform* on = bone.transform().parent();
    plate.transform().set_parent(on ? on : &bone.transform(), true);
    plate.transform().set_local_position({0, 0, 0});
    plate.transform().set_local_position({9, -54, 0});
    play(&SoundController_Foot::PlateSound);
    plate.transform().set_local_euler_angles({0, 0, 8.4f});
    start_sequence("FinishTool");
}

engine::Sequence G3PlateScript::FinishTool() {
    co_await engine::Wait{1};
    finishAt(*handPicture, Emotion::Happy);
    slideHome();
    HandOver();
}

void G3PlateScript::register_type() {
    engine::Registry::instance()
        .add<G3PlateScript>("FootSurgery_Module.G3PlateScript")
        .base<InHandTool>()
        .field<engine::Vector3>("finalPos", &G3PlateScript::home)
        .field<ToolRef>("plateInHand", &G3PlateScript::handPicture)
        .field<ToolRef>("screw", &G3PlateScript::nextTool)
        .sequence("FinishTool", &G3PlateScript::FinishTool);
}

// ---- screws

G3ScrewScript::G3ScrewScript() : FootTool({0, 0, 0}) {
    targetTag = "Screw";
}

void G3ScrewScript::on_target(engine::Collider2D& hole) {
    if (locked() || count <= 0) return;
    hide_hint();
    detach();
    play(&SoundController_Foot::ScrewPlacingSound);
    lock();
    hole.set_enabled(false);
    showChildImage(hole.game_object(), 0, false);
    if (auto* sits = hole.get_component<engine::Image>()) sits->set_enabled(true);
    image().set_enabled(false);
    slideTo(home, 0);
    finishAt(hole.game_object(), Emotion::None);
    if (--count > 0) {
        start_sequence("ToolEnableAndTagChange");
        return;
    }
    lock();
    start_sequence("FinishTool");
}

engine::Sequence G3ScrewScript::ToolEnableAndTagChange() {
    co_await engine::Wait{0.2f};
    image().set_enabled(true);
    unlock();
}

engine::Sequence G3ScrewScript::FinishTool() {
    for (size_t i = 0; i < hints.size(); ++i) {
        if (hints[i]) {
            hints[i]->set_enabled(true);
            hints[i]->game_object().set_active(false);
        }
        co_await engine::Wait{0.1f};
        if (i < screwColliders.size() && screwColliders[i]) screwColliders[i]->set_enabled(true);
    }
    co_await engine::Wait{1};
    HandOver();
}

void G3ScrewScript::register_type() {
    engine::Registry::instance()
        .add<G3ScrewScript>("FootSurgery_Module.G3ScrewScript")
        .base<FootTool>()
        .field<engine::Vector3>("FinalPos", &G3ScrewScript::home)
        .field("screwColliders", &G3ScrewScript::screwColliders)
        .field<ToolRef>("drillMachine", &G3ScrewScript::nextTool)
        .sequence("ToolEnableAndTagChange", &G3ScrewScript::ToolEnableAndTagChange)
        .sequence("FinishTool", &G3ScrewScript::FinishTool);
}

// ---- drill and wound closing

namespace {

struct DrillPlace {
    std::string_view screw;
    engine::Vector3 position;
    float angle;
};

constexpr std::array<DrillPlace, 5> kDrillPlaces{{{"Screw (1)", {56, -10, 0}, 33.6f},
                                                  {"Screw (2)", {-81, -56, 0}, 22.8f},
                                                  {"Screw (3)", {-36, -117, 0}, 26.4f},
                                                  {"Screw (4)", {77, -65, 0}, 30},
                                                  {"Screw (5)", {87, -216, 0}, 27.3f}}};

}  // namespace

G3DrillScript::G3DrillScript() : InHandTool({0, 0, 0}, true) {
    targetTag = "Screw";
}

void G3DrillScript::showLook(bool in) {
    InHandTool::showLook(in);
    if (in) start_sequence("DrillAnimation");
}

engine::Sequence G3DrillScript::DrillAnimation() {
    auto* running = handPicture->get_component<engine::Image>();
    while (inHand) {
        play(&SoundController_Foot::DrillSound);
        co_await engine::Wait{0.1f};
        if (running && !drills.empty()) running->sprite = drills[0];
        co_await engine::Wait{0.1f};
        if (running && drills.size() > 1) running->sprite = drills[1];
    }
    play(&SoundController_Foot::PauseSound);
}

void G3DrillScript::on_target(engine::Collider2D& screw) {
    if (locked()) return;
    const DrillPlace* place = nullptr;
    for (const DrillPlace& p : kDrillPlaces)
        if (screw.name() == p.screw) place = &p;
    if (!place) return;
    hide_hint();
    lock();
    inHand = true;
    screw.set_enabled(false);
    showChildImage(screw.game_object(), 0, false);
    placeUnder(*foot, {0, 0, 0});
    detach();
    transform().set_local_position(place->position);
    transform().set_local_euler_angles({0, 0, place->angle});
    playTween<engine::TweenScale>(screw.game_object(), true);
    playTween<engine::TweenRotation>(screw.game_object(), true);
    --count;
    start_sequence(BoolDisable(&screw.game_object()));
}

engine::Sequence G3DrillScript::BoolDisable(ToolRef screw) {
    co_await engine::Wait{1.5f};
    if (auto* turn = screw->get_component<engine::TweenRotation>()) turn->set_enabled(false);
    finishAt(*screw, Emotion::None);
    inHand = false;
    co_await engine::Wait{0.5f};
    lock();
    backUnder(*tray);
    InHandTool::showLook(false);
    slideTo(ItemPos);
    if (count != 0) {
        start_sequence("TagChange");
        co_return;
    }
    start_sequence("ForcepReverseAnimation");
}

engine::Sequence G3DrillScript::TagChange() {
    co_await engine::Wait{1.5f};
    unlock();
}

engine::Sequence G3DrillScript::ForcepReverseAnimation() {
    moveLocal(*forcep1InHand, {-117, 17, 0}, 1.3f);
    turnLocal(*forcep1InHand, {0, 0, -46}, 1.5f);
    moveLocal(*forcep2InHand, {233, 150, 0}, 1.3f);
    turnLocal(*forcep2InHand, {0, 0, 119}, 1.5f);
    width = 385;
    height = 685;
    co_await resizeWound(ForMask, OpenBody, width, 0, -5, height);
    co_await engine::Wait{1};
    moveLocal(*forcep1InHand, {-1177, 17, 0}, 1);
    co_await engine::Wait{1};
    moveLocal(*forcep2InHand, {700, 150, 0}, 1);
    finishAt(*foot, Emotion::None);
    co_await engine::Wait{1};
    HandOver();
}

void G3DrillScript::register_type() {
    engine::Registry::instance()
        .add<G3DrillScript>("FootSurgery_Module.G3DrillScript")
        .base<InHandTool>()
        .field<ToolRef>("drillInHand", &G3DrillScript::handPicture)
        .field("drills", &G3DrillScript::drills)
        .field("foot", &G3DrillScript::foot)
        .field("tray", &G3DrillScript::tray)
        .field("OpenBody", &G3DrillScript::OpenBody)
        .field("ForMask", &G3DrillScript::ForMask)
        .field("forcep1InHand", &G3DrillScript::forcep1InHand)
        .field("forcep2InHand", &G3DrillScript::forcep2InHand)
        .field<ToolRef>("stapler", &G3DrillScript::nextTool)
        .sequence("DrillAnimation", &G3DrillScript::DrillAnimation)
        .sequence("TagChange", &G3DrillScript::TagChange)
        .sequence("ForcepReverseAnimation", &G3DrillScript::ForcepReverseAnimation);
}

// ---- stapler

G3StaplerScript::G3StaplerScript() : InHandTool({0, 0, 0}, true) {
    targetTag = "CutClose";
}

void G3StaplerScript::show_hint() {
    if (static_cast<size_t>(count) < hints.size() && hints[static_cast<size_t>(count)])
        hintController->HintEnable(*hints[static_cast<size_t>(count)]);
}

void G3StaplerScript::hide_hint() {
    if (static_cast<size_t>(count) < hints.size() && hints[static_cast<size_t>(count)])
        hintController->HintDisable(*hints[static_cast<size_t>(count)]);
}

void G3StaplerScript::on_target(engine::Collider2D& stitch) {
    if (locked()) return;
    hide_hint();
    stitch.set_enabled(false);
    lock();
    detach();
    placeUnder(stitch.game_object(), {0, 0, 0});
    transform().set_local_position({48, -4, 0});
    react(Emotion::Sad);
    start_sequence("StaplerAnimation");
    inHand = true;
}

engine::Sequence G3StaplerScript::StaplerAnimation() {
    playTween<engine::TweenRotation>(*handPicture, true);
    co_await engine::Wait{0.2f};
    co_await pressStapler(moveableStapler);
    if (static_cast<size_t>(count) < stitchSprite.size())
        set_picture(*cut, stitchSprite[static_cast<size_t>(count)], true);
    co_await engine::Wait{0.5f};
    playTween<engine::TweenRotation>(*handPicture, false);
    finishAt(cut->game_object(), Emotion::Happy);
    start_sequence("ToolBack");
    co_await engine::Wait{0.5f};
}

engine::Sequence G3StaplerScript::ToolBack() {
    ToolSpriteChange();
    backUnder(*tray);
    slideTo(ItemPos);
    co_await engine::Wait{1};
    unlock();
    ++count;
    if (count != static_cast<int>(stitches.size())) {
        if (static_cast<size_t>(count) < stitches.size() && stitches[static_cast<size_t>(count)])
            stitches[static_cast<size_t>(count)]->set_enabled(true);
        co_return;
    }
    lock();
    slideTo(ItemPos);
    co_await engine::Wait{1};
    endSurgery(*levelCompletePopup, 4);
}

void G3StaplerScript::register_type() {
    engine::Registry::instance()
        .add<G3StaplerScript>("FootSurgery_Module.G3StaplerScript")
        .base<InHandTool>()
        .field<ToolRef>("staplerInHand", &G3StaplerScript::handPicture)
        .field("moveableStapler", &G3StaplerScript::moveableStapler)
        .field("tray", &G3StaplerScript::tray)
        .field("cut", &G3StaplerScript::cut)
        .field("count", &G3StaplerScript::count)
        .field("stitches", &G3StaplerScript::stitches)
        .non_empty()
        .field("stitchSprite", &G3StaplerScript::stitchSprite)
        .field("levelCompletePopup", &G3StaplerScript::levelCompletePopup)
        .sequence("StaplerAnimation", &G3StaplerScript::StaplerAnimation)
        .sequence("ToolBack", &G3StaplerScript::ToolBack);
}

void register_surgery3() {
    InHandTool::register_type();
    FootSurgery_Module::G3XrayScript::register_type();
    G3GuideLineScript::register_type();
    G3KnifeScript::register_type();
    G3KnifeDragOnCut::register_type();
    G3ForcepScript::register_type();
    G3TubeScript::register_type();
    G3PlateScript::register_type();
    G3ScrewScript::register_type();
    G3DrillScript::register_type();
    G3StaplerScript::register_type();
}

}  // namespace FootSurgery_Module
