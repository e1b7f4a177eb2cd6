#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Arg.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Sequence.h"

namespace engine {

using Json = nlohmann::json;

class GameObject;
class Transform;

// What a field setter may need while a scene file is read: references resolve after every object exists.
class FieldContext {
  public:
    virtual ~FieldContext() = default;
    // Resolves a {"ref": "path"} value later, when all objects of the file exist; `resolve` returns a problem
    // text, or "" when the target suits the field.
    virtual void defer_ref(const Json& value,
                           std::function<std::string(GameObject*, const Json&)> resolve) = 0;
    virtual void error(const std::string& message) = 0;
};

// Cloning an object remaps references inside the copied hierarchy to the copies.
using RemapFn = std::function<Object*(Object*)>;

// How a field type is read from scene data and copied. Specialise for new types.
template <class T, class Enable = void>
struct FieldCodec;

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const Json&, FieldContext&)> set;
    std::function<void(Component&, const Component&)> copy;  // null when another field copies the value
    std::function<void(Component&, const RemapFn&)> remap;
};

struct MethodInfo {
    std::string name;
    std::function<void(Component&, const Arg&)> call;
};

struct SequenceInfo {
    std::string name;
    std::function<Sequence(Component&, const Arg&)> make;
};

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    const ClassInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // null for abstract classes
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<SequenceInfo> sequences;

    const FieldInfo* field(std::string_view n) const;
    const MethodInfo* method(std::string_view n) const;
    const SequenceInfo* sequence(std::string_view n) const;
    bool is_a(const ClassInfo* other) const;
};

class Registry {
  public:
    static Registry& instance();

    template <class T>
    class Builder;

    // Registers T under the game's type name. Registering the same type again returns its entry unchanged.
    template <class T>
    Builder<T> add(std::string name);

    const ClassInfo* find(std::string_view name) const;
    const ClassInfo* find(std::type_index type) const;
    std::vector<std::string> names() const;

  private:
    ClassInfo& insert(std::string name, std::type_index type, bool& existed);
    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> by_name_;
    std::unordered_map<std::type_index, ClassInfo*> by_type_;
};

// ---- argument conversion

template <class P>
std::optional<P> arg_as(const Arg& a) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, int>) {
        if (auto* v = std::get_if<int>(&a)) return *v;
        if (auto* v = std::get_if<float>(&a)) return static_cast<int>(*v);
        if (auto* v = std::get_if<bool>(&a)) return *v ? 1 : 0;
        if (arg_empty(a)) return 0;
        return std::nullopt;
    } else if constexpr (std::is_same_v<D, float>) {
        if (auto* v = std::get_if<float>(&a)) return *v;
        if (auto* v = std::get_if<int>(&a)) return static_cast<float>(*v);
        if (arg_empty(a)) return 0.0f;
        return std::nullopt;
    } else if constexpr (std::is_same_v<D, bool>) {
        if (auto* v = std::get_if<bool>(&a)) return *v;
        if (auto* v = std::get_if<int>(&a)) return *v != 0;
        if (arg_empty(a)) return false;
        return std::nullopt;
    } else if constexpr (std::is_same_v<D, std::string>) {
        if (auto* v = std::get_if<std::string>(&a)) return *v;
        if (arg_empty(a)) return std::string();
        return std::nullopt;
    } else if constexpr (std::is_pointer_v<D>) {
        using O = std::remove_pointer_t<D>;
        if (auto* v = std::get_if<ObjectRef>(&a)) return dynamic_cast<O*>(v->get());
        if (arg_empty(a)) return static_cast<D>(nullptr);
        return std::nullopt;
    } else {
        static_assert(sizeof(D) == 0, "unsupported parameter type for a call by name");
    }
}

void bad_argument(Component& c, const std::string& method, const Arg& a);
// A bound of a field's range as scene data writes it: 13, 2.5.
std::string number_text(double v);
// The rules of range() and non_empty(): each returns the problem with a value, or "".
using FieldRule = std::function<std::string(const Json&)>;
FieldRule range_rule(double lo, double hi, std::string problem);
FieldRule non_empty_text_rule();
FieldRule non_empty_list_rule();

// ---- builder

template <class T>
class Registry::Builder {
  public:
    explicit Builder(ClassInfo& info) : info_(info) {}

    // Inherit the registered fields and methods of a base class (register the base first).
    template <class B>
    Builder& base() {
        static_assert(std::is_base_of_v<B, T>);
        info_.base = Registry::instance().find(std::type_index(typeid(B)));
        return *this;
    }

