#include <string>
#include <vector>

#include "engine/Prefs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "foot/surgeries/surgery4/Surgery4Tools.h"
#include "foot/tests/FootTestSupport.h"

namespace {

using namespace FootSurgery_Module;

const std::string T = "Canvas/Tray/";
const std::string F = "Canvas/Foot/";
const std::string Z = "Canvas/Overlay/ZoomBG/ZoomPanel/";

const char* kUpper[] = {"CellTop (1)", "CellTop (2)", "CellTop (3)", "CellTop (4)", "CellMidTop (2)"};
const char* kLower[] = {"CellDown (1)", "CellDown (2)", "CellDown (3)", "CellDown (4)", "CellMidDown (1)"};

// Foot surgery 4 on its real scene, played by real drags up to the step a test looks at.
class Surgery4 : public foottest::FootTest {
  protected:
    void SetUp() override {
        bootInto("Gameplay4_FootSurgery");
        sim.run(1.2);
    }
    bool colliderOn(const std::string& path) { return component<engine::BoxCollider2D>(path).enabled(); }
    std::string upper(int vein) { return Z + kUpper[vein - 1]; }
    std::string lower(int vein) { return Z + kLower[vein - 1]; }
    int happyVoices() {
        int n = 0;
        for (auto& clip : SoundController_Foot::live()->_happySound)
            n += plays(clip.name());
        return n;
    }
    void cutBandage() {
        drag(T + "Scissor", F + "BandageTarget/FootBandage", 0.2f);
        sim.run(0.3);
        drag(F + "BandageTarget/ScissorInHand", "Canvas/Tray", 0, 2.5f);
        sim.run(2);
    }
    void openZoom() {
        cutBandage();
        for (int piece : {2, 1}) {
            drag(T + "Clipper", F + "BandageFoot (" + std::to_string(piece) + ")", 0.1f);
            sim.run(0.3);
            drag(T + "Clipper", "Canvas/Overlay/Plate", 0.1f);
            sim.run(0.3);
        }
        sim.run(2.1);
        drag(T + "FingerDish/Finger", F + "ThumbSpace/Thumb", 0.1f);
        sim.run(1.8);
        drag(T + "Glass", F + "CutTarget", 0.1f);
        sim.run(1.2);
    }
    // One drag of the clipper through the vein's lower end to its upper place.
    void join(int vein) {
        drag(T + "MuscleClipper", upper(vein), 0.2f, 1.0f);
        sim.run(2.8);
    }
};

TEST_F(Surgery4, TheBandageIsCutByDragEventsAndThePiecesGoToTheDishInEitherOrder) {
    // A happy voice at the scissor's pick-up and again at its release.
    int before = happyVoices();
    drag(T + "Scissor", "Canvas/BackButton");
    EXPECT_EQ(happyVoices() - before, 2);
    sim.run(0.3);
    drag(T + "Scissor", F + "BandageTarget/FootBandage", 0.2f);
    sim.run(0.3);
    const std::string scissor = F + "BandageTarget/ScissorInHand";
    engine::Image& bandage = component<engine::Image>(F + "BandageTarget/FootBandage");
    drag(scissor, "Canvas/Tray", 0, 0.5f);
    float left = bandage.fill_amount();
    EXPECT_LT(left, 0.95f);
    // Down instead of up, for as long: the same cut again, and the picture still climbs 2.5 a step.
    float y = object(scissor).transform().local_position().y;
    drag(scissor, "Canvas/Nurse", 0, 0.5f);
    EXPECT_NEAR(1 - bandage.fill_amount(), 2 * (1 - left), 0.03f);
    EXPECT_GT(object(scissor).transform().local_position().y, y);
    drag(scissor, "Canvas/Tray", 0, 2);
    EXPECT_FLOAT_EQ(bandage.fill_amount(), 0);
    sim.run(1.6);
    ASSERT_TRUE(active(T + "Clipper"));

    // Piece 1 first this time (the playthrough takes piece 2 first): each lands in its own place.
    drag(T + "Clipper", F + "BandageFoot (1)", 0.1f);
    EXPECT_TRUE(component<G4ClipperScript>(T + "Clipper").isPicked);
    drag(T + "Clipper", F + "BandageFoot (2)", 0.1f);
    EXPECT_EQ(component<G4ClipperScript>(T + "Clipper").bandageNo, 1) << "a second piece while carrying one";
    sim.run(0.3);
    drag(T + "Clipper", "Canvas/Overlay/Plate", 0.1f);
    EXPECT_TRUE(active("Canvas/Overlay/Plate/Piece1"));
    EXPECT_FALSE(active("Canvas/Overlay/Plate/Piece2"));
    sim.run(0.3);
    drag(T + "Clipper", F + "BandageFoot (2)", 0.1f);
    sim.run(0.3);
    drag(T + "Clipper", "Canvas/Overlay/Plate", 0.1f);
    EXPECT_TRUE(active("Canvas/Overlay/Plate/Piece2"));
    // The hand-over 1.5 s after the second drop; the finger's dish shows half a second later.
    sim.run(1.4);
    EXPECT_FALSE(active(T + "FingerDish"));
    sim.run(0.7);
    EXPECT_TRUE(active(T + "FingerDish"));
}

// The clipper's release: a held end drops back and its upper place closes; with no end held nothing is
// switched off, and a vein missing from the list of upper places is skipped.
TEST_F(Surgery4, TheClipperLetGoWithAndWithoutAnEnd) {
    openZoom();
    G4MuscleClipperScript& clipper = component<G4MuscleClipperScript>(T + "MuscleClipper");
    auto& topOf3 = component<engine::BoxCollider2D>(upper(3));

    // Held, let go short of the upper place.
    drag(T + "MuscleClipper", lower(2), 0.1f, 1.0f);
    sim.run(0.3);
    EXPECT_EQ(clipper.veinNo, 0);
    EXPECT_TRUE(colliderOn(lower(2)));
    EXPECT_FALSE(colliderOn(upper(2)));
    EXPECT_FALSE(active(Z + "TopMark2"));

    // Nothing held: the first entry (a scene's to fill) is left as it is.
    clipper.upperVeinsColliders[0] = &topOf3;
    topOf3.set_enabled(true);
    drag(T + "MuscleClipper", "Canvas/BackButton", 0.1f);
    sim.run(0.3);
    EXPECT_TRUE(topOf3.enabled());
    topOf3.set_enabled(false);

    // A list without vein 5's place: the release skips it.
    clipper.upperVeinsColliders.resize(3);
    drag(T + "MuscleClipper", lower(5), 0.1f, 1.0f);
    sim.run(0.3);
    EXPECT_TRUE(colliderOn(lower(5)));
    EXPECT_FALSE(clipper.isCollidedWith);
    EXPECT_TRUE(active(T + "MuscleClipper"));
}

TEST_F(Surgery4, TheLaserAddsExposureUpOverTouchesAndTheLastVeinHandsOverOnce) {
    openZoom();
    join(4);
    ASSERT_TRUE(active(T + "Laser"));
    EXPECT_TRUE(active(Z + "TopMark4")) << "the joined vein's upper marker stays shown";
    G4LaserScript& laser = component<G4LaserScript>(T + "Laser");
    // 1.5 s on the vein, away, then the rest: 2.7 s in all.
    drag(T + "Laser", upper(4), 1.5f);
    sim.run(0.5);
    float after = laser.time;
    EXPECT_LT(after, 1.0f);
    EXPECT_GT(after, 0.5f);
    EXPECT_TRUE(colliderOn(upper(4)));
    drag(T + "Laser", upper(4), 1.0f);
    EXPECT_FALSE(colliderOn(upper(4)));
    EXPECT_EQ(laser.count, 3);
    sim.run(0.3);
    EXPECT_NEAR(laser.time, 1.4f, 1e-4f) << "the tick under way at the seal";
    sim.run(0.5);
    EXPECT_TRUE(active(T + "MuscleClipper"));

    for (int vein : {2, 5, 1}) {
        join(vein);
        drag(T + "Laser", upper(vein), 3.2f);
        sim.run(1);
    }
    join(3);
    // The last vein: the finger stays on the laser until the vein is sealed.
    engine::Vector3 vein = object(upper(3)).transform().position();
    press_and_move(T + "Laser", {vein.x, vein.y}, 0.3f);
    for (int frame = 0; frame < 400 && colliderOn(upper(3)); ++frame)
        sim.frames(1);
    ASSERT_FALSE(colliderOn(upper(3)));
    // Past the hand-over to the spray, any other would go to a stand-in: none comes.
    sim.run(1.55);
    laser.spray = &object("Canvas/Foot").transform().find("SprayHint")->game_object();
    sim.run(1.5);
    release();
    EXPECT_FALSE(active(F + "SprayHint")) << "a second hand-over";
    EXPECT_TRUE(active(T + "SpraySlot/Spray"));
    EXPECT_FALSE(active(T + "Laser"));
    EXPECT_FALSE(active("Canvas/Overlay/ZoomBG"));
    EXPECT_EQ(component<engine::Image>(F + "FootLook").sprite.name(), "FootClosed");

    // The spray: the done key and the next level's key in one write, the popup 1.2 s later.
    drag(T + "SpraySlot/Spray", F + "FootTarget", 0.1f);
    sim.run(3.8);
    EXPECT_EQ(engine::Prefs::current().get_int("Surgery5", 0), 1);
    EXPECT_EQ(engine::Prefs::current().get_int("level_5_unlock_Foot", 0), 1) << "written with the done key";
    EXPECT_TRUE(object(T + "SpraySlot/Spray").compare_tag("NotMove"));
    sim.run(1.3);
    EXPECT_FALSE(active("Canvas/FinishPopup"));
    sim.run(1.3);
    EXPECT_TRUE(active("Canvas/FinishPopup"));
}

}  // namespace
