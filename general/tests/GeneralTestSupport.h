/*
 * Builds the JSON scenes for tests of the general hospital levels. Small builders produce UI
 * objects, images, references and particle systems, and the scene builder nests them under one
 * canvas and points the manager's fields at them. References are plain paths, so an object's name
 * and its place in the tree must change together with every path to it.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "kit/tests/KitTestSupport.h"

namespace gentest {

using Json = nlohmann::json;

inline Json ui(const std::string& name, Json components = Json::array(), Json children = Json::array(),
               bool active = true) {
    // `{component}` is that one component for clang and a list of it for GCC: both mean the list.
    if (components.is_object()) components = Json::array({std::move(components)});
    // A bare {} argument arrives as null, not as an empty list, so it is turned into one here.
    if (!components.is_array()) components = Json::array();
    if (children.is_object()) children = Json::array({std::move(children)});
    Json o = {{"name", name},
              {"rect_transform", {{"anchored_position", {0, 0}}, {"size", {100, 100}}}},
              {"components", std::move(components)}};
    // Null children also count as empty, so the key is left out for them.
    if (!children.empty()) o["children"] = std::move(children);
    if (!active) o["active"] = false;
    return o;
}

inline Json image(float alpha = 1) {
    return {{"type", "Image"}, {"sprite", nullptr}, {"color", {1, 1, 1, alpha}}};
}

inline Json scene_ref(const std::string& path, const std::string& component = "") {
    Json r = {{"ref", path}};
    if (!component.empty()) r["component"] = component;
    return r;
}

// A level's frame without its play: the tray driver with a tray, forty hints and every tool field pointing at
// an object of its own, the sound bank, and `extra` objects under the canvas.
inline Json manager_scene(Json extra = Json::array(), Json managerFields = Json::object()) {
    // Both lists grow in step, so entry 7 of the manager's hints is Canvas/Hints/Hint7 and the
    // last valid index is 39.
    Json hints = Json::array(), hintRefs = Json::array();
    for (int i = 0; i < 40; ++i) {
        hints.push_back(ui("Hint" + std::to_string(i), {image()}, {}, false));
        hintRefs.push_back(scene_ref("Canvas/Hints/Hint" + std::to_string(i)));
    }
    Json tools = Json::array();
    Json manager = {{"type", "GeneralHospital_Module.HeadSurgeryGameManager"},
                    {"hints", hintRefs},
                    {"tray", scene_ref("Canvas/Tray")}};
    for (const char* f :
         {"spray",     "cotton",  "plier",        "tissue",    "bandage",    "tweezer",    "laser",
          "dropper",   "pyodine", "fingerCotton", "injection", "ice",        "tube",       "stitch",
          "cottonBud", "zit",     "tissue1",      "nail",      "boldInjury", "minorInjury"}) {
        std::string name = std::string("Field_") + f;
        // Only cotton starts active, but its collider is disabled like those of the other tools.
        tools.push_back(ui(name, {{{"type", "BoxCollider2D"}, {"size", {10, 10}}, {"enabled", false}}}, {},
                           std::string(f) == "cotton"));
        manager[f] = scene_ref("Canvas/Tray/" + name);
    }
    // Applied after the defaults, so a caller's field replaces one of the same name, even the
    // hints or the tray. It must come before the manager is copied into the scene below.
    for (auto& [k, v] : managerFields.items())
        manager[k] = v;
    Json tray = ui(
        "Tray", {{{"type", "TweenPosition"}, {"from", {0, -900, 0}}, {"to", {0, 0, 0}}, {"duration", 0.5}}},
        tools);
    Json children = {ui("Hints", {}, hints), tray};
    // These become direct children of the canvas, reached as Canvas/ plus their name. Pass a list,
    // since looping over a single object would add its values one by one.
    for (auto& e : extra)
        children.push_back(e);
    return {{"objects",
             {{{"name", "Main Camera"},
               {"tag", "MainCamera"},
               {"transform", {{"position", {0, 0, -10}}}},
               {"components", {{{"type", "Camera"}, {"orthographic_size", 5}}}}},
              {{"name", "EventSystem"}, {"components", {{{"type", "EventSystem"}}}}},
              {{"prefab", "GeneralBank"}},
              {{"name", "Manager"}, {"components", {manager}}},
              {{"name", "Canvas"},
               {"rect_transform", {{"anchored_position", {0, 0}}, {"size", {1280, 720}}}},
               {"components",
                {{{"type", "Canvas"},
                  {"render_mode", 1},
                  {"world_camera", scene_ref("Main Camera")},
                  {"plane_distance", 100}}}},
               {"children", children}}}}};
}

// Stays still until something plays it, then runs once without looping.
inline Json sparks(const std::string& name = "Sparks") {
    return ui(name, {{{"type", "ParticleSystem"}, {"play_on_awake", false}, {"loop", false}}});
}

}  // namespace gentest