    template <class F>
    Builder& field(std::string name, F T::*member) {
        last_kind_ = kind_of<F>();
        FieldInfo f = named(std::move(name));
        f.set = [member](Component& c, const Json& j, FieldContext& ctx) {
            FieldCodec<F>::read(j, static_cast<T&>(c).*member, ctx);
        };
        f.copy = [member](Component& d, const Component& s) {
            static_cast<T&>(d).*member = static_cast<const T&>(s).*member;
        };
        f.remap = [member](Component& c, const RemapFn& fn) {
            FieldCodec<F>::remap(static_cast<T&>(c).*member, fn);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A value kept behind the class's own setters (a transform's rotation keeps its quaternion): `read` takes
    // it from scene data, `copy` from the original when an object is copied. Without `copy` the field is not
    // copied on its own (another field carries the same value).
    Builder& field(std::string name, void (*read)(T&, const Json&, FieldContext&),
                   void (*copy)(T&, const T&)) {
        last_kind_ = Kind::Other;
        FieldInfo f = named(std::move(name));
        f.set = [read](Component& c, const Json& j, FieldContext& ctx) { read(static_cast<T&>(c), j, ctx); };
        if (copy)
            f.copy = [copy](Component& d, const Component& s) {
                copy(static_cast<T&>(d), static_cast<const T&>(s));
            };
        f.remap = [](Component&, const RemapFn&) {};
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // The values the last field's number may take, both ends included; scene data beyond them is reported
    // as a wrong type is, so a file cannot hand a level a number it cannot go on with.
    template <class V>
    Builder& range(V lo, V hi) {
        static_assert(std::is_arithmetic_v<V> && !std::is_same_v<V, bool>);
        bool whole = last_kind_ == Kind::WholeNumber;
        if (!whole && !last_is(Kind::Number, "range")) return *this;
        std::string problem = std::string(whole ? "expected a whole number" : "expected a number") +
                              " within " + number_text(static_cast<double>(lo)) + " to " +
                              number_text(static_cast<double>(hi));
        return with_rule(range_rule(static_cast<double>(lo), static_cast<double>(hi), std::move(problem)));
    }
    // The last field's text or list may not be empty: a tag to look for, a list the level steps through.
    Builder& non_empty() {
        if (last_kind_ == Kind::Text) return with_rule(non_empty_text_rule());
        if (!last_is(Kind::List, "non_empty")) return *this;
        return with_rule(non_empty_list_rule());
    }

    template <class R>
    Builder& method(std::string name, R (T::*m)()) {
        info_.methods.push_back(
            {std::move(name), [m](Component& c, const Arg&) { (static_cast<T&>(c).*m)(); }});
        return *this;
    }
    template <class R, class P>
    Builder& method(std::string name, R (T::*m)(P)) {
        info_.methods.push_back({name, [m, name](Component& c, const Arg& a) {
                                     auto v = arg_as<P>(a);
                                     if (!v) {
                                         bad_argument(c, name, a);
                                         return;
                                     }
                                     (static_cast<T&>(c).*m)(*v);
                                 }});
        return *this;
    }

    Builder& sequence(std::string name, Sequence (T::*m)()) {
        info_.sequences.push_back(
            {std::move(name), [m](Component& c, const Arg&) { return (static_cast<T&>(c).*m)(); }});
        return *this;
    }
    template <class P>
    Builder& sequence(std::string name, Sequence (T::*m)(P)) {
        info_.sequences.push_back({name, [m, name](Component& c, const Arg& a) {
                                       auto v = arg_as<P>(a);
                                       if (!v) {
                                           bad_argument(c, name, a);
                                           return Sequence();
                                       }
                                       return (static_cast<T&>(c).*m)(*v);
                                   }});
        return *this;
    }

    const ClassInfo& info() const { return info_; }

  private:
    enum class Kind { WholeNumber, Number, Text, List, Other };
    template <class F>
    struct is_vector : std::false_type {};
    template <class E>
    struct is_vector<std::vector<E>> : std::true_type {};
    template <class F>
    static constexpr Kind kind_of() {
        if constexpr (std::is_integral_v<F> && !std::is_same_v<F, bool>)
            return Kind::WholeNumber;
        else if constexpr (std::is_floating_point_v<F>)
            return Kind::Number;
        else if constexpr (std::is_same_v<F, std::string>)
            return Kind::Text;
        else if constexpr (is_vector<F>::value)
            return Kind::List;
        else
            return Kind::Other;
    }

    bool last_is(Kind kind, const char* rule) {
        if (!info_.fields.empty() && last_kind_ == kind) return true;
        log_error(info_.name + ": " + rule + " does not suit " +
                  (info_.fields.empty() ? std::string("a class without fields")
                                        : "field " + info_.fields.back().name));
        return false;
    }
    // A value breaking the rule is reported and not read.
    Builder& with_rule(FieldRule rule) {
        FieldInfo& f = info_.fields.back();
        f.set = [read = std::move(f.set), rule = std::move(rule)](Component& c, const Json& j,
                                                                  FieldContext& ctx) {
            if (std::string problem = rule(j); !problem.empty()) return ctx.error(problem);
            read(c, j, ctx);
        };
        return *this;
    }

    FieldInfo named(std::string name) {
        // Scene files spend these two keys on the component itself.
        if (name == "type" || name == "enabled")
            log_error(info_.name + ": a field cannot be named \"" + name + "\"");
        FieldInfo f;
        f.name = std::move(name);
        return f;
    }

    ClassInfo& info_;
    Kind last_kind_ = Kind::Other;
};

template <class T>
Registry::Builder<T> Registry::add(std::string name) {
    bool existed = false;
    ClassInfo& info = insert(std::move(name), std::type_index(typeid(T)), existed);
    if (!existed) {
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.create = [] {
                auto* c = new T();
                if constexpr (std::is_base_of_v<Behaviour, T>)
                    c->set_frame_callbacks(Behaviour::frame_callbacks_of<T>());
                return std::unique_ptr<Component>(c);
            };
        Builder<T> b(info);
        return b;
    }
    // Already registered: a builder on a throw-away entry keeps repeated registration harmless.
    static ClassInfo scratch;
    scratch = ClassInfo{};
    return Builder<T>(scratch);
}

// ---- codecs of the basic types
//
// Their reading is in Reflection.cpp, so that a unit registering fields need not parse the JSON library.

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    // Instantiated in Reflection.cpp for every standard number type.
    static void read(const Json& j, T& out, FieldContext& ctx);
    static void remap(T&, const RemapFn&) {}
};

template <>
struct FieldCodec<bool> {
    static void read(const Json& j, bool& out, FieldContext& ctx);
    static void remap(bool&, const RemapFn&) {}
};

// An enum is written as its whole number; nullopt (reported) when the value is not one an int holds.
std::optional<int> read_enum_number(const Json& j, FieldContext& ctx);

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void read(const Json& j, T& out, FieldContext& ctx) {
        if (std::optional<int> v = read_enum_number(j, ctx)) out = static_cast<T>(*v);
    }
    static void remap(T&, const RemapFn&) {}
};

