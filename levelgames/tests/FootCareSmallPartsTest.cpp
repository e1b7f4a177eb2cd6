/*
 * Checks two small foot-care components on a scene built for them: one that picks a sprite at
 * random from a list, and one that completes when the objects on its list are gone. The fixture
 * loads the scene anew on request, and the second test reaches its component through a real
 * button, whose on_click binding calls CheckMyChilds.
 */
#include <set>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/testing/SimInput.h"
#include "kit/tests/Fixtures.h"
#include "kit/tests/GameTest.h"
#include "levelgames/footcare/SmallComponents.h"

// The foot-care scene's small parts that vary its picture and watch its pieces, on a fixture: which sprites,
// lists and bindings a scene gives them is its own choice, and the shipped foot-care level gives none.
namespace {

using namespace levelgames;

const std::string& kParts = kittest::fixture("levelgames/footcare-parts", R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic_size": 5}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Nail", "components": [{"type": "SpriteRenderer", "sprite": "Plain"},
    {"type": "AssigneRandomSprite", "sprites": ["NailA", "NailB", "NailC"]}]},
  {"name": "Mark", "components": [{"type": "SpriteRenderer", "sprite": "Plain"},
    {"type": "AssigneRandomSprite", "sprites": []}]},
  {"name": "Dirt1"}, {"name": "Dirt2"},
  {"name": "Watcher", "components": [{"type": "CheckMyChildCountActive", "CheckList": [{"ref": "Dirt1"}, {"ref": "Dirt2"}]},
    {"type": "AlcaholeWipes"}, {"type": "BloodInjection"}, {"type": "TakeScreenShort"}, {"type": "PIckerHelper"}]},
  {"name": "Canvas", "rect_transform": {"size": [1280, 720]},
   "components": [{"type": "Canvas", "render_mode": 1, "plane_distance": 10}],
   "children": [{"name": "Check", "rect_transform": {"size": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Button",
       "on_click": [{"target": {"ref": "Watcher", "component": "CheckMyChildCountActive"}, "method": "CheckMyChilds"}]}]}]}
]})");

class FootCareParts : public kittest::GameTest {
  protected:
    void load() {
        ASSERT_TRUE(sim.load_json(kParts));
        // One frame lets the components start, which is when the random sprite has to be in place.
        sim.frames(1);
    }
    std::string sprite(const std::string& path) {
        return component<engine::SpriteRenderer>(path).sprite.name();
    }
};

TEST_F(FootCareParts, ANailTakesOneOfItsSpritesAtRandomAndAnEmptyListKeepsTheScenesOwn) {
    std::set<std::string> seen;
    // Each round reloads the scene, since a nail gets its sprite once per load. With three equally
    // likely sprites, twelve equal picks in a row would come about once in 177,147 runs.
    for (int i = 0; i < 12; ++i) {
        load();
        seen.insert(sprite("Nail"));
        // The Mark's list is empty, so the sprite authored in the scene must survive.
        EXPECT_EQ(sprite("Mark"), "Plain");
    }
    for (auto& s : seen)
        EXPECT_TRUE(s == "NailA" || s == "NailB" || s == "NailC") << s;
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(FootCareParts, TheWatcherCompletesOnATapOnlyOnceEveryPieceOnItsListIsGone) {
    load();
    auto& watcher = component<CheckMyChildCountActive>("Watcher");
    // Both pieces are still active here, so the check finds nothing to drop.
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Check"));
    EXPECT_FALSE(watcher.Completed);
    object("Dirt1").set_active(false);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Check"));
    EXPECT_FALSE(watcher.Completed);
    // A check removes the inactive pieces from the list, so Dirt1 is gone and Dirt2 remains; the
    // list shrinks on the tap, not when the piece is hidden.
    EXPECT_EQ(watcher.CheckList.size(), 1u);
    object("Dirt2").set_active(false);
    ASSERT_TRUE(engine::testing::tap(sim, "Canvas/Check"));
    EXPECT_TRUE(watcher.Completed);
}

}  // namespace
