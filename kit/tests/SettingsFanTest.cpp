/*
 * Checks the parts of a settings menu whose buttons fan out from a gear: where a button goes, how
 * it travels, when the gear can be pressed, and how the music switch orders its work. The fan
 * tests share one small canvas and run the sim to moments before and after an arrival. The music
 * order test needs no scene, as it passes in callbacks that write to a log. Several calls leave
 * out a gear, a button or a picture on purpose, because callers may lack them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/MenuSlide.h"
#include "kit/SettingsFan.h"
#include "kit/tests/KitTestSupport.h"

namespace {

using engine::Vector3;
using kit::FanPlace;

// A gear at (10, 20, 0) and two buttons under it at (1, 2, 3) and (4, 5, 6), of no hospital.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "rect_transform": {"size": [1280, 720]},
   "components": [{"type": "Canvas"}],
   "children": [
    {"name": "Gear", "rect_transform": {"anchored_position": [10, 20], "size": [80, 80]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Home", "transform": {"position": [1, 2, 3]}},
    {"name": "Music", "transform": {"position": [4, 5, 6]}}]}]})";

// Loads the scene and runs one frame before each test, so the tests begin with objects that have
// already started. Positions are read in local space, under the canvas.
class SettingsFan : public kittest::KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        ASSERT_TRUE(sim.load_json(kScene));
        sim.frames(1);
    }
    Vector3 at(const char* path) { return object(path).transform().local_position(); }
};

void expect_near(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
    EXPECT_NEAR(a.z, b.z, 0.01f);
}

TEST_F(SettingsFan, PlacesAreWorkedOutFromTheButtonTheGearOrNothingAxisByAxis) {
    using F = FanPlace::From;
    // On each axis the place is an offset plus a base taken from the origin, the gear or the
    // button. Home at (1, 2, 3) moved by (0, -107) gives (1, 2 - 107) = (1, -105), with z at 0
    // unless its depth is kept. The mixed row takes -6 from the origin, 0 + 20 from the gear and 0
    // + 3 from the button.
    const struct {
        const char* what;
        FanPlace place;
        Vector3 expected;
    } cases[] = {
        {"fixed", kit::fan_at({7, 8, 9}), {7, 8, 9}},
        {"by, depth zero", kit::fan_by(0, -107), {1, -105, 0}},
        {"by, depth kept", kit::fan_by(90, -92, true), {91, -90, 3}},
        {"the gear", kit::fan_gear(), {10, 20, 0}},
        {"mixed: fixed x, the gear's y, own depth", {{-6, 0, 0}, F::Origin, F::Gear, F::Button}, {-6, 20, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expect_near(c.place.of(object("Canvas/Home"), &object("Canvas/Gear")), c.expected);
    }
    // No gear stands at the origin.
    expect_near(kit::fan_gear().of(object("Canvas/Home"), nullptr), {0, 0, 0});
}

// A leg's numbers are its duration and its delay. Going out, Music arrives at 0.2 + 0.2 = 0.4;
// coming back, Home arrives at 0.2 + 0.4 = 0.6, so a different button ends each fan. The entry
// without a button would take 5 seconds, and must be skipped or it would hold back the end.
TEST_F(SettingsFan, ButtonsGoOutAndBackAndTheLastToArriveEndsTheFan) {
    engine::GameObject& gear = object("Canvas/Gear");
    int ends = 0;
    std::vector<std::string> order;
    auto fan = [&](bool opening) {
        kit::fan_buttons(
            {{&object("Canvas/Home"), {kit::fan_by(0, -100)}, {kit::fan_gear(), 0.2f, 0.4f}},
             {&object("Canvas/Music"), {kit::fan_by(0, -200), 0.2f, 0.2f}, {kit::fan_gear(), 0.2f, 0.2f}},
             {nullptr, {kit::fan_at({0, 0, 0}), 5}, {kit::fan_at({0, 0, 0}), 5}}},
            kit::FanTween::Slide, opening, &gear, [&] { ++ends; });
    };
    fan(true);
    sim.run(0.3);
    EXPECT_EQ(ends, 0) << "the music button starts later and has not arrived";
    expect_near(at("Canvas/Home"), {1, -98, 0});
    sim.run(0.2);
    EXPECT_EQ(ends, 1);
    expect_near(at("Canvas/Music"), {4, -195, 0});
    kit::end_slides(object("Canvas/Home"));
    kit::end_slides(object("Canvas/Music"));

    // Back, the home button arrives last.
    fan(false);
    // Music arrived at 0.4, but the end has to wait for Home.
    sim.run(0.45);
    EXPECT_EQ(ends, 1);
    expect_near(at("Canvas/Music"), {10, 20, 0});
    sim.run(0.2);
    EXPECT_EQ(ends, 2);
    expect_near(at("Canvas/Home"), {10, 20, 0});
}

// Ends on the exact target although the spring ease is in use: 0.6 seconds is past the duration of
// 0.5. No end callback is given here, so it has to be optional.
TEST_F(SettingsFan, LibraryTweensMoveTheButtonsWithTheirEase) {
    kit::fan_buttons({{&object("Canvas/Home"),
                       {kit::fan_at({50, 0, 0}), 0.5f, 0, engine::EaseType::Spring},
                       {kit::fan_at({0, 0, 0})}}},
                     kit::FanTween::Library, true, nullptr);
    EXPECT_TRUE(object("Canvas/Home").get_components<engine::TweenPosition>().empty());
    sim.run(0.6);
    expect_near(at("Canvas/Home"), {50, 0, 0});
}

TEST_F(SettingsFan, TheGearIsLockedAndFreedAndAGearWithoutAButtonIsLeftAlone) {
    engine::GameObject& gear = object("Canvas/Gear");
    kit::set_gear_usable(&gear, false);
    EXPECT_FALSE(gear.get_component<engine::Button>()->interactable);
    kit::set_gear_usable(&gear, true);
    EXPECT_TRUE(gear.get_component<engine::Button>()->interactable);
    // Home has no Button and the next call has no gear at all; both have to return without doing
    // anything.
    kit::set_gear_usable(&object("Canvas/Home"), false);
    kit::set_gear_usable(nullptr, false);
}

TEST(MusicSwitch, EachOrderPutsTheMusicAgainstTheStoreAsItsVariantWants) {
    using O = kit::MusicSwitch::Order;
    // The orders differ in what comes first. Bank silences before it stores but stores before it
    // sounds, KeyFirst stores first both ways, and MusicFirst stores last both ways.
    const struct {
        O order;
        bool wasOn;
        const char* expected;
    } cases[] = {
        {O::Bank, true, "silence store0"},       {O::Bank, false, "store1 sound"},
        {O::KeyFirst, true, "store0 silence"},   {O::KeyFirst, false, "store1 sound"},
        {O::MusicFirst, true, "silence store0"}, {O::MusicFirst, false, "sound store1"},
    };
    for (const auto& c : cases) {
        std::string log;
        auto note = [&log](const std::string& s) { log += (log.empty() ? "" : " ") + s; };
        engine::Sprite on = engine::Sprite::placeholder("On"), off = engine::Sprite::placeholder("Off");
        // The picture is null, so the log holds nothing but the order of the three callbacks.
        kit::MusicSwitch music{nullptr,
                               &on,
                               &off,
                               [&](bool v) { note(v ? "store1" : "store0"); },
                               [&] { note("silence"); },
                               [&] { note("sound"); },
                               c.order};
        // flip takes the state before the press and returns the new one.
        EXPECT_EQ(music.flip(c.wasOn), !c.wasOn);
        EXPECT_EQ(log, c.expected) << static_cast<int>(c.order) << " " << c.wasOn;
    }
}

TEST_F(SettingsFan, TheMusicPictureFollowsTheSwitchAndMissingPartsAreSkipped) {
    auto& image = component<engine::Image>("Canvas/Gear");
    engine::Sprite on = engine::Sprite::placeholder("On"), off = engine::Sprite::placeholder("Off");
    kit::MusicSwitch music{&image, &on, &off};
    EXPECT_FALSE(music.flip(true));
    EXPECT_EQ(image.sprite.name(), "Off");
    EXPECT_TRUE(music.flip(false));
    EXPECT_EQ(image.sprite.name(), "On");
    // A switch with no picture, sprites or callbacks must still flip, so each part is checked
    // before it is used.
    kit::MusicSwitch{}.flip(true);
}

}  // namespace
