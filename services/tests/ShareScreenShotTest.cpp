/*
 * Drives the share and screenshot components in a simulated engine and judges them by pixels,
 * files on disk and trace entries. The fixture loads a scene whose full-screen image has a known
 * colour, so the colour of one pixel tells at which moment a capture was taken. Each test asks for
 * a capture, advances simulated frames or seconds, and only then looks for the result. The cache
 * folder is shared by the components and the helper that reads the shared file back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "services/ShareScreenShot.h"
#include "services/tests/ServicesFixture.h"

namespace {

namespace fs = std::filesystem;

// A screen filled by one coloured image, with the before and after pictures off to the side.
const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "orthographic_size": 5, "background_color": "#000000"}]},
  {"name": "Canvas", "rect_transform": {},
   "components": [{"type": "Canvas", "render_mode": 0, "ui_scale_mode": 1, "reference_resolution": [1280, 720]}],
   "children": [
     {"name": "Fill", "rect_transform": {"anchor_min": [0, 0], "anchor_max": [1, 1], "size": [0, 0]},
      "components": [{"type": "Image", "sprite": null, "color": "#ff0000"}]},
     {"name": "Before", "rect_transform": {"anchored_position": [-600, 300], "size": [8, 8]},
      "components": [{"type": "RawImage"}]},
     {"name": "After", "rect_transform": {"anchored_position": [-580, 300], "size": [8, 8]},
      "components": [{"type": "RawImage"}]}]},
  {"name": "Share", "components": [{"type": "ShareScreenShot", "tm": 0.5,
    "ssImage_Before": {"ref": "Canvas/Before", "component": "RawImage"},
    "ssImage_After": {"ref": "Canvas/After", "component": "RawImage"}}]},
  {"name": "Shots", "components": [{"type": "screenshot"}]}
]})";

class ShareScreenShotTest : public services_testing::ServicesTest {
  protected:
    ShareScreenShotTest() {
        // The test name keeps the tests of one run in separate folders; the seed can repeat from
        // run to run, so the name alone does not promise an empty folder.
        cache = fs::temp_directory_path() /
                ("hospital-share-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers of an interrupted run would upset the file count and could be read back as a
        // fresh picture.
        fs::remove_all(cache);
        // Both paths are set before install receives the settings, so captures land in the
        // temporary folder.
        settings.screenshot.cache_folder = cache.string();
        settings.screenshot.folder = (cache / "shots").string();
        services = &platform::install(sim.engine(), settings);
        EXPECT_TRUE(sim.load_json(kScene, "Share"));
    }
    ~ShareScreenShotTest() override { fs::remove_all(cache); }

    services::ShareScreenShot& share() { return *services::ShareScreenShot::instance; }
    void fill(const engine::Color& c) {
        sim.find("Canvas/Fill")->get_component<engine::Image>()->set_color(c);
    }
    // Returns whatever the picture holds at the moment, which is null until a capture has been
    // delivered to it.
    std::shared_ptr<engine::Texture2D> shown(const char* path) {
        return sim.find(path)->get_component<engine::RawImage>()->texture;
    }
    // Reads the file in binary mode and decodes it afresh on each call, so a test sees what is on
    // disk rather than a texture in memory. Callers must check the result for null before they
    // read pixels.
    std::shared_ptr<engine::Texture2D> sharedFile() {
        std::ifstream in(cache / "shared img.png", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return engine::Texture2D::from_png(bytes.str());
    }

    fs::path cache;
};

TEST_F(ShareScreenShotTest, BeforeAndAfterAreSeparateCapturesTakenTmSecondsLater) {
    share().TakeScreenShot(true);
    // The scene sets tm to 0.5: 0.45 s stops just short of it, and the further 0.1 s makes 0.55,
    // just past it.
    sim.run(0.45);
    EXPECT_EQ(shown("Canvas/Before"), nullptr) << "not before tm seconds";
    sim.run(0.1);
    auto before = shown("Canvas/Before");
    ASSERT_NE(before, nullptr);
    // The colour changes only once the first capture is in. If both pictures shared one texture,
    // the red expected of the first would have turned blue.
    fill({0, 0, 1, 1});
    share().TakeScreenShot(false);
    sim.run(0.6);
    auto after = shown("Canvas/After");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(before, after);
    EXPECT_EQ(before->width(), engine::Screen::width());
    EXPECT_EQ(before->height(), engine::Screen::height());
    EXPECT_GT(before->width(), before->height()) << "a landscape capture keeps the screen's proportions";
    EXPECT_EQ(before->format(), engine::TextureFormat::RGB24);
    EXPECT_FALSE(before->mipmaps());
    // This point lies inside the full-screen fill and far from the two small pictures near the
    // corner, so it shows the fill colour alone.
    engine::Color b = before->get_pixel(640, 360);
    engine::Color a = after->get_pixel(640, 360);
    EXPECT_GT(b.r, 0.9f);
    EXPECT_LT(b.b, 0.1f);
    EXPECT_GT(a.b, 0.9f);
    EXPECT_LT(a.r, 0.1f);
    EXPECT_EQ(a.a, 1) << "no alpha";
}

TEST_F(ShareScreenShotTest, TwoSharesLeaveOneFileWithTheNewerPicture) {
    share().Share_screen_shot();
    sim.frames(2);
    auto first = sharedFile();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), engine::Screen::width());
    EXPECT_GT(first->get_pixel(640, 360).r, 0.9f);
    EXPECT_TRUE(sim.logged((cache / "shared img.png").string()));

    fill({0, 1, 0, 1});
    share().Share_screen_shot();
    sim.frames(2);
    auto second = sharedFile();
    ASSERT_NE(second, nullptr);
    EXPECT_GT(second->get_pixel(640, 360).g, 0.9f);
    EXPECT_LT(second->get_pixel(640, 360).r, 0.1f);
    // Counts only regular files directly inside the cache folder; a shots subfolder is neither
    // entered nor counted. A total of one means the second share replaced the first file.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(cache))
        if (entry.is_regular_file()) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(ShareScreenShotTest, HoldingSpaceSavesOneDoubleSizeCapturePerFrame) {
    auto* input = sim.engine().system<engine::InputSystem>();
    ASSERT_NE(input, nullptr);
    input->set_key(engine::Key::Space, true);
    sim.frames(3);
    input->set_key(engine::Key::Space, false);
    // Three more frames with the key up must add nothing, so the total stays at the three frames
    // in which it was held.
    sim.frames(3);
    auto captures = sim.trace().find("screenshot", "capture");
    ASSERT_EQ(captures.size(), 3u);
    for (const auto& c : captures) {
        EXPECT_EQ(c.data["super_size"], 2);
        std::string file = c.data["file"];
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(file.rfind("shot_", 0), 0u) << file;
        EXPECT_EQ(file.substr(file.size() - 4), ".png");
    }
    EXPECT_NE(captures[0].data["file"], captures[1].data["file"]) << "named by the game time";
}

}  // namespace
