#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/Ref.h"

namespace engine {

// The one argument a call by name may carry (scene bindings, messages, delayed calls, named sequences).
using Arg = std::variant<std::monostate, int, float, bool, std::string, ObjectRef>;

inline bool arg_empty(const Arg& a) {
    return std::holds_alternative<std::monostate>(a);
}

// Converts an argument to the parameter type a method declares; nullopt when it cannot.
template <class P>
std::optional<P> arg_as(const Arg& a);

std::string arg_to_string(const Arg& a);

}  // namespace engine
