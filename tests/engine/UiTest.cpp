/*
 * Plays scripted pointer gestures against small UI scenes and compares what the engine reports,
 * draws and lays out with exact lists and numbers. A test builds its scene as JSON text from
 * element(), recorder() and scene(), loads it through the fixture, then presses, moves and lifts
 * the pointer one frame at a time. Recorder and Target turn calls into strings in one shared list,
 * events(), which the expectations read back in order. That list, the screen size and the time
 * scale live outside the fixture, so they have to be put back between tests or cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/IBeginDragHandler.h"
#include "engine/input/IDragHandler.h"
#include "engine/input/IEndDragHandler.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/input/IPointerEnterHandler.h"
#include "engine/input/IPointerExitHandler.h"
#include "engine/input/IPointerUpHandler.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTypes.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/Sim.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/Probe.h"

using engine::GameObject;
using engine::InputSystem;
using engine::PointerEventData;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using engine::testing::Sim;
using probe::events;
using probe::note;
using Events = std::vector<std::string>;

namespace {

// Writes down the pointer events it gets, as "label.event".
class Recorder : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
  public:
    // Tells several recorders apart in the one shared list. The scene's "label" field or a test's
    // own assignment replaces the default.
    std::string label = "r";
    void OnPointerDown(PointerEventData&) override { note(label + ".down"); }
    void OnPointerUp(PointerEventData&) override { note(label + ".up"); }
    void OnPointerClick(PointerEventData&) override { note(label + ".click"); }
    void OnPointerEnter(PointerEventData&) override { note(label + ".enter"); }
    void OnPointerExit(PointerEventData&) override { note(label + ".exit"); }
    void OnBeginDrag(PointerEventData&) override { note(label + ".begin"); }
    void OnDrag(PointerEventData&) override { note(label + ".drag"); }
    void OnEndDrag(PointerEventData&) override { note(label + ".end"); }
    // The OnMouse methods answer for colliders, the pointer handlers above for UI elements. The
    // collider test relies on having both here: a tap on the cover gives just pointer events, a
    // tap on the ball just OnMouse ones.
    void OnMouseDown() override { note(label + ".OnMouseDown"); }
    void OnMouseDrag() override { note(label + ".OnMouseDrag"); }
    void OnMouseUp() override { note(label + ".OnMouseUp"); }
    void OnMouseUpAsButton() override { note(label + ".OnMouseUpAsButton"); }
    void OnMouseEnter() override { note(label + ".OnMouseEnter"); }
    void OnMouseExit() override { note(label + ".OnMouseExit"); }

    // Scene JSON names the component by this string, and label can be set there because it is
    // registered as a field. It has to run before a scene that uses the type is loaded.
    static void register_type() {
        engine::Registry::instance().add<Recorder>("Test.UiRecorder").field("label", &Recorder::label);
    }
};

// Methods for scene bindings, one per argument type.
class Target : public engine::Behaviour {
  public:
    void Plain() { note("Plain"); }
    void Int(int v) { note("Int " + std::to_string(v)); }
    // std::to_string writes six decimals, so an argument of 2.5 is noted as "Float 2.500000".
    void Float(float v) { note("Float " + std::to_string(v)); }
    void Str(std::string v) { note("Str " + v); }
    void Bool(bool v) { note(std::string("Bool ") + (v ? "true" : "false")); }
    // A binding may pass a null object, which is noted as "Obj none" instead of being
    // dereferenced.
    void Obj(GameObject* o) { note("Obj " + (o ? o->name() : std::string("none"))); }

    // A tool that follows the finger, as the game's drag tools do.
    void BeginDrag() { note("BeginDrag"); }
    // Notes nothing, so a test that drags sees just BeginDrag and EndDrag in the list however many
    // moves it makes. It needs a main camera, which scene() provides through the MainCamera tag.
    void Drag() {
        Vector3 p = engine::Input::mouse_position();
        // The third value is the distance from the camera. With the camera at z = -10, a depth of
        // 10 puts the object at z = 0, on the plane of the canvas.
        transform().set_position(engine::Camera::main()->screen_to_world_point({p.x, p.y, 10}));
    }
    void EndDrag() { note("EndDrag"); }

    // Bindings in scene data find a method by the string given here, so a method left out of this
    // list cannot be called from a scene.
    static void register_type() {
        engine::Registry::instance()
            .add<Target>("Test.UiTarget")
            .method("Plain", &Target::Plain)
            .method("Int", &Target::Int)
            .method("Float", &Target::Float)
            .method("Str", &Target::Str)
            .method("Bool", &Target::Bool)
            .method("Obj", &Target::Obj)
            .method("BeginDrag", &Target::BeginDrag)
            .method("Drag", &Target::Drag)
            .method("EndDrag", &Target::EndDrag);
    }
};

// A UI element on the canvas: anchored position and size in canvas units (= pixels at 1280 x 720).
std::string element(const std::string& name, Vector2 at, Vector2 size, const std::string& components = "",
                    const std::string& children = "") {
    auto num = [](float v) { return std::to_string(v); };
    // The Image goes into every element, so even one made without further components is drawn and
    // catches the pointer. Several tests count on this when they switch off raycast_target.
    std::string c = R"({"type": "Image"})";
    if (!components.empty()) c += ", " + components;
    // components and children are pasted in as they are: each must be ready JSON objects joined by
    // commas, without the outer brackets. An empty children string gives an empty list.
    return R"({"name": ")" + name + R"(", "rect_transform": {"anchored_position": [)" + num(at.x) + ", " +
           num(at.y) + "], \"size\": [" + num(size.x) + ", " + num(size.y) + "]}, \"components\": [" + c +
           "], \"children\": [" + children + "]}";
}

// Makes a component entry for element(). The label becomes the prefix of the noted events, so
// recorder("a") leads to "a.down".
std::string recorder(const std::string& label) {
    return R"({"type": "Test.UiRecorder", "label": ")" + label + "\"}";
}

// A camera at z = -10 showing 10 units of height, and a canvas on the plane 10 in front of it whose units are
// screen pixels; screen (640, 360) is the canvas centre and the world origin.
std::string scene(const std::string& elements, const std::string& more_roots = "",
                  const std::string& canvas_fields = "") {
    // The Log object carries a Target for bindings to call. canvas_fields is placed right after
    // the last canvas field, so it must begin with a comma; more_roots gets its comma here. A key
    // repeated in canvas_fields comes later than the default and takes its place, as the layout
    // test does with ui_scale_mode.
    return R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographic_size": 5}]},
        {"name": "Canvas", "rect": true, "components": [{"type": "Canvas", "render_mode": 1,
            "world_camera": {"ref": "Main Camera"}, "plane_distance": 10, "ui_scale_mode": 1,
            "reference_resolution": [1280, 720])" +
           canvas_fields + R"(}], "children": [)" + elements + R"(]},
        {"name": "Log", "components": [{"type": "Test.UiTarget"}]})" +
           (more_roots.empty() ? "" : ", " + more_roots) + "]}";
}

// Holds just while the screen is 1280 x 720. A canvas point of (260, 140) becomes screen (900,
// 500); y points up in both.
Vector2 screen(Vector2 canvas) {
    return canvas + Vector2{640, 360};
}

// Gives each test a new engine, since gtest constructs the fixture anew for each one. The gesture
// helpers take canvas coordinates and convert them, so tests can use the numbers they gave to
// element().
class Ui : public ::testing::Test {
  protected:
    // The types must be known before load() parses a scene that names them. This runs before each
    // test, so the registration calls are repeated within one process and have to allow that.
    void SetUp() override {
        engine::register_input_types();
        engine::register_ui_types();
        engine::register_physics_types();
        Recorder::register_type();
        Target::register_type();
        // The screen size outlives a test: the anchoring test leaves it at 1600 x 900, and
        // screen() would then miss the canvas centre.
        engine::Screen::reset();
        events().clear();
        input = &InputSystem::ensure(sim.engine());
    }
    // The scene runs one frame before the list is cleared, so whatever is noted while objects
    // start up does not count and a test begins with an empty list. It may be called repeatedly in
    // one test; input stays usable across loads.
    void load(const std::string& text) {
        ASSERT_TRUE(sim.load_json(text)) << (sim.log().empty() ? "" : sim.log().back().text);
        sim.frames(1);
        events().clear();
    }
    // Each gesture step is followed by a frame of its own, in which its events are delivered. The
    // expected lists depend on this pace: two moves of a running drag give two drag events.
    void down(Vector2 canvas) {
        input->script_pointer_down(screen(canvas));
        sim.frames(1);
    }
    void move(Vector2 canvas) {
        input->script_pointer_move(screen(canvas));
        sim.frames(1);
    }
    // The release takes no position and happens where the pointer last was. To let go somewhere
    // else, a test has to move there first.
    void up() {
        input->script_pointer_up();
        sim.frames(1);
    }
    // Presses and lifts at the same point without a move between, so it stays below the drag
    // distance and counts as a click.
    void tap(Vector2 canvas) {
        down(canvas);
        up();
    }
    // Gives null both when the path finds no object and when the object lacks the component. T may
    // be a base class: the button test asks for Selectable and gets a Button.
    template <class T>
    T* get(const char* path) {
        GameObject* o = sim.find(path);
        return o ? o->get_component<T>() : nullptr;
    }

    Sim sim;
    // Refers to the input system of sim's engine, set in SetUp; the fixture does not own it.
    InputSystem* input = nullptr;
};

// ---- pointer events

TEST_F(Ui, DragBeginsAtTenPixelsFromThePressAndThenNoClickFollows) {
    struct Case {
        const char* name;
        std::vector<Vector2> moves;
        Events expected;
    };
    // Enter comes before down, and exit follows the click because a lifted finger is over nothing.
    const Events click = {"a.enter", "a.down", "a.up", "a.click", "a.exit"};
    // The distance is measured in a straight line, so (6, 8) counts as 10 px. In the last case 5
    // px does nothing, 10 px gives begin and the first drag together, and 12 px gives the second
    // drag. Once a drag has begun, the end event takes the place of the click.
    const std::vector<Case> cases = {
        {"9 px", {{9, 0}}, click},
        {"9 px back and forth", {{9, 0}, {0, 0}}, click},
        {"10 px", {{10, 0}}, {"a.enter", "a.down", "a.begin", "a.drag", "a.up", "a.end", "a.exit"}},
        {"10 px diagonally", {{6, 8}}, {"a.enter", "a.down", "a.begin", "a.drag", "a.up", "a.end", "a.exit"}},
        {"in two steps",
         {{5, 0}, {10, 0}, {12, 0}},
         {"a.enter", "a.down", "a.begin", "a.drag", "a.drag", "a.up", "a.end", "a.exit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(scene(element("A", {0, 0}, {100, 100}, recorder("a"))));
        down({0, 0});
        for (Vector2 m : c.moves)
            move(m);
        up();
        EXPECT_EQ(events(), c.expected);
    }
}

TEST_F(Ui, DragStaysWithItsElementAfterItStopsCatchingThePointer) {
    // Under is listed first and A second, but they do not overlap: A spans -50 to 50 across and
    // Under 150 to 250. So the move to 200 leaves one and enters the other.
    load(scene(element("Under", {200, 0}, {100, 100}, recorder("u")) + "," +
               element("A", {0, 0}, {100, 100}, recorder("a"))));
    down({0, 0});
    move({20, 0});
    // Switched off in the middle of the drag, after begin, so what follows shows that the drag
    // does not depend on hitting A again.
    get<engine::Image>("Canvas/A")->raycast_target = false;
    move({200, 0});  // now over Under
    move({210, 0});
    up();
    // Enter and exit follow what is under the pointer, while drag, up and end stay with the
    // pressed element. Under gets no up and no click although the finger lifts over it.
    EXPECT_EQ(events(), (Events{"a.enter", "a.down", "a.begin", "a.drag", "a.exit", "u.enter", "a.drag",
                                "a.drag", "a.up", "a.end", "u.exit"}));
}

TEST_F(Ui, ClickFiresOnlyOnReleaseOverThePressedElement) {
    load(scene(
        element(
            "A", {0, 0}, {100, 100},
            R"({"type": "Button", "on_click": [{"target": {"ref": "Log"}, "method": "Str", "string": "A"}]})") +
        "," +
        element(
            "B", {300, 0}, {100, 100},
            R"({"type": "Button", "on_click": [{"target": {"ref": "Log"}, "method": "Str", "string": "B"}]})")));
    // Pressed on A and released on B: neither button fires, as press and release must meet on one
    // element.
    down({0, 0});
    move({300, 0});
    up();
    EXPECT_TRUE(events().empty());
    tap({300, 0});
    // The second tap on B comes after this and must add nothing, which is why the list holds a
    // single "Str B".
    get<engine::Button>("Canvas/B")->interactable = false;
    tap({300, 0});
    EXPECT_EQ(events(), Events{"Str B"});
}

TEST_F(Ui, TopmostTargetTakesThePointer) {
    struct Case {
        const char* name;
        std::function<void(Sim&)> change;
        const char* expected;
    };
    // Both elements lie under the press at (20, 0): Back spans -100 to 100 and Front -30 to 70. A
    // change takes Front out of the way, reorders the two or puts something above them, and the
    // case names who gets the press then.
    const std::vector<Case> cases = {
        {"later sibling", [](Sim&) {}, "front.down"},
        {"front catches nothing",
         [](Sim& s) { s.find("Canvas/Front")->get_component<engine::Image>()->raycast_target = false; },
         "back.down"},
        {"front's image disabled",
         [](Sim& s) { s.find("Canvas/Front")->get_component<engine::Image>()->set_enabled(false); },
         "back.down"},
        {"front inactive", [](Sim& s) { s.find("Canvas/Front")->set_active(false); }, "back.down"},
        {"canvas group lets through",
         [](Sim& s) { s.find("Canvas/Front")->add_component<engine::CanvasGroup>().blocks_raycasts = false; },
         "back.down"},
        {"moved below its sibling",
         [](Sim& s) { s.find("Canvas/Front")->transform().set_as_first_sibling(); }, "back.down"},
        {"overlay canvas over the camera canvas",
         [](Sim& s) {
             // The last argument gives the object a RectTransform, which the cast further down
             // relies on. The Canvas is left at its defaults and draws as an overlay.
             GameObject& o = s.engine().create_object("Overlay", nullptr, true);
             o.add_component<engine::Canvas>();
             GameObject& e = s.engine().create_object("Top", &o.transform(), true);
             e.add_component<engine::Image>();
             e.add_component<Recorder>().label = "overlay";
             static_cast<RectTransform&>(e.transform()).set_anchored_position({0, 0});
         },
         "overlay.down"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(scene(element("Back", {0, 0}, {200, 200}, recorder("back")) + "," +
                   element("Front", {20, 0}, {100, 100}, recorder("front"))));
        c.change(sim);
        // Lets the change take effect, then drops what it caused, so the list starts with the
        // press.
        sim.frames(1);
        events().clear();
        down({20, 0});
        ASSERT_FALSE(events().empty());
        // Index 0 is the enter event of the same element; the down event comes second.
        EXPECT_EQ(events()[1], c.expected);
        up();
    }
}

TEST_F(Ui, EnterAndExitFollowTheHierarchyAndEndWhenTheFingerLifts) {
    // C1 covers -150 to -50 and C2 50 to 150, both inside P, which covers -200 to 200.
    load(scene(element("P", {0, 0}, {400, 100}, recorder("p"),
                       element("C1", {-100, 0}, {100, 100}, recorder("c1")) + "," +
                           element("C2", {100, 0}, {100, 100}, recorder("c2")))));
    down({-100, 0});
    events().clear();
    move({100, 0});
    // P is missing from the list because the pointer stays within its hierarchy while it passes
    // from one child to the other. The 200 px move also starts the drag, after exit and enter have
    // been reported.
    EXPECT_EQ(events(), (Events{"c1.exit", "c2.enter", "c1.begin", "c1.drag"}));  // the drag stays with C1
    events().clear();
    up();
    // The lift ends the hover from the child outwards: C2, which was under the finger, then its
    // parent P. C1 had its exit earlier.
    EXPECT_EQ(events(), (Events{"c1.up", "c1.end", "c2.exit", "p.exit"}));
}

TEST_F(Ui, UiUnderThePointerHidesTheCollidersBeneath) {
    std::string ball = R"({"name": "Ball", "components": [{"type": "BoxCollider2D", "size": [2, 2]},
        {"type": "Test.UiRecorder", "label": "ball"}]})";
    load(scene(element("Cover", {0, 0}, {100, 100}, recorder("cover")), ball));
    // Ball has no transform data and so sits at the world origin, behind the middle of Cover. The
    // taps at (0, 0) would hit both.
    EXPECT_EQ(engine::UiElements::screen_point_of(*sim.find("Ball")), Vector2(640, 360));
    tap({0, 0});
    EXPECT_EQ(events(), (Events{"cover.enter", "cover.down", "cover.up", "cover.click", "cover.exit"}));

    events().clear();
    get<engine::Image>("Canvas/Cover")->raycast_target = false;
    tap({0, 0});
    // Leaves one more frame after the release, so the exit that follows the lift is in the list
    // too.
    sim.frames(1);
    // For a collider the down message comes before enter, the other way round from UI events.
    // OnMouseUpAsButton comes before OnMouseUp and needs the release over the same collider.
    EXPECT_EQ(events(), (Events{"ball.OnMouseDown", "ball.OnMouseEnter", "ball.OnMouseUpAsButton",
                                "ball.OnMouseUp", "ball.OnMouseExit"}));

    events().clear();
    down({0, 0});
    move({300, 0});  // off the ball (it spans 144 px)
    up();
    // The ball reaches 72 px from its centre, so at 300 the pointer is off it. It still gets the
    // drag and the up, but no OnMouseUpAsButton.
    EXPECT_EQ(events(), (Events{"ball.OnMouseDown", "ball.OnMouseEnter", "ball.OnMouseDrag",
                                "ball.OnMouseExit", "ball.OnMouseUp"}));
}

TEST_F(Ui, PointerOverUiAndSelection) {
    load(scene(element("B", {0, 0}, {100, 100}, R"({"type": "Button"})")));
    down({0, 0});
    EXPECT_TRUE(engine::EventSystem::is_pointer_over_game_object());
    EXPECT_EQ(engine::EventSystem::current_selected_game_object(), sim.find("Canvas/B"));
    // raycast_all takes screen pixels, hence screen(). The canvas object itself has no graphic, so
    // the button is the single hit.
    EXPECT_EQ(engine::EventSystem::raycast_all(screen({0, 0})).size(), 1u);
    up();
    EXPECT_FALSE(engine::EventSystem::is_pointer_over_game_object());
    // Nothing lies at 400, as the button ends at 50. A press on an empty spot clears the
    // selection, while the lift before it left the selection in place.
    tap({400, 0});
    EXPECT_EQ(engine::EventSystem::current_selected_game_object(), nullptr);
}

// A control draws its state: the default colours of a UI button, or the scene's on the target it names.
TEST_F(Ui, ButtonsDrawTheColourOfTheirState) {
    // Own names its child Face as the graphic to tint. Face covers y from 20 to 80, so a sample at
    // y = 50 shows Face and one at y = -50 shows the button's own image. Flat has transition 0 and
    // keeps its look in all cases.
    const std::string buttons =
        element("Plain", {-300, 0}, {200, 200}, R"({"type": "Button"})") + "," +
        element("Own", {0, 0}, {200, 200},
                R"({"type": "Button", "target_graphic": {"ref": "Canvas/Own/Face"},
                    "pressed_color": [1, 0, 0, 1], "disabled_color": [0, 0, 1, 1]})",
                element("Face", {0, 50}, {100, 60})) +
        "," + element("Flat", {300, 0}, {200, 200}, R"({"type": "Button", "transition": 0})");
    // grey_half is what remains of the default disabled look on the black background, half of the
    // 0.78 of the pressed look. Another background colour would change this number.
    const engine::Color white{1, 1, 1, 1}, dark{0.78f, 0.78f, 0.78f, 1}, grey_half{0.39f, 0.39f, 0.39f, 1},
        red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    auto off = [this] {
        for (const char* path : {"Canvas/Plain", "Canvas/Own", "Canvas/Flat"})
            get<engine::Selectable>(path)->interactable = false;
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        engine::Color plain, own_face, own_back, flat;  // as drawn over the black screen
    };
    const Case cases[] = {
        {"at rest", [] {}, white, white, white, white},
        {"held",
         [this] {
             down({-300, 0});
         },
         dark, white, white, white},
        {"held on the one with a target",
         [this] {
             // This point is on Own but below Face, which starts at y = 20. The press lands on the
             // button's own image and still tints Face.
             down({0, 0});
         },
         white, red, white, white},
        {"held on the one without a transition",
         [this] {
             down({300, 0});
         },
         white, white, white, white},
        {"held, then the finger slides off",
         [this] {
             down({-300, 0});
             // The button's top edge is at y = 100, so 300 is well off it. The look follows
             // whether the finger is over the pressed button, as the next case shows by coming
             // back.
             move({-300, 300});
         },
         white, white, white, white},
        {"held, the finger back on",
         [this] {
             down({-300, 0});
             move({-300, 300});
             move({-300, 0});
         },
         dark, white, white, white},
        {"not interactable", off, grey_half, blue, white, white},
        {"not interactable, held",
         [&] {
             // Disabled before the press, so the press must not bring out the pressed colour.
             off();
             down({-300, 0});
         },
         grey_half, blue, white, white},
        {"under a group that stops taps",
         [this] { sim.find("Canvas")->add_component<engine::CanvasGroup>().interactable = false; }, grey_half,
         blue, white, white},
    };
    engine::render::SceneRenderer renderer;
    auto drawn = [](const engine::render::Image& image, Vector2 canvas) {
        // The image counts rows from the top while canvas y points up, so y is turned round:
        // canvas (0, 50) is pixel (640, 310).
        auto p = image.get(static_cast<int>(canvas.x + 640), static_cast<int>(360 - canvas.y));
        return engine::Color{p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1};
    };
    auto near = [](engine::Color a, engine::Color b) {
        // Allows about 5 steps of 255 for rounding to bytes. Alpha is left out, since drawn() sets
        // it to 1 whatever was drawn.
        return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
    };
    for (auto& c : cases) {
        load(scene(buttons));
        // The load just before has built a new camera, so the background must be set again in each
        // case.
        sim.find("Main Camera")->get_component<engine::Camera>()->background_color = {0, 0, 0, 1};
        c.act();
        // Cases that just change a field run no frame of their own; this one lets the controls
        // take up their state before the picture is taken.
        sim.frames(1);
        auto image = renderer.capture(sim.engine());
        EXPECT_TRUE(near(drawn(image, {-300, 0}), c.plain)) << c.what << ": the plain button";
        EXPECT_TRUE(near(drawn(image, {0, 50}), c.own_face)) << c.what << ": the target it names";
        EXPECT_TRUE(near(drawn(image, {0, -50}), c.own_back)) << c.what << ": its own picture";
        EXPECT_TRUE(near(drawn(image, {300, 0}), c.flat)) << c.what << ": the button without a transition";
        // Some cases leave the pointer held. Lifting it here keeps a press from reaching into the
        // next case.
        up();
    }
    // A bar the game fills and nobody drags has no handle to show a state on: it keeps its look.
    load(scene(element("Bar", {0, -250}, {300, 60}, R"({"type": "Slider", "interactable": false})")));
    sim.find("Main Camera")->get_component<engine::Camera>()->background_color = {0, 0, 0, 1};
    EXPECT_TRUE(near(drawn(renderer.capture(sim.engine()), {0, -250}), white));
}

TEST_F(Ui, EventTriggerDragsAUiToolWithItsColliderToTheWorldPointUnderTheFinger) {
    // Builds one trigger entry. Its callback list has the same form as a button's on_click, here
    // calling a method of the tool's own Target.
    auto bind = [](const char* event, const char* method) {
        return std::string(R"({"event_id": ")") + event +
               R"(", "callback": [{"target": {"ref": "Canvas/Tool"}, "method": ")" + method + "\"}]}";
    };
    load(scene(element("Tool", {0, 0}, {100, 100},
                       R"({"type": "Test.UiTarget"}, {"type": "BoxCollider2D", "size": [100, 100]},
                          {"type": "EventTrigger", "triggers": [)" +
                           bind("BeginDrag", "BeginDrag") + "," + bind("Drag", "Drag") + "," +
                           bind("EndDrag", "EndDrag") + "]}")));
    GameObject* tool = sim.find("Canvas/Tool");
    down({0, 0});
    // 40 px is past the drag distance, so BeginDrag and the first Drag run in this frame; the next
    // move gives a Drag alone.
    move({40, 0});
    move({260, 140});
    // Canvas (260, 140) is screen (900, 500), so the expected point is computed from the same
    // screen position and depth that Drag() uses.
    Vector3 world = engine::Camera::main()->screen_to_world_point({900, 500, 10});
    EXPECT_NEAR(tool->transform().position().x, world.x, 1e-4f);
    EXPECT_NEAR(tool->transform().position().y, world.y, 1e-4f);
    EXPECT_NEAR(world.x, 260.0f / 72, 1e-4f);  // 72 px per world unit
    // The collider in canvas units meets physics at the world point, and the image is still under the finger.
    EXPECT_EQ(engine::Physics2D::overlap_point(Vector2(world)), tool->get_component<engine::BoxCollider2D>());
    // The way back from world to screen has to end at the finger again. Empty would mean the
    // object has no screen point, hence the assertion before it is read.
    auto shown = engine::UiElements::screen_point_of(*tool);
    ASSERT_TRUE(shown);
    EXPECT_NEAR(shown->x, 900, 1e-2f);
    EXPECT_NEAR(shown->y, 500, 1e-2f);
    auto hits = engine::EventSystem::raycast_all({900, 500});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].game_object.get(), tool);
    up();
    EXPECT_EQ(events(), (Events{"BeginDrag", "EndDrag"}));
}

// ---- bindings

TEST_F(Ui, ButtonBindingsPassEachConstantArgumentInOrderThenRunTimeListeners) {
    // The bindings cover the argument kinds a scene can hold. A target can be an object alone,
    // where the component is found by method name, or an object with a named component. SetActive
    // shows that methods of the object itself can be bound as well.
    load(scene(element("Panel", {300, 0}, {50, 50}) + "," +
               element("B", {0, 0}, {100, 100}, R"({"type": "Button", "on_click": [
                   {"target": {"ref": "Log"}, "method": "Plain"},
                   {"target": {"ref": "Log"}, "method": "Int", "int": 3},
                   {"target": {"ref": "Log"}, "method": "Float", "float": 2.5},
                   {"target": {"ref": "Log", "component": "Test.UiTarget"}, "method": "Str", "string": "hi"},
                   {"target": {"ref": "Log"}, "method": "Bool", "bool": true},
                   {"target": {"ref": "Log"}, "method": "Obj", "object": {"ref": "Canvas/Panel"}},
                   {"target": {"ref": "Log"}, "method": "Obj", "object": null},
                   {"target": {"ref": "Canvas/Panel"}, "method": "SetActive", "bool": false}]})")));
    auto* button = get<engine::Button>("Canvas/B");
    // The returned id is what remove_listener needs. The first listener is taken off before the
    // tap, so only the second may show up.
    int first = button->on_click.add_listener([] { note("listener 1"); });
    button->on_click.add_listener([] { note("listener 2"); });
    button->on_click.remove_listener(first);
    tap({0, 0});
    // Bindings run in the order of the scene data, and run-time listeners come after them.
    EXPECT_EQ(events(), (Events{"Plain", "Int 3", "Float 2.500000", "Str hi", "Bool true", "Obj Panel",
                                "Obj none", "listener 2"}));
    // The last binding switched Panel off, and find() does not return inactive objects.
    EXPECT_EQ(sim.find("Canvas/Panel"), nullptr);

    // A copy keeps the bound calls, not the run-time listeners.
    GameObject* copy = sim.engine().instantiate(button->game_object(), &sim.find("Canvas")->transform());
    EXPECT_EQ(copy->get_component<engine::Button>()->on_click.bindings.size(), 8u);
    EXPECT_EQ(copy->get_component<engine::Button>()->on_click.listener_count(), 0);
}

TEST_F(Ui, BindingsToDestroyedTargetsAreSkippedAndThrowingListenersAreLogged) {
    load(
        scene(element("B", {0, 0}, {100, 100},
                      R"({"type": "Button", "on_click": [{"target": {"ref": "Log"}, "method": "Plain"}]})")));
    auto* button = get<engine::Button>("Canvas/B");
    engine::Ref<GameObject> gone;
    // gone refers to nothing, so using it throws inside the listener. The error is logged, and the
    // listener after it must still run.
    button->on_click.add_listener([&] { gone->set_name("x"); });
    button->on_click.add_listener([] { note("after"); });
    // The button's one binding points at Log. With Log destroyed the call is skipped, so no
    // "Plain" appears in the list.
    sim.engine().destroy(sim.find("Log"));
    sim.frames(1);
    tap({0, 0});
    EXPECT_EQ(events(), Events{"after"});
    EXPECT_TRUE(sim.logged("event listener", engine::LogLevel::Error));
}

TEST_F(Ui, BadBindingsInSceneDataNameTheProblem) {
    struct Case {
        const char* binding;
        const char* message;
    };
    // Each binding breaks one rule: unknown method, two constants, a constant of the wrong kind,
    // no target, and a target that is not in the scene.
    const std::vector<Case> cases = {
        {R"({"target": {"ref": "Log"}, "method": "Nope"})", "has no component with a method Nope"},
        {R"({"target": {"ref": "Log"}, "method": "Int", "int": 1, "bool": true})", "at most one constant"},
        {R"({"target": {"ref": "Log"}, "method": "Int", "int": "three"})", "expects a whole number"},
        {R"({"method": "Plain"})", "\"target\" is missing"},
        {R"({"target": {"ref": "Nowhere"}, "method": "Plain"})", "names no object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Without this a message from an earlier case could satisfy the check.
        sim.clear_log();
        // Calls load_json directly because load() treats a failed load as a failed test.
        EXPECT_FALSE(sim.load_json(
            scene(element("B", {0, 0}, {100, 100},
                          std::string(R"({"type": "Button", "on_click": [)") + c.binding + "]}"))));
        EXPECT_TRUE(sim.logged(c.message)) << (sim.log().empty() ? "" : sim.log().back().text);
        // The log has to name the field as well, so that an author can find the bad binding in the
        // scene.
        EXPECT_TRUE(sim.logged("on_click"));
    }
    sim.clear_log();
    EXPECT_FALSE(sim.load_json(
        scene(element("T", {0, 0}, {10, 10},
                      R"({"type": "EventTrigger", "triggers": [{"event_id": "Scroll", "callback": []}]})"))));
    EXPECT_TRUE(sim.logged("\"event_id\" must be"));
}

// ---- controls

TEST_F(Ui, FillAmountAndSliderValueStayInTheirRanges) {
    engine::Image image;
    // The getter gives values within 0 to 1, and NaN reads as 0 instead of spreading into the
    // drawing.
    for (auto [stored, read] :
         std::vector<std::pair<float, float>>{{-0.5f, 0}, {0.3f, 0.3f}, {1.5f, 1}, {NAN, 0}}) {
        image.set_fill_amount(stored);
        EXPECT_EQ(image.fill_amount(), read) << stored;
    }

    load(scene(element("Fill", {0, 0}, {10, 10}) + "," +
               element("S", {0, -200}, {200, 20}, R"({"type": "Slider", "min_value": 0, "max_value": 10,
                   "value": 25, "whole_numbers": true, "fill_rect": {"ref": "Canvas/Fill"},
                   "on_value_changed": [{"target": {"ref": "Log"}, "method": "Float"}]})")));
    auto* slider = get<engine::Slider>("Canvas/S");
    EXPECT_EQ(slider->value(), 10);  // clamped when enabled, without a callback
    struct Case {
        float set;
        float read;
        bool notified;
    };
    // The order matters, as each case starts from the value the one before left: 3.6 rounds to 4
    // and is a change from 10, then 4.2 rounds to the same 4 and must stay silent. The binding has
    // no constant, so it receives the slider's new value.
    for (const Case& c :
         std::vector<Case>{{3.6f, 4, true}, {4.2f, 4, false}, {-3, 0, true}, {12, 10, true}}) {
        events().clear();
        slider->set_value(c.set);
        EXPECT_EQ(slider->value(), c.read) << c.set;
        EXPECT_EQ(!events().empty(), c.notified) << c.set;
    }
    // The last case left the value at 10 of 10, so the fill's right anchor stands at 1.
    EXPECT_EQ(slider->normalized_value(), 1.0f);
    EXPECT_EQ(get<RectTransform>("Canvas/Fill")->anchor_max().x, 1.0f);

    // Pressing at three quarters of the bar's length.
    events().clear();
    // The bar spans -100 to 100, so 50 is 150 of 200 units along it. The fill then follows the
    // rounded value, 8 of 10, not the point that was pressed.
    tap({50, -200});
    EXPECT_EQ(slider->value(), 8);  // 7.5 rounded
    EXPECT_EQ(events(), Events{"Float 8.000000"});
    EXPECT_FLOAT_EQ(get<RectTransform>("Canvas/Fill")->anchor_max().x, 0.8f);
}

TEST_F(Ui, ToggleGroupKeepsOneOnAndReportsTheNewState) {
    std::string bind = R"("on_value_changed": [{"target": {"ref": "Log"}, "method": "Bool"}])";
    load(scene(
        R"({"name": "Group", "components": [{"type": "ToggleGroup"}]},)" +
        element("T1", {0, 0}, {50, 50},
                R"({"type": "Toggle", "is_on": true, "group": {"ref": "Canvas/Group"}, )" + bind + "}") +
        "," +
        element("T2", {100, 0}, {50, 50},
                R"({"type": "Toggle", "is_on": false, "group": {"ref": "Canvas/Group"}, )" + bind + "}")));
    auto* t1 = get<engine::Toggle>("Canvas/T1");
    auto* t2 = get<engine::Toggle>("Canvas/T2");
    // T1 is still reported through its callback with true, which is the first entry of the
    // expected list.
    tap({0, 0});  // the only one on stays on
    EXPECT_TRUE(t1->is_on());
    tap({100, 0});
    EXPECT_FALSE(t1->is_on());
    EXPECT_TRUE(t2->is_on());
    // In the second tap T1 reports false before T2 reports true. The binding has no constant, so
    // it passes each toggle's new state.
    EXPECT_EQ(events(), (Events{"Bool true", "Bool false", "Bool true"}));
}

TEST_F(Ui, ScrollRectNormalizedPositionsMoveAndClampTheContent) {
    load(scene(element("View", {0, 0}, {200, 200},
                       R"({"type": "ScrollRect", "content": {"ref": "Canvas/View/Content"},
                   "horizontal": false, "movement_type": 2})",
                       R"({"name": "Content", "rect_transform": {"size": [200, 600]}})")));
    auto* scroll = get<engine::ScrollRect>("Canvas/View");
    auto* content = get<RectTransform>("Canvas/View/Content");
    // The content is 600 high in a view of 200, so it can travel 400. Centred on each other, its y
    // is 200 - 400 * position: 0 gives 200, 0.5 gives 0 and 1 gives -200.
    scroll->set_vertical_normalized_position(0);
    EXPECT_NEAR(content->anchored_position().y, 200, 1e-3f);  // bottom edges meet
    EXPECT_NEAR(scroll->vertical_normalized_position(), 0, 1e-5f);
    scroll->set_vertical_normalized_position(0.5f);
    EXPECT_NEAR(content->anchored_position().y, 0, 1e-3f);
    scroll->set_vertical_normalized_position(3);
    EXPECT_NEAR(scroll->vertical_normalized_position(), 1, 1e-5f);
    // A drag moves the content with the finger from where the drag began, and never off the view's edge.
    down({0, 0});
    move({0, 20});
    move({0, 50});
    up();
    // The drag begins at the first move past 10 px, here at y = 20, and movement counts from
    // there: 50 - 20 = 30, and -200 + 30 = -170.
    EXPECT_NEAR(content->anchored_position().y, -170, 1e-3f);
    down({0, 0});
    move({0, -20});
    move({0, -90});
    up();
    // From -170 the finger goes down another 70 after the drag began, which would give -240. The
    // content stops at -200, where the top edges meet.
    EXPECT_NEAR(content->anchored_position().y, -200, 1e-3f);
}

// ---- graphics

TEST_F(Ui, CrossFadeRunsOnScaledOrRealTimeAndANewFadeReplacesTheRunningOne) {
    struct Case {
        const char* name;
        float time_scale;
        bool real_time;
        float after_half;
    };
    const std::vector<Case> cases = {
        {"scaled", 1, false, 0.5f},
        {"scaled at time scale 0", 0, false, 1.0f},
        {"real time at time scale 0", 0, true, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(scene(element("I", {0, 0}, {10, 10})));
        auto* image = get<engine::Image>("Canvas/I");
        // The alpha of 2 tells the two factors apart: the fade multiplies the drawn colour and
        // leaves color() as it was set. Halfway through, 2 * 0.5 is drawn as 1.
        image->set_color({1, 1, 1, 2});  // alpha is not clamped
        // The time scale is global and not tied to the scene, so it is set back to 1 at the end of
        // the case; a later scaled fade would stand still otherwise.
        engine::Time::set_time_scale(c.time_scale);
        image->cross_fade_alpha(0, 1, c.real_time);
        EXPECT_EQ(image->fade_alpha(), 1.0f);
        sim.run(0.5);
        EXPECT_NEAR(image->fade_alpha(), c.after_half, 0.02f);
        EXPECT_NEAR(image->drawn_color().a, 2 * c.after_half, 0.04f);
        EXPECT_EQ(image->color().a, 2.0f);
        engine::Time::set_time_scale(1);
    }

    load(scene(element("I", {0, 0}, {10, 10})));
    auto* image = get<engine::Image>("Canvas/I");
    image->cross_fade_alpha(0, 1, false);
    sim.run(0.5);
    // The first fade stands at 0.5. Half of the way from there to 1 is 0.75, while a fade
    // restarted from full alpha would stay at 1.
    image->cross_fade_alpha(1, 1, false);  // from where the first one stands
    sim.run(0.5);
    EXPECT_NEAR(image->fade_alpha(), 0.75f, 0.02f);
    sim.run(1);
    EXPECT_EQ(image->fade_alpha(), 1.0f);
    // A duration of 0 applies the target at once, without waiting for a frame.
    image->cross_fade_alpha(0.25f, 0, false);
    EXPECT_EQ(image->fade_alpha(), 0.25f);
    image->game_object().set_active(false);
    // On an inactive object the target is also applied at once, in spite of the 3 seconds asked
    // for.
    image->cross_fade_alpha(0.5f, 3, false);
    EXPECT_EQ(image->fade_alpha(), 0.5f);
}

// ---- layout

TEST_F(Ui, AnchoredPositionsFollowAnchorsThroughCopiesAndScreenChanges) {
    load(scene(
        element("Box", {0, 0}, {400, 200}, "",
                R"({"name": "Corner", "rect_transform": {"anchor": [1, 1], "anchored_position": [-10, -10],
                           "size": [20, 20]}})")));
    auto* corner = get<RectTransform>("Canvas/Box/Corner");
    // The anchor (1, 1) is the box's top right corner, (200, 100) from its centre. Adding the
    // offset (-10, -10) gives (190, 90).
    EXPECT_EQ(corner->local_position(), Vector3(190, 90, 0));
    corner->set_local_position({100, 0, 0});  // a tween moves the local position
    // Both positions describe one place: setting the local one to (100, 0) changes the offset from
    // the anchor to (100 - 200, 0 - 100).
    EXPECT_EQ(corner->anchored_position(), Vector2(-100, -100));
    corner->set_anchored_position({-10, -10});

    GameObject* copy = sim.engine().instantiate(*sim.find("Canvas/Box"), &sim.find("Canvas")->transform());
    // The cast checks that the copied child got a RectTransform too and not a plain transform.
    auto* copied = dynamic_cast<RectTransform*>(copy->transform().get_child(0));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->anchored_position(), Vector2(-10, -10));
    EXPECT_EQ(copied->local_position(), Vector3(190, 90, 0));
    EXPECT_EQ(copied->size_delta(), Vector2(20, 20));
    EXPECT_EQ(copied->anchor_min(), Vector2(1, 1));
    EXPECT_EQ(copied->anchor_max(), Vector2(1, 1));
    EXPECT_EQ(copied->pivot(), Vector2(0.5f, 0.5f));

    // With constant pixel size the canvas grows with the screen; a top-left element keeps its offset.
    load(scene(R"({"name": "TopLeft", "rect_transform": {"anchor": [0, 1], "anchored_position": [50, -50]}})",
               "", R"(, "ui_scale_mode": 0)"));
    auto* top_left = get<RectTransform>("Canvas/TopLeft");
    // The anchor (0, 1) lies at (-640, 360) from the canvas centre, and the offset (50, -50) gives
    // (-590, 310).
    EXPECT_EQ(top_left->local_position(), Vector3(-590, 310, 0));
    engine::Screen::set_size(1600, 900);
    EXPECT_EQ(top_left->anchored_position(), Vector2(50, -50));
    // No frame runs between the resize and this check, so the layout must be up to date when it is
    // read. The corner is now at (-800, 450).
    EXPECT_EQ(top_left->local_position(), Vector3(-750, 400, 0));
}

TEST_F(Ui, OverlayElementsLiveInPixelsAndCameraElementsInTheWorld) {
    load(scene(element("I", {0, 0}, {100, 100})));
    auto corners = get<RectTransform>("Canvas/I")->world_corners();
    // Corner 0 is the bottom left and corner 2 the top right. The canvas is scaled so that 72
    // units make one world unit, and its plane lies at z = 0.
    EXPECT_NEAR(corners[0].x, -50.0f / 72, 1e-5f);
    EXPECT_NEAR(corners[2].y, 50.0f / 72, 1e-5f);
    EXPECT_NEAR(corners[0].z, 0, 1e-5f);

    GameObject& o = sim.engine().create_object("Overlay", nullptr, true);
    o.add_component<engine::Canvas>();
    GameObject& e = sim.engine().create_object("E", &o.transform(), true);
    e.add_component<engine::Image>();
    // The cast is valid because create_object was told to make a RectTransform.
    auto& rt = static_cast<RectTransform&>(e.transform());
    // Both anchors at the bottom left corner make the anchored position count from screen (0, 0).
    // The element keeps its default size of 100 x 100, so around (100, 100) it spans 50 to 150.
    rt.set_anchor_min({0, 0});
    rt.set_anchor_max({0, 0});
    rt.set_anchored_position({100, 100});
    auto pixels = rt.world_corners();
    EXPECT_EQ(pixels[0], Vector3(50, 50, 0));
    EXPECT_EQ(pixels[2], Vector3(150, 150, 0));

    // A zero scale collapses the element: nothing is hit, nothing is NaN.
    e.transform().set_local_scale({0, 1, 1});
    sim.frames(1);
    // Goes over the whole scene, so the collapsed element is checked together with the healthy one
    // if it is still collected.
    for (const auto& item : engine::UiElements::collect(sim.engine()))
        for (const auto& p : item.screen)
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    // This point was the middle of the element before it was collapsed, and the element of the
    // camera canvas lies elsewhere, around the screen centre.
    EXPECT_TRUE(engine::EventSystem::raycast_all({100, 100}).empty());
}

}  // namespace
