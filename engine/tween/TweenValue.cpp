/*
 * Reads a variant parameter value as the kind a tween asks for, giving nullopt or null when the
 * held type does not fit. Conversions are few: an int can serve as number, flag or enum and a
 * string as an enum name, but the typed readers turn neither a float nor a bool into another kind.
 * The value can also be passed on as a message argument, described as text or compared.
 */
#include "engine/tween/TweenValue.h"

#include "engine/GameObject.h"
#include "engine/tween/FoldName.h"

namespace engine {

std::optional<float> TweenValue::number() const {
    if (auto* f = std::get_if<float>(&v_)) return *f;
    if (auto* i = std::get_if<int>(&v_)) return static_cast<float>(*i);
    return std::nullopt;
}

std::optional<bool> TweenValue::boolean() const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    // Any nonzero int counts as true; a float does not convert, so 1.0f gives nullopt.
    if (auto* i = std::get_if<int>(&v_)) return *i != 0;
    return std::nullopt;
}

const std::string* TweenValue::text() const {
    return std::get_if<std::string>(&v_);
}

std::optional<Vector3> TweenValue::vector() const {
    if (auto* v = std::get_if<Vector3>(&v_)) return *v;
    return std::nullopt;
}

std::optional<Color> TweenValue::color() const {
    if (auto* c = std::get_if<Color>(&v_)) return *c;
    return std::nullopt;
}

// Null means either that the value is of another kind or that the reference yields no object.
Object* TweenValue::object() const {
    if (auto* r = std::get_if<ObjectRef>(&v_)) return r->get();
    return nullptr;
}

std::optional<EaseType> TweenValue::ease() const {
    if (auto* e = std::get_if<EaseType>(&v_)) return *e;
    if (auto* s = std::get_if<std::string>(&v_)) return parse_ease(*s);
    // An int outside the enum's range falls through to nullopt, so the cast cannot make an ease
    // that does not exist.
    if (auto* i = std::get_if<int>(&v_))
        if (*i >= 0 && *i < kEaseTypeCount) return static_cast<EaseType>(*i);
    return std::nullopt;
}

std::optional<LoopType> TweenValue::loop() const {
    if (auto* l = std::get_if<LoopType>(&v_)) return *l;
    if (auto* s = std::get_if<std::string>(&v_)) return parse_loop_type(*s);
    // PingPong marks the top of the accepted range; a loop type added after it would be refused as
    // an int until this bound moves.
    if (auto* i = std::get_if<int>(&v_))
        if (*i >= 0 && *i <= static_cast<int>(LoopType::PingPong)) return static_cast<LoopType>(*i);
    return std::nullopt;
}

std::optional<Space> TweenValue::space() const {
    if (auto* s = std::get_if<Space>(&v_)) return *s;
    if (auto* t = std::get_if<std::string>(&v_)) {
        // The literals below are compared with the folded name, so they must be written in the
        // form fold_name gives.
        std::string key = fold_name(*t);
        if (key == "self" || key == "local") return Space::Self;
        if (key == "world") return Space::World;
        return std::nullopt;
    }
    if (auto* i = std::get_if<int>(&v_)) {
        // Testing each enumerator by itself, with no range check, holds whatever numbers Space
        // assigns.
        if (*i == static_cast<int>(Space::World)) return Space::World;
        if (*i == static_cast<int>(Space::Self)) return Space::Self;
    }
    return std::nullopt;
}

const TweenFunction* TweenValue::function() const {
    return std::get_if<TweenFunction>(&v_);
}

// std::visit needs an overload for each alternative, so a type added to Variant has to be handled
// here and in describe().
Arg TweenValue::to_arg() const {
    struct V {
        Arg operator()(std::monostate) const { return {}; }
        Arg operator()(float f) const { return f; }
        Arg operator()(int i) const { return i; }
        Arg operator()(bool b) const { return b; }
        Arg operator()(const std::string& s) const { return s; }
        Arg operator()(const ObjectRef& r) const { return r; }
        // Enums travel as their integer values, so a receiver gets an int and not a name.
        Arg operator()(EaseType e) const { return static_cast<int>(e); }
        Arg operator()(LoopType l) const { return static_cast<int>(l); }
        Arg operator()(Space s) const { return static_cast<int>(s); }
        Arg operator()(const Vector3&) const { return {}; }
        Arg operator()(const Color&) const { return {}; }
        Arg operator()(const TweenFunction&) const { return {}; }
    };
    return std::visit(V{}, v_);
}

std::string TweenValue::describe() const {
    struct V {
        std::string operator()(std::monostate) const { return "(none)"; }
        std::string operator()(float f) const { return std::to_string(f); }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const ObjectRef& r) const {
            // dynamic_cast of a null pointer gives null, so an empty reference fails both tests
            // and ends at the fallback text, as does an object that is neither a GameObject nor a
            // Component.
            if (auto* g = dynamic_cast<GameObject*>(r.get())) return g->name();
            if (auto* c = dynamic_cast<Component*>(r.get())) return c->name();
            return "(missing object)";
        }
        std::string operator()(EaseType e) const { return std::string(ease_name(e)); }
        std::string operator()(LoopType l) const { return std::to_string(static_cast<int>(l)); }
        std::string operator()(Space s) const { return s == Space::Self ? "self" : "world"; }
        std::string operator()(const Vector3& v) const { return to_string(v); }
        std::string operator()(const Color& c) const {
            return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
                   ", " + std::to_string(c.a) + ")";
        }
        std::string operator()(const TweenFunction&) const { return "(function)"; }
    };
    return std::visit(V{}, v_);
}

bool TweenValue::operator==(const TweenValue& o) const {
    // The held types must match before the contents are compared: int 1 and float 1.0 are unequal
    // although number() reads both as 1. This also guarantees that std::get below finds the type
    // it asks for.
    if (v_.index() != o.v_.index()) return false;
    return std::visit(
        [&](const auto& a) -> bool {
            using T = std::decay_t<decltype(a)>;
            // std::function has no equality between two functions, so the branch must be chosen at
            // compile time. As a result a value holding code is unequal even to itself, and so is
            // a parameter table that contains one.
            if constexpr (std::is_same_v<T, TweenFunction>)
                return false;
            else
                return a == std::get<T>(o.v_);
        },
        v_);
}

}  // namespace engine
