/*
 * Keeps the table of registered component types and turns JSON values into the C++ fields those
 * types declare. Registration inserts one ClassInfo per type; lookups then hand out plain pointers
 * to it, which stay valid because entries are not removed. A field's setter runs its rule, if it
 * has one, and then the FieldCodec of its type. The codecs defined here report a bad value through
 * the FieldContext and leave the output as it was, so a load can go on and collect further
 * problems.
 */
#include "engine/Reflection.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/JsonNumber.h"
#include "engine/Log.h"

namespace engine {

Registry& Registry::instance() {
    // Built on the first call, so a registration that runs from another unit's static initialiser
    // finds it ready.
    static Registry r;
    return r;
}

namespace {
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// A scene load asks the registry for types thousands of times, by name and by C++ type: hashed indexes of
// the game's registry answer at once. Entries are added at registration only and never removed, so lookups
// stay read-only. A type is found by the address of its type name (one per type_info object); another
// type_info of the same type misses and is found in the registry's own map.
struct Indexes {
    std::unordered_map<std::string, const ClassInfo*, NameHash, std::equal_to<>> by_name;
    std::unordered_map<const char*, const ClassInfo*> by_type_name;
};

// Any registry other than the game's gets null and works from its own maps, so its entries do not
// mix with the shared indexes.
Indexes* indexes_of(const Registry* r) {
    static Indexes game;
    return r == &Registry::instance() ? &game : nullptr;
}
}  // namespace

// The type is looked up before the name: a type registered again under a second name gets its
// first entry back, still under the first name.
ClassInfo& Registry::insert(std::string name, std::type_index type, bool& existed) {
    if (auto it = by_type_.find(type); it != by_type_.end()) {
        existed = true;
        return *it->second;
    }
    // A second type under a taken name would free the first entry while its type still points at it, and
    // scene files naming it would silently get the newcomer: a registration fault no run should start with.
    if (auto it = by_name_.find(name); it != by_name_.end())
        throw std::logic_error("type name \"" + name + "\" is already registered for another type");
    existed = false;
    // Four maps end up pointing at this one heap object, and by_name_ alone owns it. The raw
    // pointer is taken before the move and stays good after it.
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = type;
    ClassInfo* raw = info.get();
    if (Indexes* ix = indexes_of(this)) {
        ix->by_name.emplace(name, raw);
        ix->by_type_name.emplace(type.name(), raw);
    }
    by_name_[name] = std::move(info);
    by_type_[type] = raw;
    return *raw;
}

// For the game's registry a miss in the index is final, since insert fills the index together with
// by_name_.
const ClassInfo* Registry::find(std::string_view name) const {
    if (const Indexes* ix = indexes_of(this)) {
        auto it = ix->by_name.find(name);
        return it == ix->by_name.end() ? nullptr : it->second;
    }
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second.get();
}

const ClassInfo* Registry::find(std::type_index type) const {
    if (const Indexes* ix = indexes_of(this)) {
        auto it = ix->by_type_name.find(type.name());
        if (it != ix->by_type_name.end()) return it->second;
    }
    // type_index compares the types themselves, so a type_info duplicated in another shared
    // library is still matched here.
    auto it = by_type_.find(type);
    return it == by_type_.end() ? nullptr : it->second;
}

// The names come out sorted, as by_name_ is an ordered map.
std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    for (auto& [n, i] : by_name_)
        out.push_back(n);
    return out;
}

