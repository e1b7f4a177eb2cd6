/*
 * Reads playthroughs written as JSON, checks them whole and plays them against a simulated engine.
 * Parsing refuses a malformed step with its line number, so the runner can later read each value
 * without asking its type. A playthrough that continues another is joined to it while loading,
 * into one list of steps. The run then prepares the engine, the store and an optional feed server,
 * and hands the steps in order to one runner until one fails. Problems travel as texts, and an
 * empty text means success.
 */
#include "app/Scenario.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include "app/JsonPositions.h"
#include "app/Launch.h"
#include "app/Shots.h"
#include "app/Window.h"
#include "engine/Colorable.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/System.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Sim.h"
#include "engine/testing/SimInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/game_areas.h"
#include "platform/Services.h"
#include "platform/testing/TestHttpServer.h"

namespace app {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// ---- parsing

// Keys a step may carry besides its action.
const std::map<std::string, std::set<std::string>, std::less<>>& step_shapes() {
    // The one table of actions: `check_step` finds a step's action and its stray keys with it, and
    // `Scenario::parse` fills `Step::action` from it. A new action needs a row here, a check of
    // its value in `check_step` and a branch in `Runner::run`, which reports success for an action
    // it has no branch for.
    static const std::map<std::string, std::set<std::string>, std::less<>> shapes = {
        {"wait", {}},
        {"frames", {}},
        {"until_scene", {"timeout", "reload"}},
        {"watch", {}},
        {"until", {"timeout"}},
        {"tap", {}},
        {"drag", {"to", "to_point", "hold", "duration"}},
        {"rub", {"over", "times", "away", "hold"}},
        {"press", {"for"}},
        {"tilt", {}},
        {"back", {}},
        {"pause", {}},
        {"resume", {}},
        {"set", {}},
        {"shot", {}},
        {"expect", {}},
    };
    return shapes;
}

// Text, or a number the store holds as it is: a whole number within 32 bits, or one within a float's range.
bool is_store_value(const json& v) {
    if (v.is_string()) return true;
    // Unsigned comes first because the JSON library counts those numbers as integers too. Read as
    // int64, 18446744073709551615 would wrap to -1 and pass the range test below.
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX);
    if (v.is_number_integer()) return v.get<int64_t>() >= INT_MIN && v.get<int64_t>() <= INT_MAX;
    // 1e39 is refused, being beyond a float's 3.4e38. True, null, lists and objects are not
    // numbers and end here as false.
    return v.is_number_float() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
}

