/*
 * Drives the clipper and the cream under the ToolsManager sequencer, in a JSON scene that holds
 * nothing else. The fixture registers the component types, loads the scene, gives the two skin
 * layers pictures to erase and keeps raw pointers to the sequencer and the input system. The first
 * test works the clipper through scripted pointer presses, the second moves the cream's transform
 * directly with no press at all. Both watch the sequencer's shared flags, toolCanWork and
 * ToolCanMove, which say whether the current tool may act and move.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Sim.h"
#include "engine/testing/SimInput.h"
#include "game/game_areas.h"
#include "game/game_registry.h"
#include "kit/tests/Fixtures.h"
#include "levelgames/footcare/MoveMe.h"
#include "levelgames/footcare/Picking.h"
#include "levelgames/footcare/Scrubbing.h"
#include "platform/Services.h"

namespace {

using namespace levelgames;

// The clipper and the cream read the simpler sequencer, which no shipped level uses: a scene of their own
// with the sequencer walking the clipper, then the cream.
const std::string& kScene = kittest::fixture("levelgames/tools-manager", R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic_size": 5}]},
  {"name": "Sequencer", "components": [{"type": "ToolsManager", "toolDelayTime": 0.5, "toolCanWork": true,
    "Tools": [{"ref": "Clip"}, {"ref": "Cream"}]}]},
  {"name": "Spot", "transform": {"position": [2, 0, 0]},
   "components": [{"type": "BoxCollider2D", "size": [1, 1], "is_trigger": true}, {"type": "TagAssigner", "tags": 6}],
   "children": [{"name": "Pimple", "transform": {"position": [0.2, 0.1, -1]},
     "components": [{"type": "Rigidbody2D", "body_type": "Dynamic", "gravity_scale": 0}]}]},
  {"name": "Clip", "active": false, "transform": {"position": [-4, 0, 0]},
   "components": [{"type": "Rigidbody2D", "body_type": "Kinematic"}, {"type": "BoxCollider2D", "size": [0.6, 0.6], "is_trigger": true},
     {"type": "TagAssigner", "tags": 6}, {"type": "MoveMe"}, {"type": "Pull_Clipper"},
     {"type": "Clipper", "TwizerParent": {"ref": "Clip"}, "ShakeSize": [0.3, 0.3, 0], "TimeToPump": 0.2}]},
  {"name": "Skin", "transform": {"position": [-2, -3, 0]},
   "components": [{"type": "SpriteRenderer"}, {"type": "ApplyCream", "enabled": false, "Tool": {"ref": "Cream"}}],
   "children": [{"name": "Layer", "components": [{"type": "SpriteRenderer"},
     {"type": "BoxCollider2D", "size": [1, 1], "is_trigger": true}, {"type": "TagAssigner", "tags": 4},
     {"type": "ApplyCream", "Tool": {"ref": "Cream"}, "erSize": 4, "MargineThatCanLeft": 0}]}]},
  {"name": "Cream", "active": false, "layer": 2, "transform": {"position": [-2, -3, 0]},
   "components": [{"type": "Rigidbody2D", "body_type": "Kinematic"}, {"type": "BoxCollider2D", "size": [0.3, 0.3], "is_trigger": true},
     {"type": "TagAssigner", "tags": 4}, {"type": "MoveMe"}]}
]})");

class ToolsManagerFixture : public ::testing::Test {
  protected:
    // The types must be registered before SetUp loads the scene, because the JSON names its
    // components by type.
    ToolsManagerFixture() {
        game::register_all();
        platform::install(sim.engine(), {});
    }
    void SetUp() override {
        // Small opaque pictures to erase: 10 × 10 pixels over one unit.
        ASSERT_TRUE(sim.load_json(kScene));
        // Each path gets a texture of its own, so erasing the upper layer leaves the lower one
        // whole.
        for (const char* path : {"Skin", "Skin/Layer"}) {
            auto tex = engine::Texture2D::create(10, 10);
            for (int x = 0; x < 10; ++x)
                for (int y = 0; y < 10; ++y)
                    tex->set_pixel(x, y, {0.9f, 0.9f, 0.9f, 1});
            // At 10 pixels per unit the 10 pixels span exactly one unit, the size of the Layer's
            // collider, so a world offset of 0.1 is one pixel.
            sim.find(path)->get_component<engine::SpriteRenderer>()->sprite =
                engine::Sprite::create(tex, {0, 0, 10, 10}, {0.5f, 0.5f}, 10);
        }
        // The sprites are in place before these frames run, and the sequencer's instance is read
        // only after them.
        sim.frames(2);
        seq = ToolsManager::Instance().get();
        input = &engine::InputSystem::ensure(sim.engine());
    }
    // Scripted pointer events take screen pixels while the scene is laid out in world units; the
    // depth that the camera returns is dropped.
    engine::Vector2 screen(const engine::Vector3& world) {
        engine::Vector3 s = engine::Camera::main()->world_to_screen_point(world);
        return {s.x, s.y};
    }
    // Declared first, so it is built before the pointers below and outlives them; they point into
    // it and own nothing.
    engine::testing::Sim sim{game::sim_options()};
    ToolsManager* seq = nullptr;
    engine::InputSystem* input = nullptr;
};

TEST_F(ToolsManagerFixture, TheClipperShakesOnAShortPullLetsGoOnALongOneAndHandsOverToTheCream) {
    ASSERT_NE(seq, nullptr);
    ASSERT_NE(sim.find("Clip"), nullptr) << "the sequencer shows its first tool";
    ASSERT_TRUE(seq->toolCanWork) << "the scene lets the first tool work";
    auto& clip = *sim.find("Clip")->get_component<Clipper>();
    // This is the Spot's own position, so the two triggers overlap, and both carry tag 6, which
    // makes the Spot a target for this tool.
    sim.find("Clip")->transform().set_position({2, 0, 0});
    sim.frames(3);
    ASSERT_TRUE(clip.Collition_Stayed);
    EXPECT_FALSE(seq->ToolCanMove) << "the clipper holds the piece";
    // Holding shows in the hierarchy too: the clipper becomes a child of the Spot.
    EXPECT_EQ(&sim.find("Clip")->transform().parent()->game_object(), sim.find("Spot"));

    // Taken after the clipper has gripped, so the press lands where the tool is now and not where
    // it was put.
    engine::Vector2 at = screen(sim.find("Clip")->transform().position());
    input->script_pointer_down(at);
    input->script_pointer_move(at + engine::Vector2{30, 0});
    input->script_pointer_up();
    // One frame is enough to see the press register; the flag is already cleared again by the
    // check three frames later.
    sim.frames(1);
    EXPECT_TRUE(clip.tapedOnPoint) << "the press came onto the clipper";
    sim.frames(3);
    EXPECT_FALSE(clip.tapedOnPoint) << "each pull needs a new press";
    EXPECT_TRUE(clip.Collition_Stayed) << "30 pixels only shake it";
    EXPECT_NE(sim.find("Spot/Pimple"), nullptr);

    // The second pull starts from the same point and gets the same four frames in all, so only its
    // length and direction differ: 60 pixels up instead of 30 sideways.
    input->script_pointer_down(at);
    input->script_pointer_move(at + engine::Vector2{0, 60});
    input->script_pointer_up();
    sim.frames(4);
    EXPECT_FALSE(clip.Collition_Stayed) << "60 pixels let it go";
    // The path stops resolving once the piece is no longer under the Spot, which is all this line
    // checks.
    EXPECT_EQ(sim.find("Spot/Pimple"), nullptr) << "the piece left the target";

    clip.ToolWorkCompleted();  // the scene's binding
    // No frame runs between the call and these checks, so the whole hand-over has to happen inside
    // it: movement freed, the Spot gone, the index moved from 0 to 1 and the cream shown.
    EXPECT_TRUE(seq->ToolCanMove);
    EXPECT_EQ(sim.find("Spot"), nullptr);
    EXPECT_EQ(seq->ToolCount, 1);
    EXPECT_NE(sim.find("Cream"), nullptr);
}

// The cream keeps working while the tool merely rests on it, whenever the sequencer allows work.
TEST_F(ToolsManagerFixture, ARestingCreamTubeClearsTheLayerRevealsTheNextAndEndsItsStep) {
    seq->NextTool(seq->Tools);
    // Outlasts the scene's toolDelayTime of 0.5 seconds, after which the new tool is allowed to
    // work.
    sim.run(0.6);
    ASSERT_TRUE(seq->toolCanWork);
    // Fetched before the loop, because the path no longer resolves once the layer is finished.
    auto* layer = sim.find("Skin/Layer")->get_component<ApplyCream>();
    for (int i = 0; i < 40 && sim.find("Skin/Layer"); ++i) {
        // Walks a 5 by 5 grid in steps of 0.2 around the layer's centre at (-2, -3). Step 7, for
        // example, gives column 2 and row 1, so dx is 0 and dy is -0.2. A full pass takes 25
        // steps; the other 15 begin a second one if the layer is still there.
        float dx = (i % 5) * 0.2f - 0.4f, dy = (i / 5 % 5) * 0.2f - 0.4f;
        sim.find("Cream")->transform().set_position({-2 + dx, -3 + dy, 0});
        sim.frames(1);
    }
    EXPECT_EQ(sim.find("Skin/Layer"), nullptr)
        << "no finger was down: the sequencer's flag alone lets it work";
    EXPECT_TRUE(layer->IsDone);
    // The scene starts this component disabled, so only the end of the layer above can have
    // switched it on.
    EXPECT_TRUE(sim.find("Skin")->get_component<ApplyCream>()->enabled()) << "the layer below takes over";
    EXPECT_FALSE(seq->toolCanWork) << "one finished layer ended the step";
    EXPECT_TRUE(sim.logged("DONE")) << "the cream was the sequencer's last tool";
}

}  // namespace