// The search starts at this class and climbs through the bases, so a derived field hides a base
// field of the same name. Within one class the first registered wins.
const FieldInfo* ClassInfo::field(std::string_view n) const {
    for (const ClassInfo* c = this; c; c = c->base)
        for (auto& f : c->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* ClassInfo::method(std::string_view n) const {
    for (auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}

const SequenceInfo* ClassInfo::sequence(std::string_view n) const {
    for (auto& s : sequences)
        if (s.name == n) return &s;
    return nullptr;
}

// A class counts as its own kind, and a null argument gives false. Entries are compared by
// address, so both have to come from the same registry.
bool ClassInfo::is_a(const ClassInfo* other) const {
    for (const ClassInfo* c = this; c; c = c->base)
        if (c == other) return true;
    return false;
}

Component* component_by_name(GameObject* target, const std::string& type_name) {
    return target->get_component(type_name);
}

Object* object_of(GameObject* target) {
    return target;
}

bool is_null(const Json& j) {
    return j.is_null();
}

// The result points into the value and lives no longer than it. A value that is not an object also
// gives null, because find returns end() for it.
const std::string* referenced_component(const Json& value) {
    auto it = value.find("component");
    return it != value.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

// A value that is not a number passes, so that the codec running next reports the wrong type. With
// 0 to 10, 10 passes and 10.5 returns the problem; the negated test also turns away a NaN, which
// fails both comparisons.
FieldRule range_rule(double lo, double hi, std::string problem) {
    return [lo, hi, problem = std::move(problem)](const Json& j) {
        return j.is_number() && !(j.get<double>() >= lo && j.get<double>() <= hi) ? problem : std::string();
    };
}

// A value of another type passes here and is left to the text codec to report; the list rule below
// works the same way.
FieldRule non_empty_text_rule() {
    return [](const Json& j) {
        return j.is_string() && j.get_ref<const std::string&>().empty() ? "expected a text that is not empty"
                                                                        : std::string();
    };
}

FieldRule non_empty_list_rule() {
    return [](const Json& j) {
        return j.is_array() && j.empty() ? "expected a list that is not empty" : std::string();
    };
}

template <class T>
void FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>>::read(
    const Json& j, T& out, FieldContext& ctx) {
    if (!j.is_number())
        return ctx.error(std::is_integral_v<T> ? "expected a whole number" : "expected a number");
    std::optional<T> v = json_number<T>(j);
    if (!v) {
        // The unary plus promotes narrow types to int, so the limits print as digits: a signed
        // char field reports "within -128 to 127".
        return ctx.error(std::is_integral_v<T> ? "expected a whole number within " +
                                                     std::to_string(+std::numeric_limits<T>::min()) + " to " +
                                                     std::to_string(+std::numeric_limits<T>::max())
                                               : std::string("the number is out of range"));
    }
    out = *v;
}

// The header only declares read for these types, so a field of a number type not listed here, such
// as long double, compiles but does not link.
template struct FieldCodec<char>;
template struct FieldCodec<signed char>;
template struct FieldCodec<unsigned char>;
template struct FieldCodec<short>;
template struct FieldCodec<unsigned short>;
template struct FieldCodec<int>;
template struct FieldCodec<unsigned>;
template struct FieldCodec<long>;
template struct FieldCodec<unsigned long>;
template struct FieldCodec<long long>;
template struct FieldCodec<unsigned long long>;
template struct FieldCodec<float>;
template struct FieldCodec<double>;

// Whole numbers are taken as flags too: 0 is false, 2 is true. A fraction such as 1.0 is an error.
void FieldCodec<bool>::read(const Json& j, bool& out, FieldContext& ctx) {
    if (j.is_boolean())
        out = j.get<bool>();
    else if (j.is_number_integer())
        out = j.get<int64_t>() != 0;
    else
        ctx.error("expected true or false");
}

// Tests for an integer first, so 2.0 is refused. The number is not compared with the enumerators,
// as the enum's own type is unknown here.
std::optional<int> read_enum_number(const Json& j, FieldContext& ctx) {
    std::optional<int> v = j.is_number_integer() ? json_number<int>(j) : std::nullopt;
    if (!v) ctx.error("expected a whole number");
    return v;
}

void FieldCodec<std::string>::read(const Json& j, std::string& out, FieldContext& ctx) {
    if (!j.is_string()) return ctx.error("expected a text");
    out = j.get<std::string>();
}

std::optional<size_t> read_list_size(const Json& j, FieldContext& ctx) {
    if (!j.is_array()) {
        ctx.error("expected a list");
        return std::nullopt;
    }
    return j.size();
}

// The index must be below the size from read_list_size; operator[] on a const list does no bounds
// check.
const Json& list_item(const Json& j, size_t i) {
    return j[i];
}

// Whole values avoid %g, which would write 2000000 as 2e+06. The 1e15 limit keeps the cast within
// long long; larger values and infinities go through %g.
std::string number_text(double v) {
    if (v == std::trunc(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// The wrappers made by the builder call this when arg_as yields nothing, and then skip the call
// itself.
void bad_argument(Component& c, const std::string& method, const Arg& a) {
    log_error(c.type_name() + "." + method + " on " + c.name() + " cannot take the argument " +
              arg_to_string(a));
}

// Made for log text: a string is quoted, so "1" can be told from the number 1, and a float uses
// %g, giving 0.5 rather than 0.500000.
std::string arg_to_string(const Arg& a) {
    struct V {
        std::string operator()(std::monostate) const { return "(none)"; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const {
            char b[32];
            std::snprintf(b, sizeof b, "%g", v);
            return b;
        }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
        std::string operator()(const ObjectRef& r) const {
            Object* o = r.get();
            if (!o) return "null";
            if (auto* g = dynamic_cast<GameObject*>(o)) return g->name();
            if (auto* c = dynamic_cast<Component*>(o)) return c->name() + " (" + c->type_name() + ")";
            return "object";
        }
    };
    return std::visit(V{}, a);
}

namespace {
// A list needs min_n to n numbers; an object sets just the coordinates it names and leaves the
// others in out alone. A failure can come after some elements were written, so callers pass a
// local array. n may be at most 4, the length of names.
bool read_floats(const Json& j, float* out, size_t n, size_t min_n) {
    if (j.is_array()) {
        if (j.size() < min_n || j.size() > n) return false;
        for (size_t i = 0; i < j.size(); ++i) {
            std::optional<float> v = json_number<float>(j[i]);
            if (!v) return false;
            out[i] = *v;
        }
        return true;
    }
    if (j.is_object()) {
        const char* names[] = {"x", "y", "z", "w"};
        for (size_t i = 0; i < n; ++i)
            if (j.contains(names[i])) {
                std::optional<float> v = json_number<float>(j[names[i]]);
                if (!v) return false;
                out[i] = *v;
            }
        return true;
    }
    return false;
}
}  // namespace

void FieldCodec<Vector2>::read(const Json& j, Vector2& out, FieldContext& ctx) {
    // Starts from the current value so that an object can set one coordinate: {"y": 5} on (1, 2)
    // gives (1, 5).
    float v[2] = {out.x, out.y};
    if (!read_floats(j, v, 2, 2)) return ctx.error("expected [x, y]");
    out = {v[0], v[1]};
}

void FieldCodec<Vector3>::read(const Json& j, Vector3& out, FieldContext& ctx) {
    float v[3] = {out.x, out.y, out.z};
    if (!read_floats(j, v, 3, 2)) return ctx.error("expected [x, y, z]");
    // A list of two means z is 0, not the old z: [4, 5] on (1, 2, 3) gives (4, 5, 0), while {"x":
    // 4} gives (4, 2, 3).
    if (j.is_array() && j.size() == 2) v[2] = 0;
    out = {v[0], v[1], v[2]};
}

// Text channels are divided by 255 and list channels are taken as they stand, so "#ff0000" and [1,
// 0, 0] are the same opaque red. Alpha is full when left out in either form.
void FieldCodec<Color>::read(const Json& j, Color& out, FieldContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        int n = 0;
        if (s.size() == 7 && s[0] == '#')
            n = std::sscanf(s.c_str() + 1, "%02x%02x%02x", &r, &g, &b);
        else if (s.size() == 9 && s[0] == '#')
            n = std::sscanf(s.c_str() + 1, "%02x%02x%02x%02x", &r, &g, &b, &a);
        // n is still 0 when the length or the leading # did not match, so this one test covers a
        // wrong shape as well as bad digits.
        if (n < 3) return ctx.error("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
        out = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float v[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            std::optional<float> channel = json_number<float>(j[i]);
            if (!channel) return ctx.error("expected colour channels as numbers");
            v[i] = *channel;
        }
        out = {v[0], v[1], v[2], v[3]};
        return;
    }
    ctx.error("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
}

}  // namespace engine