// The name is joined to the screenshot folder and gets ".png" added, so a slash must not get in,
// or the picture could land in another folder.
bool is_safe_file_name(const std::string& s) {
    if (s.empty() || s.size() > 100 || s == "." || s == "..") return false;
    // The characters are taken as unsigned because `isalnum` is undefined for negative values,
    // which bytes of non-English letters can be.
    return std::all_of(s.begin(), s.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

// A path inside the playthrough's folder: relative, without "..".
bool is_relative_file(const std::string& s) {
    // JSON can write a zero character inside a text; the system's file calls would stop reading
    // the path there and open a different file.
    if (s.empty() || s.size() > 200 || s.find('\0') != std::string::npos) return false;
    fs::path p(s);
    if (p.is_absolute() || p.has_root_name()) return false;
    // Looks at the parts as written, without resolving them: "a/../b.json" is refused although it
    // would end up inside the folder.
    return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

// The type is asked first, since reading a text as a number would throw.
bool non_negative(const json& v) {
    return v.is_number() && v.get<double>() >= 0;
}

// The upper limit of 3 matters beyond the message: `expect_object` walks as many components as the
// list has, over vectors of three.
bool is_vector(const json& v, size_t min_size) {
    return v.is_array() && v.size() >= min_size && v.size() <= 3 &&
           std::all_of(v.begin(), v.end(), [](auto& x) { return x.is_number(); });
}

// What an object may be expected to hold, each with the shape of its value.
std::string check_object_expectation(const json& props) {
    // The answers are half sentences that the caller completes with the object's path, as in:
    // expected object "Door": "collider" needs true or false.
    if (!props.is_object() || props.empty()) return "needs an object such as {\"position\": [0, 1]}";
    for (auto& [k, v] : props.items()) {
        bool ok = true;
        if (k == "position" || k == "scale")
            ok = is_vector(v, 2);
        else if (k == "rotation")
            ok = v.is_number() || is_vector(v, 3);
        else if (k == "alpha" || k == "fill" || k == "slider")
            ok = v.is_number();
        else if (k == "tolerance")
            ok = v.is_number() && v.get<double>() >= 0;
        else if (k == "parent" || k == "tag" || k == "text")
            ok = v.is_string();
        else if (k == "collider")
            ok = v.is_boolean();
        else
            return "does not know \"" + k +
                   "\" (position, rotation, scale, parent, tag, collider, alpha, fill, slider, text, "
                   "tolerance)";
        if (!ok)
            return "\"" + k + "\" needs " +
                   (k == "position" || k == "scale"              ? "[x, y] or [x, y, z]"
                    : k == "rotation"                            ? "degrees about z, or [x, y, z] in degrees"
                    : k == "collider"                            ? "true or false"
                    : k == "parent" || k == "tag" || k == "text" ? "a text"
                                                                 : "a number");
    }
    return "";
}

// The problem with one step, or "".
std::string check_step(const json& step) {
    // Goes from the outside in: find the one action, refuse keys it does not take, then check the
    // values. The later checks rely on the earlier ones and `Runner::run` relies on all of them,
    // so a value read there needs its check here.
    if (!step.is_object()) return "a step must be an object such as {\"wait\": 1}";
    std::string action;
    for (auto& [key, value] : step.items()) {
        // Other keys are passed over for now; which of them are allowed is known only once the
        // action is.
        if (!step_shapes().count(key)) continue;
        // The JSON library hands out keys in alphabetical order, so a step with "tap" and "drag"
        // is reported as having "drag" and "tap".
        if (!action.empty())
            return "a step has one action, this one has \"" + action + "\" and \"" + key + "\"";
        action = key;
    }
    if (action.empty()) {
        // Listing the keys that were found makes a misspelling easy to spot: a step with only
        // "tapp" is answered with "it has tapp".
        std::string keys;
        for (auto& [key, value] : step.items())
            keys += (keys.empty() ? "" : ", ") + key;
        return "no known action in the step (" +
               (keys.empty() ? std::string("it is empty") : "it has " + keys) + ")";
    }
    // The lookup cannot miss, as `action` was taken from this same table.
    const auto& extras = step_shapes().find(action)->second;
    for (auto& [key, value] : step.items())
        if (key != action && !extras.count(key)) return "\"" + action + "\" does not take \"" + key + "\"";
    const json& v = step[action];
    if (action == "wait" && !non_negative(v)) return "\"wait\" needs seconds (a number, 0 or more)";
    // The parser marks a whole number without a minus sign as unsigned, so -1 and 2.0 both fail
    // here. The upper limit is there because the runner reads the count as an int.
    if (action == "frames" &&
        !(v.is_number_unsigned() && v.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)))
        return "\"frames\" needs a whole number from 0 to " + std::to_string(INT_MAX);
    if ((action == "until_scene" || action == "until" || action == "tap" || action == "drag" ||
         action == "rub" || action == "press") &&
        !(v.is_string() && !v.get<std::string>().empty()))
        return "\"" + action + "\" needs " + (action == "until_scene" ? "a scene name" : "an object path");
    // The table has already refused "reload" and "timeout" on actions that do not take them, so
    // from here on their presence is enough to check their shape.
    if (step.contains("reload") && !step["reload"].is_boolean()) return "\"reload\" takes true or false";
    if (step.contains("timeout") && !(step["timeout"].is_number() && step["timeout"].get<double>() > 0))
        return "\"timeout\" needs seconds (a number above 0)";
    // Only a literal true will do. With false accepted, a step such as {"back": false} would look
    // switched off and still be carried out.
    if ((action == "back" || action == "pause" || action == "resume") && v != json(true))
        return "\"" + action + "\" takes true";
    if (action == "drag") {
        bool to = step.contains("to"), point = step.contains("to_point");
        // Equal means both or neither were given; the runner picks its kind of drag by the
        // presence of "to" alone.
        if (to == point) return "\"drag\" needs either \"to\" (an object path) or \"to_point\" ([x, y])";
        if (to && !(step["to"].is_string() && !step["to"].get<std::string>().empty()))
            return "\"to\" needs an object path";
        if (point) {
            const json& p = step["to_point"];
            if (!(p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()))
                return "\"to_point\" needs a world point [x, y]";
        }
        for (const char* k : {"hold", "duration"})
            if (step.contains(k) && !non_negative(step[k]))
                return std::string("\"") + k + "\" needs seconds (a number, 0 or more)";
    }
    if (action == "rub") {
        if (!(step.contains("over") && step["over"].is_string() && !step["over"].get<std::string>().empty()))
            return "\"rub\" needs \"over\" (an object path)";
        // A missing "times" becomes null, which is no number, so it gets the same message as a
        // wrong one.
        const json& n = step.contains("times") ? step["times"] : json();
        if (!(n.is_number_unsigned() && n.get<uint64_t>() >= 1 && n.get<uint64_t>() <= 1000))
            return "\"times\" needs a whole number from 1 to 1000";
        if (step.contains("away")) {
            // An offset from the target, not a place on the screen, so negative numbers are
            // allowed.
            const json& p = step["away"];
            if (!(p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number()))
                return "\"away\" needs screen pixels [x, y]";
        }
        if (step.contains("hold") && !non_negative(step["hold"]))
            return "\"hold\" needs seconds (a number, 0 or more)";
    }
    // Unlike the "hold" of a drag or a rub, "for" has no default and must be given.
    if (action == "press" && !(step.contains("for") && non_negative(step["for"])))
        return "\"press\" needs \"for\": seconds (a number, 0 or more)";
    if (action == "tilt" &&
        !(v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number()))
        return "\"tilt\" needs an acceleration [x, y, z] in units of gravity";
    // The same rule as for the "keys" of the whole playthrough, since `set_keys` writes both.
    if (action == "set") {
        if (!v.is_object() || v.empty()) return "\"set\" needs an object of store entries";
        for (auto& [key, value] : v.items())
            if (!is_store_value(value))
                return "store entry \"" + key +
                       "\" must be a number or a text (whole numbers within 32 bits)";
    }
    if (action == "watch" && !(v.is_array() && !v.empty() && std::all_of(v.begin(), v.end(), [](auto& p) {
                                   return p.is_string() && !p.empty();
                               })))
        return "\"watch\" needs a list of object paths";
    if (action == "shot" && !(v.is_string() && is_safe_file_name(v.get<std::string>())))
        return "\"shot\" needs a plain file name (letters, digits, '_', '-', '.')";
    if (action == "expect") {
        if (!v.is_object() || v.empty())
            return "\"expect\" needs an object with scene, keys, trace or active";
        for (auto& [key, value] : v.items()) {
            if (key == "scene") {
                if (!value.is_string()) return "expected \"scene\" must be a scene name";
            } else if (key == "keys") {
                if (!value.is_object()) return "expected \"keys\" must be an object of store entries";
                for (auto& [k, e] : value.items())
                    if (!is_store_value(e))
                        return "expected key \"" + k +
                               "\" must be a number or a text (whole numbers within 32 bits)";
            } else if (key == "trace") {
                if (!value.is_array()) return "expected \"trace\" must be a list of {\"kind\", \"name\"}";
                // "data" may have any shape, as `json_contains` can compare any JSON value.
                for (auto& e : value)
                    if (!e.is_object() || !e.contains("kind") || !e["kind"].is_string() ||
                        (e.contains("name") && !e["name"].is_string()))
                        return "each expected trace entry needs a \"kind\" text (and may have a \"name\" "
                               "text)";
            } else if (key == "active" || key == "inactive") {
                if (!value.is_array() ||
                    !std::all_of(value.begin(), value.end(), [](auto& p) { return p.is_string(); }))
                    return "expected \"" + key + "\" must be a list of object paths";
            } else if (key == "objects") {
                if (!value.is_object() || value.empty())
                    return "expected \"objects\" must be an object of object paths, each with what it holds";
                for (auto& [path, props] : value.items()) {
                    std::string problem = check_object_expectation(props);
                    if (!problem.empty()) return "expected object \"" + path + "\": " + problem;
                }
            } else {
                return "\"expect\" does not know \"" + key +
                       "\" (scene, keys, trace, active, inactive, objects)";
            }
        }
    }
    return "";
}

int key_line(const std::string& text, const std::string& key) {
    size_t at = text.find("\"" + key + "\"");
    return at == std::string::npos ? 1 : line_of_offset(text, at);
}

// ---- running

std::string lower(std::string s) {
    // Works byte by byte, for comparing scene names and file extensions without regard to case.
    // `tolower` is undefined for negative values, hence the unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The second half of a failed key expectation. Texts are shown in JSON quotes so that an empty
// one, or one ending in a space, can be seen, and the type is named because a wrong type alone is
// a mismatch.
std::string describe_entry(const std::optional<engine::Prefs::Entry>& e) {
    if (!e) return "not set";
    switch (e->type) {
        case engine::Prefs::Type::Int:
            return "the whole number " + std::to_string(e->i);
        case engine::Prefs::Type::Float:
            return "the number " + json(e->f).dump();
        case engine::Prefs::Type::String:
            return "the text " + json(e->s).dump();
    }
    return "";
}

// As the game would read the key with the expected value's type.
bool key_matches(const std::optional<engine::Prefs::Entry>& e, const json& expected) {
    using T = engine::Prefs::Type;
    // Whole numbers go first because `is_number` is true for them as well. The two are not alike:
    // an expected 3 needs a stored whole number, while an expected 3.0 takes a stored float or
    // whole number.
    if (expected.is_number_integer()) {
        // A key that was not set counts as 0, or as an empty text further down, so expecting 0
        // passes without an entry.
        if (!e) return expected.get<long>() == 0;
        return e->type == T::Int && e->i == expected.get<long>();
    }
    if (expected.is_number()) {
        if (!e) return expected.get<double>() == 0;
        // A stored text becomes NAN, and a comparison with NAN is false, so it does not match any
        // number.
        double v = e->type == T::Float ? e->f : e->type == T::Int ? e->i : NAN;
        // The margin grows with the number, because a float keeps a fixed count of digits: 0.0001
        // up to an expected 1, but 0.2 at an expected 2000.
        return std::abs(v - expected.get<double>()) <= 1e-4 * std::max(1.0, std::abs(expected.get<double>()));
    }
    if (!e) return expected.get<std::string>().empty();
    return e->type == T::String && e->s == expected.get<std::string>();
}

// The way a number is written decides its type in the store: 5 goes in as a whole number, 5.0 as a
// float. The values must have passed `is_store_value`, which keeps them within the range of the
// types read here.
void set_keys(const json& keys) {
    auto& prefs = engine::Prefs::current();
    for (auto& [key, v] : keys.items()) {
        if (v.is_number_integer())
            prefs.set_int(key, v.get<int>());
        else if (v.is_number())
            prefs.set_float(key, v.get<float>());
        else
            prefs.set_string(key, v.get<std::string>());
    }
}

// An object on the path whether active or not (to tell "inactive" from "missing").
engine::GameObject* find_any(engine::Engine& engine, const std::string& path) {
    // The first name is looked for among the roots, the rest below the one found: "UI/Panel/Close"
    // splits into "UI" and "Panel/Close". A path without a slash leaves the rest empty and means
    // the root itself.
    std::string root = path.substr(0, path.find('/'));
    std::string rest = root.size() < path.size() ? path.substr(root.size() + 1) : "";
    // The scene's roots come before the persistent ones, so where both have the path, the scene's
    // object is returned.
    auto roots = engine.scene_roots();
    auto persistent = engine.persistent_roots();
    roots.insert(roots.end(), persistent.begin(), persistent.end());
    for (auto* r : roots) {
        if (r->name() != root) continue;
        if (rest.empty()) return r;
        // A root without the rest of the path does not end the search, since another root may bear
        // the same name.
        if (auto* t = r->transform().find(rest)) return &t->game_object();
    }
    return nullptr;
}

// True when `have` holds at least what `want` asks for. Objects may have extra keys at each level,
// while lists and plain values must be equal: {"active": true} is found in {"active": true,
// "count": 2}, but [1] is not found in [1, 2].
bool json_contains(const json& have, const json& want) {
    if (!want.is_object()) return have == want;
    if (!have.is_object()) return false;
    for (auto& [k, v] : want.items())
        if (!have.contains(k) || !json_contains(have[k], v)) return false;
    return true;
}

// Climbs from the object to its root, putting each parent's name in front. Null gives an empty
// path, which is how an object without a parent is described.
std::string path_of(const engine::GameObject* o) {
    std::string path;
    for (; o; o = o->transform().parent() ? &o->transform().parent()->game_object() : nullptr)
        path = path.empty() ? o->name() : o->name() + "/" + path;
    return path;
}

// At the end of each frame, traces each watched object that was switched on or off, moved to another parent,
// or went away: {"kind": "object", "name": path, "data": {"active": …} or {"parent": …} or {"gone": true}}.
class Watcher : public engine::System {
  public:
    // Looks at the object straight away, so the trace has its state from before the next frame.
    // For an object that does not exist yet nothing is written until a later frame finds it.
    void watch(engine::Engine& engine, const std::string& path) {
        Watch w;
        w.path = path;
        watches_.push_back(std::move(w));
        observe(engine, watches_.back());
    }
    void on_render(engine::Engine& engine) override {
        for (auto& w : watches_)
            observe(engine, w);
    }

  private:
    struct Watch {
        std::string path;
        // Follows the object itself, not the path: once found, it stays watched after a rename or
        // a move, and without that a change of parent could not be noticed.
        engine::Ref<engine::GameObject> object;
        // Whether the object was there at the last look; `active` and `parent` mean something only
        // while this is true.
        bool seen = false;
        bool active = false;
        std::string parent;
    };
    static void observe(engine::Engine& engine, Watch& w) {
        auto& trace = engine::Trace::current();
        if (!w.object) {
            bool had = w.seen;
            // The reference is empty before the first find and after the object went away. The
            // path is tried again in both cases, so a new object in the old one's place is taken
            // over without a "gone" entry, and only its differences are traced.
            w.object = find_any(engine, w.path);
            if (!w.object) {
                if (had) trace.record("object", w.path, {{"gone", true}});
                // Makes "gone" a single entry instead of one each frame, and lets an object that
                // appears here later count as newly seen.
                w.seen = false;
                return;
            }
        }
        engine::GameObject& o = *w.object;
        bool active = o.active_in_hierarchy();
        std::string parent =
            path_of(o.transform().parent() ? &o.transform().parent()->game_object() : nullptr);
        // The first sight records the state even though nothing changed, which gives later entries
        // a starting point. The parent is recorded only when it differs from one seen before.
        if (!w.seen || active != w.active) trace.record("object", w.path, {{"active", active}});
        if (w.seen && parent != w.parent) trace.record("object", w.path, {{"parent", parent}});
        w.seen = true;
        w.active = active;
        w.parent = parent;
    }
    std::vector<Watch> watches_;
};

// Each frame, once drawn, goes to the window.
class ShowInWindow : public engine::System {
  public:
    explicit ShowInWindow(Window& window) : window_(window) {}
    void on_render(engine::Engine& engine) override {
        window_.pump();
        window_.present(renderer_.render_screen(engine));
    }

  private:
    // Belongs to the caller of `run_scenario` and must outlive the engine, which calls this system
    // each frame.
    Window& window_;
    engine::render::SceneRenderer renderer_;
};

// Lets a plain function run at the end of each frame by wrapping it as a system, the form in which
// the engine accepts per-frame work.
class AfterFrame : public engine::System {
  public:
    explicit AfterFrame(std::function<void(engine::Engine&)> call) : call_(std::move(call)) {}
    void on_render(engine::Engine& engine) override { call_(engine); }

  private:
    std::function<void(engine::Engine&)> call_;
};

// Carries out one step at a time on a simulation it does not own. Values are read without checks
// because `check_step` has passed them. What must last from one step to the next is kept here,
// such as the watcher that a "watch" step starts.
class Runner {
  public:
    // `networked`: the game waits on answers from the loopback server, which come in real time, so waits for
    // a condition give each frame at least a millisecond.
    Runner(engine::testing::Sim& sim, const ScenarioOptions& options, bool networked)
        : sim_(sim), options_(options), networked_(networked) {}

    // The reason a step failed, or "".
    std::string run(const Scenario::Step& step) {
        const json& s = step.data;
        const json& v = s[step.action];
        const std::string& a = step.action;
        std::string error;
        if (a == "wait") {
            sim_.run(v.get<double>());
        } else if (a == "frames") {
            sim_.frames(v.get<int>());
        } else if (a == "until_scene") {
            std::string want = lower(v.get<std::string>());
            double timeout = s.value("timeout", 10.0);
            // "reload": the scene named may be the one running; wait for its next load.
            bool reload = s.value("reload", false);
            // Only entries added after this step began can count as the awaited load. The position
            // moves on between calls, so an entry is looked at once however many frames the wait
            // takes.
            size_t seen = sim_.trace().entries().size();
            auto loaded = [&] {
                const auto& entries = sim_.trace().entries();
                // A load of some other scene clears the wait as well, but the name must still
                // match: with "reload" in Level1, passing through Menu and coming back to Level1
                // succeeds on the return.
                for (; seen < entries.size(); ++seen)
                    if (entries[seen].kind == "scene") reload = false;
                return !reload && lower(sim_.scene()) == want;
            };
            if (!until(loaded, timeout))
                return "scene \"" + v.get<std::string>() + "\" not reached within " + json(timeout).dump() +
                       " s; the scene is \"" + sim_.scene() + "\"";
        } else if (a == "until") {
            std::string path = v.get<std::string>();
            double timeout = s.value("timeout", 10.0);
            // The simulation's `find` gives active objects only, so an object that exists but is
            // switched off keeps the step waiting.
            if (!until([&] { return sim_.find(path) != nullptr; }, timeout))
                return "\"" + path + "\" not active within " + json(timeout).dump() + " s (" +
                       presence(path) + ")";
        } else if (a == "watch") {
            // Made by the first "watch" step and shared by later ones, so one system follows all
            // the paths. The engine owns it; the pointer kept here is only for adding more.
            if (!watcher_) watcher_ = &sim_.engine().add_system(std::make_unique<Watcher>());
            for (auto& p : v)
                watcher_->watch(sim_.engine(), p.get<std::string>());
        } else if (a == "tap") {
            if (!engine::testing::tap(sim_, v.get<std::string>(), &error)) return "cannot tap: " + error;
        } else if (a == "drag") {
            float hold = s.value("hold", 0.0f), duration = s.value("duration", 0.4f);
            // Exactly one of "to" and "to_point" is present, so the absence of the first is enough
            // to read the second.
            bool ok = s.contains("to")
                          ? engine::testing::drag(sim_, v.get<std::string>(), s["to"].get<std::string>(),
                                                  hold, duration, &error)
                          : engine::testing::drag_to_point(
                                sim_, v.get<std::string>(),
                                {s["to_point"][0].get<float>(), s["to_point"][1].get<float>()}, hold,
                                duration, &error);
            if (!ok) return "cannot drag: " + error;
        } else if (a == "rub") {
            // Without "away" the tool leaves the target by 140 screen pixels along y.
            engine::Vector2 away{0, 140};
            if (s.contains("away")) away = {s["away"][0].get<float>(), s["away"][1].get<float>()};
            if (!rub(v.get<std::string>(), s["over"].get<std::string>(), s["times"].get<int>(), away,
                     s.value("hold", 0.0f), error))
                return "cannot rub: " + error;
        } else if (a == "press") {
            if (!engine::testing::hold(sim_, v.get<std::string>(), s["for"].get<float>(), &error))
                return "cannot press: " + error;
        } else if (a == "tilt") {
            engine::testing::tilt(sim_, {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()});
        } else if (a == "back") {
            engine::testing::back(sim_);
        } else if (a == "pause") {
            // As a phone sends it on leaving the app: focus first, then pause.
            sim_.engine().send_application_focus(false);
            sim_.engine().send_application_pause(true);
        } else if (a == "resume") {
            // The reverse of the order used for "pause": the app runs again first and then gets
            // the focus.
            sim_.engine().send_application_pause(false);
            sim_.engine().send_application_focus(true);
        } else if (a == "set") {
            set_keys(v);
        } else if (a == "shot") {
            // Without a folder for screenshots the step passes and does nothing, so the same
            // playthrough can be run with or without pictures.
            if (!options_.shots_dir.empty()) {
                std::string path = (fs::path(options_.shots_dir) / (v.get<std::string>() + ".png")).string();
                if (!write_shot(sim_.engine(), path, &error)) return "cannot write the screenshot: " + error;
            }
        } else if (a == "expect") {
            return expect(v);
        }
        return "";
    }

  private:
    // Picks the tool up, brings it onto the target and moves it off by `away` and back `times - 1` times, so
    // that it arrives on the target `times` times; then lets go.
    bool rub(const std::string& tool, const std::string& target, int times, engine::Vector2 away, float hold,
             std::string& error) {
        // Both objects must be active before the pointer goes down, so a failure here leaves no
        // press behind. If both are missing, the tool is the one named.
        engine::GameObject* a = sim_.find(tool);
        engine::GameObject* b = sim_.find(target);
        if (!a || !b) {
            error = "no active object at \"" + (a ? target : tool) + "\"";
            return false;
        }
        // The places are measured once, before the tool is picked up, so a target that moves
        // during the rub is not followed. The target is measured only if the tool has a place,
        // which leaves the first reason in `error`.
        auto pa = engine::testing::screen_point_of(*a, &error);
        auto pb = pa ? engine::testing::screen_point_of(*b, &error) : std::nullopt;
        if (!pa || !pb) return false;
        auto& input = engine::InputSystem::ensure(sim_.engine());
        // Scripted input waits in a queue that the frames work off; this runs frames until it is
        // empty.
        auto flush = [&] {
            while (input.script_pending())
                sim_.frames(1);
        };
        // A stroke of a few frames, so that physics sees the tool leave and come back.
        constexpr int kStroke = 3;
        input.script_pointer_down(*pa);
        // Twelve even moves bring the tool over: the first covers a twelfth of the way and the
        // last one ends on the target.
        for (int i = 1; i <= 4 * kStroke; ++i)
            input.script_pointer_move(*pa + (*pb - *pa) * (static_cast<float>(i) / (4 * kStroke)));
        // Starts at 1 because the approach was the first arrival: 3 times means two trips away and
        // back. With the default offset a trip passes through about 47, 93, 140, 93, 47 and 0
        // pixels from the target.
        for (int pass = 1; pass < times; ++pass) {
            for (int i = 1; i <= kStroke; ++i)
                input.script_pointer_move(*pb + away * (static_cast<float>(i) / kStroke));
            for (int i = kStroke - 1; i >= 0; --i)
                input.script_pointer_move(*pb + away * (static_cast<float>(i) / kStroke));
        }
        // The moves must have been played before the hold, or its time would partly pass on the
        // way instead of on the target.
        flush();
        if (hold > 0) sim_.run(hold);
        input.script_pointer_up();
        flush();
        return true;
    }

    // Without a server only game time matters and the wait runs as fast as it can. With one, each
    // failed look sleeps a millisecond, so 600 frames of waiting give the server at least 0.6 real
    // seconds to answer.
    bool until(const std::function<bool()>& predicate, double timeout) {
        if (!networked_) return sim_.until(predicate, timeout);
        return sim_.until(
            [&] {
                if (predicate()) return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return false;
            },
            timeout);
    }

    // Explains why the simulation's `find` came back empty, so it is to be asked only after that:
    // an object that turns up in the wider search can then only be inactive.
    std::string presence(const std::string& path) {
        return find_any(sim_.engine(), path) ? "it is inactive" : "there is no such object";
    }

    // Collects all the mismatches rather than stopping at the first, so one run shows everything
    // that differs. It only reads, and no game time passes.
    std::string expect(const json& want) {
        std::vector<std::string> failures;
        if (want.contains("scene") && lower(want["scene"].get<std::string>()) != lower(sim_.scene()))
            failures.push_back("scene \"" + want["scene"].get<std::string>() + "\", but the scene is \"" +
                               sim_.scene() + "\"");
        if (want.contains("keys")) {
            for (auto& [key, value] : want["keys"].items()) {
                auto entry = engine::Prefs::current().entry(key);
                if (!key_matches(entry, value))
                    failures.push_back("key \"" + key + "\" = " + value.dump() + ", but it is " +
                                       describe_entry(entry));
            }
        }
        if (want.contains("trace")) {
            for (auto& e : want["trace"]) {
                std::string kind = e["kind"].get<std::string>();
                std::string name = e.value("name", "");
                bool found = false;
                // The different names of this kind, in the order they appeared, for the message if
                // no entry fits. A name that matched with the wrong data is listed too, which
                // hints that the data is what differs.
                std::vector<std::string> seen;
                // Searches the trace as it stands, not just what the last step added, so an entry
                // from an earlier step satisfies the expectation as well.
                for (auto& t : sim_.trace().entries()) {
                    if (t.kind != kind) continue;
                    if (name.empty() || t.name == name) {
                        // Without "data" the kind and the name are enough, and without a name the
                        // kind alone is.
                        if (!e.contains("data") || json_contains(t.data, e["data"])) {
                            found = true;
                            break;
                        }
                    }
                    if (std::find(seen.begin(), seen.end(), t.name) == seen.end()) seen.push_back(t.name);
                }
                if (found) continue;
                std::string have;
                // At most 12 names are listed, and a thirteenth shows up only as the dots.
                for (size_t i = 0; i < seen.size() && i < 12; ++i)
                    have += (i ? ", " : "") + seen[i];
                if (seen.size() > 12) have += ", ...";
                failures.push_back("trace entry " + e.dump() + ", but " +
                                   (seen.empty() ? "the trace has no \"" + kind + "\" entry"
                                                 : "the \"" + kind + "\" entries are: " + have));
            }
        }
        if (want.contains("active")) {
            for (auto& p : want["active"]) {
                std::string path = p.get<std::string>();
                if (!sim_.find(path)) failures.push_back("\"" + path + "\" active, but " + presence(path));
            }
        }
        if (want.contains("inactive")) {
            // A missing object passes here too, so this also checks that something was removed.
            for (auto& p : want["inactive"]) {
                std::string path = p.get<std::string>();
                if (sim_.find(path))
                    failures.push_back("\"" + path + "\" inactive or missing, but it is active");
            }
        }
        if (want.contains("objects"))
            for (auto& [path, props] : want["objects"].items())
                expect_object(path, props, failures);
        if (failures.empty()) return "";
        // Each entry is worded to continue this one: expected scene "Level2", but the scene is
        // "Menu"; and key "coins" = 5, but it is not set.
        std::string out = "expected ";
        for (size_t i = 0; i < failures.size(); ++i)
            out += (i ? "; and " : "") + failures[i];
        return out;
    }

    // Rounds to four decimals, because a float widened to a double shows digits nobody wrote: 0.1
    // would print as 0.10000000149011612.
    static std::string shown(const std::vector<float>& v) {
        json out = json::array();
        for (float x : v)
            out.push_back(std::round(x * 1e4) / 1e4);
        return out.dump();
    }

    // Each property of the object against its expectation, numbers within the tolerance (default 0.01).
    void expect_object(const std::string& path, const json& props, std::vector<std::string>& failures) {
        // Inactive objects are accepted, so their properties can be checked before they are shown;
        // whether an object is on is left to "active" and "inactive".
        engine::GameObject* o = find_any(sim_.engine(), path);
        if (!o) {
            failures.push_back("\"" + path + "\" to exist, but there is no such object");
            return;
        }
        // One tolerance for all the numbers of this object. It comes from the same list of
        // properties, where the loop below has no branch for it and passes it by.
        const double tol = props.value("tolerance", 0.01);
        // Compares only as many components as the expectation has, so [0, 1] leaves z free. `have`
        // must be at least as long as `want`, which the checks during parsing ensure.
        auto differ = [&](const std::string& what, const std::vector<float>& have, const json& want) {
            std::vector<float> w = want.is_array() ? want.get<std::vector<float>>() : std::vector<float>{};
            bool same = true;
            for (size_t i = 0; i < w.size(); ++i)
                same = same && std::abs(have[i] - w[i]) <= tol;
            if (!same)
                failures.push_back("\"" + path + "\" " + what + " " + want.dump() + ", but it is " +
                                   shown(std::vector<float>(have.begin(), have.begin() + w.size())));
        };
        // No value means that the component is missing, which is a failure of its own and not a 0.
        auto differ_number = [&](const std::string& what, std::optional<float> have, const json& want) {
            if (!have)
                failures.push_back("\"" + path + "\" " + what + " " + want.dump() + ", but it has none");
            else if (std::abs(*have - want.get<double>()) > tol)
                failures.push_back("\"" + path + "\" " + what + " " + want.dump() + ", but it is " +
                                   shown({*have}));
        };
        auto differ_text = [&](const std::string& what, const std::optional<std::string>& have,
                               const std::string& want) {
            if (!have)
                failures.push_back("\"" + path + "\" " + what + " " + json(want).dump() +
                                   ", but it has none");
            else if (*have != want)
                failures.push_back("\"" + path + "\" " + what + " " + json(want).dump() + ", but it is " +
                                   json(*have).dump(-1, ' ', false, json::error_handler_t::replace));
        };
        engine::Transform& t = o->transform();
        for (auto& [k, v] : props.items()) {
            if (k == "position") {
                // Position, scale and rotation are relative to the parent, so an object keeps its
                // numbers when its parent moves.
                auto p = t.local_position();
                differ("at local position", {p.x, p.y, p.z}, v);
            } else if (k == "scale") {
                auto sc = t.local_scale();
                differ("at local scale", {sc.x, sc.y, sc.z}, v);
            } else if (k == "rotation") {
                auto e = t.local_euler_angles();
                // A single number is put into a list of one, so that only the turn about z is
                // compared. Angles count as plain numbers: -10 and 350 are different here.
                if (v.is_number())
                    differ("turned", {e.z}, json::array({v}));
                else
                    differ("turned", {e.x, e.y, e.z}, v);
            } else if (k == "parent") {
                // The full path from the root. An object at the top has an empty one, so expecting
                // "" asks for an object without a parent.
                differ_text("under", path_of(t.parent() ? &t.parent()->game_object() : nullptr),
                            v.get<std::string>());
            } else if (k == "tag") {
                differ_text("tagged", o->tag(), v.get<std::string>());
            } else if (k == "collider") {
                // Even an expected false needs a collider that is there and switched off.
                auto* c = o->get_component<engine::Collider2D>();
                if (!c)
                    failures.push_back("\"" + path + "\" with a collider, but it has none");
                else if (c->enabled() != v.get<bool>())
                    failures.push_back("\"" + path + "\" with its collider " +
                                       (v.get<bool>() ? "on" : "off") + ", but it is " +
                                       (c->enabled() ? "on" : "off"));
            } else if (k == "alpha") {
                // Taken from the object's own colour, so a fade applied elsewhere does not show in
                // it. A UI graphic goes before a sprite if the object has both.
                std::optional<float> a;
                if (auto* g = o->get_component<engine::Graphic>())
                    a = g->color().a;
                else if (auto* r = o->get_component<engine::SpriteRenderer>())
                    a = r->color().a;
                differ_number("with alpha", a, v);
            } else if (k == "fill") {
                auto* img = o->get_component<engine::Image>();
                // An object without the component gives no value, and the message then says that
                // it has none. The slider and the text below work alike.
                differ_number("filled to", img ? std::optional<float>(img->fill_amount()) : std::nullopt, v);
            } else if (k == "slider") {
                auto* sl = o->get_component<engine::Slider>();
                differ_number("with slider value", sl ? std::optional<float>(sl->value()) : std::nullopt, v);
            } else if (k == "text") {
                auto* tx = o->get_component<engine::Text>();
                differ_text("showing", tx ? std::optional<std::string>(tx->text) : std::nullopt,
                            v.get<std::string>());
            }
        }
    }

    engine::testing::Sim& sim_;
    // A reference, so the options must outlive the runner; `run_scenario` holds them for the whole
    // run.
    const ScenarioOptions& options_;
    bool networked_ = false;
    Watcher* watcher_ = nullptr;
};

// Goes by the file's extension in any case, so "ICON.PNG" is a PNG picture; an unknown one is sent
// as plain bytes.
std::string content_type(const fs::path& file) {
    std::string ext = lower(file.extension().string());
    if (ext == ".xml") return "text/xml";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    return "application/octet-stream";
}

// Serves the files of the feed's folder on 127.0.0.1 for the run and points the game's cross-promotion
// feed there. Null, with the reason, when the server cannot start.
std::unique_ptr<platform::TestHttpServer> serve_feed(const Scenario& scenario, platform::Services& services,
                                                     std::string& error) {
    fs::path feed = fs::path(scenario.folder) / scenario.feed;
    std::unique_ptr<platform::TestHttpServer> server;
    // The constructor reports failure by throwing; it is turned into a text here because
    // `run_scenario` hands its failures back as messages.
    try {
        // Long enough for any playthrough; the run stops it when it ends.
        server = std::make_unique<platform::TestHttpServer>(
            std::map<std::string, platform::TestHttpServer::Route>{}, 10 * 60 * 1000);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    std::error_code ec;
    // Files directly in the feed's folder are served under their bare names, and subfolders are
    // not entered. With the error code a folder that cannot be read gives an empty loop instead of
    // an exception.
    for (auto& entry : fs::directory_iterator(feed.parent_path(), ec)) {
        if (!entry.is_regular_file()) continue;
        auto body = engine::read_text_file(entry.path().string());
        if (!body) continue;
        // The server's address is known only once it has started, so XML files write LOCAL in its
        // place: "LOCAL/icon.png" becomes the address followed by "/icon.png".
        if (lower(entry.path().extension().string()) == ".xml") {
            const std::string local = server->url("");
            // The search goes on behind the inserted address, so what was put in is not searched
            // again.
            for (size_t at = body->find("LOCAL"); at != std::string::npos;
                 at = body->find("LOCAL", at + local.size()))
                body->replace(at, 5, local);
        }
        platform::TestHttpServer::Route route;
        route.body = std::move(*body);
        route.content_type = content_type(entry.path());
        server->set("/" + entry.path().filename().string(), std::move(route));
    }
    // Reads all the ids, changes one and sets them back, so the others keep the values they got
    // from the settings.
    platform::ServiceIds ids = services.ids();
    ids.cross_promotion_feed = server->url("/" + feed.filename().string());
    services.set_ids(ids);
    return server;
}

// The newest error in the log, found by walking it backwards, or an empty text if there is none.
// It adds the cause when the start scene does not load.
std::string last_error(const engine::testing::Sim& sim) {
    for (auto it = sim.log().rbegin(); it != sim.log().rend(); ++it)
        if (it->level == engine::LogLevel::Error) return it->text;
    return "";
}

}  // namespace

// Works on the text alone and stops at the first problem, reported with label and line. Whatever
// needs the file's place on disk is left to `load_file`: the folder, the presence of the feed file
// and the joining of an earlier playthrough.
std::optional<Scenario> Scenario::parse(const std::string& text, const std::string& label,
                                        std::string& error) {
    std::string why;
    std::optional<json> parsed = engine::parse_json(text, why);
    if (!parsed) {
        error = label + ": " + why;
        return std::nullopt;
    }
    json& doc = *parsed;
    auto fail = [&](int line, const std::string& reason) {
        error = label + ": line " + std::to_string(line) + ": " + reason;
        return std::nullopt;
    };
    if (!doc.is_object()) return fail(1, "a scenario is an object with \"start\" and \"steps\"");
    // An unknown key is refused rather than ignored, or a misspelt "setings" would quietly play
    // with the defaults.
    for (auto& [key, value] : doc.items())
        if (key != "start" && key != "settings" && key != "keys" && key != "feed" && key != "steps" &&
            key != "after")
            return fail(key_line(text, key),
                        "unknown key \"" + key + "\" (start, after, settings, keys, feed, steps)");
    Scenario sc;
    sc.label = label;
    if (doc.contains("after")) {
        if (!doc["after"].is_string() || !is_relative_file(doc["after"].get<std::string>()))
            return fail(key_line(text, "after"),
                        "\"after\" must name a playthrough beside this one (\"Level1.json\")");
        // The joined playthrough keeps the start scene and the feed of the earliest one, so values
        // given here would have no effect.
        if (doc.contains("start") || doc.contains("feed"))
            return fail(
                key_line(text, "after"),
                "a playthrough played \"after\" another starts where that one starts: no \"start\" or "
                "\"feed\" of its own");
        sc.after = doc["after"].get<std::string>();
    } else {
        if (!doc.contains("start") || !doc["start"].is_string() || doc["start"].get<std::string>().empty())
            return fail(key_line(text, "start"), "\"start\" must name the first scene");
        sc.start = doc["start"].get<std::string>();
    }
    if (doc.contains("settings")) {
        if (!doc["settings"].is_object())
            return fail(key_line(text, "settings"), "\"settings\" must be an object");
        // Taken over as it stands; beyond being an object, its content is not checked here.
        sc.settings = doc["settings"];
    }
    if (doc.contains("keys")) {
        if (!doc["keys"].is_object()) return fail(key_line(text, "keys"), "\"keys\" must be an object");
        for (auto& [key, value] : doc["keys"].items())
            if (!is_store_value(value))
                return fail(
                    key_line(text, key),
                    "store entry \"" + key + "\" must be a number or a text (whole numbers within 32 bits)");
        sc.keys = doc["keys"];
    }
    if (doc.contains("feed")) {
        if (!doc["feed"].is_string() || !is_relative_file(doc["feed"].get<std::string>()))
            return fail(key_line(text, "feed"),
                        "\"feed\" must name a file beside the playthrough (\"promotion/feed.xml\")");
        sc.feed = doc["feed"].get<std::string>();
    }
    if (!doc.contains("steps") || !doc["steps"].is_array())
        return fail(key_line(text, "steps"), "\"steps\" must be a list of steps");
    // The lines are found in the raw text and matched to the steps by position.
    std::vector<int> lines = array_element_lines(text, "steps");
    const json& steps = doc["steps"];
    for (size_t i = 0; i < steps.size(); ++i) {
        // If no line was found for this step, the line of "steps" itself is the nearest hint.
        int line = i < lines.size() ? lines[i] : key_line(text, "steps");
        std::string problem = check_step(steps[i]);
        if (!problem.empty()) return fail(line, "step " + std::to_string(i + 1) + ": " + problem);
        Step step;
        // Exactly one key fits, as `check_step` has just made sure.
        for (auto& [key, value] : steps[i].items())
            if (step_shapes().count(key)) step.action = key;
        // The whole step is kept, not only the action's value, because the runner reads extras
        // such as "timeout" from it.
        step.data = steps[i];
        step.line = line;
        sc.steps.push_back(std::move(step));
    }
    return sc;
}

namespace {

// Loads a file and, through "after", the ones before it, calling itself for each. If C comes after
// B and B after A, the result holds the steps of A, then B, then C. `depth` counts how many files
// back this one is, and an error anywhere in the chain ends the whole load.
std::optional<Scenario> load_file(const std::string& path, std::string& error, int depth) {
    std::string why;
    auto text = engine::read_text_file(path, &why);
    if (!text) {
        error = path + ": cannot be read: " + why;
        return std::nullopt;
    }
    auto scenario = Scenario::parse(*text, path, error);
    if (!scenario) return std::nullopt;
    // "feed" and "after" are relative to the file that names them, not to the folder the program
    // runs in.
    scenario->folder = fs::path(path).parent_path().string();
    std::error_code ec;
    // Checked while loading, so that a missing feed is reported with its line before an engine is
    // started.
    if (!scenario->feed.empty() && !fs::is_regular_file(fs::path(scenario->folder) / scenario->feed, ec)) {
        error = path + ": line " + std::to_string(key_line(*text, "feed")) + ": the feed file \"" +
                scenario->feed + "\" is not there";
        return std::nullopt;
    }
    if (scenario->after.empty()) return scenario;
    // A chain of earlier playthroughs ends somewhere; one that comes back to itself never would.
    if (depth >= 8) {
        // The file asked for is at depth 0, so up to 8 earlier ones can be joined, and the one at
        // depth 8 may not name another.
        error = path + ": line " + std::to_string(key_line(*text, "after")) +
                ": \"after\" leads through more than 8 playthroughs (a loop?)";
        return std::nullopt;
    }
    auto earlier = load_file((fs::path(scenario->folder) / scenario->after).string(), error, depth + 1);
    if (!earlier) return std::nullopt;
    // The earlier playthrough is the base and this one is laid over it. Its start scene, feed and
    // folder stay, and the folder must, since the feed is looked for there.
    Scenario sc = std::move(*earlier);
    // The files of the earlier steps are noted before the label changes and this file's steps are
    // added, so that a failing step is reported with the file it was written in.
    sc.step_files.resize(sc.steps.size());
    for (size_t i = 0; i < sc.steps.size(); ++i)
        sc.step_files[i] = sc.file_of(i);
    sc.label = scenario->label;
    if (scenario->settings.is_object()) {
        if (!sc.settings.is_object()) sc.settings = json::object();
        // Merges level by level: a value given here replaces the earlier one, what is not
        // mentioned stays, and a null removes the earlier entry.
        sc.settings.merge_patch(scenario->settings);
    }
    // Where both set a key, the later file wins. The joined keys go into the store before the
    // first scene of the chain, not when this file's own steps begin.
    for (auto& [key, value] : scenario->keys.items())
        sc.keys[key] = value;
    for (auto& step : scenario->steps)
        sc.steps.push_back(step);
    // Marks the playthrough as joined; `run_scenario` refuses one that still names an earlier one.
    sc.after.clear();
    return sc;
}

}  // namespace

std::optional<Scenario> Scenario::load(const std::string& path, std::string& error) {
    return load_file(path, error, 0);
}

// Prepares everything before the start scene is loaded, then plays the steps up to the first
// failure. All the ways out go through `finish`, so a failed run brings back its trace, its times
// and its last screenshot as well.
ScenarioResult run_scenario(const Scenario& scenario, const ScenarioOptions& options) {
    ScenarioResult result;
    Window* window = options.window;
    engine::testing::Sim::Options so = game::sim_options(options.assets_root);
    so.seed = options.seed;
    so.frame_time = options.frame_time;
    // With a data folder the store is a file in it, so a run can start from what an earlier one
    // left there.
    so.prefs_path = options.data_dir.empty() ? ":memory:" : store_path(options.data_dir);
    engine::testing::Sim sim(so);
    // The playthrough's own input drives the game; the window only shows it, so that a run plays the same
    // with and without one.
    if (window) sim.engine().add_system(std::make_unique<ShowInWindow>(*window));
    if (options.after_frame) sim.engine().add_system(std::make_unique<AfterFrame>(options.after_frame));
    for (auto& dir : options.scene_dirs)
        add_scene_files(sim.assets(), dir);
    // Not the shipped settings file: its live ad gaps would make a playthrough depend on how fast it plays.
    platform::Services& services =
        platform::install(sim.engine(), load_settings(options.settings_path, scenario.settings));
    // Done before the start scene loads, so that the scene's first look at the store finds these
    // values.
    set_keys(scenario.keys);
    // Held here for the whole run. It stays null both without a feed and after a failed start; the
    // test further down tells the two apart by the feed's name.
    std::unique_ptr<platform::TestHttpServer> server;
    std::string serveError;
    if (!scenario.feed.empty()) server = serve_feed(scenario, services, serveError);

    // An empty message means the run succeeded. To be called once, as the last thing, because it
    // moves the result away.
    auto finish = [&](std::string message) {
        if (!options.shots_dir.empty() && !options.final_shot.empty()) {
            std::string error;
            if (!write_shot(sim.engine(),
                            (fs::path(options.shots_dir) / (options.final_shot + ".png")).string(), &error))
                engine::log_warning("screenshot not written: " + error);
        }
        result.ok = message.empty();
        result.message = std::move(message);
        result.trace = sim.trace().entries();
        result.game_time = sim.engine().time().time;
        result.frames = sim.engine().time().frame_count;
        // Moved, not copied: a long playthrough's trace is megabytes.
        return std::move(result);
    };
    // Only a playthrough that was parsed but not loaded from its file can get here with "after"
    // still set, and its earlier steps would be missing.
    if (!scenario.after.empty())
        return finish(scenario.label + ": \"after\" needs the playthrough loaded from its file");
    if (!scenario.feed.empty() && !server)
        return finish(scenario.label + ": the feed cannot be served: " + serveError);
    if (!sim.load(scenario.start)) {
        std::string why = last_error(sim);
        return finish(scenario.label + ": start scene \"" + scenario.start + "\" cannot be loaded" +
                      (why.empty() ? "" : ": " + why));
    }
    // Real waiting is needed only when a feed server is running.
    Runner runner(sim, options, server != nullptr);
    for (size_t i = 0; i < scenario.steps.size(); ++i) {
        const auto& step = scenario.steps[i];
        std::string problem = runner.run(step);
        std::string where = scenario.file_of(i) + ": line " + std::to_string(step.line) + ": step " +
                            std::to_string(i + 1) + " (" + step.action + ")";
        // The first failure ends the run, because later steps build on what this one should have
        // brought about. `after_step` is thus called only for steps that succeeded.
        if (!problem.empty()) return finish(where + ": " + problem);
        if (options.after_step) options.after_step(sim.engine(), where);
    }
    return finish("");
}

ScenarioResult run_scenario_file(const std::string& path, const ScenarioOptions& options) {
    std::string error;
    auto scenario = Scenario::load(path, error);
    if (!scenario) {
        // A file that cannot be loaded gives a result with just the reason in it, as no engine was
        // started.
        ScenarioResult r;
        r.message = error;
        return r;
    }
    return run_scenario(*scenario, options);
}

}  // namespace app
