/*
 * Checks the two uses of a surgery scene's fade: a stage change that switches a panel while the
 * screen is dark, and a level end that leads on to the popup and unlocks the next level. Results
 * are read from the scene's objects, from the saved keys and from the trace of key writes and
 * analytics events. The level numbers are static and outlive a scene load, so tests set them
 * before ending a level. The waits are added up to land just before and just after each expected
 * change.
 */
#include <string>
#include <vector>

#include "frame/Gameplay_Selection.h"
#include "kit/SceneFade.h"
#include "mother/frame/Fade_Mother.h"
#include "mother/frame/selectionManager.h"
#include "mother/tests/MotherTestSupport.h"

namespace {

using Mother_Module::Fade_Mother;
using Mother_Module::selectionManager;

// A surgery scene's fade and level-complete popup, a hidden panel, and a tray that slides away at the end.
const std::string kScene = mothertest::canvas_scene(R"([
    {"name": "Panel", "active": false, "rect_transform": {"size": [1280, 720]}},
    {"name": "Tears", "rect_transform": {"size": [50, 50]}},
    {"name": "Border", "rect_transform": {"size": [1280, 720]}},
    {"name": "Tray", "rect_transform": {"anchored_position": [560, 0], "size": [200, 600]},
     "components": [{"type": "TweenPosition", "from": [800, 0, 0], "to": [560, 0, 0], "duration": 0.5,
                     "enabled": false}]},
    {"name": "Pre1", "rect_transform": {"size": [50, 50]}},
    {"name": "Pre2", "rect_transform": {"size": [50, 50]}},
    {"name": "Backdrop", "active": false, "rect_transform": {"size": [1280, 720]},
     "components": [{"type": "Image", "enabled": false}]},
    {"name": "Popup", "active": false, "rect_transform": {"size": [600, 400]}, "transform": {"scale": [0, 0, 0]},
     "components": [{"type": "Image"}]},
    {"name": "Fade", "active": false, "rect_transform": {"size": [1280, 720]},
     "components": [{"type": "Image", "color": [0, 0, 0, 1]}]}])",
                                                    R"(
  {"name": "Fader", "components": [{"type": "Mother_Module.Fade_Mother", "tears": {"ref": "Canvas/Tears"},
    "fadeImage": {"ref": "Canvas/Fade"}, "bloodBorder": {"ref": "Canvas/Border"}}]},
  {"name": "Popups", "components": [{"type": "Mother_Module.PopupManager",
    "PopUp": {"ref": "Canvas/Popup", "component": "Image"},
    "transparentBG": {"ref": "Canvas/Backdrop", "component": "Image"},
    "pre1": {"ref": "Canvas/Pre1"}, "pre2": {"ref": "Canvas/Pre2"}}]},
  {"name": "Regulator", "components": [{"type": "Mother_Module.ToolRegulator", "Tray": {"ref": "Canvas/Tray"},
    "isSixthScene": true}]})");