template <>
struct FieldCodec<std::string> {
    static void read(const Json& j, std::string& out, FieldContext& ctx);
    static void remap(std::string&, const RemapFn&) {}
};

template <>
struct FieldCodec<Vector2> {
    static void read(const Json& j, Vector2& out, FieldContext& ctx);
    static void remap(Vector2&, const RemapFn&) {}
};
template <>
struct FieldCodec<Vector3> {
    static void read(const Json& j, Vector3& out, FieldContext& ctx);
    static void remap(Vector3&, const RemapFn&) {}
};
template <>
struct FieldCodec<Color> {
    static void read(const Json& j, Color& out, FieldContext& ctx);
    static void remap(Color&, const RemapFn&) {}
};

// The length of a list value, or nullopt (reported) when the value is not a list; list_item reads its items.
std::optional<size_t> read_list_size(const Json& j, FieldContext& ctx);
const Json& list_item(const Json& j, size_t i);

template <class T>
struct FieldCodec<std::vector<T>> {
    static void read(const Json& j, std::vector<T>& out, FieldContext& ctx) {
        std::optional<size_t> n = read_list_size(j, ctx);
        if (!n) return;
        out.clear();
        out.resize(*n);
        for (size_t i = 0; i < *n; ++i)
            FieldCodec<T>::read(list_item(j, i), out[i], ctx);
    }
    static void remap(std::vector<T>& v, const RemapFn& fn) {
        for (auto& e : v)
            FieldCodec<T>::remap(e, fn);
    }
};

Component* component_by_name(GameObject* target, const std::string& type_name);
Object* object_of(GameObject* target);
bool is_null(const Json& j);
// The type a reference names with "component", or null when it names none.
const std::string* referenced_component(const Json& value);

// References: {"ref": "Path/To/Object"} or null. A component reference takes the first component of its type
// there.

template <class T>
struct FieldCodec<Ref<T>> {
    static void read(const Json& j, Ref<T>& out, FieldContext& ctx) {
        if (is_null(j)) {
            out.reset();
            return;
        }
        Ref<T>* slot = &out;
        ctx.defer_ref(j, [slot](GameObject* target, const Json& value) -> std::string {
            if constexpr (std::is_same_v<T, GameObject>) {
                slot->reset(target);
            } else if constexpr (std::is_base_of_v<Component, T>) {
                T* c = nullptr;
                if (const std::string* type = referenced_component(value))
                    c = dynamic_cast<T*>(component_by_name(target, *type));
                else
                    c = target_component<T>(target);
                if (!c) return "the referenced object has no component of the field's type";
                slot->reset(c);
            } else {
                slot->reset(dynamic_cast<T*>(object_of(target)));
            }
            return {};
        });
    }
    template <class C>
    static C* target_component(GameObject* target);
    static void remap(Ref<T>& r, const RemapFn& fn) {
        if (T* p = r.get()) r.reset(dynamic_cast<T*>(fn(p)));
    }
};

}  // namespace engine

#include "engine/GameObject.h"

template <class T>
template <class C>
C* engine::FieldCodec<engine::Ref<T>>::target_component(GameObject* target) {
    return target->get_component<C>();
}
