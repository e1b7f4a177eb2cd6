/*
 * Turns a JSON object into a clip whose events are in time order. The work is done on a local clip
 * that is moved to the caller last, so a failed parse leaves the caller's clip as it was, and the
 * codec passes the problem on to the field context.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// A missing key is a success and leaves the default in place. The finite test is made on the
// float, so a number too large for float is refused.
bool read_number(const Json& j, const char* key, float& out, std::string& error) {
    if (!j.contains(key)) return true;
    if (!j[key].is_number() || !std::isfinite(j[key].get<float>())) {
        error = std::string(key) + ": expected a number";
        return false;
    }
    out = j[key].get<float>();
    return true;
}

}  // namespace

bool AnimationClip::parse(const Json& j, AnimationClip& out, std::string& error) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        error = "expected {\"name\": ..., \"length\": seconds, \"loop\": true/false, \"events\": [...]}";
        return false;
    }
    AnimationClip c;
    c.name = j["name"].get<std::string>();
    if (!read_number(j, "length", c.length, error) || !read_number(j, "speed", c.speed, error)) {
        error = c.name + ": " + error;
        return false;
    }
    if (c.length < 0) {
        error = c.name + ": length must not be negative";
        return false;
    }
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) {
            error = c.name + ": loop: expected true or false";
            return false;
        }
        c.loop = j["loop"].get<bool>();
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) {
            error = c.name + ": events: expected a list";
            return false;
        }
        for (auto& e : j["events"]) {
            AnimationEvent ev;
            if (!AnimationEvent::parse(e, ev, error)) {
                error = c.name + ": " + error;
                return false;
            }
            c.events.push_back(std::move(ev));
        }
        // The sort is stable, so events at the same time keep their listed order: A at 0.5, B at
        // 0.2, C at 0.5 become B, A, C.
        std::stable_sort(c.events.begin(), c.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    out = std::move(c);
    return true;
}

void FieldCodec<AnimationClip>::read(const Json& j, AnimationClip& out, FieldContext& ctx) {
    std::string error;
    if (!AnimationClip::parse(j, out, error)) ctx.error(error);
}

}  // namespace engine
