/*
 * Checks the drawing model by its state: where renderers lie in the world, in which order they
 * draw, how pixels, sprites and materials are stored and shared, and how particles, lines and
 * trails change with time. Objects come either from calls on the engine or from JSON scenes; a
 * test then runs the Sim for frames or seconds and reads results back from the components, the log
 * or the trace. Sorting layers, shared materials and application settings are reached through
 * static calls rather than through a Sim, so some tests start a second Sim to see that a fresh
 * launch resets them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/Sim.h"
#include "tests/engine/TempAssets.h"

using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Texture2D;
using engine::Vector2;
using engine::Vector3;
using engine::testing::Sim;

namespace {

// GoogleTest builds a new fixture for each test, so each gets its own Sim. The member is
// constructed before SetUp runs, which means the render types are registered after the Sim exists
// but before the test body loads a scene that names them.
class RenderModel : public ::testing::Test {
  protected:
    void SetUp() override { engine::register_render_types(); }
    Sim sim;
};

// Compares x and y within 0.0001 and leaves z out, so the z values in the expected corners have no
// effect on the result.
void expect_near(const Vector3& got, const Vector3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
}

TEST_F(RenderModel, SpriteRendererBoundsFollowPositionRotationScalePivotAndFlip) {
    struct Case {
        const char* what;
        Vector2 pivot;
        Vector3 position;
        // Degrees about the z axis, handed over as the third Euler angle.
        float rotation;
        Vector3 scale;
        bool flip_x;
        // World corners of the axis-aligned box around the turned sprite. In the eighth turn,
        // scale 0.5 makes the 2 × 1 sprite a 1 × 1 square; at 45 degrees its corners reach half a
        // diagonal from the centre, 0.5 × 1.4142 = 0.7071. A quarter turn swaps the half sizes
        // instead, from 1 × 0.5 to 0.5 × 1.
        Vector3 min, max;
    };
    // A 200 × 100 pixel sprite: 2 × 1 world units.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {1, 2, 0}, 0, {1, 1, 1}, false, {0, 1.5f, 0}, {2, 2.5f, 0}},
        {"scaled", {0.5f, 0.5f}, {0, 0, 0}, 0, {2, 3, 1}, false, {-2, -1.5f, 0}, {2, 1.5f, 0}},
        {"quarter turn", {0.5f, 0.5f}, {0, 0, 0}, 90, {1, 1, 1}, false, {-0.5f, -1, 0}, {0.5f, 1, 0}},
        {"corner pivot", {0, 0}, {0, 0, 0}, 0, {1, 1, 1}, false, {0, 0, 0}, {2, 1, 0}},
        {"flipped about the pivot", {0, 0}, {0, 0, 0}, 0, {1, 1, 1}, true, {-2, 0, 0}, {0, 1, 0}},
        {"zero width", {0.5f, 0.5f}, {3, 0, 0}, 0, {0, 1, 1}, false, {3, -0.5f, 0}, {3, 0.5f, 0}},
        {"eighth turn",
         {0.5f, 0.5f},
         {0, 0, 0},
         45,
         {0.5f, 1, 1},
         false,
         {-0.7071f, -0.7071f, 0},
         {0.7071f, 0.7071f, 0}},
    };
    for (const Case& c : cases) {
        GameObject& o = sim.engine().create_object(c.what);
        auto& r = o.add_component<SpriteRenderer>();
        // The pivot is the fraction of the sprite that sits on the object's position. With pivot
        // (0, 0) the box runs from 0 to 2 in x, and flip_x mirrors it about that point to -2 to 0.
        r.sprite = engine::Sprite::placeholder("Test/wide", {200, 100}, c.pivot);
        r.flip_x = c.flip_x;
        o.transform().set_position(c.position);
        o.transform().set_local_euler_angles({0, 0, c.rotation});
        o.transform().set_local_scale(c.scale);
        engine::Bounds b = r.bounds();
        // The zero width case scales x by 0. Its box must shrink to x = 3 on both sides and not
        // turn into NaN, which is checked by itself so that the failure names its cause.
        EXPECT_FALSE(std::isnan(b.center.x) || std::isnan(b.extents.x)) << c.what;
        expect_near(b.min(), c.min, c.what);
        expect_near(b.max(), c.max, c.what);
    }
}

TEST_F(RenderModel, SpritesFromSceneDataAndByPath) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Parent", "transform": {"scale": [2, 2, 1]}, "children": [
            {"name": "Tool", "transform": {"position": [1, 0, 0]}, "components": [
                {"type": "SpriteRenderer", "sprite": {"path": "Gameplay/Tray/2", "size": [100, 50], "pivot": [0, 0]},
                 "color": [1, 0, 0, 0.5], "sorting_layer_name": "Foreground", "sorting_order": 3}]}]},
        {"name": "Empty", "components": [{"type": "SpriteRenderer", "sprite": null}]}]})"));
    auto* r = sim.find("Parent/Tool")->get_component<SpriteRenderer>();
    EXPECT_EQ(r->sprite.name(), "2");
    EXPECT_EQ(r->sprite.path(), "Gameplay/Tray/2");
    EXPECT_EQ(r->color(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(r->sorting_order, 3);
    // Local (1, 0) under a parent scaled 2: the sprite's 1 × 0.5 units span 2 × 1 from world (2, 0).
    expect_near(r->bounds().min(), {2, 0, 0}, "min");
    expect_near(r->bounds().max(), {4, 1, 0}, "max");

    // A null sprite in the scene is valid data: the component is still created, holds an empty
    // sprite and has bounds of zero size.
    auto* empty = sim.find("Empty")->get_component<SpriteRenderer>();
    EXPECT_TRUE(empty->sprite.empty());
    EXPECT_EQ(empty->bounds().size(), Vector3());

    // Every path is valid; loading it twice gives one sprite, whose name is the path's last part.
    engine::Sprite a = engine::Sprites::load("Gameplay-3/123/7");
    EXPECT_EQ(a, engine::Sprites::load("Gameplay-3/123/7"));
    EXPECT_EQ(a.name(), "7");
    EXPECT_FALSE(a == engine::Sprites::load("Gameplay-3/123/8"));
    EXPECT_TRUE(engine::Sprites::load("").empty());
    // No size was given for this path, so the sprite takes the default one, which comes to 1 × 1
    // world units.
    EXPECT_EQ(a.size(), Vector2(1, 1));
}

// A sprite object with a size but no path cannot be resolved. The load must fail as a whole, and
// the log must mention the sprite so that the author of the scene can find it.
TEST_F(RenderModel, BadSpriteDataIsAClearSceneError) {
    EXPECT_FALSE(sim.load_json(R"({"objects": [{"name": "S", "components": [
        {"type": "SpriteRenderer", "sprite": {"size": [1, 1]}}]}]})"));
    EXPECT_TRUE(sim.logged("sprite"));
}

TEST_F(RenderModel, DrawOrderIsLayerThenOrderThenDepth) {
    // Layers are listed from back to front, and the position in this list is compared before
    // sorting_order.
    engine::SortingLayers::set({"Background", "Default", "Foreground"});
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "Front", "components": [{"type": "SpriteRenderer", "sorting_layer_name": "Foreground"}]},
        {"name": "Far", "transform": {"position": [0, 0, 5]}, "components": [{"type": "SpriteRenderer"}]},
        {"name": "Near", "transform": {"position": [0, 0, -5]}, "components": [{"type": "SpriteRenderer"}]},
        {"name": "Ordered", "components": [{"type": "SpriteRenderer", "sorting_order": 2}]},
        {"name": "Unknown", "transform": {"position": [0, 0, -6]}, "components": [{"type": "SpriteRenderer", "sorting_layer_name": "Nowhere"}]},
        {"name": "Back", "components": [{"type": "LineRenderer", "sorting_layer_name": "Background", "sorting_order": 9}]},
        {"name": "Hidden", "active": false, "components": [{"type": "SpriteRenderer", "sorting_layer_name": "Foreground"}]},
        {"name": "Off", "components": [{"type": "SpriteRenderer", "enabled": false}]}]})"));
    std::vector<std::string> names;
    // Back comes first although its order is 9, because its layer is behind the others. Within
    // Default, order 0 goes before order 2, and equal orders go from far to near: z = 5, -5, -6.
    // Unknown is in that group because its layer name falls back to Default. Hidden is inactive
    // and Off is disabled, so neither is listed.
    for (auto* r : engine::Renderer::draw_order(sim.engine()))
        names.push_back(r->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Back", "Far", "Near", "Unknown", "Ordered", "Front"}));
    EXPECT_EQ(engine::SortingLayers::value("Nowhere"), engine::SortingLayers::value("Default"));
}

TEST(RenderAssets, SortingLayersAndSpriteSizesComeFromTheAssetsFolder) {
    testing_support::TempAssets dir;
    dir.write("assets/sorting_layers.json", R"(["Back", "Front"])");
    dir.write("assets/sprites.json",
              R"({"Common/oxygen": [300, 150], "Common/tray": {"size": [50, 50], "pivot": [0, 1]},
                                         "Common/broken": "wide"})");
    Sim::Options o;
    // The root has to be in the options before the Sim is built, since the layers and sprite sizes
    // are expected as soon as it exists.
    o.assets_root = dir.root();
    Sim sim(o);
    // The file lists just Back and Front; Default is added in front of them, so renderers without
    // a layer still have one.
    EXPECT_EQ(engine::SortingLayers::names(), (std::vector<std::string>{"Default", "Back", "Front"}));
    // An entry may be a bare [width, height] list or an object that also sets the pivot. The text
    // given for Common/broken is neither, so that sprite keeps the default size and a warning
    // names it, while the entries beside it still count.
    EXPECT_EQ(engine::Sprites::load("Common/oxygen").rect().width, 300);
    EXPECT_EQ(engine::Sprites::load("Common/tray").pivot(), Vector2(0, 1));
    EXPECT_EQ(engine::Sprites::load("Common/broken").rect().width, engine::Sprite::kDefaultSizePx);
    EXPECT_TRUE(sim.logged("Common/broken", engine::LogLevel::Warning));

    // Valid JSON of the wrong shape must leave the Default layer alone in the list. The names read
    // by the first Sim must be gone too, although that Sim is still alive.
    dir.write("assets/sorting_layers.json", R"({"not": "a list"})");
    Sim fresh(o);
    EXPECT_EQ(engine::SortingLayers::names(), (std::vector<std::string>{"Default"}));
}

TEST(Texture, PixelsAreIndexedFromTheLowerLeftAndWrapByMode) {
    Texture2D t(3, 2);
    t.set_pixel(0, 0, Color::red());
    t.set_pixel(2, 1, Color(0, 0, 1, 0.5f));
    t.set_pixel(5, 5, Color::green());  // outside: ignored
    // Pixels come row by row from the bottom, so (x, y) is at x + y * width: (2, 1) in a texture 3
    // wide is index 2 + 1 * 3 = 5.
    auto px = t.get_pixels();
    ASSERT_EQ(px.size(), 6u);
    EXPECT_EQ(px[0], Color::red());
    // Channels are stored as bytes, so 0.5 cannot come back exactly: it becomes 128 / 255, about
    // 0.502, which is within one byte step.
    EXPECT_NEAR(px[2 + 1 * 3].a, 0.5f, 1.0f / 255);
    EXPECT_EQ(px[1], Color::clear());

    struct Case {
        engine::TextureWrapMode mode;
        int x, y;
        Color want;
    };
    // Coordinates outside the 3 × 2 texture are mapped back by the mode. Repeat takes x = -3 and y
    // = -2 to 0, a whole width and height away; Clamp stops at the nearest edge; Mirror reflects
    // at the edge, so -1 becomes 0 and 3 becomes 2.
    const Case cases[] = {
        {engine::TextureWrapMode::Repeat, 3, 0, Color::red()},  // wraps to (0, 0)
        {engine::TextureWrapMode::Repeat, -3, -2, Color::red()},
        {engine::TextureWrapMode::Clamp, -4, -9, Color::red()},
        {engine::TextureWrapMode::Clamp, 7, 0, Color::clear()},  // clamps to (2, 0)
        {engine::TextureWrapMode::Mirror, -1, 0, Color::red()},  // mirrors to (0, 0)
        {engine::TextureWrapMode::Mirror, 3, 1, px[2 + 3]},      // mirrors to (2, 1)
    };
    for (const Case& c : cases) {
        // The mode is applied when a pixel is read, so one texture can serve all the cases without
        // being written again.
        t.wrap_mode = c.mode;
        EXPECT_EQ(t.get_pixel(c.x, c.y), c.want) << static_cast<int>(c.mode) << " " << c.x << "," << c.y;
    }
}

TEST(Texture, ChannelsRoundToTheNearestByteWithHalvesUp) {
    // Written channels keep the bytes they always had: the nearest, halves away from zero, out-of-range
    // values clamped, no number as 0. The values around each half are the ones a careless rounding gets
    // wrong.
    std::vector<float> values = {0, 1, -1, 2, 0.5f, std::nanf(""), 0.49999997f / 255};
    // Steps through 15 bytes from 0 to 238. For each, the value halfway to the next byte is tried
    // together with its closest float on either side, where an error of one rounding step changes
    // the stored byte.
    for (int k = 0; k < 255; k += 17) {
        float half = (static_cast<float>(k) + 0.5f) / 255;
        values.insert(values.end(), {half, std::nextafter(half, 0.0f), std::nextafter(half, 1.0f)});
    }
    for (float v : values) {
        Texture2D t(1, 1);
        t.set_pixel(0, 0, Color(v, v, v, v));
        float scaled = std::clamp(v, 0.0f, 1.0f) * 255.0f;
        // NaN is handled first because std::clamp passes it through and std::lround gives no
        // defined value for it. For other input std::lround rounds halves away from zero, which is
        // upwards here since the scaled value is never negative.
        long want = std::isnan(v) ? 0 : std::lround(scaled);
        EXPECT_EQ(t.rgba()[0], want) << "channel " << v;
        // The bulk write must round exactly as the single pixel write does, so the same expected
        // byte is used for both.
        t.set_pixels({Color(v, 0, 0, 1)});
        EXPECT_EQ(t.rgba()[0], want) << "channel " << v << " by set_pixels";
    }
}

TEST_F(RenderModel, SetPixelsOfTheWrongSizeChangeNothing) {
    Texture2D t(2, 2);
    t.set_pixels(std::vector<Color>(4, Color::white()));
    // Three colours for four pixels: the call is refused as a whole and logged. Pixel (1, 1) is
    // the last of the four, and the checks look for its old white.
    t.set_pixels(std::vector<Color>(3, Color::black()));
    EXPECT_EQ(t.get_pixel(1, 1), Color::white());
    EXPECT_TRUE(sim.logged("set_pixels", engine::LogLevel::Error));

    Texture2D rgb(1, 1, engine::TextureFormat::RGB24);
    // RGB24 has no alpha channel, so the alpha of 0 written here is dropped and the pixel reads
    // back as opaque.
    rgb.set_pixel(0, 0, Color(0.2f, 0.4f, 0.6f, 0));
    EXPECT_EQ(rgb.get_pixel(0, 0).a, 1.0f);

    Texture2D shown(1, 1);
    // Reading a texture marked as not readable gives a clear colour and an error in the log
    // instead of the pixel.
    shown.set_readable(false);
    EXPECT_EQ(shown.get_pixel(0, 0), Color::clear());
    EXPECT_TRUE(sim.logged("not readable", engine::LogLevel::Error));
}

TEST(Texture, PngRoundTripKeepsEveryPixelAndItsOrientation) {
    Texture2D t(4, 3);
    // Red grows with x and green with y, so a picture mirrored or turned upside down by the round
    // trip would not match. Alpha alternates between 0 and 1 to show that the colour under a fully
    // transparent pixel survives as well.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            t.set_pixel(x, y, Color(x / 3.0f, y / 2.0f, 0.25f, (x + y) % 2 ? 1.0f : 0.0f));
    auto png = t.encode_to_png();
    ASSERT_TRUE(png);
    // A PNG file starts with one non-text byte followed by these three letters, hence the offset
    // of 1.
    EXPECT_EQ(png->substr(1, 3), "PNG");
    auto back = Texture2D::from_png(*png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 4);
    EXPECT_EQ(back->height(), 3);
    EXPECT_EQ(back->rgba(), t.rgba());

    std::string error;
    // The first 20 bytes end inside the PNG header, right after the width, and the rest is
    // replaced by text. Decoding must return null and fill in the error text.
    EXPECT_EQ(Texture2D::from_png(png->substr(0, 20) + "broken", true, &error), nullptr);
    EXPECT_FALSE(error.empty());
    // A texture without pixels has nothing to encode, so the result is empty and must be tested
    // before use.
    EXPECT_FALSE(Texture2D(0, 0).encode_to_png());
}

TEST(Texture, SpriteFromATextureAndPlaceholderPicture) {
    auto tex = Texture2D::create(64, 32);
    tex->name = "dirt";
    auto s = engine::Sprite::create(tex, {0, 0, 64, 32}, {0.5f, 0.5f});
    EXPECT_EQ(s.texture(), tex);
    EXPECT_EQ(s.name(), "dirt");
    // 64 × 32 pixels at 100 pixels to a world unit give 0.64 × 0.32.
    EXPECT_EQ(s.size(), Vector2(0.64f, 0.32f));
    EXPECT_TRUE(engine::Sprite::create(nullptr, {0, 0, 1, 1}, {}).empty());

    // Placeholder art has an opaque picture of its pixel size, made once, so code can copy and erase it.
    auto p = engine::Sprite::placeholder("Nails/dirt", {40, 20});
    auto pic = p.texture();
    ASSERT_TRUE(pic);
    // Asking again must return the same texture object; otherwise changes made to the picture
    // would be lost at the next call.
    EXPECT_EQ(pic, p.texture());
    EXPECT_EQ(pic->width(), 40);
    EXPECT_EQ(pic->height(), 20);
    for (const Color& c : pic->get_pixels())
        ASSERT_EQ(c.a, 1.0f);
}

TEST_F(RenderModel, MaterialsNamedInSceneDataAreSharedAndACopyStaysWithItsRenderer) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [
        {"name": "A", "components": [{"type": "SpriteRenderer", "material": "Blood"}]},
        {"name": "B", "components": [{"type": "SpriteRenderer", "material": {"name": "Blood", "color": [1, 0, 0, 1]}}]},
        {"name": "Quad", "components": [{"type": "MeshRenderer", "material": {"name": "Graph", "texture": "Monitor/line"}}]}]})"));
    auto* a = sim.find("A")->get_component<engine::Renderer>();
    auto* b = sim.find("B")->get_component<engine::Renderer>();
    // Both spellings, a bare name and an object with a name, lead to one shared material. The
    // colour is written in B's data alone, yet A shows it, and a later change through B reaches A
    // too.
    EXPECT_EQ(a->shared_material(), b->shared_material());
    EXPECT_EQ(a->shared_material()->color, Color::red());
    b->shared_material()->color = Color(0, 0.5f, 0, 1);
    EXPECT_EQ(a->shared_material()->color, Color(0, 0.5f, 0, 1));

    // Calling material() gives this renderer a copy of its own, and from then on its
    // shared_material() differs from B's. Code that means to change the look of all users has to
    // go through shared_material() instead.
    a->material().main_texture_offset = {0, -0.25f};
    EXPECT_EQ(b->shared_material()->main_texture_offset, Vector2());
    EXPECT_NE(a->shared_material(), b->shared_material());

    // The texture offset wraps: a full turn shows the same picture.
    auto* quad = sim.find("Quad")->get_component<engine::Renderer>();
    engine::Material& m = quad->material();
    ASSERT_TRUE(m.main_texture);
    Color before = m.sample(0.3f, 0.3f);
    m.main_texture_offset = {0, -1};
    EXPECT_EQ(m.sample(0.3f, 0.3f), before);

    Sim fresh;  // a fresh launch starts with fresh shared materials
    EXPECT_EQ(engine::Material::shared("Blood")->color, Color::white());
}

TEST_F(RenderModel, ParticlesPlayPauseStopAndRunOut) {
    ASSERT_TRUE(sim.load_json(R"({"objects": [{"name": "Sparks", "components": [
        {"type": "ParticleSystem", "emission_rate": 30, "start_lifetime": 0.5, "start_speed": 1, "burst_count": 5}]},
        {"name": "Idle", "components": [{"type": "ParticleSystem", "play_on_awake": false}]}]})"));
    auto* p = sim.find("Sparks")->get_component<engine::ParticleSystem>();
    auto* idle = sim.find("Idle")->get_component<engine::ParticleSystem>();
    EXPECT_TRUE(p->is_playing());
    EXPECT_EQ(p->particle_count(), 5);  // the burst of the play on enable
    EXPECT_FALSE(idle->is_playing());

    sim.run(0.25);
    int count = p->particle_count();
    // 5 from the burst plus 30 a second for 0.25 seconds is 12.5, so 11 to 14 pass. None has died
    // yet, as each lives 0.5 seconds.
    EXPECT_NEAR(count, 5 + 30 * 0.25, 1.5);
    p->play();  // already playing: goes on as it is
    EXPECT_NEAR(p->time(), 0.25f, 0.02f);

    p->pause();
    // One second is twice a particle's lifetime, so an unchanged count shows that ageing stands
    // still during a pause, not just emission.
    sim.run(1);
    EXPECT_TRUE(p->is_paused());
    EXPECT_EQ(p->particle_count(), count);
    p->play();
    EXPECT_TRUE(p->is_playing());

    p->stop();
    EXPECT_FALSE(p->is_emitting());
    sim.run(0.6);  // the live particles run out
    EXPECT_EQ(p->particle_count(), 0);
    EXPECT_TRUE(p->is_stopped());

    p->play();
    EXPECT_EQ(p->particle_count(), 5);
    // With both arguments true the live particles are removed at once, unlike the plain stop()
    // above, which lets them finish.
    p->stop(true, true);
    EXPECT_EQ(p->particle_count(), 0);
    EXPECT_TRUE(p->is_stopped());

    // Switching the object off and on again restarts an effect that plays on enable.
    p->play();
    sim.run(0.2);
    p->game_object().set_active(false);
    p->game_object().set_active(true);
    EXPECT_EQ(p->particle_count(), 5);
    EXPECT_FLOAT_EQ(p->time(), 0);
}

TEST_F(RenderModel, ParticlesAreTheSameOnEveryPlayAndANonLoopingSystemEnds) {
    GameObject& o = sim.engine().create_object("Burst");
    auto& p = o.add_component<engine::ParticleSystem>();
    p.play_on_awake = false;
    p.loop = false;
    p.duration = 0.3f;
    p.emission_rate = 20;
    p.start_lifetime = 0.2f;
    // A radius spreads the starting points, so the comparison of positions below would notice a
    // play that draws different random numbers.
    p.shape_radius = 1;
    p.play();
    sim.run(0.3);
    std::vector<Vector3> first;
    for (auto& q : p.particles())
        first.push_back(q.position);
    // Now 0.6 seconds in, past the 0.3 of emission and the 0.2 that the last particle lives, so
    // the system must have stopped by itself.
    sim.run(0.3);
    EXPECT_TRUE(p.is_stopped());
    EXPECT_FALSE(p.is_alive());
    p.play();
    sim.run(0.3);
    // The sizes must agree before the loop, which uses the indexes of the first run on the second.
    ASSERT_EQ(p.particles().size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(p.particles()[i].position, first[i]);
}

TEST_F(RenderModel, LinePointsAndTrailSamples) {
    GameObject& o = sim.engine().create_object("Line");
    o.transform().set_position({10, 0, 0});
    auto& line = o.add_component<engine::LineRenderer>();
    line.set_position_count(2);
    line.set_position(1, {1, 2, 0});
    line.set_position(2, {9, 9, 9});  // out of range: warned, ignored
    EXPECT_TRUE(sim.logged("out of range", engine::LogLevel::Warning));
    EXPECT_EQ(line.get_position(1), Vector3(1, 2, 0));
    // The stored points stay as they are; they are now read relative to the object. Point (1, 2)
    // with the object at (10, 0) is at (11, 2) in the world.
    line.use_world_space = false;
    EXPECT_EQ(line.world_positions()[1], Vector3(11, 2, 0));

    GameObject& mover = sim.engine().create_object("Mover");
    auto& trail = mover.add_component<engine::TrailRenderer>();
    trail.time = 0.5f;
    trail.min_vertex_distance = 0.5f;
    // The object visits x = 0, 0.25 and so on up to 2.25. With half a unit between samples, points
    // are kept at 0, 0.5, 1, 1.5 and 2.
    for (int i = 0; i < 10; ++i) {
        mover.transform().set_position({i * 0.25f, 0, 0});
        sim.frames(1);
    }
    EXPECT_EQ(trail.position_count(), 5);  // one sample every half unit
    sim.run(0.5);                          // standing still: the old points fall away
    EXPECT_LE(trail.position_count(), 1);
    trail.clear();
    EXPECT_EQ(trail.position_count(), 0);
}

TEST_F(RenderModel, ApplicationSettingsForwardAndResetAtAFreshLaunch) {
    engine::Application::set_target_frame_rate(120);
    EXPECT_EQ(sim.engine().target_frame_rate(), 120);
    engine::Application::set_keep_screen_awake(true);
    engine::Application::quit();
    // A second request changes nothing: the trace holds a single quit entry.
    engine::Application::quit();
    EXPECT_TRUE(engine::Application::quit_requested());
    EXPECT_EQ(sim.trace().find("app", "quit").size(), 1u);
    // Starting another Sim clears the static settings, so what one launch asked for does not carry
    // over into the next.
    Sim fresh;
    EXPECT_FALSE(engine::Application::keep_screen_awake());
    EXPECT_FALSE(engine::Application::quit_requested());
}

}  // namespace
