#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "general/RubStep.h"
#include "general/TweezerTray.h"
#include "general/levels/EarLevel.h"
#include "general/levels/HeadSurgeryGameManager.h"
#include "general/tests/GeneralTestSupport.h"
#include "kit/tests/Fixtures.h"
#include "kit/tests/GameTest.h"

namespace {

using namespace gentest;
using GeneralHospital_Module::HeadSurgeryGameManager;

const std::string G = "GeneralHospital_Module.";

Json box() {
    return {{"type", "BoxCollider2D"}, {"size", {10, 10}}, {"is_trigger", true}};
}

// A target: an image of the given alpha with a trigger.
Json target(const std::string& name, float alpha = 1) {
    return ui(name, {image(alpha), box()});
}

Json ref_image(const std::string& name) {
    return scene_ref("Canvas/" + name, "Image");
}

class GeneralSteps : public kittest::GameTest {
  protected:
    void load(Json extra) {
        ASSERT_TRUE(sim.load_json(manager_scene(std::move(extra)).dump()));
        sim.run(0.6);
    }
    engine::Collider2D& collider(const std::string& name) {
        return *object("Canvas/" + name).get_component<engine::Collider2D>();
    }
    engine::Image& picture(const std::string& name) { return component<engine::Image>("Canvas/" + name); }
    HeadSurgeryGameManager& manager() { return component<HeadSurgeryGameManager>("Manager"); }
    bool tool_on(const std::string& field) { return active("Canvas/Tray/Field_" + field); }
};

// ---- the rub members

struct RubCase {
    const char* type;
    const char* tool;
    const char* overlayField;  // nullptr: none
    std::vector<std::string> targets;
    const char* listField;                  // the targets as one list field, or nullptr
    std::vector<const char*> targetFields;  // or one field per target
    int contacts;  // contacts that complete the step, cycling over the targets; 0: never
};

class RubMembers : public GeneralSteps, public ::testing::WithParamInterface<RubCase> {};

// Each member completes on the contact its numbers give, not one earlier; a tool of another name never does.
TEST_P(RubMembers, CompleteOnTheirOwnCount) {
    const RubCase& c = GetParam();
    Json step = {{"type", G + c.type},
                 {"particle", scene_ref(std::string("Canvas/") + c.tool + "/Sparks", "ParticleSystem")}};
    if (c.overlayField) step[c.overlayField] = scene_ref(std::string("Canvas/") + c.tool + "/Dirty", "Image");
    if (c.listField) {
        Json list = Json::array();
        for (auto& t : c.targets)
            list.push_back(ref_image(t));
        step[c.listField] = list;
    }
    for (size_t i = 0; i < c.targetFields.size(); ++i)
        step[c.targetFields[i]] = ref_image(c.targets[i]);
    Json extra = Json::array({ui(c.tool, {image(), step, box()}, {ui("Dirty", {image(0)}), sparks()})});
    for (auto& t : c.targets)
        extra.push_back(target(t));
    load(extra);
    auto& rub = component<GeneralHospital_Module::RubStep>(std::string("Canvas/") + c.tool);
    int doneAt = 0, n = 0;
    for (int i = 0; i < 400 && !rub.finished(); ++i) {
        const std::string& t = c.targets[i % c.targets.size()];
        if (!active("Canvas/" + t)) continue;  // a cleared target takes no more contacts
        rub.OnTriggerEnter2D(collider(t));
        ++n;
        if (rub.finished()) doneAt = n;
    }
    EXPECT_EQ(doneAt, c.contacts);
    EXPECT_EQ(sim.errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    General, RubMembers,
    ::testing::Values(
        RubCase{"CottonCollision", "Cotton1", "dirtyCottonAlpha", {"Wound"}, nullptr, {}, 20},
        RubCase{"CottonCollision", "Cotton2", "dirtyCottonAlpha", {"Wound"}, nullptr, {}, 0},
        // The blood is clear long before; the cotton's own layer decides.
        RubCase{"KneeCottonCollisiom", "KneeCotton", "dirtyCottonAlpha", {"Blood"}, nullptr, {}, 20},
        RubCase{"KneeIceCollision", "Ice", nullptr, {"IceInjury"}, nullptr, {}, 20},
        RubCase{"FingerCottonCollision", "CottonFinger", "dirtyCotton", {"Blood"}, nullptr, {}, 20},
        RubCase{"FingerTissueCollision",
                "TissueFinger",
                "dirtyTissue",
                {"BloodDirt", "Swelling"},
                nullptr,
                {"clotBlood", "swelling"},
                40},
        RubCase{"FingerCottonInjruyCollision",
                "CottonFinger1",
                "dirtyCotton",
                {"SteelInjury1", "SteelInjury2"},
                "injuries",
                {},
                20},
        // An opaque wound takes two rubs and is gone with the second.
        RubCase{"ArmCottonInjuryCollision",
                "ArmCotton",
                "dirtyCotton",
                {"SteelInjury1", "SteelInjury2"},
                "injuries",
                {},
                4},
        RubCase{"EarBudCollision", "CottonBud", nullptr, {"CottonBudDirt"}, nullptr, {"dirt"}, 20},
        RubCase{"EarWaterCollision",
                "TissueEar",
                "waterTissue",
                {"SplashTissue1", "SplashTissue2", "SplashTissue3"},
                "water",
                {},
                30}),
    [](const ::testing::TestParamInfo<RubCase>& info) {
        return std::string(info.param.type) + "_" + info.param.tool;
    });

// ---- the antiseptic bottle

struct BottleCase {
    const char* type;
    bool byTag;  // the shoulder's target is tagged "Chalay" and its liquid found by name
    float pourEnd;
    const char* next;
    bool cutOffWhilePouring;
    bool liquidGoes;
};

class Bottles : public GeneralSteps, public ::testing::WithParamInterface<BottleCase> {};

// The bottle pours for its time, the liquid shows on the cut, the next tool comes 2 s after the pour ends;
// the arm's and the finger's cut takes no contact while the bottle pours and takes the next tool's after.
TEST_P(Bottles, PourThenHandOverToTheNextTool) {
    const BottleCase& c = GetParam();
    Json step = {
        {"type", G + c.type},
        {c.byTag ? "capOnTray" : "cap", scene_ref("Canvas/Cap")},
        {c.byTag ? "liquidParticle" : "antisepticLiquid", scene_ref("Canvas/Bottle/Pour", "ParticleSystem")},
        {"particle", scene_ref("Canvas/Bottle/Sparks", "ParticleSystem")}};
    if (!c.byTag) step["ointmentOnCut"] = ref_image("LiquidOnCut");
    Json cut = target(c.byTag ? "Wound" : "Cut");
    if (c.byTag) cut["tag"] = "Chalay";
    Json pour = ui("Pour", {{{"type", "ParticleSystem"}, {"play_on_awake", false}, {"loop", false}}});
    load(Json::array({ui("Bottle", {image(), step, box()}, {ui("Lid", {image()}), pour, sparks()}),
                      ui("Cap", {image()}), cut, ui("LiquidOnCut", {image()})}));
    sim.frames(2);
    engine::Image& liquid = picture("LiquidOnCut");
    EXPECT_NEAR(liquid.fade_alpha(), 0, 1e-3);  // hidden when the bottle first runs
    const std::string cutName = c.byTag ? "Wound" : "Cut";
    component<GeneralHospital_Module::Step>("Canvas/Bottle").OnTriggerEnter2D(collider(cutName));
    EXPECT_TRUE(object("Canvas/Bottle").compare_tag("NotMove"));
    EXPECT_EQ(collider(cutName).enabled(), !c.cutOffWhilePouring);
    EXPECT_EQ(collider("Bottle").enabled(), c.cutOffWhilePouring);
    sim.run(c.pourEnd - 0.1f);
    EXPECT_NEAR(liquid.fade_alpha(), 1, 1e-3);
    EXPECT_EQ(collider(cutName).enabled(), !c.cutOffWhilePouring);
    sim.run(0.2f);
    EXPECT_TRUE(collider(cutName).enabled());
    EXPECT_FALSE(tool_on(c.next));
    sim.run(1.8f);  // 1.9 s after the pour
    EXPECT_FALSE(tool_on(c.next));
    sim.run(0.2f);
    EXPECT_TRUE(tool_on(c.next));
    EXPECT_NEAR(liquid.fade_alpha(), c.liquidGoes ? 0 : 1, 1e-3);
    EXPECT_NEAR(object("Canvas/Bottle").transform().local_euler_angles().z, 0, 1e-3);
    EXPECT_EQ(sim.errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    General, Bottles,
    ::testing::Values(BottleCase{"ArmAntisepticCollision", false, 4, "bandage", true, true},
                      BottleCase{"AntisepticCollision", false, 4, "tissue", true, true},
                      BottleCase{"ShoulderAntisepticCollision", true, 3.8f, "tissue1", false, false}),
    [](const ::testing::TestParamInfo<BottleCase>& info) { return std::string(info.param.type); });

// ---- the bandage that ends a level

struct BandageCase {
    const char* type;
    const char* target;
    bool toolStays;  // laid on the wound itself, not vanished into a grown bandage
    float popupAt;
    const char* unlocks;
    int trayHint;
};

class Bandages : public GeneralSteps, public ::testing::WithParamInterface<BandageCase> {};

// The unlock key is stored at the contact, the tray's last hint goes at once, the popup comes at the level's
// time; the head's bandage is laid on the wound, the others vanish into the one that grows on the cut; the
// knee, seventh on the selection screen, opens button 8.
TEST_P(Bandages, StoreTheKeyAtOnceAndShowThePopupInTime) {
    const BandageCase& c = GetParam();
    auto ps = [](const char* name) { return sparks(name); };
    Json popup = ui("Popup", {},
                    {ui("Sign", {{{"type", "TweenPosition"}, {"from", {0, 0, 0}}, {"to", {0, 10, 0}}}}),
                     ui("Stamp1", {}, {}, false), ui("Stamp2", {}, {}, false), ps("C1"), ps("C2"), ps("C3")},
                    false);
    Json step = {{"type", G + c.type},
                 {"bandage", scene_ref("Canvas/OnCut")},
                 {"particle", scene_ref("Canvas/Bandage/Sparks", "ParticleSystem")},
                 {"completePopup", scene_ref("Canvas/Popup")},
                 {"sign", scene_ref("Canvas/Popup/Sign", "TweenPosition")},
                 {"stamp1", scene_ref("Canvas/Popup/Stamp1")},
                 {"stamp2", scene_ref("Canvas/Popup/Stamp2")},
                 {"completeParticle1", scene_ref("Canvas/Popup/C1", "ParticleSystem")},
                 {"completeParticle2", scene_ref("Canvas/Popup/C2", "ParticleSystem")},
                 {"completeParticle3", scene_ref("Canvas/Popup/C3", "ParticleSystem")}};
    load(Json::array({ui("Bandage", {image(), step, box()}, {sparks()}), target(c.target),
                      ui("OnCut", {image()}), popup}));
    manager().show_hint(c.trayHint, true);
    engine::Collider2D& tool = collider("Bandage");
    engine::Collider2D& wound = collider(c.target);
    component<GeneralHospital_Module::Step>("Canvas/Bandage").OnTriggerEnter2D(wound);
    EXPECT_EQ(engine::Prefs::current().get_int(c.unlocks, 0), 1);
    EXPECT_FALSE(active("Canvas/Hints/Hint" + std::to_string(c.trayHint)));
    EXPECT_EQ(wound.enabled(), c.toolStays);
    EXPECT_EQ(tool.enabled(), !c.toolStays);
    EXPECT_EQ(tool.get_component<engine::Image>()->enabled(), c.toolStays);
    EXPECT_EQ(tool.transform().parent() == &wound.transform(), c.toolStays);
    if (c.popupAt > 0) {
        sim.run(c.popupAt - 0.05f);
        EXPECT_FALSE(active("Canvas/Popup"));
        sim.run(0.1f);
    } else {
        sim.frames(1);
    }
    EXPECT_TRUE(active("Canvas/Popup"));
    sim.run(2);
    EXPECT_NE(active("Canvas/Popup/Stamp1"), active("Canvas/Popup/Stamp2"));
    EXPECT_EQ(sim.errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    General, Bandages,
    ::testing::Values(BandageCase{"BandageCollision", "InjurySmall", true, 3, "Genrallevel_1_unlock", 4},
                      BandageCase{"armBandageCollision", "Cut", false, 1.5f, "Genrallevel_6_unlock", 38},
                      BandageCase{"FingerBandageCollision", "Cut", false, 2.5f, "Genrallevel_7_unlock", 25},
                      BandageCase{"KneeBandageCollsion", "Cut", false, 0, "Genrallevel_8_unlock", 5}),
    [](const ::testing::TestParamInfo<BandageCase>& info) { return std::string(info.param.type); });

// ---- the tweezer and the side tray

struct HandOverCase {
    const char* tweezer;
    const char* pick;
    const char* tray;
    int heldAfterDrop;   // nailNo once the piece is on the side tray
    int emptyDropClips;  // tray clips of a contact with an empty tweezer
};

class HandOver : public GeneralSteps, public ::testing::WithParamInterface<HandOverCase> {};

// A held piece blocks every other pick; the side tray takes it and frees the tweezer. The arm's tray forgets
// the piece; the finger's keeps its number, so an empty tweezer lays the last piece down again.
TEST_P(HandOver, OnePieceAtATime) {
    const HandOverCase& c = GetParam();
    const std::string tw = c.tweezer;
    Json pick = {{"type", G + c.pick},
                 {"sideTray", scene_ref("Canvas/SideTray", "TweenPosition")},
                 {"particle", scene_ref("Canvas/" + tw + "/Sparks", "ParticleSystem")}};
    Json tray = {{"type", G + c.tray},
                 {"laid", {scene_ref("Canvas/SideTray/Laid1"), scene_ref("Canvas/SideTray/Laid2")}},
                 {"tweezer", scene_ref("Canvas/" + tw, G + c.pick)},
                 {"particle", scene_ref("Canvas/SideTray/Sparks", "ParticleSystem")}};
    Json side =
        ui("SideTray",
           {image(), box(), {{"type", "TweenPosition"}, {"from", {0, 0, 0}}, {"to", {0, 10, 0}}}, tray},
           {ui("Laid1", {image()}, {}, false), ui("Laid2", {image()}, {}, false), sparks()});
    load(Json::array({ui(tw, {image(), pick, box()}, {sparks()}), side, target("Steel1"), target("Steel2")}));
    auto& tweezer = component<GeneralHospital_Module::TweezerPick>("Canvas/" + tw);
    auto& sideTray = component<GeneralHospital_Module::SideTray>("Canvas/SideTray");
    tweezer.OnTriggerEnter2D(collider("Steel1"));
    EXPECT_TRUE(HeadSurgeryGameManager::isCollide);
    EXPECT_EQ(HeadSurgeryGameManager::nailNo, 0);
    EXPECT_FALSE(active("Canvas/Steel1"));
    tweezer.OnTriggerEnter2D(collider("Steel2"));
    EXPECT_TRUE(active("Canvas/Steel2"));
    EXPECT_EQ(HeadSurgeryGameManager::nailNo, 0);
    sideTray.OnTriggerEnter2D(collider(tw));
    EXPECT_FALSE(HeadSurgeryGameManager::isCollide);
    EXPECT_EQ(HeadSurgeryGameManager::nailNo, c.heldAfterDrop);
    EXPECT_TRUE(active("Canvas/SideTray/Laid1"));
    sim.frames(1);
    int clips = plays("GeneralTrayCollision");
    sideTray.OnTriggerEnter2D(collider(tw));
    sim.frames(1);
    EXPECT_EQ(plays("GeneralTrayCollision") - clips, c.emptyDropClips);
    EXPECT_FALSE(object("Canvas/" + tw).compare_tag("NotMove"));  // pieces remain: the step goes on
    tweezer.OnTriggerEnter2D(collider("Steel2"));
    EXPECT_FALSE(active("Canvas/Steel2"));
    EXPECT_EQ(HeadSurgeryGameManager::nailNo, 1);
}

INSTANTIATE_TEST_SUITE_P(
    General, HandOver,
    ::testing::Values(HandOverCase{"ArmTweezer", "ArmTweezerCollsion", "ArmSideTrayCollision", -1, 0},
                      HandOverCase{"FingerTweezer", "FingerTweezerCollision", "FingerSideTrayCollision", 0,
                                   1}),
    [](const ::testing::TestParamInfo<HandOverCase>& info) { return std::string(info.param.tweezer); });

// ---- the ear's held steps and its end

// The spot fades only while the laser is over it, picks up where it stopped, and ends once.
TEST_F(GeneralSteps, TheLaserSpotFadesOnlyWhileTheLaserStaysAndEndsOnce) {
    Json spot = ui("LaserSpot", {image(),
                                 box(),
                                 {{"type", G + "EarLaserCollision"},
                                  {"laser", ref_image("Laser")},
                                  {"particle", scene_ref("Canvas/Sparks", "ParticleSystem")}}});
    load(Json::array({spot, ui("Laser", {image(), box()}), sparks()}));
    auto& laser = component<GeneralHospital_Module::EarLaserCollision>("Canvas/LaserSpot");
    engine::Image& faded = picture("LaserSpot");
    laser.OnTriggerEnter2D(collider("Laser"));
    sim.frames(100);
    EXPECT_NEAR(faded.color().a, 0.5f, 1e-3);
    laser.OnTriggerExit2D(collider("Laser"));
    sim.frames(50);
    EXPECT_NEAR(faded.color().a, 0.5f, 1e-3);
    manager().show_hint(3, true);
    laser.OnTriggerEnter2D(collider("Laser"));
    sim.frames(100);
    EXPECT_TRUE(active("Canvas/Hints/Hint3"));
    sim.frames(1);  // the 201st frame over the spot
    EXPECT_FALSE(active("Canvas/Hints/Hint3"));
    EXPECT_TRUE(object("Canvas/Laser").compare_tag("NotMove"));
    manager().show_hint(3, true);
    sim.frames(30);
    EXPECT_TRUE(active("Canvas/Hints/Hint3"));  // no second end
    sim.run(2);
    EXPECT_TRUE(tool_on("tube"));
}

// The ice fades the bruise every half second; the twentieth call ends the level and marks "Surgery1" done.
TEST_F(GeneralSteps, TheEarIceEndsTheLevelOnItsTwentiethCall) {
    Json ice = ui("EarIce",
                  {image(),
                   box(),
                   {{"type", G + "EarIceCollision"},
                    {"redness", ref_image("IceInjury")},
                    {"particle", scene_ref("Canvas/EarIce/Sparks", "ParticleSystem")},
                    {"completePopup", scene_ref("Canvas/Popup")}}},
                  {sparks()});
    load(Json::array({ice, target("IceInjury"), ui("Popup", {}, {}, false)}));
    component<GeneralHospital_Module::EarIceCollision>("Canvas/EarIce")
        .OnTriggerEnter2D(collider("IceInjury"));
    sim.run(9.9f);
    EXPECT_EQ(engine::Prefs::current().get_int("Surgery1", 0), 0);
    EXPECT_GT(picture("IceInjury").color().a, 0);
    sim.run(0.2f);
    EXPECT_EQ(engine::Prefs::current().get_int("Surgery1", 0), 1);
    EXPECT_LE(picture("IceInjury").color().a, 0);
}

// ---- the tissue steps that no chain brings: a scene offers the tissue by its own means

// The driver's tissue, moved by the tray's drag handler (hint 0), with its soiled layer and sparks, beside
// the head's bold injury (its box off until the driver's tissue entry) and the arm's blood.
Json tissue_scene(const std::string& name, const std::string& type, const std::string& overlayField,
                  bool onTray, Json fields = Json::object()) {
    std::string path = "Canvas/" + name;
    Json step = {{"type", G + type},
                 {overlayField, scene_ref(path + "/Dirty", "Image")},
                 {"particle", scene_ref(path + "/Sparks", "ParticleSystem")}};
    for (auto& [k, v] : fields.items())
        step[k] = v;
    auto call = [&](const std::string& method, bool hint) {
        Json c = {{"target", scene_ref(path, G + "ItemsDrag")}, {"method", method}};
        if (hint) c["int"] = 0;
        return Json::array({c});
    };
    Json drag = {{"type", "EventTrigger"},
                 {"triggers",
                  {{{"event_id", "BeginDrag"}, {"callback", call("BeginDrag", true)}},
                   {{"event_id", "Drag"}, {"callback", call("Drag", false)}},
                   {{"event_id", "EndDrag"}, {"callback", call("EndDrag", true)}}}}};
    Json tool = ui(name,
                   {{{"type", "Image"}, {"raycast_target", true}},
                    drag,
                    {{"type", G + "ItemsDrag"}},
                    step,
                    {{"type", "BoxCollider2D"}, {"size", {60, 60}}, {"is_trigger", true}},
                    {{"type", "Rigidbody2D"}, {"body_type", "Kinematic"}}},
                   {ui("Dirty", {image(0)}), sparks()}, onTray);
    tool["rect_transform"]["anchored_position"] = {450, 0};
    tool["transform"] = {{"scale", {0.5, 0.5, 0.5}}};
    auto spot = [](const std::string& spotName, float x, float y, bool on) {
        Json o = ui(spotName,
                    {image(),
                     {{"type", "BoxCollider2D"}, {"size", {60, 60}}, {"is_trigger", true}, {"enabled", on}}});
        o["rect_transform"]["anchored_position"] = {x, y};
        return o;
    };
    Json extra = Json::array({tool, spot("InjuryBold", -200, 150, false), spot("Blood", -200, -200, true)});
    return manager_scene(extra,
                         {{"tissue", scene_ref(path)}, {"boldInjury", scene_ref("Canvas/InjuryBold")}});
}

const std::string& kHeadTissue =
    kittest::fixture("general/Steps/head-tissue",
                     tissue_scene("Tissue1", "TissueCollision", "dirtyTissueAlpha", false).dump());
const std::string& kArmTissue = kittest::fixture(
    "general/Steps/arm-tissue",
    tissue_scene("ArmTissue", "ArmTissueCollision", "dirtyTissue", true, {{"blood", ref_image("Blood")}})
        .dump());

struct TissueCase {
    const char* name;
    const char* tool;
    const std::string* scene;
    const char* target;
    const char* other;        // the other tissue's target, which this one ignores
    bool entered;             // brought by the driver's tissue entry; otherwise on the tray from the start
    bool backToWhereItBegan;  // to the handler's recorded place; otherwise to (0, 20)
    bool boxesOff;            // its own and the target's box colliders go off at the end
    const char* next;
    const char* out;  // the driver's tool that the step's hand-over sends away
};

class Tissues : public GeneralSteps, public ::testing::WithParamInterface<TissueCase> {
  protected:
    engine::Vector2 at(const std::string& name) {
        engine::Vector3 p = object("Canvas/" + name).transform().position();
        return {p.x, p.y};
    }
    // Onto the target and away again, as a child rubs.
    void rub(const std::string& target, int times) {
        engine::Vector2 on = at(target), away = on + engine::Vector2{0.9f, 0};
        for (int i = 0; i < times; ++i) {
            move_to(on, 0.1f);
            sim.frames(2);
            move_to(away, 0.1f);
            sim.frames(2);
        }
    }
};

// Dragged on and off its target, the tissue counts one rub a contact and ignores the other target; the
// twentieth ends it: locked, half size, back in the tray, the sparks on the target, the next tool 2.5 s on.
TEST_P(Tissues, TwentyRubsEndTheStepAndBringTheNextTool) {
    const TissueCase& c = GetParam();
    const std::string tool = std::string("Canvas/") + c.tool;
    ASSERT_TRUE(sim.load_json(*c.scene));
    sim.run(0.6);
    if (c.entered) {
        EXPECT_FALSE(active(tool));
        manager().ActiveTissue();
        sim.run(2.6);
        EXPECT_TRUE(collider("InjuryBold").enabled());
    }
    ASSERT_TRUE(active(tool));
    engine::Vector3 slot = object(tool).transform().local_position();
    press_and_move(tool, at(c.other), 0.3f);
    sim.frames(2);
    EXPECT_EQ(plays("GeneralRubbing"), 0) << "the other target is no rub";
    rub(c.target, 19);
    auto& step = component<GeneralHospital_Module::RubStep>(tool);
    EXPECT_FALSE(step.finished());
    EXPECT_EQ(plays("GeneralRubbing"), 19);
    EXPECT_NEAR(picture(c.target).color().a, 0.05f, 1e-3);
    rub(c.target, 1);
    EXPECT_TRUE(step.finished());
    EXPECT_TRUE(object(tool).compare_tag("NotMove"));
    EXPECT_EQ(collider(c.tool).enabled(), !c.boxesOff);
    EXPECT_EQ(collider(c.target).enabled(), !c.boxesOff);
    EXPECT_TRUE(active(std::string("Canvas/") + c.target + "/Sparks"));
    release();
    sim.run(0.3);
    engine::Vector3 rest = c.backToWhereItBegan ? slot : engine::Vector3{0, 20, 0};
    engine::Vector3 p = object(tool).transform().local_position();
    EXPECT_NEAR(p.x, rest.x, 0.5);
    EXPECT_NEAR(p.y, rest.y, 0.5);
    EXPECT_NEAR(object(tool).transform().local_scale().x, 0.5f, 1e-4);
    EXPECT_FALSE(tool_on(c.next));
    sim.run(2.3);
    EXPECT_TRUE(tool_on(c.next));
    EXPECT_FALSE(tool_on(c.out));
    EXPECT_EQ(plays("GeneralRubbing"), 20);
    EXPECT_EQ(sim.errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(General, Tissues,
                         ::testing::Values(TissueCase{"Head", "Tissue1", &kHeadTissue, "InjuryBold", "Blood",
                                                      true, true, true, "bandage", "plier"},
                                           TissueCase{"Arm", "ArmTissue", &kArmTissue, "Blood", "InjuryBold",
                                                      false, false, false, "pyodine", "cotton"}),
                         [](const ::testing::TestParamInfo<TissueCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