// Loads the scene with panel, popup and fade all hidden, so a test can tell that the code under
// test brought them in.
class MotherLevelEnd : public mothertest::MotherTest {
  protected:
    void SetUp() override { ASSERT_TRUE(sim.load_json(kScene)); }
    Fade_Mother& fade() { return component<Fade_Mother>("Fader"); }
    float alpha() { return object("Canvas/Fade").get_component<engine::Image>()->fade_alpha(); }
    // The level end is the fade with true as its second argument; the stage change passes false
    // and brings no popup. fadePrep goes before fadeIn.
    void end_level() {
        fade().fadePrep();
        fade().fadeIn(&any("Canvas/Panel"), true);
    }
    // Looks for both texts in the same event: a "Completed" event for another level, or another
    // kind of event for this one, does not count.
    bool completed(const std::string& level) {
        for (auto& e : sim.trace().find("analytics", "LevelProgression"))
            if (e.data.dump().find("\"Completed\"") != std::string::npos &&
                e.data.dump().find("Level no " + level) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(MotherLevelEnd, AStageChangeSwitchesThePanelBehindTheDarkenedScreenAndClears) {
    Mother_Module::fade_to(&any("Canvas/Panel"), false);
    EXPECT_TRUE(active("Canvas/Fade"));
    sim.run(1.6);
    EXPECT_NEAR(alpha(), kit::kHeldFadeAlpha, 0.02);
    EXPECT_FALSE(active("Canvas/Panel"));
    sim.run(0.05);  // 1.61 s
    EXPECT_TRUE(active("Canvas/Panel"));
    EXPECT_TRUE(active("Canvas/Tears"));
    sim.run(0.5);  // 2.11 s
    EXPECT_FALSE(active("Canvas/Tears"));
    EXPECT_FALSE(active("Canvas/Border"));
    sim.run(4.0);
    EXPECT_TRUE(active("Canvas/Fade"));
    sim.run(0.15);  // 4.1 s after the fade back began
    EXPECT_FALSE(active("Canvas/Fade"));
    // This brings the clock to 8.3 s, past the 6.86 s at which a level end would show its popup.
    sim.run(2);
    EXPECT_FALSE(active("Canvas/Popup"));
    // The same call on an active panel switches it off.
    Mother_Module::fade_to(&object("Canvas/Panel"), false);
    sim.run(1.7);
    EXPECT_FALSE(active("Canvas/Panel"));
}

// One row of the level end's table: the state before it, then the level number and the key write
// expected after it.
struct LevelEndCase {
    const char* name;
    int gameplayNumber;
    // When true, the next level's key is saved as 1 beforehand, for example gameplay-5 for level
    // 4.
    bool keyAlreadyOpen;
    int numberAfter;
    const char* keyWritten;  // null: none
};

// Level 0 moves the number to 1 and writes gameplay-1. Level 13 is the last, so the number stays
// and nothing is written. For level 4 with gameplay-5 already open, the number still moves to 5
// but the key is not written again.
TEST_F(MotherLevelEnd, TheLevelEndOpensThePopupAndTheNextLevelButtonOnce) {
    const std::vector<LevelEndCase> cases = {
        {"first level", 0, false, 1, "gameplay-1"},
        {"level 12", 12, false, 13, "gameplay-13"},
        {"level 13: nothing more opens", 13, false, 13, nullptr},
        {"next key already open", 4, true, 5, nullptr},
    };
    for (const LevelEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each row hides the popup again and puts the tray back, both of which
        // the row before has changed.
        ASSERT_TRUE(sim.load_json(kScene));
        selectionManager::gameplayNumber = c.gameplayNumber;
        selectionManager::_currentLevelNo = c.gameplayNumber;
        if (c.keyAlreadyOpen) sim.prefs().set_int("gameplay-" + std::to_string(c.gameplayNumber + 1), 1);
        // Cleared after the key is set up, so that the test's own write is not counted among the
        // level end's writes.
        sim.trace().clear();
        end_level();
        // The waits add up to 4.8, 5.0, 6.8 and 6.9 s, a pair on either side of the tray's start
        // at 4.86 s and the popup's at 6.86 s.
        sim.run(4.8);
        EXPECT_NEAR(local("Canvas/Tray").x, 560, 0.5);
        sim.run(0.2);  // 4.86 s: the tray slides out
        // The tray rests at x 560 and its tween's other end is 800, so a larger x means it is on
        // its way out.
        EXPECT_GT(local("Canvas/Tray").x, 560);
        sim.run(1.8);
        EXPECT_FALSE(active("Canvas/Popup"));
        sim.run(0.1);  // 6.86 s
        EXPECT_TRUE(active("Canvas/Popup"));
        EXPECT_TRUE(active("Canvas/Backdrop"));
        EXPECT_FALSE(active("Canvas/Pre1"));
        EXPECT_TRUE(completed(std::to_string(c.gameplayNumber)));
        EXPECT_EQ(selectionManager::gameplayNumber, c.numberAfter);
        int keyWrites = 0;
        // Other keys may be written at a level end, so only names that begin with gameplay- are
        // counted.
        for (auto& e : sim.trace().find("key"))
            if (e.name.starts_with("gameplay-")) {
                ++keyWrites;
                EXPECT_EQ(e.name, c.keyWritten ? c.keyWritten : "");
            }
        EXPECT_EQ(keyWrites, c.keyWritten ? 1 : 0);
        sim.run(1);
        // The popup starts at scale 0 in the scene and has grown to full size about a second after
        // it appears.
        EXPECT_NEAR(object("Canvas/Popup").transform().local_scale().x, 1, 0.01);
    }
}

// A level started from the path opens two keys at its end, gameplay-1 for the selection and level1
// for the path.
TEST_F(MotherLevelEnd, ALevelStartedByTheHubsPathOpensThePathsNextMarkToo) {
    frame::Gameplay_Selection::_currentGamePlayNo = 0;
    selectionManager::startFromPath(0);
    end_level();
    sim.run(7);
    EXPECT_EQ(key("gameplay-1"), 1);
    EXPECT_EQ(key("level1"), 1);
    // The flag is down after the level end, so the path's mark belongs to that one start and a
    // further one needs a new startFromPath.
    EXPECT_FALSE(frame::Gameplay_Selection::next);
    EXPECT_TRUE(completed("0"));
    // A second level end in the same scene writes no second path mark.
    ASSERT_TRUE(sim.load_json(kScene));
    end_level();
    sim.run(7);
    // The count is still one after two level ends, and level2 was never set, so the second end
    // neither repeated the mark nor moved it on.
    EXPECT_EQ(writes("level1"), 1);
    EXPECT_EQ(key("level2"), 0);
}

}  // namespace
